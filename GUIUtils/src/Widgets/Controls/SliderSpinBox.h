#pragma once

#include <QWidget>

class Slider;
class SpinBox;

// A slider and a number field side by side that stay in step and write their value into a
// bound int.
class SliderSpinBox : public QWidget {
    Q_OBJECT

public:
    explicit SliderSpinBox(QWidget* parent = nullptr);

    // Shows the variable's value without modified() and without writing to it; every later
    // change in the widget is written into it. The variable must outlive the widget; a null
    // one is ignored.
    void sync(int* variable);

    int value() const;
    void setValue(int value);
    void setValueMuted(int value);
    void setRange(int minimum, int maximum);
    void setSuffix(const QString& suffix);

signals:
    void modified();

private slots:
    void onValueChanged(int value);
    void onValueChanged(qreal value);

private:
    int mOwnValue = 0;
    int* mValue = &mOwnValue;
    SpinBox* mSpinBox = nullptr;
    Slider* mSlider = nullptr;
    bool mSyncing = false;
};
