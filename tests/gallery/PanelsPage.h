#pragma once

#include <QWidget>

// A flat toolbar over a list that a message overlay covers, beside the same list without a
// message.
class PanelsPage : public QWidget {
    Q_OBJECT

public:
    explicit PanelsPage(QWidget* parent = nullptr);
};
