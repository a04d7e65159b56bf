#pragma once

#include "TranslatorSettings.h"
#include "UserApplicationSettings.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TrApiSettings_Deepl;

// The application's settings object: the user settings with the application's own keys,
// created once at start-up (instance()) and saved and deleted by the user settings' exit
// routine. API keys of the service modules live in the platform's credential store: they are
// read from it when the file is loaded and written to it when the file is saved, and the file
// holds them empty. A key found in the clear in an older file is moved into the store.
class AppSettings : public UserApplicationSettings {
    Q_OBJECT

public:
    static AppSettings* instance();

    AppSettings();

    bool save(const QString& path = QString(), QString* error = nullptr) override;
    void sync() override;

    QString pathDefaultProjects() const;
    QString lastExportPath() const { return mLastExportPath; }
    void setLastExportPath(const QString& path) { mLastExportPath = path; }

    bool mOpenProjectsDialog = true;
    // Read by the project manager before its delayed warning; nothing sets it.
    bool mWarningFlag = false;
    TranslatorSettings mTrSettings;
    QString mLastFolderAddFiles;
    QString mLastFolderAddFolder;

protected:
    void loaded() override;

private:
    QList<TrApiSettings_Deepl*> keyedRecords() const;
    bool storeKey(const QString& name, const QString& key);
    // Records what the store was seen to hold under the name.
    void noteKeyInStore(const QString& name, const QString& key);

    QString mLastExportPath;
    // What the credential store is known to hold, by module key.
    QHash<QString, QString> mKeysInStore;
    // The module keys under which the store last held a key, kept in the file: a store that
    // cannot be read is worth a word to the user only when it held one.
    QStringList mKeysStoredBefore;
};
