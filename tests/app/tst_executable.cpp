/*
 * Starts the built program as a child process and judges it from outside, by its exit code, its
 * standard error and the files it leaves behind. The console cases pass -conf with a project path,
 * wait for the process to end and look for the check-up counts or an error text. The window case
 * prepares a settings file in a throwaway home, waits for the project's lock file and then kills
 * the process. A separate check runs nm over the executable to look for symbols the linker could
 * have dropped. Methods ending in _data supply the rows their namesakes run on.
 */
#include "AppSettings.h"
#include "FileFixtures.h"
#include "ProjectFileLocker.h"
#include "SampleProject.h"
#include "VerdantoIdentity.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using TestSupport::sampleFolder;

// Several tests read this file in place, so none may write to it; those that alter or lock a
// project work on a copy.
QString sampleProject()
{
    return sampleFolder() + "/notes.rsl";
}

// Some distributions switch Qt's debug channel off by default; what the console prints must
// not depend on it.
const char* const DEBUG_OFF = "*.debug=false";

// The environment of a user whose home and XDG folders are the given, empty, folder.
QProcessEnvironment homeIn(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    // DATA, for example, sets XDG_DATA_HOME to the data subfolder of home. That is why the tests
    // below put their settings file under data/Quorvane/Verdanto.
    for (const char* folder : { "DATA", "CONFIG", "CACHE", "STATE" }) {
        const QString path = home.filePath(QString::fromLatin1(folder).toLower());
        QDir().mkpath(path);
        environment.insert(QStringLiteral("XDG_%1_HOME").arg(folder), path);
    }
    return environment;
}

// Starts the process but does not wait for it; the caller does. Empty rules remove
// QT_LOGGING_RULES altogether, so a value inherited from the developer's shell cannot change which
// lines appear. The home folder stays that of the user running the tests.
void startWithLoggingRules(QProcess& process, const QString& rules, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (rules.isEmpty())
        environment.remove("QT_LOGGING_RULES");
    else
        environment.insert("QT_LOGGING_RULES", rules);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VERDANTO_EXECUTABLE), arguments);
}

} // namespace

// Drives the real verdanto executable, as a user starts it.
class TestExecutable : public QObject {
    Q_OBJECT

private slots:
    // Without a project path the program takes the window road; with the settings of an
    // earlier launch it goes past the language dialog and re-opens the last project of the
    // projects folder, which it locks.
    void withoutAProjectPathTheWindowReopensTheLastProject_data()
    {
        // Each row leaves the program without a usable path: no option, an option with no value
        // after it, and a value that is the empty string.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no argument") << QStringList();
        QTest::newRow("option without path") << QStringList { "-conf" };
        QTest::newRow("option with an empty path") << QStringList { "-conf", "" };
    }

    void withoutAProjectPathTheWindowReopensTheLastProject()
    {
        QFETCH(QStringList, arguments);
        // Declared before the process, so it is destroyed after it: if a check fails early,
        // QProcess's destructor kills the child before the folder is removed.
        QTemporaryDir home;
        const QString appData = home.filePath("data/Quorvane/Verdanto/");
        const QString project = appData + "Projects/notes.rsl";
        QVERIFY(QDir().mkpath(appData + "Projects"));
        QVERIFY(QFile::copy(sampleProject(), project));
        TestSupport::setVerdantoIdentity();
        // Stands in for an earlier launch. The file has to be on disk before the process starts,
        // since the arguments name no project.
        AppSettings settings;
        settings.setFirstAppLaunch(false);
        settings.mOpenProjectsDialog = false;
        settings.openProject(project);
        QVERIFY(settings.save(appData + "user_settings.xml"));

        QProcess process;
        process.setProcessEnvironment(homeIn(home));
        process.start(QStringLiteral(VERDANTO_EXECUTABLE), arguments);
        QVERIFY(process.waitForStarted());
        // The lock file is the outside sign that the project has been opened. Polling ends as soon
        // as it appears; 20 seconds is only the limit.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(project + ".locked"), 20000);
        // The window stays open until someone closes it, so the test has to kill the process. An
        // exit right after the lock was taken would fail here.
        QCOMPARE(process.state(), QProcess::Running);
        process.kill();
        QVERIFY(process.waitForFinished());
        // These counts come from the console check-up, so their absence shows that the window road
        // was taken.
        QVERIFY(!process.readAllStandardError().contains("mCharacterInSource="));
    }

    // A first start is no error: no settings file yet and no interface language chosen. A
    // settings file that cannot be read and a language that cannot be installed still are.
    void startReportsOnlyRealFaults_data()
    {
        // An empty settingsFile means that no file is written at all, and an empty expected list
        // switches on the checks for absent error texts. Both hold only for the new user.
        QTest::addColumn<QByteArray>("settingsFile");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("new user") << QByteArray() << QStringList();
        QTest::newRow("unreadable settings file")
            << QByteArray("<AppSettings><lang val=")
            << QStringList { "Cannot read ", "user_settings.xml.unreadable" };
        QTest::newRow("language that cannot be installed")
            << QByteArray("<AppSettings><lang val=\"xx\"/></AppSettings>")
            << QStringList { "Langue xx impossible a charger !" };
    }

    void startReportsOnlyRealFaults()
    {
        QFETCH(QByteArray, settingsFile);
        QFETCH(QStringList, expected);
        QTemporaryDir home;
        const QProcessEnvironment environment = homeIn(home);
        if (!settingsFile.isEmpty()) {
            const QString folder = home.filePath("data/Quorvane/Verdanto");
            QVERIFY(QDir().mkpath(folder));
            TestSupport::createFile(folder + "/user_settings.xml", settingsFile);
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VERDANTO_EXECUTABLE), { "-conf", sampleProject() });
        QVERIFY(process.waitForFinished(30000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // Even the two faulty settings files must not stop the check-up: exit code 0 and the
        // source count are required in every row.
        QVERIFY2(process.exitCode() == 0, qPrintable(err));
        QVERIFY2(err.contains("mCharacterInSource= 88"), qPrintable(err));
        for (const QString& text : expected)
            QVERIFY2(err.contains(text), qPrintable(err));
        if (expected.isEmpty()) {
            QVERIFY2(!err.contains("ERROR"), qPrintable(err));
            QVERIFY2(!err.contains("No such file or directory"), qPrintable(err));
        }
    }

    // Formats and start-up routines register themselves from static initialisers that
    // nothing else references; the static libraries must still bring them in.
    void selfRegisteringCodeIsLinkedIn()
    {
        QProcess nm;
        // -C demangles the C++ names so they can be compared as written in the source. The lookup
        // needs an executable that still has its symbol table.
        nm.start(
            QStringLiteral("nm"), { QStringLiteral("-C"), QStringLiteral(VERDANTO_EXECUTABLE) });
        QVERIFY2(nm.waitForFinished(30000), "nm (binutils) must be installed");
        const QByteArray symbols = nm.readAllStandardOutput();
        // The leading space is the one nm prints between type letter and name. It anchors the
        // match, so " initTS()" is not satisfied by a member function such as Foo::initTS().
        for (const char* symbol : { " initTS()", " initPO()", " CurrencyUtils::init()",
                 " LogUtilsSingleton::mSingleton", " qInitResources_icon_action_button()",
                 " qInitResources_vazazizevazazez_flags()", " qInitResources_res_guiutils()" }) {
            QVERIFY2(symbols.contains(symbol), symbol);
        }
        for (const char* symbol :
            { " ProjectConfig_Qt::key() const", " ProjectConfig_GenericWebsite::key() const",
                " ProjectConfig_SphinxDoc::key() const", " ProjectConfigFactory::clean()",
                " InputFileEntryData::newInstance()", " InputFolderEntryData::newInstance()",
                " TrPseudoLocalization::init()", " FactoryModuleApiTranslate::initAllPlugins()" }) {
            QVERIFY2(symbols.contains(symbol), symbol);
        }
        for (const char* symbol :
            { " TrApi_Deepl::KEY_PLUGIN", " TrApiSettings_Deepl::mClassCanBeDynamicalyLoaded",
                " InputFileEntryData::mClassCanBeDynamicalyLoaded",
                " InputFolderEntryData::mClassCanBeDynamicalyLoaded", " AppSettings::instance()",
                " UserApplicationSettings::mSettings" }) {
            QVERIFY2(symbols.contains(symbol), symbol);
        }
    }

    // The README's first command: the check-up of the sample project, without a key and
    // without network, prints its three counts at once.
    void consoleCheckupOfTheSampleProject_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("loggingRules");
        QTest::newRow("plain") << QStringList { "-conf", sampleProject() } << QString();
        QTest::newRow("upper case, last option wins")
            << QStringList { "-CONF", "missing.rsl", "-Conf", sampleProject() } << QString();
        QTest::newRow("debug channel off")
            << QStringList { "-conf", sampleProject() } << QString(DEBUG_OFF);
    }

    void consoleCheckupOfTheSampleProject()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, loggingRules);
        const QByteArray before = TestSupport::contentOf(sampleProject());
        QElapsedTimer clock;
        // Measures from before the launch, so process start-up counts towards the 5 seconds; the
        // 30-second wait only bounds a hang.
        clock.start();
        QProcess process;
        startWithLoggingRules(process, loggingRules, arguments);
        QVERIFY(process.waitForFinished(30000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, qPrintable(err));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        // Whole lines are compared, because a substring search for a count of 88 would also accept
        // 880.
        const QStringList lines = err.split('\n');
        QVERIFY2(lines.contains("mCharacterInSource= 88"), qPrintable(err));
        QVERIFY2(lines.contains("mCharacterToTranslate= 137"), qPrintable(err));
        QVERIFY2(lines.contains("mCharacterToTranslate_ToPaid= 137"), qPrintable(err));
        QVERIFY(
            lines.indexOf("mCharacterInSource= 88") < lines.indexOf("mCharacterToTranslate= 137"));
        // A check-up writes nothing: no German target, the project file untouched and free.
        QVERIFY(!QFileInfo::exists(sampleFolder() + "/translations/notes_de.ts"));
        QCOMPARE(TestSupport::contentOf(sampleProject()), before);
        QVERIFY(!QFileInfo::exists(sampleProject() + ".locked"));
    }

    // What the engine reports reaches the console too, and a check-up that cannot run is no
    // success.
    void consoleReportsOfTheEngine_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("brokenTarget");
        // The exit code depends on the fault: an unknown type stops the check-up and gives 1,
        // while an unreadable target is reported, the other one is still counted, and the result
        // is 0.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<QString>("loggingRules");
        QTest::newRow("unknown project type")
            << QByteArray("no_such_type") << false << 1 << "Unknown project type 'no_such_type' !"
            << false << QString();
        QTest::newRow("unreadable target")
            << QByteArray("qt_ts") << true << 0 << "cannot be read, it is left as it is" << true
            << QString();
        QTest::newRow("unreadable target, debug channel off")
            << QByteArray("qt_ts") << true << 0 << "cannot be read, it is left as it is" << true
            << QString(DEBUG_OFF);
    }

    void consoleReportsOfTheEngine()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, brokenTarget);
        QFETCH(int, exitCode);
        QFETCH(QString, expected);
        QFETCH(bool, counts);
        QFETCH(QString, loggingRules);
        QTemporaryDir dir;
        QByteArray project = TestSupport::contentOf(sampleProject());
        // The quotes are part of the pattern, so only the complete value qt_ts is replaced. In the
        // rows whose type is qt_ts the text stays as it was.
        project.replace("\"qt_ts\"", "\"" + type + "\"");
        const QString projectPath = dir.filePath("notes.rsl");
        TestSupport::createFile(projectPath, project);
        // Only the English and French files are copied. A German target is absent, as in the
        // sample folder, so its full text counts as untranslated.
        for (const char* name : { "notes_en.ts", "notes_fr.ts" }) {
            QVERIFY(QDir().mkpath(dir.filePath("translations")));
            QVERIFY(QFile::copy(sampleFolder() + "/translations/" + name,
                dir.filePath(QStringLiteral("translations/") + name)));
        }
        if (brokenTarget) {
            QFile::remove(dir.filePath("translations/notes_fr.ts"));
            TestSupport::createFile(dir.filePath("translations/notes_fr.ts"), "<TS><context>");
        }
        QProcess process;
        startWithLoggingRules(process, loggingRules, { "-conf", projectPath });
        QVERIFY(process.waitForFinished(30000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == exitCode, qPrintable(err));
        QVERIFY2(err.contains(expected), qPrintable(err));
        QCOMPARE(err.contains("mCharacterInSource= 88"), counts);
        if (counts) {
            // What a run would send: German alone, the French target being left as it is.
            const QStringList lines = err.split('\n');
            // With both targets readable the same project gives 137; the 49 characters missing
            // here are the French share, and 88 is the whole source for German.
            QVERIFY2(lines.contains("mCharacterToTranslate= 88"), qPrintable(err));
            QVERIFY2(lines.contains("mCharacterToTranslate_ToPaid= 88"), qPrintable(err));
        }
    }

    void consoleOpenFailures_data()
    {
        QTest::addColumn<bool>("holdLock");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("loggingRules");
        QTest::newRow("no such file") << false << "No such file or directory" << QString();
        QTest::newRow("held by another process") << true << "already opened" << QString();
        QTest::newRow("no such file, debug channel off")
            << false << "No such file or directory" << QString(DEBUG_OFF);
    }

    void consoleOpenFailures()
    {
        QFETCH(bool, holdLock);
        QFETCH(QString, expected);
        QFETCH(QString, loggingRules);
        QTemporaryDir dir;
        QString project = dir.filePath("absent.rsl");
        // Lives until the end of the method, so the lock is still held while the child tries to
        // open the file. To the child, this test is the other process.
        ProjectFileLocker locker;
        if (holdLock) {
            project = dir.filePath("held.rsl");
            QFile::copy(sampleProject(), project);
            QVERIFY(locker.openNewProjectFile(project));
        }
        QProcess process;
        startWithLoggingRules(process, loggingRules, { "-conf", project });
        QVERIFY(process.waitForFinished(30000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(err.contains("openProjectFromConsole  \""), qPrintable(err));
        QVERIFY2(err.contains(expected), qPrintable(err));
        QVERIFY(!err.contains("mCharacterInSource="));
        // Trying to open a missing project must not create it. The held file is exempt, since the
        // test itself put it there.
        if (!holdLock) {
            QVERIFY(!QFileInfo::exists(project));
        }
    }
};

// No QApplication is needed in this process: the window belongs to the child.
QTEST_GUILESS_MAIN(TestExecutable)
#include "tst_executable.moc"
