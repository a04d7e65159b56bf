#pragma once

// Header-only, like EngineRuns.h: only tests that link the engine library include it.

#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Deepl/TrApi_Deepl.h"
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "AppSettings.h"
#include "FakeDeepLServer.h"

#include <QString>

namespace TestSupport {

// The DeepL module's settings record (created when missing), its requests tried once and
// given two seconds to answer: a failure the test asks for shows at once.
inline TrApiSettings_Deepl* deeplSettingsTriedOnce()
{
    TrApi_Deepl::RetryPolicy once;
    once.retries = 0;
    once.transferTimeoutMs = 2000;
    TrApi_Deepl::setRetryPolicy(once);
    if (!FactoryModuleApiTranslate::getPlugin(QStringLiteral("deepl"))) {
        return nullptr;
    }
    return dynamic_cast<TrApiSettings_Deepl*>(
        AppSettings::instance()->mTrSettings.mTrApiSettings.getDatasPlugin(
            QStringLiteral("deepl"), true));
}

// Starts the stand-in service and points the module at it: its base addresses, a free key,
// the key it accepts.
inline bool startDeepLStandIn(
    FakeDeepLServer& server, TrApiSettings_Deepl& settings, QString* error = nullptr)
{
    if (!server.start(error)) {
        return false;
    }
    server.exportBaseUrls();
    settings.setTypeApi(TrApiSettings_Deepl::TYPE_KEY_FREE);
    settings.setApiDeeplAuthKey(server.authKey());
    return true;
}

} // namespace TestSupport
