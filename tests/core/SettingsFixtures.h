#pragma once

#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "AppSettings.h"
#include "CredentialStore.h"
#include "UserApplicationSettings.h"
#include "VerdantoIdentity.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// Shared by the tests of the settings file and the credential store.
namespace SettingsFixtures {

inline QString settingsFile()
{
    return UserApplicationSettings::filePathSettings();
}

// Each test starts as a first start: the application's identity, no settings file and no
// notice left by an earlier test.
inline void startWithoutSettingsFile()
{
    TestSupport::setVerdantoIdentity();
    QFile::remove(settingsFile());
    UserApplicationSettings::takeUserNotices();
}

inline TrApiSettings_Deepl* deeplRecord(AppSettings& settings, bool create)
{
    return dynamic_cast<TrApiSettings_Deepl*>(
        settings.mTrSettings.mTrApiSettings.getDatasPlugin("deepl", create));
}

// A settings file as an older version wrote it, with the DeepL record holding `key` (empty:
// the key is in the store) and the given extra elements of the root.
inline QByteArray fileWithDeepLKey(const QString& key, const QByteArray& extra = QByteArray())
{
    return "<AppSettings>" + extra
        + "<tr_settings><tr_api_settings><entries type=\"SmartList[TrApiAppSettingsEntry*]\">"
          "<ITEM class=\"TrApiSettings_Deepl\"><key_plugin val=\"deepl\"/><type_api val=\"1\"/>"
          "<deepl_auth_key val=\""
        + key.toUtf8()
        + "\"/></ITEM></entries></tr_api_settings><default_lng_ref val=\"fr\"/></tr_settings>"
          "</AppSettings>";
}

// The element of a settings file that names the modules whose API key the credential store
// held when the file was written.
inline QByteArray keysInStoreElement(const QStringList& modules)
{
    QByteArray element = "<api_keys_in_store type=\"List[QString]\">";
    for (const QString& module : modules)
        element += "<ITEM val=\"" + module.toUtf8() + "\"/>";
    return element + "</api_keys_in_store>";
}

// What the desktop's own tool finds in the keyring, so that a test does not trust the
// store's reading side alone.
inline QString secretToolLookup(const QString& key)
{
    QProcess tool;
    tool.start("secret-tool", { "lookup", "server", CredentialStore::serviceName(), "user", key });
    if (!tool.waitForFinished(10000))
        return "<secret-tool did not end>";
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace SettingsFixtures
