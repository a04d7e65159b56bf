#include "PanelMessageWidget.h"

#include "PanelMessageEventFilter.h"

#include "DrawUtils.h"

#include <QPainter>

PanelMessageWidget::PanelMessageWidget(QWidget* target)
    : QWidget(target)
    , mTarget(target)
    , mTimerResize(this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    mTimerResize.setInterval(800);
    mTimerResize.setSingleShot(true);
    connect(&mTimerResize, &QTimer::timeout, this, &PanelMessageWidget::updateSize);
    mTarget->installEventFilter(new PanelMessageEventFilter(this));
    // A child added to a target that is already visible would stay hidden.
    updateSize();
    show();
}

void PanelMessageWidget::setActive(bool active, const QString& text)
{
    mActive = active;
    if (active) {
        mText = text;
    }
    update();
}

bool PanelMessageWidget::isActive() const
{
    return mActive;
}

void PanelMessageWidget::update()
{
    rearrangeWidgets();
    // The base class's repaint: this slot hides it.
    QWidget::update();
    mTimerResize.start();
}

void PanelMessageWidget::updateSize()
{
    resize(mTarget->size());
}

void PanelMessageWidget::rearrangeWidgets()
{
    if (!mActive) {
        return;
    }
    // Qt stacks only siblings, so in effect the target's direct children go under.
    const QList<QWidget*> widgets = mTarget->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget != this) {
            widget->stackUnder(this);
        }
    }
}

void PanelMessageWidget::applyResizeEvent(const QSize& size)
{
    Q_UNUSED(size)
    rearrangeWidgets();
    updateSize();
}

void PanelMessageWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (!mActive) {
        return;
    }
    QPainter painter(this);
    DrawUtils::drawInformativeMessage(&painter, this, mText, mTarget->rect());
}
