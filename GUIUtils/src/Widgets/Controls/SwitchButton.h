#pragma once

#include <QAbstractButton>
#include <QBrush>
#include <QColor>

class QPainter;
class QPropertyAnimation;

// Painted on/off switch whose knob slides when the user flips it. stateEdited() reports
// flips by the user, stateChanged() every animated change; setChecked() emits neither.
class SwitchButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(int offset READ offset WRITE setOffset)
    Q_PROPERTY(QBrush brush READ brush WRITE setBrush)

public:
    explicit SwitchButton(QWidget* parent = nullptr);

    // Moves the knob without animation; hides QAbstractButton::setChecked.
    void setChecked(bool checked);
    void setState(bool state);
    bool visualSwitch() const;
    void updateApparenceAccordingState();
    // Holds until the next paint, which takes the accent colour again.
    void setColorDominant(const QColor& color);

    int offset() const;
    void setOffset(int offset);
    QBrush brush() const;
    void setBrush(const QBrush& brush);

    QSize sizeHint() const override;

    static const QColor KNOB_OFF;
    static const QColor KNOB_DISABLED;
    // The look both switches share: the rounded track, then the knob over it; a disabled
    // switch is drawn grey whatever its state.
    static void paintSwitch(QPainter& painter, const QRect& track, const QRect& knob, bool enabled,
        bool on, const QBrush& trackBrush, const QBrush& knobBrush);

signals:
    void stateChanged(bool state);
    void stateEdited(bool state);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void launchAnimation();
    void onAnimationFinished();
    QBrush knobBrushForShownState() const;

    // First, as the members below start from the switch height.
    int mSwitchHeight = 13;
    int mMargin = 3;
    QColor mDominantColor;
    bool mShownState = false;
    bool mEdited = false;
    int mOffset;
    int mKnobY;
    QBrush mKnobBrush;
    QBrush mBrush;
    int mAnimationTime = 50;
    QPropertyAnimation* mAnimation = nullptr;
};
