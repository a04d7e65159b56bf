#include "Widgets/Containers/SlidingStackedWidget.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

SlidingStackedWidget::SlidingStackedWidget(QWidget* parent)
    : QStackedWidget(parent)
{
}

void SlidingStackedWidget::setSpeed(int speed)
{
    mSpeed = speed;
}

void SlidingStackedWidget::setAnimation(QEasingCurve::Type animationType)
{
    mAnimationType = animationType;
}

void SlidingStackedWidget::setVerticalMode(bool vertical)
{
    mVertical = vertical;
}

void SlidingStackedWidget::setVerticalMode()
{
    setVerticalMode(true);
}

void SlidingStackedWidget::setWrap(bool wrap)
{
    mWrap = wrap;
}

void SlidingStackedWidget::slideInNext()
{
    const int now = currentIndex();
    if (mWrap || now < count() - 1) {
        slideInIdx(now + 1, AUTOMATIC);
    }
}

void SlidingStackedWidget::slideInPrev()
{
    const int now = currentIndex();
    if (mWrap || now > 0) {
        slideInIdx(now - 1, AUTOMATIC);
    }
}

void SlidingStackedWidget::slideInIdx(int index)
{
    slideInIdx(index, AUTOMATIC);
}

void SlidingStackedWidget::slideInIdx(int index, Direction direction)
{
    const int pages = count();
    if (pages == 0) {
        return;
    }
    if (index > pages - 1) {
        direction = mVertical ? TOP2BOTTOM : RIGHT2LEFT;
        index = index % pages;
    } else if (index < 0) {
        direction = mVertical ? BOTTOM2TOP : LEFT2RIGHT;
        index = ((index % pages) + pages) % pages;
    }
    slideInWgt(widget(index), direction);
}

void SlidingStackedWidget::slideInWgt(QWidget* page, Direction direction)
{
    if (mActive || !page) {
        return;
    }
    const int now = currentIndex();
    const int next = indexOf(page);
    if (next < 0 || now == next) {
        return;
    }
    if (direction == AUTOMATIC) {
        if (next > now) {
            direction = mVertical ? TOP2BOTTOM : RIGHT2LEFT;
        } else {
            direction = mVertical ? BOTTOM2TOP : LEFT2RIGHT;
        }
    }

    const int w = frameRect().width();
    const int h = frameRect().height();
    QWidget* leaving = widget(now);
    page->setGeometry(0, 0, w, h);

    QPoint offset;
    switch (direction) {
    case LEFT2RIGHT:
        offset = QPoint(w, 0);
        break;
    case RIGHT2LEFT:
        offset = QPoint(-w, 0);
        break;
    case TOP2BOTTOM:
        offset = QPoint(0, h);
        break;
    default:
        offset = QPoint(0, -h);
        break;
    }

    const QPoint nextPosition = page->pos();
    const QPoint nowPosition = leaving->pos();
    mNowPosition = nowPosition;
    page->move(nextPosition - offset);
    page->show();
    page->raise();

    auto* leave = new QPropertyAnimation(leaving, "pos");
    leave->setDuration(mSpeed);
    leave->setEasingCurve(mAnimationType);
    leave->setStartValue(nowPosition);
    leave->setEndValue(nowPosition + offset);

    auto* enter = new QPropertyAnimation(page, "pos");
    enter->setDuration(mSpeed);
    enter->setEasingCurve(mAnimationType);
    enter->setStartValue(nextPosition - offset);
    enter->setEndValue(nextPosition);

    // Each slide has its own group, which takes its animations along when it stops.
    auto* group = new QParallelAnimationGroup(this);
    group->addAnimation(leave);
    group->addAnimation(enter);
    connect(
        group, &QParallelAnimationGroup::finished, this, &SlidingStackedWidget::animationDoneSlot);

    mNow = now;
    mNext = next;
    mActive = true;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void SlidingStackedWidget::animationDoneSlot()
{
    setCurrentIndex(mNext);
    if (QWidget* leaving = widget(mNow)) {
        leaving->hide();
        leaving->move(mNowPosition);
    }
    mActive = false;
    emit animationFinished();
}
