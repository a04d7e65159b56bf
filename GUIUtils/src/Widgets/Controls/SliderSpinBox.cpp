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
    setValueMuted(*variable);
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
