/*
 * Rebuilds a vertical stack of item widgets on each load and reports the width of the widest.
 */
#include "panels/BlocHtmlWidget.h"

#include "panels/BlocHtmlItemWidget.h"

#include <QVBoxLayout>

BlocHtmlWidget::BlocHtmlWidget(QWidget* parent)
    : QWidget(parent)
{
}

void BlocHtmlWidget::load(const BlocHtmlContainer& container)
{
    clear();
    mLayout = new QVBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    for (const BlocHtmlItem& item : container.items) {
        auto* widget = new BlocHtmlItemWidget(this, item);
        mLayout->addWidget(widget);
        // Shown now, not from the event loop: the block's size counts its items at once.
        widget->show();
    }
    // Takes the spare height, so the items stay packed together.
    mLayout->addStretch();
}

void BlocHtmlWidget::clear()
{
    // Deleted at once rather than later, so naturalWidth finds no stale items. The layout goes
    // too, because a QWidget accepts only one at a time and load installs a new one.
    qDeleteAll(findChildren<BlocHtmlItemWidget*>());
    delete mLayout;
    mLayout = nullptr;
}

int BlocHtmlWidget::naturalWidth() const
{
    int width = 0;
    for (const BlocHtmlItemWidget* item : findChildren<BlocHtmlItemWidget*>())
        width = qMax(width, item->naturalWidth());
    return width;
}
