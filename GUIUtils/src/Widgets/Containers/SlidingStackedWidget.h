#pragma once

#include <QEasingCurve>
#include <QPoint>
#include <QPointer>
#include <QStackedWidget>

class QParallelAnimationGroup;

// A page stack whose page changes slide: the current page leaves while the new one enters
// from the opposite side, horizontally or, in vertical mode, vertically.
class SlidingStackedWidget : public QStackedWidget {
    Q_OBJECT

public:
    // Where the new page enters from: LEFT2RIGHT from the left, RIGHT2LEFT from the right,
    // TOP2BOTTOM from the top, BOTTOM2TOP from the bottom.
    enum Direction {
        LEFT2RIGHT = 0,
        RIGHT2LEFT = 1,
        TOP2BOTTOM = 2,
        BOTTOM2TOP = 3,
        AUTOMATIC = 4
    };
    Q_ENUM(Direction)

    explicit SlidingStackedWidget(QWidget* parent = nullptr);

    // Ignored while a slide runs, for a null page and for a page of another stack.
    void slideInWgt(QWidget* page, Direction direction = AUTOMATIC);

public slots:
    void setSpeed(int speed);
    void setAnimation(QEasingCurve::Type animationType);
    void setVerticalMode(bool vertical);
    void setVerticalMode();
    void setWrap(bool wrap);

    void slideInNext();
    void slideInPrev();
    void slideInIdx(int index, Direction direction);
    void slideInIdx(int index);

signals:
    void animationFinished();

protected slots:
    void animationDoneSlot();

private slots:
    void onPageRemoved();

private:
    int mSpeed = 400;
    QEasingCurve::Type mAnimationType = QEasingCurve::InOutExpo;
    bool mVertical = false;
    bool mWrap = true;
    // Pages, not indices: a page removed during a slide shifts the indices of the others.
    QPointer<QWidget> mNow;
    QPointer<QWidget> mNext;
    QPoint mNowPosition;
    bool mActive = false;
    QPointer<QParallelAnimationGroup> mSlide;
};
