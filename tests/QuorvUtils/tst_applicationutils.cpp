/*
 * Compares the folders and modes reported by ApplicationUtils with the expected ones, in the build
 * tree and in fake installations. The answers depend on where the executable lies, so this program
 * is also its own probe: FakeInstall runs a copy of it, main() branches to runProbe(), and the
 * JSON printed there comes back to the test as an object. Tests that use the probe build their own
 * FakeInstall and prepare its folders before running it. The others call ApplicationUtils in this
 * process, where main() has set the identity and the high-DPI attributes beforehand.
 */
#include "ApplicationUtils.h"
#include "CoreApplicationUtils.h"
#include "FakeInstall.h"
#include "LogUtils.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QScreen>
#include <QtTest>

#include "VerdantoIdentity.h"

#include <cstdio>

namespace {

// Takes one snapshot of the answers under short keys, so that the test process and the probe ask
// exactly the same questions. Nothing is kept between calls, which lets the probe take a second
// snapshot after a change.
QJsonObject folders()
{
    QJsonObject answer;
    answer.insert("developer", ApplicationUtils::detectNoDeployedMode());
    answer.insert("orsell", ApplicationUtils::detectIsOrsell());
    answer.insert("label", ApplicationUtils::labelDeveloperMode_QualifMode());
    answer.insert("documents", ApplicationUtils::pathDocuments());
    answer.insert("pictures", ApplicationUtils::pathImages());
    answer.insert("temp", ApplicationUtils::tempPath());
    // The argument is the developer flag. Both variants are recorded, since they are expected to
    // agree in a deployed run and to differ in developer mode.
    answer.insert("quorvane", ApplicationUtils::pathSettingsQuorvane(false));
    answer.insert("quorvaneDev", ApplicationUtils::pathSettingsQuorvane(true));
    answer.insert("settings", ApplicationUtils::pathApplicationSettings(false));
    answer.insert("settingsDev", ApplicationUtils::pathApplicationSettings(true));
    answer.insert("data", ApplicationUtils::pathDatas());
    answer.insert("version", ApplicationUtils::pathVersion());
    answer.insert("languages", ApplicationUtils::pathLanguages());
    answer.insert("root", ApplicationUtils::pathRootApplication());
    answer.insert("helpers", ApplicationUtils::pathExtraBinaries());
    answer.insert("genericData",
        ApplicationUtils::noEmptyStandardLocations(QStandardPaths::GenericDataLocation));
    return answer;
}

// Run as a copy of this executable inside a fake installation: prints what the folders are
// there, then (when asked) creates the data folder and prints them again.
int runProbe(int argc, char* argv[])
{
    // Set before the application object, in the same order as in main().
    TestSupport::setVerdantoIdentity();
    QCoreApplication app(argc, argv);
    QJsonObject answer;
    answer.insert("first", folders());
    const QString create = qEnvironmentVariable("VERDANTO_PROBE_CREATE");
    if (!create.isEmpty()) {
        // Creates missing parent folders too, and succeeds if the folder is already there.
        QDir().mkpath(create);
        // Asked again in the same process, so the answer shows whether the mode is worked out anew
        // or fixed at start. Without the variable the key "second" is absent.
        answer.insert("second", folders());
    }
    // Standard output is the channel back to the test, so other text printed there would spoil the
    // JSON. The temporary byte array lives until the end of this statement, which keeps the
    // pointer valid.
    std::fputs(QJsonDocument(answer).toJson().constData(), stdout);
    return 0;
}

QString home()
{
    // Has no trailing "/", so callers add "/Documents/" themselves.
    return QDir::homePath();
}

} // namespace

class TestApplicationUtils : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot first and skips the others if it fails. Without this data folder the
    // build tree would not count as deployed and the expected paths would not hold.
    void initTestCase()
    {
        QVERIFY(QFileInfo(QStringLiteral(TEST_BUILD_DIR "/share/verdanto/data")).isDir());
    }

    void buildTreeRunsAsDeployed()
    {
        // Cleaning removes a trailing "/" and any ".." steps, so the joined paths match as plain
        // text.
        const QString build = QDir::cleanPath(QStringLiteral(TEST_BUILD_DIR));
        const QJsonObject f = folders();
        QCOMPARE(f.value("developer").toBool(), false);
        QCOMPARE(f.value("label").toString(), QString());
        QCOMPARE(f.value("data").toString(), build + "/share/verdanto/data/");
        QCOMPARE(f.value("languages").toString(), build + "/share/verdanto/data/languages/");
        QCOMPARE(f.value("version").toString(), build + "/share/verdanto/data/version/");
        // The executable's folder is the one folder given without a trailing "/".
        QCOMPARE(f.value("root").toString(), QCoreApplication::applicationDirPath());
        QCOMPARE(f.value("helpers").toString(), build + "/libexec/verdanto/");
    }

    void deployedPrefixUsesItsOwnFolders()
    {
        TestSupport::FakeInstall fake;
        QVERIFY(fake.isValid());
        // This folder is what makes the copy count as deployed;
        // missingDataFolderMeansDeveloperMode() leaves the call out and gets the opposite mode.
        QVERIFY(fake.createDataFolder());
        const QJsonObject f = fake.run().value("first").toObject();
        // Checked first because missing keys read as false or as empty text, which would satisfy
        // some of the checks below.
        QVERIFY(!f.isEmpty());
        const QString prefix = fake.prefix();
        QCOMPARE(f.value("developer").toBool(), false);
        QCOMPARE(f.value("orsell").toBool(), false);
        QCOMPARE(f.value("label").toString(), QString());
        QCOMPARE(f.value("data").toString(), prefix + "/share/verdanto/data/");
        QCOMPARE(f.value("languages").toString(), prefix + "/share/verdanto/data/languages/");
        QCOMPARE(f.value("version").toString(), prefix + "/share/verdanto/data/version/");
        QCOMPARE(f.value("root").toString(), prefix + "/bin");
        QCOMPARE(f.value("helpers").toString(), prefix + "/libexec/verdanto/");
        QCOMPARE(f.value("documents").toString(), home() + "/Documents/");
        QCOMPARE(f.value("temp").toString(), QDir::tempPath() + "/");
        // Read from this process, so the test needs the variable set and the probe must see the
        // same value. If it were empty, the expected folder would become "/Quorvane/".
        const QString generic = qEnvironmentVariable("XDG_DATA_HOME");
        QCOMPARE(f.value("quorvane").toString(), generic + "/Quorvane/");
        QCOMPARE(f.value("settings").toString(), generic + "/Quorvane/Verdanto/");
        // The developer flag changes nothing in a deployed run.
        QCOMPARE(f.value("settingsDev").toString(), f.value("settings").toString());
        QCOMPARE(f.value("quorvaneDev").toString(), f.value("quorvane").toString());
    }

    void missingDataFolderMeansDeveloperMode()
    {
        TestSupport::FakeInstall fake;
        QVERIFY(fake.isValid());
        // createDataFolder() is not called, so the prefix has no data folder when the probe
        // starts.
        const QJsonObject f = fake.run().value("first").toObject();
        QVERIFY(!f.isEmpty());
        const QString documents = home() + "/Documents/";
        QCOMPARE(f.value("developer").toBool(), true);
        QCOMPARE(f.value("orsell").toBool(), true);
        QCOMPARE(f.value("label").toString(), QStringLiteral("#dev mode#"));
        // The working folder holds a data/ folder of its own: it is never read.
        const QString buildData
            = QDir::cleanPath(QStringLiteral(TEST_BUILD_DIR)) + "/share/verdanto/data/";
        // In developer mode the data comes from the build tree, although the executable runs from
        // the fake prefix.
        QCOMPARE(f.value("data").toString(), buildData);
        QCOMPARE(f.value("languages").toString(), buildData + "languages/");
        // Here the root is the working folder and ends in "/", whereas a deployed run gives the
        // executable's folder without one.
        QCOMPARE(f.value("root").toString(), fake.work() + "/");
        QCOMPARE(f.value("helpers").toString(),
            QDir::cleanPath(QStringLiteral(TEST_BUILD_DIR)) + "/libexec/verdanto/");
        // The spelling is part of the folder's name, so correcting it would point to a different
        // folder.
        QCOMPARE(f.value("temp").toString(), documents + "Quorvane Temp developper/Verdanto/");
        QCOMPARE(f.value("settingsDev").toString(),
            documents + "Quorvane Settings developper/Verdanto/");
        const QString generic = qEnvironmentVariable("XDG_DATA_HOME");
        // Developer mode alone does not move the settings: with the flag false they stay under the
        // generic data folder, and only true sends them to Documents.
        QCOMPARE(f.value("settings").toString(), generic + "/Quorvane/Verdanto/");
    }

    void modeFollowsTheDataFolderWhileRunning()
    {
        TestSupport::FakeInstall fake;
        QVERIFY(fake.isValid());
        QProcessEnvironment env;
        // Names the folder the probe creates between its two snapshots, so "first" sees it missing
        // and "second" sees it present.
        env.insert(QStringLiteral("VERDANTO_PROBE_CREATE"), fake.dataFolder());
        const QJsonObject answer = fake.run(env);
        QCOMPARE(answer.value("first").toObject().value("developer").toBool(), true);
        const QJsonObject second = answer.value("second").toObject();
        QCOMPARE(second.value("developer").toBool(), false);
        QCOMPARE(second.value("data").toString(), fake.prefix() + "/share/verdanto/data/");
    }

    void firstUsableStandardFolder_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("dataDirs");
        QTest::addColumn<QString>("expected");
        // The first usable entry wins and gets a trailing "/": "/x" becomes "/x/".
        QTest::newRow("first entry") << "/x"
                                     << "/usr/share"
                                     << "/x/";
        // The list splits into an empty entry, one of blanks and "/y". With the blank data home
        // also passed over, "/y" is the first one left.
        QTest::newRow("blank entries skipped") << "  "
                                               << ":  :/y"
                                               << "/y/";
        // "rel/data" and "other" are not absolute, so both are passed over until "/z".
        QTest::newRow("relative entries skipped") << "rel/data"
                                                  << "other:/z"
                                                  << "/z/";
        QTest::newRow("none usable") << "rel"
                                     << "other"
                                     << "";
    }

    void firstUsableStandardFolder()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, dataDirs);
        QFETCH(QString, expected);
        TestSupport::FakeInstall fake;
        QVERIFY(fake.isValid());
        QVERIFY(fake.createDataFolder());
        QProcessEnvironment env;
        // Both variables are replaced, so the folders of the machine running the test cannot
        // influence the result.
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        env.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);
        const QJsonObject f = fake.run(env).value("first").toObject();
        QVERIFY(!f.isEmpty());
        QCOMPARE(f.value("genericData").toString(), expected);
        // Nothing built on an unusable location may point into the working folder.
        const QString settings = f.value("settings").toString();
        // For "/x/" this expects "/x/Quorvane/Verdanto/". With no usable location the whole path
        // must be empty, because "Quorvane/Verdanto/" alone would be relative.
        QCOMPARE(settings, expected.isEmpty() ? QString() : expected + "Quorvane/Verdanto/");
    }

    void highDpiSetupAfterTheApplicationOnlyWarns()
    {
        // main() set both attributes before the application object existed.
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps));
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling));
        // Cleared so that the check after the late call can tell whether that call set it again.
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, false);

        QStringList warnings;
        // The direct connection runs the lambda inside the emitting call, so the list is complete
        // when enableHightDPIMode() returns. Other log types are left out of the count.
        auto connection = connect(
            LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log, this,
            [&warnings](LogUtils::LogType type, const QString& text, const QString&) {
                if (type == LogUtils::LogWarnDev) {
                    warnings << text;
                }
            },
            Qt::DirectConnection);
        ApplicationUtils::enableHightDPIMode();
        // The lambda refers to the local list, so the connection must not outlive this function.
        disconnect(connection);

        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().contains(
            QStringLiteral("enableHightDPIMode() has to be called BEFORE QApplication")));
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps));
        // Puts back the value main() established, since the attribute applies to the whole
        // process.
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    }

    void devicePixelRatioIsAlwaysOne()
    {
        QWidget widget;
        QCOMPARE(ApplicationUtils::devicePixelRatio(&widget), 1.0);
        // A null widget is accepted and gives the same ratio.
        QCOMPARE(ApplicationUtils::devicePixelRatio(nullptr), 1.0);
    }

    void asyncOpeningIsUnsafeWhileAModalWindowIsOpen()
    {
        QVERIFY(ApplicationUtils::isDailogAsyncOpeningSafe());
        QWidget plain;
        plain.show();
        // An ordinary visible window does not count; only a modal one makes opening unsafe.
        QVERIFY(ApplicationUtils::isDailogAsyncOpeningSafe());
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        QVERIFY(!ApplicationUtils::isDailogAsyncOpeningSafe());
        // Hidden before the modality changes, because Qt does not apply such a change to a window
        // that is still visible.
        dialog.hide();
        dialog.setModal(false);
        dialog.setWindowModality(Qt::NonModal);
        QVERIFY(ApplicationUtils::isDailogAsyncOpeningSafe());
    }

    void mimeDataCopyRenamesQtPlatformFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("copiedAs");
        // The text between the quotes becomes the new format name.
        QTest::newRow("quoted name") << "application/x-qt-windows-mime;value=\"FileName\""
                                     << "FileName";
        QTest::newRow("no quote") << "application/x-qt-image"
                                  << "application/x-qt-image";
        // Without a closing quote, everything after the opening one is taken: "Tail".
        QTest::newRow("one quote") << "application/x-qt-mime;value=\"Tail"
                                   << "Tail";
        // A format outside Qt's own naming keeps its full text, even though it contains a quoted
        // value.
        QTest::newRow("other format") << "text/plain;value=\"kept\""
                                      << "text/plain;value=\"kept\"";
    }

    void mimeDataCopyRenamesQtPlatformFormats()
    {
        QFETCH(QString, format);
        QFETCH(QString, copiedAs);
        QMimeData source;
        source.setData(format, QByteArray("payload"));
        source.setData(QStringLiteral("text/html"), QByteArray("<b>x</b>"));
        // The caller owns the copy, so the scoped pointer deletes it.
        QScopedPointer<QMimeData> copy(ApplicationUtils::mimeDataCopy(&source));
        // Compares the order as well as the names: the renamed format keeps its place ahead of
        // text/html.
        QCOMPARE(copy->formats(), QStringList() << copiedAs << QStringLiteral("text/html"));
        QCOMPARE(copy->data(copiedAs), QByteArray("payload"));
        QCOMPARE(copy->data(QStringLiteral("text/html")), QByteArray("<b>x</b>"));
    }

    void screenAtIncludesTheBorder()
    {
        QScreen* primary = QGuiApplication::primaryScreen();
        QVERIFY(primary);
        const QRect geometry = primary->geometry();
        QCOMPARE(ApplicationUtils::screenAt(geometry.center()), primary);
        // QRect::bottomRight() is the last pixel inside: for a screen of 800 by 600 at the origin
        // it is (799, 599).
        QCOMPARE(ApplicationUtils::screenAt(geometry.bottomRight()), primary);
        // One pixel further, (800, 600) in that example, lies outside the primary screen. The null
        // result assumes that no other screen covers that point.
        QCOMPARE(ApplicationUtils::screenAt(geometry.bottomRight() + QPoint(1, 1)),
            static_cast<QScreen*>(nullptr));
    }
};

int main(int argc, char* argv[])
{
    // Comes before everything else, so a copy started as a probe prints its answer and exits
    // without running the tests or building a QApplication.
    if (TestSupport::FakeInstall::isProbeRun()) {
        return runProbe(argc, argv);
    }
    TestSupport::setVerdantoIdentity();
    // These attributes take effect only if set before QApplication is constructed, and
    // highDpiSetupAfterTheApplicationOnlyWarns() relies on finding both set.
    ApplicationUtils::enableHightDPIMode();
    QApplication app(argc, argv);
    TestApplicationUtils test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applicationutils.moc"
