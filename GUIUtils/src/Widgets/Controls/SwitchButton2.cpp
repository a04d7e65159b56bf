#include "SwitchButton2.h"

#include "ColorUtils.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalBlocker>

namespace {
const QColor KNOB_OFF(QStringLiteral("#d5d5d5"));
const QColor KNOB_DISABLED(QStringLiteral("#BDBDBD"));
} // namespace

SwitchButton2::SwitchButton2(QWidget* parent)
    : QAbstractButton(parent)
    , mStoredBrush(KNOB_OFF)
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
    return mInverse ? !isChecked() : isChecked();
}

QBrush SwitchButton2::brush() const
{
    return virtualIsChecked() ? QBrush(ColorUtils::appleAccentColor()) : QBrush(Qt::black);
}

QBrush SwitchButton2::brushCursor() const
{
    return virtualIsChecked() ? QBrush(ColorUtils::appleAccentColor()) : QBrush(KNOB_OFF);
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
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    const int m = mMargin;
    const QRect track(m, m, width() - 2 * m, height() - 2 * m);
    const QRect knob(offset() - mSwitchHeight / 2, mKnobY - mSwitchHeight / 2, height(), height());
    if (isEnabled()) {
        painter.setBrush(brush());
        painter.setOpacity(virtualIsChecked() ? 0.5 : 0.38);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawRoundedRect(track, 8.0, 8.0);
        painter.setBrush(brushCursor());
        painter.setOpacity(1.0);
        painter.drawEllipse(knob);
    } else {
        painter.setBrush(Qt::black);
        painter.setOpacity(0.12);
        painter.drawRoundedRect(track, 8.0, 8.0);
        painter.setOpacity(1.0);
        painter.setBrush(KNOB_DISABLED);
        painter.drawEllipse(knob);
    }
}
