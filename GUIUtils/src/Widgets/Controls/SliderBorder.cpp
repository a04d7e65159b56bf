/*
 * Paints a fixed-size button as two centred squares in one path, the inner one cut out by the
 * odd-even rule.
 */
#include "SliderBorder.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const int BUTTON_SIDE = 14;
} // namespace

SliderBorder::SliderBorder(QWidget* parent, const QColor& color, int size)
    : QToolButton(parent)
    , mColor(color)
    , mSize(size)
{
    setFixedSize(BUTTON_SIDE, BUTTON_SIDE);
}

void SliderBorder::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const QPointF centre = QRectF(rect()).center();
    QRectF outer(0, 0, mSize, mSize);
    outer.moveCenter(centre);
    // A size of 8 gives an inner side of 8 - 5 - 1 = 2, so the ring is 3 pixels thick.
    const int innerSide = mSize - mBorder - 1;
    QRectF inner(0, 0, innerSide, innerSide);
    inner.moveCenter(centre);

    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(outer);
    ring.addRect(inner);
    QPainter painter(this);
    painter.fillPath(ring, mColor);
}
