#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "AppSettings.h"
#include "FileFixtures.h"
#include "SettingsFixtures.h"
#include "VerdantoIdentity.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QtTest>

using namespace SettingsFixtures;

// The start-up and exit routines, run by the application object as in the real program: the
// settings file is written before the application object exists (see main below). Runs
// inside its own session bus with an unlocked keyring (see run-test.sh).
class TestSettingsStartup : public QObject {
    Q_OBJECT

private slots:
    void storedLanguageIsInstalledBeforeAnyWindow()
    {
        QCOMPARE(QLocale().name(), QString("fr_FR"));
    }

    void settingsObjectIsLoadedAndItsClearKeyMovedIntoTheStore()
    {
        AppSettings* settings = AppSettings::instance();
        QVERIFY(settings);
        QCOMPARE(UserApplicationSettings::settings(), settings);
        QCOMPARE(settings->preferedLang(), QString("fr_FR"));
        TrApiSettings_Deepl* record = deeplRecord(*settings, false);
        QVERIFY(record);
        QCOMPARE(record->apiDeeplAuthKey(), QString("startup-key"));
        QCOMPARE(secretToolLookup("deepl"), QString("startup-key"));
        QVERIFY(!TestSupport::contentOf(UserApplicationSettings::filePathSettings())
                     .contains("startup-key"));
    }

    void exitRoutineSavesTheSettings()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { "--child-run" });
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitCode(), 0);
        const QByteArray text = TestSupport::contentOf(UserApplicationSettings::filePathSettings());
        QVERIFY(text.contains("<LastExportPath val=\"/from-child\"/>"));
        QVERIFY(!text.contains("startup-key"));
        QCOMPARE(secretToolLookup("deepl"), QString("startup-key"));
    }
};

int main(int argc, char* argv[])
{
    TestSupport::setVerdantoIdentity();
    if (argc > 1 && qstrcmp(argv[1], "--child-run") == 0) {
        // A run of the program that changes one setting and ends: the exit routine saves.
        QApplication app(argc, argv);
        AppSettings::instance()->setLastExportPath("/from-child");
        return 0;
    }
    const QString path = UserApplicationSettings::filePathSettings();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || !file.write(fileWithDeepLKey("startup-key", "<lang val=\"fr_FR\"/>")) || !file.flush())
        return 1;
    file.close();
    QApplication app(argc, argv);
    TestSettingsStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsstartup.moc"
