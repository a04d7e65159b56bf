/*
 * Stores the service modules' settings records and the default reference language under two keys.
 */
#include "TranslatorSettings.h"

TranslatorSettings::TranslatorSettings()
    : Serializable(false)
{
}

void TranslatorSettings::sync()
{
    syncMember(QStringLiteral("tr_api_settings"), mTrApiSettings);
    syncMember(QStringLiteral("default_lng_ref"), mKeyLangReference);
}
