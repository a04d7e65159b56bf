/*
 * Adds to a slider a signal sent after each mouse release, once the base class has handled the
 * release and the value is settled. emitValueChange() lets other code send the same signal for a
 * change made without the mouse.
 */
#include "CustomSlider.h"

CustomSlider::CustomSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    connect(this, &QSlider::sliderPressed, this, &CustomSlider::onPress);
    connect(this, &QSlider::sliderReleased, this, &CustomSlider::onRelease);
    connect(this, &QSlider::sliderMoved, this, &CustomSlider::onMove);
}

void CustomSlider::emitValueChange()
{
    emit sliderChangedByUser();
}

void CustomSlider::onValueChange(int value) { }

void CustomSlider::onPress()
{
    mHandleHeld = true;
}

void CustomSlider::onRelease()
{
    mHandleHeld = false;
}

void CustomSlider::onMove(int value) { }

void CustomSlider::mousePressEvent(QMouseEvent* event)
{
    QSlider::mousePressEvent(event);
}

void CustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    emit sliderChangedByUser();
}
