#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "AppSettings.h"
#include "FileFixtures.h"
#include "VerdantoIdentity.h"

#include <QtTest>

// No credential store answers (no session bus): the key lives for the session only, the user
// is told, and the settings file never holds it.
class TestAppSettingsNoStore : public QObject {
    Q_OBJECT

private:
    static QString settingsFile() { return UserApplicationSettings::filePathSettings(); }

    static TrApiSettings_Deepl* deepl(AppSettings& settings, bool create)
    {
        return dynamic_cast<TrApiSettings_Deepl*>(
            settings.mTrSettings.mTrApiSettings.getDatasPlugin("deepl", create));
    }

    static QByteArray fileWithKey(const QString& key)
    {
        return "<AppSettings><tr_settings><tr_api_settings>"
               "<entries type=\"SmartList[TrApiAppSettingsEntry*]\">"
               "<ITEM class=\"TrApiSettings_Deepl\"><key_plugin val=\"deepl\"/>"
               "<deepl_auth_key val=\""
            + key.toUtf8() + "\"/></ITEM></entries></tr_api_settings></tr_settings></AppSettings>";
    }

private slots:
    void init()
    {
        TestSupport::setVerdantoIdentity();
        QFile::remove(settingsFile());
        UserApplicationSettings::takeUserNotices();
    }

    void keyIsKeptForTheSessionAndNeverWritten()
    {
        AppSettings settings;
        deepl(settings, true)->setApiDeeplAuthKey("session-key");
        QVERIFY(settings.saveSettings());
        QVERIFY(!TestSupport::contentOf(settingsFile()).contains("session-key"));
        QCOMPARE(deepl(settings, false)->apiDeeplAuthKey(), QString("session-key"));
        const QStringList notices = UserApplicationSettings::takeUserNotices();
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first().contains("could not be saved"));
        QVERIFY(notices.first().contains("this session only"));
    }

    void keyInTheClearStaysForTheSessionAndLeavesTheFileAtTheNextSave()
    {
        TestSupport::createFile(settingsFile(), fileWithKey("clear-key"));
        AppSettings settings;
        QCOMPARE(deepl(settings, false)->apiDeeplAuthKey(), QString("clear-key"));
        QCOMPARE(UserApplicationSettings::takeUserNotices().size(), 1);
        QVERIFY(settings.saveSettings());
        QVERIFY(!TestSupport::contentOf(settingsFile()).contains("clear-key"));
    }

    void storedKeyThatCannotBeReadIsReported()
    {
        TestSupport::createFile(settingsFile(), fileWithKey(""));
        AppSettings settings;
        QVERIFY(deepl(settings, false));
        QVERIFY(deepl(settings, false)->apiDeeplAuthKey().isEmpty());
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
