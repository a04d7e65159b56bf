#pragma once

#include <QAbstractButton>
#include <QBrush>

class QPropertyAnimation;

// Simpler painted switch: no running animation, the knob jumps to its place at the next
// paint; its look can be inverted with respect to its checked state.
class SwitchButton2 : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(int offset READ offset WRITE setOffset)
    Q_PROPERTY(QBrush brush READ brush WRITE setBrush)

public:
    explicit SwitchButton2(QWidget* parent = nullptr);

    // Draws "on" while unchecked from now on; there is no way back.
    void setInverseState();
    bool virtualIsChecked() const;

    QBrush brush() const;
    QBrush brushCursor() const;
    int offset() const;
    // Stored only: the drawing follows the checked state.
    void setOffset(int offset);
    void setBrush(const QBrush& brush);
    void computeVariablesSwitch();

    QSize sizeHint() const override;

public slots:
    void setChecked(bool b);
    void setCheckedSilently(bool b);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int mStoredOffset = 8;
    int mKnobY = 8;
    int mSwitchHeight = 16;
    int mMargin = 3;
    QBrush mStoredBrush;
    int mAnimationTime = 50;
    QPropertyAnimation* mAnimation = nullptr;
    bool mInverse = false;
};
