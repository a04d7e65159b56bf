/*
 * Creates the settings object at start-up and keeps the API keys in its records in step with the
 * credential store. loaded() fills the records from the store, or moves a key found in the file
 * into it; save() writes back only keys that differ from what the store is known to hold. The hash
 * of known keys lasts for the session, while the list of names goes into the file, and
 * noteKeyInStore() updates both together.
 */
#include "AppSettings.h"

#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "ApplicationUtils.h"
#include "CoreApplicationUtils.h"
#include "CredentialStore.h"
#include "LogUtils.h"

#include <QCoreApplication>

namespace {

void createAppSettings()
{
    AppSettings::instance();
}

} // namespace
// Qt runs the function from the QCoreApplication constructor, so the settings exist before main()
// goes on.
Q_COREAPP_STARTUP_FUNCTION(createAppSettings)

AppSettings* AppSettings::instance()
{
    // mSettings is assigned only after the constructor has returned, so code that runs during
    // load() must not call instance(): it would start building a second object.
    if (!mSettings)
        mSettings = new AppSettings;
    // Gives null when mSettings holds a settings object of another class, so callers need to allow
    // for that.
    return dynamic_cast<AppSettings*>(mSettings);
}

AppSettings::AppSettings()
{
    load();
}

void AppSettings::sync()
{
    UserApplicationSettings::sync();
    syncMember(QStringLiteral("open_projects_dialog"), mOpenProjectsDialog);
    syncMember(QStringLiteral("tr_settings"), mTrSettings);
    syncMember(QStringLiteral("LastExportPath"), mLastExportPath);
    syncMember(QStringLiteral("LastFolderAddFiles"), mLastFolderAddFiles);
    syncMember(QStringLiteral("LastFolderAddFolder"), mLastFolderAddFolder);
    syncMember(QStringLiteral("api_keys_in_store"), mKeysStoredBefore);
}

QString AppSettings::pathDefaultProjects() const
{
    return ApplicationUtils::pathDocuments() + CoreApplicationUtils::applicationShortName()
        + QLatin1Char('/');
}

QList<TrApiSettings_Deepl*> AppSettings::keyedRecords() const
{
    QList<TrApiSettings_Deepl*> records;
    for (TrApiAppSettingsEntry* entry : mTrSettings.mTrApiSettings.entries()) {
        if (auto* record = dynamic_cast<TrApiSettings_Deepl*>(entry))
            records.append(record);
    }
    return records;
}

bool AppSettings::storeKey(const QString& name, const QString& key)
{
    QString error;
    if (CredentialStore::writeSecret(name, key, &error)) {
        // Noted only on success. After a failed write the hash still differs from the record, so
        // the next save() tries again.
        noteKeyInStore(name, key);
        return true;
    }
    LOG_ERROR << "API key of " + name + " not stored: " + error;
    addUserNotice(tr("The API key of the translation service could not be saved in the system's "
                     "credential store (%1). It is kept for this session only: enter it again "
                     "after the next start.")
                      .arg(error));
    return false;
}

void AppSettings::noteKeyInStore(const QString& name, const QString& key)
{
    mKeysInStore.insert(name, key);
    // Removing first prevents duplicates, and lets an empty key, which means nothing is stored,
    // take the name off the list.
    mKeysStoredBefore.removeAll(name);
    if (!key.isEmpty())
        mKeysStoredBefore.append(name);
}

void AppSettings::loaded()
{
    bool movedIntoStore = false;
    for (TrApiSettings_Deepl* record : keyedRecords()) {
        // Lower-cased here and in save() alike, so both address the same entry.
        const QString name = record->keyPlugin().toLower();
        // storeKey() stands on the left of the || below, so it runs for each such record even
        // after an earlier one has succeeded.
        if (!record->apiDeeplAuthKey().isEmpty()) {
            // An older file held the key in the clear.
            movedIntoStore = storeKey(name, record->apiDeeplAuthKey()) || movedIntoStore;
            continue;
        }
        QString key;
        QString error;
        // A successful read may give an empty text. It is noted as well, so a later save() with
        // the key still empty does not touch the store.
        if (CredentialStore::readSecret(name, &key, &error)) {
            record->setApiDeeplAuthKey(key);
            noteKeyInStore(name, key);
        } else if (mKeysStoredBefore.contains(name)) {
            LOG_ERROR << "API key of " + name + " not read: " + error;
            addUserNotice(tr("The API key of the translation service could not be read from the "
                             "system's credential store (%1). Enter it again in the preferences.")
                              .arg(error));
        }
    }
    // Rewrites the file at once after a move, rather than leaving the old content until the next
    // save.
    if (movedIntoStore)
        saveSettings();
}

bool AppSettings::save(const QString& path, QString* error)
{
    for (TrApiSettings_Deepl* record : keyedRecords()) {
        const QString name = record->keyPlugin().toLower();
        const QString key = record->apiDeeplAuthKey();
        const bool known = mKeysInStore.contains(name);
        // Writes a changed key, a cleared one (known as "k", now empty, which removes the entry)
        // and a first key under an unknown name. An unknown name with an empty key is skipped, so
        // an entry that could not be read is not removed.
        if ((known && mKeysInStore.value(name) != key) || (!known && !key.isEmpty()))
            storeKey(name, key);
    }
    // Comes last, so the file receives the list of names as storeKey() has just left it.
    return UserApplicationSettings::save(path, error);
}
