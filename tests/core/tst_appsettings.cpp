/*
 * Checks how AppSettings saves and loads the DeepL key: the key belongs in the credential store,
 * while the XML settings file keeps an empty element and a note that a key is stored. Loading
 * happens when an AppSettings object is constructed, so a test saves one object and builds a
 * second to play the next start. Results are compared with the raw text of the file and with a
 * separate lookup in the store. The file and the one store entry are shared by all the tests, so
 * init() has to reset them before each.
 */
#include "Apis/Deepl/TrApiSettingsWidget_Deepl.h"
#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "AppSettings.h"
#include "CredentialStore.h"
#include "FileFixtures.h"
#include "SettingsFixtures.h"

#include <QBuffer>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

// Runs inside its own session bus with an unlocked keyring (see run-test.sh): the API key
// goes to the real credential store and never into the settings file.
using namespace SettingsFixtures;

class TestAppSettings : public QObject {
    Q_OBJECT

private:
    // Reads the file again at each call, so a text taken before a save says nothing about the file
    // after it.
    static QByteArray fileText() { return TestSupport::contentOf(settingsFile()); }

private slots:
    void init()
    {
        startWithoutSettingsFile();
        // Removing an entry that does not exist counts as success, so this also holds before the
        // first test. If it fails, Qt Test skips the test function instead of running it on a
        // leftover key.
        QVERIFY(CredentialStore::removeSecret("deepl"));
    }

    // The one test that takes the shared object. The others construct their own AppSettings,
    // because a second load from the file needs a new object.
    void firstStartHasTheDefaultsAndOneSharedObject()
    {
        AppSettings* settings = AppSettings::instance();
        QVERIFY(settings);
        // Compares addresses, not contents: a second call has to return the very same object, and
        // so does the accessor of UserApplicationSettings.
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
        // With true the record is made if the settings have none, as here on a first start. Later
        // calls pass false and rely on it being there.
        deeplRecord(written, true)->setApiDeeplAuthKey("secret-1:fx");
        QString error;
        QVERIFY2(written.saveSettings(&error), qPrintable(error));
        QCOMPARE(secretToolLookup("deepl"), QString("secret-1:fx"));
        const QByteArray text = fileText();
        QVERIFY(!text.contains("secret-1"));
        // One record element, so saving neither drops the record along with its key nor writes it
        // twice.
        QCOMPARE(text.count("class=\"TrApiSettings_Deepl\""), 1);
        QVERIFY(text.contains("<deepl_auth_key val=\"\"/>"));
        // The next start without a store can tell that a key is missing.
        QVERIFY(text.contains("<api_keys_in_store "));
        // The list names the plugin, not the key, so it can stand in the file.
        QVERIFY(text.contains("<ITEM val=\"deepl\"/>"));
        // The record in memory keeps its key after the save.
        QCOMPARE(deeplRecord(written, false)->apiDeeplAuthKey(), QString("secret-1:fx"));

        // The file holds an empty key at this point, so the value found in the new object can only
        // have come from the store.
        AppSettings read;
        QCOMPARE(deeplRecord(read, false)->apiDeeplAuthKey(), QString("secret-1:fx"));
        // A store that refuses a write or a read leaves a notice for the user; an empty list shows
        // that both went through.
        QVERIFY(UserApplicationSettings::takeUserNotices().isEmpty());

        // A changed key replaces the stored one; an emptied key removes it.
        deeplRecord(read, false)->setApiDeeplAuthKey("secret-2");
        QVERIFY(read.saveSettings());
        QCOMPARE(secretToolLookup("deepl"), QString("secret-2"));
        // An empty key has to clear both traces: the store entry and the plugin's item in the
        // file. If the item stayed, the next start would take the key for one that was lost.
        deeplRecord(read, false)->setApiDeeplAuthKey("");
        QVERIFY(read.saveSettings());
        QCOMPARE(secretToolLookup("deepl"), QString());
        QVERIFY(!fileText().contains("<ITEM val=\"deepl\"/>"));
        AppSettings empty;
        QVERIFY(deeplRecord(empty, false)->apiDeeplAuthKey().isEmpty());
    }

    void keyInTheClearIsMovedIntoTheStore()
    {
        // The file must exist before the object is constructed, since that is when it is read.
        TestSupport::createFile(settingsFile(),
            fileWithDeepLKey("old-clear-key", "<open_projects_dialog val=\"false\"/>"));
        AppSettings settings;
        QCOMPARE(deeplRecord(settings, false)->apiDeeplAuthKey(), QString("old-clear-key"));
        // The paid key type, the reference language and the closed dialog all differ from the
        // defaults, so they prove that the rest of the file was loaded and not just the key.
        QCOMPARE(deeplRecord(settings, false)->typeApi(), TrApiSettings_Deepl::TYPE_KEY_PRO);
        QCOMPARE(settings.mTrSettings.keyLangReference(), QString("fr"));
        QVERIFY(!settings.mOpenProjectsDialog);
        // Nothing here calls saveSettings(): loading alone moves the key into the store and
        // rewrites the file without it.
        QCOMPARE(secretToolLookup("deepl"), QString("old-clear-key"));
        const QByteArray text = fileText();
        QVERIFY(!text.contains("old-clear-key"));
        // The rewrite must keep the other settings, not merely blank the key.
        QVERIFY(text.contains("<default_lng_ref val=\"fr\"/>"));
        QVERIFY(UserApplicationSettings::takeUserNotices().isEmpty());
    }

    // Whatever way the record or the settings holding it are written, the key is not there;
    // copies through XML come without it, copies in memory keep it.
    void noSerialisationHoldsTheKey()
    {
        AppSettings settings;
        // The plugin name is given in upper case on purpose. The lookup ignores case, and the
        // comparison below shows that it leads to the same record as the helper.
        auto* record = dynamic_cast<TrApiSettings_Deepl*>(
            settings.mTrSettings.mTrApiSettings.getDatasPlugin("DEEPL", true));
        QVERIFY(record);
        QCOMPARE(deeplRecord(settings, false), record);
        // This type is written as 1 while a new record has 0, so the loop below can tell that a
        // text really holds this record and not a default one.
        record->setTypeApi(TrApiSettings_Deepl::TYPE_KEY_PRO);
        record->setApiDeeplAuthKey("secret-3:fx");
        TrApiAppSettings& list = settings.mTrSettings.mTrApiSettings;

        QTemporaryDir dir;
        QVERIFY(record->write(dir.filePath("written.xml")));
        QVERIFY(record->save(dir.filePath("saved.xml")));
        QVERIFY(list.save(dir.filePath("list.xml")));
        QBuffer streamed;
        QVERIFY(streamed.open(QIODevice::WriteOnly));
        {
            QXmlStreamWriter writer(&streamed);
            record->toXMLWriter(&writer);
        }
        // Has to come before the list of texts, whose last entry is read from the settings file.
        QVERIFY(settings.saveSettings());
        // The position in this list is what a failing type check prints: 0 is the record's
        // toString(), 5 is list.xml and 10 is the settings file.
        const QStringList texts = { record->toString(), QString::fromUtf8(record->toXmlByteArray()),
            QString::fromUtf8(streamed.data()),
            QString::fromUtf8(TestSupport::contentOf(dir.filePath("written.xml"))),
            QString::fromUtf8(TestSupport::contentOf(dir.filePath("saved.xml"))),
            QString::fromUtf8(TestSupport::contentOf(dir.filePath("list.xml"))), list.toString(),
            list.getXmlDatasPlugin("deepl"), settings.mTrSettings.toString(), settings.toString(),
            QString::fromUtf8(fileText()) };
        for (int i = 0; i < texts.size(); ++i) {
            const QString& text = texts.at(i);
            // Without this check and the next, a text that left the record out altogether would
            // pass the search for the key.
            QVERIFY2(text.contains("<type_api val=\"1\"/>"), qPrintable(QString::number(i)));
            QVERIFY2(text.contains("<deepl_auth_key val=\"\"/>"), qPrintable(text));
            QVERIFY2(!text.contains("secret-3"), qPrintable(text));
        }

        // slowClone() hands over a new object that the caller must delete. The cast pointer below
        // only borrows it, so clone has to outlive the loop over the copies.
        std::unique_ptr<Serializable> clone(record->slowClone());
        auto* cloned = dynamic_cast<TrApiSettings_Deepl*>(clone.get());
        QVERIFY(cloned);
        TrApiSettings_Deepl slowCopied;
        slowCopied.slowCopy(record);
        TrApiAppSettings listCopy;
        QVERIFY(listCopy.fromString(list.toString()));
        auto* listed = dynamic_cast<TrApiSettings_Deepl*>(listCopy.getDatasPlugin("deepl", false));
        QVERIFY(listed);
        // All three copies went through XML: the key type survives the trip and the key does not.
        for (const TrApiSettings_Deepl* copy : { cloned, &slowCopied, listed }) {
            QCOMPARE(copy->typeApi(), TrApiSettings_Deepl::TYPE_KEY_PRO);
            QVERIFY(copy->apiDeeplAuthKey().isEmpty());
        }
        // copy() does not pass through XML, which makes it the way to duplicate a record together
        // with its key.
        TrApiSettings_Deepl inMemory;
        inMemory.copy(record);
        QCOMPARE(inMemory.apiDeeplAuthKey(), QString("secret-3:fx"));
        QCOMPARE(record->apiDeeplAuthKey(), QString("secret-3:fx"));

        // A key in the clear, as older files held it, is still read.
        TrApiSettings_Deepl old;
        // Reading and writing differ deliberately: fromString() accepts a key that toString()
        // would leave blank. Moving a clear key into the store depends on this.
        QVERIFY(old.fromString("<TrApiSettings_Deepl><key_plugin val=\"deepl\"/>"
                               "<type_api val=\"1\"/><deepl_auth_key val=\"clear-key\"/>"
                               "</TrApiSettings_Deepl>"));
        QCOMPARE(old.apiDeeplAuthKey(), QString("clear-key"));
    }

    // The preferences' widget edits the record through XML copies: its key must still reach
    // the store when the settings are saved, and come back into the widget.
    void keyTypedInTheSettingsWidgetReachesTheStore()
    {
        {
            // The inner block destroys the settings and the widget before the second start, so
            // nothing in memory can supply the key.
            AppSettings settings;
            TrApiSettingsWidget_Deepl widget;
            widget.initializeWidget(deeplRecord(settings, true));
            // Found by its object name, so renaming the field in the form makes this test fail.
            auto* edit = widget.findChild<QLineEdit*>("edit_key");
            QVERIFY(edit);
            // The blanks around the key are there to be trimmed, as happens with pasted text: the
            // record must end up with typed-key:fx alone.
            edit->setText(" typed-key:fx ");
            widget.saveGui();
            QCOMPARE(deeplRecord(settings, false)->apiDeeplAuthKey(), QString("typed-key:fx"));
            QVERIFY(settings.saveSettings());
        }
        QCOMPARE(secretToolLookup("deepl"), QString("typed-key:fx"));
        QVERIFY(!fileText().contains("typed-key"));

        AppSettings read;
        TrApiSettingsWidget_Deepl widget;
        widget.initializeWidget(deeplRecord(read, false));
        QCOMPARE(widget.findChild<QLineEdit*>("edit_key")->text(), QString("typed-key:fx"));
    }

    void fileHoldsEveryKeyInOrder()
    {
        AppSettings settings;
        // Creates the record so that the entries element has content; its type is the default,
        // written as 0.
        deeplRecord(settings, true);
        settings.setLastExportPath("/exports");
        QVERIFY(settings.saveSettings());
        const QString text = QString::fromUtf8(fileText());
        QVERIFY(text.startsWith("<?xml"));
        int at = 0;
        // Names ending in a blank match that element only, not a longer name that begins the same
        // way. UsageSecondSinceBackup is listed twice because the file holds it on both sides of
        // DateApplicationClosing.
        for (const char* key : { "<AppSettings", "<lang ", "<app_geometry ", "<app_state ",
                 "<auto_download_updates ", "<last_opened_project ", "<first_launch ",
                 "<UsageSecondSinceBackup ", "<DateApplicationClosing ", "<UsageSecondSinceBackup ",
                 "<open_projects_dialog val=\"true\"", "<tr_settings", "<tr_api_settings",
                 "<entries", "<key_plugin val=\"deepl\"", "<type_api val=\"0\"", "<deepl_auth_key ",
                 "<default_lng_ref ", "<LastExportPath val=\"/exports\"", "<LastFolderAddFiles ",
                 "<LastFolderAddFolder ", "<api_keys_in_store " }) {
            // The search resumes one character after the last hit, so an element that is missing
            // or stands too early gives -1, and a repeated name needs a second occurrence.
            const int found = text.indexOf(key, at);
            QVERIFY2(found >= 0, key);
            at = found + 1;
        }
    }
};

// Needs the full application object, because one test creates widgets.
QTEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
