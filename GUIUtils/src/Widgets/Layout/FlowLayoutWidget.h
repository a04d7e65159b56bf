#pragma once

#include <QWidget>

// A plain widget with its own class name, so that style sheets and object lookups can tell
// the container of a flow layout apart.
class FlowLayoutWidget : public QWidget {
    Q_OBJECT

public:
    explicit FlowLayoutWidget(QWidget* parent = nullptr);
};
