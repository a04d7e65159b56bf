/*
 * Animates page changes by moving two pages together, while the stack's own current index stays on
 * the leaving page until the end. The next, previous and index slots lead to slideInWgt(), which
 * places the new page just outside the frame and starts one animation per page in a group.
 * animationDoneSlot() then makes the new page current and puts the old one back in its place.
 * mActive spans the slide and turns further requests away.
 */
#include "Widgets/Containers/SlidingStackedWidget.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

SlidingStackedWidget::SlidingStackedWidget(QWidget* parent)
    : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::widgetRemoved, this, &SlidingStackedWidget::onPageRemoved);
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
        // Running past the end keeps the direction of travel: with 3 pages, index 3 becomes page 0
        // but still slides forward, where AUTOMATIC would compare 0 with 2 and slide back.
        direction = mVertical ? TOP2BOTTOM : RIGHT2LEFT;
        index = index % pages;
    } else if (index < 0) {
        direction = mVertical ? BOTTOM2TOP : LEFT2RIGHT;
        // % keeps the negative sign in C++: -1 with 3 pages gives (-1 + 3) % 3 = 2, the last page.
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
    // The stack lays out only its current page, so the entering one may still have an old size.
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
    // With w = 300 and RIGHT2LEFT the offset is -300: the new page starts at x = 300 and ends at
    // 0, while the old one goes from 0 to -300. The move comes before show() so that the page does
    // not flash at its final place.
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

    mNow = leaving;
    mNext = page;
    mActive = true;
    mSlide = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void SlidingStackedWidget::animationDoneSlot()
{
    // Without its target the slide ends on the page the stack itself kept current.
    if (mNext && indexOf(mNext) >= 0) {
        setCurrentWidget(mNext);
    }
    QWidget* current = currentWidget();
    if (mNow && indexOf(mNow) >= 0) {
        // The slide left the old page outside the frame; it has to be back in place for its next
        // turn. It stays visible if it is still the current page, as when the new page was removed
        // during the slide.
        mNow->move(mNowPosition);
        if (mNow != current) {
            mNow->hide();
        }
    }
    if (current) {
        current->show();
    }
    mActive = false;
    emit animationFinished();
}

void SlidingStackedWidget::onPageRemoved()
{
    if (!mActive || !mSlide) {
        return;
    }
    // A page that has left the stack is no longer moved; the slide still ends on time.
    QList<QAbstractAnimation*> stale;
    for (int i = 0; i < mSlide->animationCount(); ++i) {
        auto* move = qobject_cast<QPropertyAnimation*>(mSlide->animationAt(i));
        // A target already destroyed, or too far into its destructor to be a QWidget still, casts
        // to null, for which indexOf() gives -1 as well.
        if (move && indexOf(qobject_cast<QWidget*>(move->targetObject())) < 0) {
            stale << move;
        }
    }
    if (!stale.isEmpty() && stale.size() == mSlide->animationCount()) {
        // Emptied, the group stops at once, maybe inside the page's destructor: the slide
        // ends from the event loop instead.
        disconnect(mSlide, nullptr, this, nullptr);
        // With mSlide cleared, a further removal before the queued call does nothing here; mActive
        // stays true until then, so no new slide starts in between.
        mSlide = nullptr;
        QMetaObject::invokeMethod(
            this, &SlidingStackedWidget::animationDoneSlot, Qt::QueuedConnection);
    }
    qDeleteAll(stale);
}
