#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "AppSettings.h"
#include "FileFixtures.h"
#include "SettingsFixtures.h"

#include <QtTest>

// No credential store answers (no session bus): the key lives for the session only, the user
// is told, and the settings file never holds it.
using namespace SettingsFixtures;

class TestAppSettingsNoStore : public QObject {
    Q_OBJECT

private slots:
    void init() { startWithoutSettingsFile(); }

    void keyIsKeptForTheSessionAndNeverWritten()
    {
        AppSettings settings;
        deeplRecord(settings, true)->setApiDeeplAuthKey("session-key");
        QVERIFY(settings.saveSettings());
        QVERIFY(!TestSupport::contentOf(settingsFile()).contains("session-key"));
        QCOMPARE(deeplRecord(settings, false)->apiDeeplAuthKey(), QString("session-key"));
        const QStringList notices = UserApplicationSettings::takeUserNotices();
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first().contains("could not be saved"));
        QVERIFY(notices.first().contains("this session only"));
    }

    void keyInTheClearStaysForTheSessionAndLeavesTheFileAtTheNextSave()
    {
        TestSupport::createFile(settingsFile(), fileWithDeepLKey("clear-key"));
        AppSettings settings;
        QCOMPARE(deeplRecord(settings, false)->apiDeeplAuthKey(), QString("clear-key"));
        QCOMPARE(UserApplicationSettings::takeUserNotices().size(), 1);
        QVERIFY(settings.saveSettings());
        QVERIFY(!TestSupport::contentOf(settingsFile()).contains("clear-key"));
    }

    void unreadableStoreIsReportedOnlyWhenItHeldAKey_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("reported");
        // The preferences were opened once: the record is there, no key was ever entered.
        QTest::newRow("no key ever stored") << fileWithDeepLKey("") << false;
        QTest::newRow("a key stored before")
            << fileWithDeepLKey("", keysInStoreElement({ "deepl" })) << true;
    }

    void unreadableStoreIsReportedOnlyWhenItHeldAKey()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, reported);
        TestSupport::createFile(settingsFile(), file);
        AppSettings settings;
        QVERIFY(deeplRecord(settings, false));
        QVERIFY(deeplRecord(settings, false)->apiDeeplAuthKey().isEmpty());
        const QStringList notices = UserApplicationSettings::takeUserNotices();
        QCOMPARE(notices.size(), reported ? 1 : 0);
        if (reported)
            QVERIFY(notices.first().contains("could not be read"));
        // Nothing to store: the save does not ask the store again, and a key the store may
        // still hold stays known for the next start.
        QVERIFY(settings.saveSettings());
        QVERIFY(UserApplicationSettings::takeUserNotices().isEmpty());
        AppSettings next;
        QCOMPARE(UserApplicationSettings::takeUserNotices().size(), reported ? 1 : 0);
    }
};

QTEST_MAIN(TestAppSettingsNoStore)
#include "tst_appsettingsnostore.moc"
