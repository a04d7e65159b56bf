/*
 * Presets the plugin key on construction; reading may replace it, since the base syncs that
 * member.
 */
#include "ProjectRecords.h"

POLY_USE_RECORD_DEFINE(TrApiSettings_Deepl);

TrApiSettings_Deepl::TrApiSettings_Deepl()
{
    mKeyPlugin = QStringLiteral("deepl");
}

void TrApiSettings_Deepl::sync()
{
    TrApiAppSettingsEntry::sync();
    syncMember("auth_key", mAuthKey);
    syncMember("free_api", mFreeApi);
}
