/*
 * Keeps a slider and a spin box on the same percentage from 0 to 100 and announces changes. Slider
 * moves and setValue() go to onOpacityChanged(), which sets both controls; spin box changes pass
 * through onOpacityEdited(), which calls it too and then has the slider send its user signal. The
 * controls call back into these methods when set, and this ends because Qt's sliders and spin
 * boxes emit valueChanged only when the value differs.
 */
#include "TransparencySlider.h"

#include "CustomSlider.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

const int kUndefined = -1;
const int kMinimum = 0;
const int kMaximum = 100;
const int kMinimumHeight = 25;
const int kFontPixelSize = 11;

} // namespace

TransparencySlider::TransparencySlider(QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent)
{
    setCursor(Qt::ArrowCursor);

    mSlider = new CustomSlider(Qt::Horizontal, this);
    mSlider->setRange(kMinimum, kMaximum);
    mSlider->setPageStep(10);
    mSlider->setValue(0);
    mSlider->setTickPosition(QSlider::NoTicks);
    mSlider->setTickInterval(10);

    mSpinBox = new QSpinBox(this);
    // A typed value counts once typing is finished.
    mSpinBox->setKeyboardTracking(false);
    mSpinBox->setSuffix("%");
    mSpinBox->setRange(kMinimum, kMaximum);

    mRowLayout = new QHBoxLayout;
    mRowLayout->setContentsMargins(0, 0, 0, 0);
    mRowLayout->setSpacing(6);
    mRowLayout->addWidget(mSlider, 0, Qt::AlignLeft | Qt::AlignVCenter);
    mRowLayout->addWidget(mSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);

    mLabel = new QLabel(this);
    QFont labelFont = mLabel->font();
    labelFont.setPixelSize(kFontPixelSize);
    mLabel->setFont(labelFont);
    mLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont spinFont = mSpinBox->font();
    spinFont.setPixelSize(kFontPixelSize);
    mSpinBox->setFont(spinFont);

    mMainLayout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    mMainLayout->setContentsMargins(0, 0, 0, 0);
    mMainLayout->addWidget(mLabel);
    mMainLayout->addLayout(mRowLayout);

    connect(mSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
        &TransparencySlider::onOpacityEdited);
    connect(mSlider, &QSlider::valueChanged, this, &TransparencySlider::onOpacityChanged);
    connect(mSlider, &CustomSlider::sliderChangedByUser, this, &TransparencySlider::sliderReleased);

    // These calls use the layout, the label and both controls, so they come after all of them
    // exist.
    setOrientation(orientation);
    setLabelMode(LabelText);
    onOpacityChanged(0);
}

int TransparencySlider::value() const
{
    return mSlider->value();
}

// Only places the label beside or above the row; the slider itself stays horizontal.
void TransparencySlider::setOrientation(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal) {
        mMainLayout->setDirection(QGuiApplication::layoutDirection() == Qt::RightToLeft
                ? QBoxLayout::RightToLeft
                : QBoxLayout::LeftToRight);
    } else {
        mMainLayout->setDirection(QBoxLayout::TopToBottom);
    }
}

Qt::Orientation TransparencySlider::orientation() const
{
    const QBoxLayout::Direction direction = mMainLayout->direction();
    return direction == QBoxLayout::LeftToRight || direction == QBoxLayout::RightToLeft
        ? Qt::Horizontal
        : Qt::Vertical;
}

void TransparencySlider::setLabelMode(LabelMode mode)
{
    mLabelMode = mode;
    switch (mode) {
    case LabelText:
        mLabel->setText(tr("Opacity"));
        // The tooltip set for the icon would otherwise remain beside the text.
        mLabel->setToolTip(QString());
        mLabel->show();
        break;
    case LabelIcon:
        mLabel->setPixmap(QPixmap(":/color_picker/gradient-icon.png"));
        mLabel->setToolTip(tr("Opacity"));
        mLabel->show();
        break;
    case LabelHidden:
        mLabel->hide();
        break;
    }
}

TransparencySlider::LabelMode TransparencySlider::labelMode() const
{
    return mLabelMode;
}

void TransparencySlider::setSliderVisible(bool visible)
{
    mSlider->setVisible(visible);
}

bool TransparencySlider::sliderIsVisible() const
{
    // isHidden() reads the slider's own setting, so the answer does not depend on the parent being
    // shown.
    return !mSlider->isHidden();
}

void TransparencySlider::setHorizontalAlignment(Qt::Alignment alignment)
{
    mMainLayout->setAlignment(mRowLayout, alignment);
}

void TransparencySlider::setSliderButtonSymbols(QAbstractSpinBox::ButtonSymbols symbols)
{
    mSpinBox->setButtonSymbols(symbols);
}

QAbstractSpinBox::ButtonSymbols TransparencySlider::sliderButtonSymbols() const
{
    return mSpinBox->buttonSymbols();
}

// Hides QWidget's method, which is not virtual, so a call through a QWidget pointer does not come
// through here to the slider.
void TransparencySlider::setAttribute(Qt::WidgetAttribute attribute, bool on)
{
    QWidget::setAttribute(attribute, on);
    mSlider->setAttribute(attribute, on);
}

QSize TransparencySlider::minimumSizeHint() const
{
    QSize hint = QWidget::minimumSizeHint();
    hint.setHeight(qMax(hint.height(), kMinimumHeight));
    return hint;
}

void TransparencySlider::setValue(int n)
{
    if (n == kUndefined) {
        // Both stay blocked until the return, so the controls show "#100" without announcing it;
        // value() then gives 100.
        const QSignalBlocker sliderBlocker(mSlider);
        const QSignalBlocker spinBlocker(mSpinBox);
        mSpinBox->setPrefix("#");
        mSpinBox->setSuffix(QString());
        mSpinBox->setValue(kMaximum);
        mSlider->setValue(kMaximum);
        return;
    }
    mSpinBox->setPrefix(QString());
    mSpinBox->setSuffix("%");
    onOpacityChanged(n);
}

// Setting 30 while both controls hold 0 changes the spin box, whose signal runs
// onOpacityEdited(30) and a nested call that sets the slider, which calls here once more.
// valueChanged(30) is thus emitted three times and the slider's user signal once, so receivers
// must cope with repeats.
void TransparencySlider::onOpacityChanged(int value)
{
    // Tested before the clamp, which would turn -1 into 0.
    if (value == kUndefined)
        return;
    // Only a value the slider and the spin box can hold is set and announced.
    value = qBound(kMinimum, value, kMaximum);
    mSpinBox->setPrefix(QString());
    mSpinBox->setSuffix("%");
    // Each of the two reports its own change back here or to onOpacityEdited(): the colour
    // frame relies on the signals that this gives.
    mSpinBox->setValue(value);
    mSlider->setValue(value);
    emit valueChanged(value);
}

void TransparencySlider::onOpacityEdited(int value)
{
    if (value == kUndefined)
        return;
    onOpacityChanged(value);
    // The slider holds the value by now, so a finished edit is reported just as a mouse release on
    // the slider would be.
    mSlider->emitValueChange();
}
