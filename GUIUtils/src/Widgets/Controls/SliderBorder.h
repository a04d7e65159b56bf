#pragma once

#include <QColor>
#include <QToolButton>

// Small square button painted as a square ring: the minimum and maximum ends of a
// SliderFlatWidget.
class SliderBorder : public QToolButton {
    Q_OBJECT

public:
    SliderBorder(QWidget* parent, const QColor& color, int size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mColor;
    int mBorder = 5;
    // Side of the ring's outer square.
    int mSize = 0;
};
