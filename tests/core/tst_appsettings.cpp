#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "AppSettings.h"
#include "CredentialStore.h"
#include "FileFixtures.h"
#include "SettingsFixtures.h"

#include <QDir>
#include <QtTest>

// Runs inside its own session bus with an unlocked keyring (see run-test.sh): the API key
// goes to the real credential store and never into the settings file.
using namespace SettingsFixtures;

class TestAppSettings : public QObject {
    Q_OBJECT

private:
    static QByteArray fileText() { return TestSupport::contentOf(settingsFile()); }

private slots:
    void init()
    {
        startWithoutSettingsFile();
        QVERIFY(CredentialStore::removeSecret("deepl"));
    }

    void firstStartHasTheDefaultsAndOneSharedObject()
    {
        AppSettings* settings = AppSettings::instance();
        QVERIFY(settings);
        QCOMPARE(AppSettings::instance(), settings);
        QCOMPARE(UserApplicationSettings::settings(), settings);
        QVERIFY(settings->mOpenProjectsDialog);
        QVERIFY(settings->mTrSettings.keyLangReference().isEmpty());
        QVERIFY(settings->mTrSettings.mTrApiSettings.entries().isEmpty());
        QVERIFY(settings->pathDefaultProjects().endsWith("/Verdanto/"));
    }

    void keyGoesToTheStoreAndComesBackFromIt()
    {
        AppSettings written;
        deeplRecord(written, true)->setApiDeeplAuthKey("secret-1:fx");
        QString error;
        QVERIFY2(written.saveSettings(&error), qPrintable(error));
        QCOMPARE(secretToolLookup("deepl"), QString("secret-1:fx"));
        const QByteArray text = fileText();
        QVERIFY(!text.contains("secret-1"));
        QCOMPARE(text.count("class=\"TrApiSettings_Deepl\""), 1);
        QVERIFY(text.contains("<deepl_auth_key val=\"\"/>"));
        // The record in memory keeps its key after the save.
        QCOMPARE(deeplRecord(written, false)->apiDeeplAuthKey(), QString("secret-1:fx"));

        AppSettings read;
        QCOMPARE(deeplRecord(read, false)->apiDeeplAuthKey(), QString("secret-1:fx"));
        QVERIFY(UserApplicationSettings::takeUserNotices().isEmpty());

        // A changed key replaces the stored one; an emptied key removes it.
        deeplRecord(read, false)->setApiDeeplAuthKey("secret-2");
        QVERIFY(read.saveSettings());
        QCOMPARE(secretToolLookup("deepl"), QString("secret-2"));
        deeplRecord(read, false)->setApiDeeplAuthKey("");
        QVERIFY(read.saveSettings());
        QCOMPARE(secretToolLookup("deepl"), QString());
        AppSettings empty;
        QVERIFY(deeplRecord(empty, false)->apiDeeplAuthKey().isEmpty());
    }

    void keyInTheClearIsMovedIntoTheStore()
    {
        TestSupport::createFile(settingsFile(),
            fileWithDeepLKey("old-clear-key", "<open_projects_dialog val=\"false\"/>"));
        AppSettings settings;
        QCOMPARE(deeplRecord(settings, false)->apiDeeplAuthKey(), QString("old-clear-key"));
        QCOMPARE(deeplRecord(settings, false)->typeApi(), TrApiSettings_Deepl::TYPE_KEY_PRO);
        QCOMPARE(settings.mTrSettings.keyLangReference(), QString("fr"));
        QVERIFY(!settings.mOpenProjectsDialog);
        QCOMPARE(secretToolLookup("deepl"), QString("old-clear-key"));
        const QByteArray text = fileText();
        QVERIFY(!text.contains("old-clear-key"));
        QVERIFY(text.contains("<default_lng_ref val=\"fr\"/>"));
        QVERIFY(UserApplicationSettings::takeUserNotices().isEmpty());
    }

    void fileHoldsEveryKeyInOrder()
    {
        AppSettings settings;
        deeplRecord(settings, true);
        settings.setLastExportPath("/exports");
        QVERIFY(settings.saveSettings());
        const QString text = QString::fromUtf8(fileText());
        QVERIFY(text.startsWith("<?xml"));
        int at = 0;
        for (const char* key : { "<AppSettings", "<lang ", "<app_geometry ", "<app_state ",
                 "<auto_download_updates ", "<last_opened_project ", "<first_launch ",
                 "<UsageSecondSinceBackup ", "<DateApplicationClosing ", "<UsageSecondSinceBackup ",
                 "<open_projects_dialog val=\"true\"", "<tr_settings", "<tr_api_settings",
                 "<entries", "<key_plugin val=\"deepl\"", "<type_api val=\"0\"", "<deepl_auth_key ",
                 "<default_lng_ref ", "<LastExportPath val=\"/exports\"", "<LastFolderAddFiles ",
                 "<LastFolderAddFolder " }) {
            const int found = text.indexOf(key, at);
            QVERIFY2(found >= 0, key);
            at = found + 1;
        }
    }
};

QTEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
