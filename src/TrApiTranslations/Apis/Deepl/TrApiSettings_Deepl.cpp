/*
 * Stores the DeepL key type and API key and derives the service addresses from the type. sync()
 * reads and writes the record, while urlApi() joins the base address of the key type with the path
 * of the wanted feature.
 */
#include "Apis/Deepl/TrApiSettings_Deepl.h"

#include "Apis/Deepl/TrApi_Deepl.h"

#ifndef VERDANTO_DEEPL_URL_FREE
// A build can define its own addresses, and baseUrl() puts an environment variable before them at
// run time. Whichever is used must end in a slash, because urlApi() adds none.
#define VERDANTO_DEEPL_URL_FREE "https://api-free.deepl.com/v2/"
#endif
#ifndef VERDANTO_DEEPL_URL_PRO
#define VERDANTO_DEEPL_URL_PRO "https://api.deepl.com/v2/"
#endif

const QString TrApiSettings_Deepl::URL_API_FREE = QStringLiteral(VERDANTO_DEEPL_URL_FREE);
const QString TrApiSettings_Deepl::URL_API_PRO = QStringLiteral(VERDANTO_DEEPL_URL_PRO);

POLY_USE_RECORD_DEFINE(TrApiSettings_Deepl);

TrApiSettings_Deepl::TrApiSettings_Deepl()
{
    setKeyPlugin(TrApi_Deepl::KEY_PLUGIN);
}

void TrApiSettings_Deepl::sync()
{
    TrApiAppSettingsEntry::sync();
    // The enumeration passes through an int that serves both directions: it is the value to store
    // when writing and receives the stored number when reading.
    int type = mTypeApi;
    syncMember(QStringLiteral("type_api"), type);
    mTypeApi = static_cast<TypeKey>(type);
    if (isWritingMode()) {
        // The element stays, always empty: the file format keeps it.
        QString empty;
        syncMember(QStringLiteral("deepl_auth_key"), empty);
    } else {
        // A key present in the file is still read, though writing leaves the element empty.
        syncMember(QStringLiteral("deepl_auth_key"), mApiDeeplAuthKey);
    }
}

bool TrApiSettings_Deepl::isValid() const
{
    // A key made of blanks counts as missing.
    return !mApiDeeplAuthKey.simplified().isEmpty();
}

QString TrApiSettings_Deepl::friendlyNameKeyType(TypeKey type)
{
    switch (type) {
    case TYPE_KEY_FREE:
        return tr("Free api key");
    case TYPE_KEY_PRO:
        return tr("PRO api key");
    }
    return QString();
}

QString TrApiSettings_Deepl::friendlyNameKeyType() const
{
    return friendlyNameKeyType(mTypeApi);
}

QString TrApiSettings_Deepl::baseUrl(TypeKey type)
{
    const char* variable = nullptr;
    QString built;
    switch (type) {
    case TYPE_KEY_FREE:
        variable = "VERDANTO_DEEPL_URL_FREE";
        built = URL_API_FREE;
        break;
    case TYPE_KEY_PRO:
        variable = "VERDANTO_DEEPL_URL_PRO";
        built = URL_API_PRO;
        break;
    }
    // A number outside the enumeration, which sync() would cast without a check, ends here with an
    // empty base.
    if (!variable)
        return QString();
    // Looked up on each call; an unset and an empty variable both fall back to the built-in
    // address.
    const QString overridden = qEnvironmentVariable(variable);
    return overridden.isEmpty() ? built : overridden;
}

QString TrApiSettings_Deepl::urlApi(Feature feature) const
{
    // A key type without an address gives a bare path, which the client refuses.
    const QString base = baseUrl(mTypeApi);
    // A base ending in "/v2/" plus "translate" gives an address ending in "/v2/translate".
    switch (feature) {
    case FEATURE_TRANSLATE:
        return base + QStringLiteral("translate");
    case FEATURE_LANGUAGES:
        return base + QStringLiteral("languages");
    }
    return base;
}
