#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TrApiAppSettingsEntry;
class TrApiCancellation;
class TrApiModule_Base;

// Process-wide registry of the translation-service modules under lower-case keys, and the
// outcome of the last service probe.
class FactoryModuleApiTranslate {
public:
    // Takes ownership on success; a refused module stays with its caller.
    static bool initPlugin(const QString& key, TrApiModule_Base* module);
    static TrApiModule_Base* getPlugin(const QString& key);
    static QStringList plugingKeys();
    static QList<TrApiModule_Base*> plugings();
    static void cleanPlugins();
    static void initAllPlugins();
    static bool autotranslationAvalableInApp();

    static bool checkCurrentService(const QString& key, const TrApiAppSettingsEntry* settings);
    // The same probe; cancelling ends its wait for the service at once (Abort in the window).
    static bool checkCurrentService(const QString& key, const TrApiAppSettingsEntry* settings,
        const TrApiCancellation& cancellation);
    static bool currentTrServiceIsValid();
    static QString getTrServiceInitErrorString();

private:
    static QMap<QString, TrApiModule_Base*> mSourcePlugins;
    static bool mTrServiceIsValid;
    static QString mTrServiceInitErrorString;
};
