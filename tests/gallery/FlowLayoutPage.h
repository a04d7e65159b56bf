#pragma once

#include <QWidget>

// Push buttons in flow layouts: across the page, in a narrow column that wraps them onto more
// lines, and with wider gaps around a taller button.
class FlowLayoutPage : public QWidget {
    Q_OBJECT

public:
    explicit FlowLayoutPage(QWidget* parent = nullptr);
};
