#pragma once

#include <QColor>
#include <QString>
#include <QTimer>
#include <QWidget>

class Slider;

// A horizontal slider, optionally between a small "minimum" ring and a larger "maximum" ring,
// that reports its value once the user has stopped moving it for 200 ms.
class SliderFlatWidget : public QWidget {
    Q_OBJECT

public:
    explicit SliderFlatWidget(QWidget* parent = nullptr, bool withBorders = false);

    int value() const;
    void setRange(int minimum, int maximum);
    // No valueChanged() follows, not even after the delay.
    void setMutedValue(int value);

    // A ready-made slider style sheet; nothing applies it.
    static QString sliderCss();

public slots:
    void setValue(int value);
    void setMinimumValue();
    void setMaximumValue();
    void emitDelayedSignal();

signals:
    void valueChanged(int value);

private:
    Slider* mSlider = nullptr;
    QTimer mTimer;
    QColor mBorderColor;
};
