#include "SliderSpinBox.h"

#include "Slider.h"
#include "SpinBox.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

SliderSpinBox::SliderSpinBox(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mSlider = new Slider(Qt::Horizontal, this);
    mSpinBox = new SpinBox(this);
    layout->addWidget(mSlider);
    layout->addWidget(mSpinBox);
    // The slider's whole-number range on both: left to itself the field would go to 99.99,
    // show it as 100 and disagree with the slider.
    mSpinBox->setRange(mSlider->minimum(), mSlider->maximum());

    connect(mSlider, &QSlider::valueChanged, this, qOverload<int>(&SliderSpinBox::onValueChanged));
    connect(mSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
        qOverload<qreal>(&SliderSpinBox::onValueChanged));
}

void SliderSpinBox::sync(int* variable)
{
    if (!variable) {
        return;
    }
    mSyncing = true;
    mValue = variable;
    // Shown only: a value outside the range is clamped by the controls, never written back.
    mSlider->setValueMuted(*variable);
    mSpinBox->setValueMuted(*variable);
    mSyncing = false;
}

int SliderSpinBox::value() const
{
    return *mValue;
}

void SliderSpinBox::setValue(int value)
{
    mSlider->setValue(value);
    mSpinBox->setValue(value);
}

void SliderSpinBox::setValueMuted(int value)
{
    const QSignalBlocker blocker(this);
    setValue(value);
}

void SliderSpinBox::setRange(int minimum, int maximum)
{
    mSlider->setRange(minimum, maximum);
    mSpinBox->setRange(minimum, maximum);
}

void SliderSpinBox::setSuffix(const QString& suffix)
{
    mSpinBox->setSuffix(suffix);
}

void SliderSpinBox::onValueChanged(int value)
{
    {
        // The other control reports the same value once more; its modified() falls in here.
        const QSignalBlocker blocker(this);
        mSlider->setValue(value);
        mSpinBox->setValue(value);
    }
    *mValue = value;
    if (!mSyncing) {
        emit modified();
    }
}

void SliderSpinBox::onValueChanged(qreal value)
{
    onValueChanged(static_cast<int>(value));
}
