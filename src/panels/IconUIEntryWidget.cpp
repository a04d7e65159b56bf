#include "panels/IconUIEntryWidget.h"

#include "panels/BlocHtmlWidget.h"
#include "widgets/ImageDisplayWidget.h"

#include "panels/OpenProjectConfig.h"

#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "Widgets/Button/Button.h"

IconUIEntryWidget::IconUIEntryWidget(QWidget* parent)
    : QWidget(parent)
    , mImage(new ImageDisplayWidget(this))
    , mText(new BlocHtmlWidget(this))
    , mButton(new Button(this))
{
    mImage->setKeepRatio(true);
    mImage->setClickable(true);
    connect(mImage, SIGNAL(clicked()), this, SIGNAL(clicked()));
    connect(mButton, SIGNAL(clicked()), this, SIGNAL(clicked()));
}

void IconUIEntryWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int gap = 12;
    const int top = static_cast<int>(0.6 * height());
    mImage->setFixedSize(width(), top);
    mImage->move(0, 0);
    mButton->setGeometry(0, top + gap, 30, 30);
    mButton->setIconSize(mButton->size());
    const int left = 30 + gap - 1;
    mText->setGeometry(left, top + gap, width() - left, height() - top - gap);
}

TrApiModule_Base* IconUIEntryWidget::pluginApi()
{
    const TrConfigProject* config = openProjectConfig();
    return config ? FactoryModuleApiTranslate::getPlugin(config->pluginApiKey()) : nullptr;
}
