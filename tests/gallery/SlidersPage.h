#pragma once

#include <QWidget>

class QLabel;

// The value widgets: flat sliders (with and without their end rings), spin boxes and the
// slider bound to a number, each with a line that shows what it last reported.
class SlidersPage : public QWidget {
    Q_OBJECT

public:
    explicit SlidersPage(QWidget* parent = nullptr);

private:
    int mBoundValue = 40;
    QLabel* mBoundLabel = nullptr;
};
