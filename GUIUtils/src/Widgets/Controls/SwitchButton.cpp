/*
 * Draws an on/off switch by hand and slides its knob by animating the "offset" property. The state
 * is held twice: mShownState decides what is drawn, while the checked state of QAbstractButton
 * gives isChecked() and toggled(). A left click flips the shown state, starts the slide and leaves
 * the checked state to the base class; setChecked() sets both without a slide. toggled() thus
 * comes with the click, stateEdited() and stateChanged() only when the slide has ended.
 */
#include "SwitchButton.h"

#include "ColorUtils.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

const QColor SwitchButton::KNOB_OFF(QStringLiteral("#d5d5d5"));
const QColor SwitchButton::KNOB_DISABLED(QStringLiteral("#BDBDBD"));

// mOffset and mKnobY read mSwitchHeight, and mBrush reads mDominantColor. Members are initialised
// in the order of their declaration, so the class has to declare those two first.
SwitchButton::SwitchButton(QWidget* parent)
    : QAbstractButton(parent)
    , mDominantColor(ColorUtils::appleAccentColor())
    , mOffset(mSwitchHeight / 2)
    , mKnobY(mSwitchHeight / 2)
    , mKnobBrush(KNOB_OFF)
    , mBrush(mDominantColor)
{
    // Without this the base class ignores setChecked() and toggled() is not emitted.
    setCheckable(true);
    mAnimation = new QPropertyAnimation(this, "offset", this);
    connect(
        mAnimation, &QPropertyAnimation::finished, mAnimation, [this]() { onAnimationFinished(); },
        Qt::DirectConnection);
}

void SwitchButton::setChecked(bool checked)
{
    setState(checked);
    mKnobBrush = knobBrushForShownState();
    update();
}

void SwitchButton::setState(bool state)
{
    if (state == mShownState) {
        return;
    }
    // Set before the base call, so that slots on toggled() already see the new visualSwitch().
    mShownState = state;
    mOffset = sizeHint().width() - mSwitchHeight;
    update();
    // The qualified name matters: an unqualified call would come back to setState(), find the
    // state already shown and return without reaching the base class.
    QAbstractButton::setChecked(state);
}

bool SwitchButton::visualSwitch() const
{
    return mShownState;
}

void SwitchButton::updateApparenceAccordingState()
{
    mEdited = true;
    launchAnimation();
}

void SwitchButton::setColorDominant(const QColor& color)
{
    mDominantColor = color;
    mBrush = QBrush(color);
}

int SwitchButton::offset() const
{
    return mOffset;
}

void SwitchButton::setOffset(int offset)
{
    mOffset = offset;
    update();
}

QBrush SwitchButton::brush() const
{
    return mBrush;
}

void SwitchButton::setBrush(const QBrush& brush)
{
    mBrush = brush;
}

QSize SwitchButton::sizeHint() const
{
    return QSize(2 * (mSwitchHeight + mMargin), mSwitchHeight + 2 * mMargin);
}

QBrush SwitchButton::knobBrushForShownState() const
{
    return mShownState ? mBrush : QBrush(KNOB_OFF);
}

void SwitchButton::launchAnimation()
{
    mKnobBrush = knobBrushForShownState();
    // A flip during a running slide restarts it.
    mAnimation->stop();
    if (mShownState) {
        mAnimation->setStartValue(mSwitchHeight / 2);
        mAnimation->setEndValue(width() - mSwitchHeight);
    } else {
        // The way back starts wherever the knob is, so a flip in mid-slide does not make it jump
        // to the far end first.
        mAnimation->setStartValue(mOffset);
        mAnimation->setEndValue(mSwitchHeight / 2);
    }
    mAnimation->setDuration(mAnimationTime);
    mAnimation->start();
}

void SwitchButton::onAnimationFinished()
{
    // Stopping the animation in mid-slide does not emit finished(), and mEdited outlives the
    // restart: two quick flips give one stateEdited(), with the last state.
    if (mEdited) {
        mEdited = false;
        emit stateEdited(mShownState);
    }
    emit stateChanged(mShownState);
}

void SwitchButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Flipped before the base handler, which changes the checked state on a click and emits
        // toggled() from there.
        mShownState = !mShownState;
        updateApparenceAccordingState();
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void SwitchButton::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QAbstractButton::enterEvent(event);
}

void SwitchButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    mDominantColor = ColorUtils::appleAccentColor();
    mBrush = QBrush(mDominantColor);
    mKnobBrush = knobBrushForShownState();

    const int m = mMargin;
    const QRect track(m, m, width() - 2 * m, height() - 2 * m);
    // mOffset and mKnobY are measured from the knob's edge plus half of mSwitchHeight: an offset
    // of mSwitchHeight / 2 puts the left edge at 0.
    const QRect knob(mOffset - mSwitchHeight / 2, mKnobY - mSwitchHeight / 2, height(), height());
    QPainter painter(this);
    paintSwitch(painter, track, knob, isEnabled(), mShownState,
        mShownState ? mBrush : QBrush(Qt::black), mKnobBrush);
}

void SwitchButton::paintSwitch(QPainter& painter, const QRect& track, const QRect& knob,
    bool enabled, bool on, const QBrush& trackBrush, const QBrush& knobBrush)
{
    painter.setPen(Qt::NoPen);
    if (enabled) {
        painter.setBrush(trackBrush);
        painter.setOpacity(on ? 0.5 : 0.38);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawRoundedRect(track, 8.0, 8.0);
        painter.setBrush(knobBrush);
        // Opacity stays set on the painter; without this the knob would be as faint as the track.
        painter.setOpacity(1.0);
        painter.drawEllipse(knob);
    } else {
        // A disabled switch uses neither the brushes passed in nor the state; only the knob's
        // position still tells on from off.
        painter.setBrush(Qt::black);
        painter.setOpacity(0.12);
        painter.drawRoundedRect(track, 8.0, 8.0);
        painter.setOpacity(1.0);
        painter.setBrush(KNOB_DISABLED);
        painter.drawEllipse(knob);
    }
}

void SwitchButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
}
