#pragma once

#include <QAbstractSpinBox>
#include <QWidget>

class CustomSlider;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QSpinBox;

// An opacity percentage (0 to 100) edited with a slider and a spin box kept in step, under
// or beside an optional label. sliderReleased() marks the user's changes; valueChanged()
// comes with every change, and only with values from 0 to 100. The value -1 shows as
// "undefined" (#100).
class TransparencySlider : public QWidget {
    Q_OBJECT

public:
    enum LabelMode {
        LabelText = 0,
        LabelIcon = 1,
        LabelHidden = 2,
    };
    Q_ENUM(LabelMode)

    explicit TransparencySlider(
        QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

    int value() const;

    // Horizontal puts the label beside the slider row, vertical above it; the slider itself
    // stays horizontal.
    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const;

    void setLabelMode(LabelMode mode);
    LabelMode labelMode() const;

    void setSliderVisible(bool visible);
    bool sliderIsVisible() const;

    // The alignment of the slider row within the control.
    void setHorizontalAlignment(Qt::Alignment alignment);

    void setSliderButtonSymbols(QAbstractSpinBox::ButtonSymbols symbols);
    QAbstractSpinBox::ButtonSymbols sliderButtonSymbols() const;

    // On the control and on its slider (the small control size of some platforms).
    void setAttribute(Qt::WidgetAttribute attribute, bool on = true);

    QSize minimumSizeHint() const override;

signals:
    void sliderReleased();
    void valueChanged(int value);

public slots:
    // -1 shows the undefined value without emitting anything; any other value is clamped to
    // 0-100 first.
    void setValue(int n);

protected slots:
    void onOpacityChanged(int value);
    void onOpacityEdited(int value);

private:
    QBoxLayout* mMainLayout = nullptr;
    QHBoxLayout* mRowLayout = nullptr;
    QLabel* mLabel = nullptr;
    CustomSlider* mSlider = nullptr;
    QSpinBox* mSpinBox = nullptr;
    LabelMode mLabelMode = LabelText;
};
