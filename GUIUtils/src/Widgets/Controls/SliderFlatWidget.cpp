/*
 * Wraps a Slider and delays its reports through a single-shot timer. Each valueChanged() of the
 * slider, whether from a drag, a ring button or setValue(), restarts the timer, and
 * emitDelayedSignal() reports the value once the timer runs out. Moves from 10 to 20 to 30 with
 * less than 200 ms between them therefore give a single valueChanged(30).
 */
#include "SliderFlatWidget.h"

#include "Slider.h"
#include "SliderBorder.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

namespace {
const int REPORT_DELAY_MS = 200;
const int MINIMUM_RING_SIZE = 8;
const int MAXIMUM_RING_SIZE = 12;
} // namespace

SliderFlatWidget::SliderFlatWidget(QWidget* parent, bool withBorders)
    : QWidget(parent)
    , mBorderColor(Qt::white)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    mSlider = new Slider(Qt::Horizontal, this);

    // Every change restarts the wait, so only the value the user stops at is reported.
    mTimer.setSingleShot(true);
    mTimer.setInterval(REPORT_DELAY_MS);
    connect(&mTimer, &QTimer::timeout, this, &SliderFlatWidget::emitDelayedSignal);
    // The overload without arguments is needed: start(int) would take the slider's value as the
    // timer's interval.
    connect(mSlider, &QSlider::valueChanged, &mTimer, qOverload<>(&QTimer::start));

    SliderBorder* minimumButton = nullptr;
    SliderBorder* maximumButton = nullptr;
    if (withBorders) {
        minimumButton = new SliderBorder(this, mBorderColor, MINIMUM_RING_SIZE);
        connect(minimumButton, &QToolButton::clicked, this, &SliderFlatWidget::setMinimumValue);
        maximumButton = new SliderBorder(this, mBorderColor, MAXIMUM_RING_SIZE);
        connect(maximumButton, &QToolButton::clicked, this, &SliderFlatWidget::setMaximumValue);
    }

    if (minimumButton) {
        layout->addWidget(minimumButton, 0);
    }
    layout->addWidget(mSlider, 0);
    if (maximumButton) {
        layout->addWidget(maximumButton, 0);
    }
}

int SliderFlatWidget::value() const
{
    // The live value, which can be ahead of the last one reported while the timer runs.
    return mSlider->value();
}

void SliderFlatWidget::setRange(int minimum, int maximum)
{
    // If the current value falls outside the new range, the slider clamps it; that counts as a
    // change and is reported after the delay.
    mSlider->setRange(minimum, maximum);
}

void SliderFlatWidget::setMutedValue(int value)
{
    // The timer starts from the slider's valueChanged(), which is blocked during this call.
    mSlider->setValueMuted(value);
}

void SliderFlatWidget::setValue(int value)
{
    mSlider->setValue(value);
}

void SliderFlatWidget::setMinimumValue()
{
    // An ordinary change, reported after the delay; a slider already at its minimum emits nothing,
    // so the timer does not start.
    mSlider->setValue(mSlider->minimum());
}

void SliderFlatWidget::setMaximumValue()
{
    mSlider->setValue(mSlider->maximum());
}

void SliderFlatWidget::emitDelayedSignal()
{
    // Read when the timer fires, not when it was started, so the report carries the latest value.
    emit valueChanged(mSlider->value());
}

QString SliderFlatWidget::sliderCss()
{
    // The pieces are joined without a separator, which works because each one is a complete rule
    // closed by its own brace. Handle and groove are styled for both orientations, the two pages
    // only for the vertical one.
    return QStringLiteral(
               "QSlider::handle:horizontal {        background: qlineargradient(x1:0, y1:0, "
               "x2:1, y2:1, stop:0 #ffffff, stop:1 #ffffff);border: 1px solid #5c5c5c;width: "
               "10px;margin: -4px 0; /* handle is placed by default on the contents rect of the "
               "groove. Expand outside the groove */border-radius: 5px;}")
        + QStringLiteral("QSlider::handle:vertical {        height: 10px;background: "
                         "green;margin: 0 -4px; /* expand outside the groove */}")
        + QStringLiteral(
            "QSlider::groove:horizontal {         border: 1px solid #999999; height: 4px; /* "
            "the groove expands to the size of the slider by default. by giving it a height, "
            "it has a fixed size */  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
            "stop:0 #ffffff, stop:1 #ffffff); margin: 2px 0;}")
        + QStringLiteral(
            "QSlider::groove:vertical {        background: red;position: absolute; /* "
            "absolutely position 4px from the left and right of the widget. setting margins "
            "on the widget should work too... */left: 4px; right: 4px;}")
        + QStringLiteral("QSlider::add-page:vertical {        background: white;}")
        + QStringLiteral("QSlider::sub-page:vertical {        background: pink;}");
}
