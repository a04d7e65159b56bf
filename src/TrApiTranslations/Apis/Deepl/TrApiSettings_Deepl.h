#pragma once

#include "TrApiAppSettingsEntry.h"

#include <QCoreApplication>
#include <QString>

// The DeepL module's settings: the key type and the user's API key. The key is kept in the
// platform's credential store by the application settings; while they write their file the
// key is left out (see OmitSecretsInThisThread), while copies through XML text keep it.
class TrApiSettings_Deepl : public TrApiAppSettingsEntry {
    Q_DECLARE_TR_FUNCTIONS(TrApiSettings_Deepl)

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
    static bool mClassCanBeDynamicalyLoaded;

    TrApiSettings_Deepl();

    static Serializable* newInstance();
    QString className() const override;
    QString classNameForInstMap() const override;
    bool isPolyUse() const override;
    void sync() override;
    const char* classNameLowLevel() override;
    void copy(const Serializable* other) override;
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

    // While one lives, records written on this thread leave their API key empty (the
    // settings file); other threads and later writes are not affected.
    class OmitSecretsInThisThread {
    public:
        OmitSecretsInThisThread();
        ~OmitSecretsInThisThread();
        OmitSecretsInThisThread(const OmitSecretsInThisThread&) = delete;
        OmitSecretsInThisThread& operator=(const OmitSecretsInThisThread&) = delete;

    private:
        bool mPrevious;
    };

private:
    TypeKey mTypeApi = TYPE_KEY_FREE;
    QString mApiDeeplAuthKey;
};
