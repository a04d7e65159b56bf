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

    void storedKeyThatCannotBeReadIsReported()
    {
        TestSupport::createFile(settingsFile(), fileWithDeepLKey(""));
        AppSettings settings;
        QVERIFY(deeplRecord(settings, false));
        QVERIFY(deeplRecord(settings, false)->apiDeeplAuthKey().isEmpty());
        const QStringList notices = UserApplicationSettings::takeUserNotices();
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first().contains("could not be read"));
        // Nothing to store: the save does not ask the store again.
        QVERIFY(settings.saveSettings());
        QVERIFY(UserApplicationSettings::takeUserNotices().isEmpty());
    }
};

QTEST_MAIN(TestAppSettingsNoStore)
#include "tst_appsettingsnostore.moc"
