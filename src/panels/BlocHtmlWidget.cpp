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
    for (const BlocHtmlItem& item : container.items)
        mLayout->addWidget(new BlocHtmlItemWidget(this, item));
    mLayout->addStretch();
}

void BlocHtmlWidget::clear()
{
    qDeleteAll(findChildren<BlocHtmlItemWidget*>());
    delete mLayout;
    mLayout = nullptr;
}
