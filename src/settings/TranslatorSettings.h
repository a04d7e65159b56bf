#pragma once

#include "Serializable.h"
#include "TrApiAppSettings.h"

#include <QString>

// The translation settings of the application: the reference language proposed for new
// projects and the settings records of the translation-service modules.
class TranslatorSettings : public Serializable {
public:
    TranslatorSettings();
    void sync() override;

    QString keyLangReference() const { return mKeyLangReference; }

    QString mKeyLangReference;
    TrApiAppSettings mTrApiSettings;
};
