#pragma once

#include "panels/BlocHtmlContainer.h"
#include "panels/BlocHtmlItemWidget.h"

#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Deepl/TrApi_Deepl.h"
#include "AppSettings.h"
#include "FakeDeepLServer.h"

#include <QFontDatabase>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace PanelTexts {

// The texts of a block's items, in order.
inline QStringList of(const BlocHtmlContainer& container)
{
    QStringList texts;
    for (const BlocHtmlItem& item : container.items)
        texts << item.text;
    return texts;
}

// What a block shows on screen, item by item.
inline QStringList shown(QWidget* block)
{
    QStringList texts;
    for (BlocHtmlItemWidget* item : block->findChildren<BlocHtmlItemWidget*>())
        texts << item->shownText();
    return texts;
}

// The run panel as a user sees it: the application's fonts, and the DeepL module talking to
// the stand-in server with short retries and the server's key.
inline TrApiSettings_Deepl* prepareService(FakeDeepLServer& server)
{
    for (const char* face : { "Regular", "Light", "Bold" })
        QFontDatabase::addApplicationFont(QString(":/fonts/OpenSans-%1.ttf").arg(face));
    if (!server.start())
        return nullptr;
    server.exportBaseUrls();
    TrApi_Deepl::setRetryPolicy({ 0, 10, 10, 5000 });
    auto* record = static_cast<TrApiSettings_Deepl*>(
        AppSettings::instance()->mTrSettings.mTrApiSettings.getDatasPlugin("deepl", true));
    if (record)
        record->setApiDeeplAuthKey(server.authKey());
    return record;
}

} // namespace PanelTexts
