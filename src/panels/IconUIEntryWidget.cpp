#include "panels/IconUIEntryWidget.h"

#include "panels/BlocHtmlWidget.h"
#include "widgets/ImageDisplayWidget.h"

#include "panels/OpenProjectConfig.h"

#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "Widgets/Button/Button.h"

#include <QEvent>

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
    // New text changes the room it needs.
    mText->installEventFilter(this);
}

bool IconUIEntryWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mText && event->type() == QEvent::LayoutRequest)
        placeChildren();
    return QWidget::eventFilter(watched, event);
}

void IconUIEntryWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void IconUIEntryWidget::placeChildren()
{
    const int gap = 12;
    const int left = 30 + gap - 1;
    int top = static_cast<int>(0.6 * height());
    // A text taller than its share takes room from the picture, so its last line shows whole
    // (a cut line loses its descenders, the underscore of "en_US" first).
    const int needed = mText->heightForWidth(width() - left);
    if (needed > height() - top - gap)
        top = qMax(0, height() - gap - needed);
    mImage->setFixedSize(width(), top);
    mImage->move(0, 0);
    mButton->setGeometry(0, top + gap, 30, 30);
    mButton->setIconSize(mButton->size());
    mText->setGeometry(left, top + gap, width() - left, height() - top - gap);
}

TrApiModule_Base* IconUIEntryWidget::pluginApi()
{
    const TrConfigProject* config = openProjectConfig();
    return config ? FactoryModuleApiTranslate::getPlugin(config->pluginApiKey()) : nullptr;
}
