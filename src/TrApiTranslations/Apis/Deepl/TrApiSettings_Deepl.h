#pragma once

#include "PolyUseRecord.h"
#include "TrApiAppSettingsEntry.h"

#include <QCoreApplication>
#include <QString>

// The DeepL module's settings: the key type and the user's API key. The key is a credential:
// only the platform's credential store holds it (the application settings read and write it
// there), so no serialisation of the record ever writes it; a key found in an older file is
// still read, so that it can be moved into the store.
class TrApiSettings_Deepl : public TrApiAppSettingsEntry {
    Q_DECLARE_TR_FUNCTIONS(TrApiSettings_Deepl)
    POLY_USE_RECORD(TrApiSettings_Deepl)

public:
    enum TypeKey {
        TYPE_KEY_FREE = 0,
        TYPE_KEY_PRO = 1,
    };
    enum Feature {
        FEATURE_TRANSLATE = 0,
        FEATURE_LANGUAGES = 1,
    };

    // The build's base addresses, each ending in "/v2/"; the environment variables
    // VERDANTO_DEEPL_URL_FREE and VERDANTO_DEEPL_URL_PRO replace them (the tests' server).
    static const QString URL_API_FREE;
    static const QString URL_API_PRO;

    TrApiSettings_Deepl();

    void sync() override;
    bool isValid() const override;

    TypeKey typeApi() const { return mTypeApi; }
    void setTypeApi(TypeKey type) { mTypeApi = type; }
    QString apiDeeplAuthKey() const { return mApiDeeplAuthKey; }
    void setApiDeeplAuthKey(const QString& key) { mApiDeeplAuthKey = key; }

    static QString friendlyNameKeyType(TypeKey type);
    QString friendlyNameKeyType() const;
    QString urlApi(Feature feature) const;
    // The base address in use for a key type: the environment's, else the build's.
    static QString baseUrl(TypeKey type);

private:
    TypeKey mTypeApi = TYPE_KEY_FREE;
    QString mApiDeeplAuthKey;
};
