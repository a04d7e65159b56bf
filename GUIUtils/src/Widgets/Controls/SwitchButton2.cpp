/*
 * Paints an on/off switch straight from the button's checked state and leaves click handling to
 * QAbstractButton. paintEvent() takes the look from virtualIsChecked(), offset() and the two brush
 * getters, then hands the drawing to SwitchButton::paintSwitch(). As these are worked out at each
 * paint, a change of state needs only a repaint to show.
 */
#include "SwitchButton2.h"

#include "ColorUtils.h"
#include "SwitchButton.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalBlocker>

SwitchButton2::SwitchButton2(QWidget* parent)
    : QAbstractButton(parent)
    , mStoredBrush(SwitchButton::KNOB_OFF)
{
    setCheckable(true);
    mAnimation = new QPropertyAnimation(this, "offset", this);
    mAnimation->setDuration(mAnimationTime);
    connect(mAnimation, &QPropertyAnimation::finished, this, []() {});
}

void SwitchButton2::setInverseState()
{
    mInverse = true;
    update();
}

bool SwitchButton2::virtualIsChecked() const
{
    // The inversion touches only the look: with mInverse set, an unchecked button draws as on,
    // while isChecked() and toggled() keep the real state.
    return mInverse ? !isChecked() : isChecked();
}

QBrush SwitchButton2::brush() const
{
    return virtualIsChecked() ? QBrush(ColorUtils::appleAccentColor()) : QBrush(Qt::black);
}

QBrush SwitchButton2::brushCursor() const
{
    return virtualIsChecked() ? QBrush(ColorUtils::appleAccentColor())
                              : QBrush(SwitchButton::KNOB_OFF);
}

int SwitchButton2::offset() const
{
    return virtualIsChecked() ? width() - mSwitchHeight : mSwitchHeight / 2;
}

void SwitchButton2::setOffset(int offset)
{
    mStoredOffset = offset;
    update();
}

void SwitchButton2::setBrush(const QBrush& brush)
{
    mStoredBrush = brush;
}

void SwitchButton2::computeVariablesSwitch() { }

QSize SwitchButton2::sizeHint() const
{
    return QSize(2 * (mSwitchHeight + mMargin), mSwitchHeight + 2 * mMargin);
}

void SwitchButton2::setChecked(bool b)
{
    QAbstractButton::setChecked(b);
}

void SwitchButton2::setCheckedSilently(bool b)
{
    // Holds back toggled() during this call; the blocker restores the former blocking state at the
    // end of the scope.
    const QSignalBlocker blocker(this);
    QAbstractButton::setChecked(b);
}

void SwitchButton2::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractButton::mouseReleaseEvent(event);
}

void SwitchButton2::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QAbstractButton::enterEvent(event);
}

void SwitchButton2::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const int m = mMargin;
    const QRect track(m, m, width() - 2 * m, height() - 2 * m);
    // The knob is as wide as the widget is high. At the hinted size of 38 by 22 its left edge is 8
    // - 8 = 0 when off and 38 - 16 - 8 = 14 when on.
    const QRect knob(offset() - mSwitchHeight / 2, mKnobY - mSwitchHeight / 2, height(), height());
    QPainter painter(this);
    SwitchButton::paintSwitch(
        painter, track, knob, isEnabled(), virtualIsChecked(), brush(), brushCursor());
}
