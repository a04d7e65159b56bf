/*
 * Exercises how the working projects folder is chosen: the default path, a custom path stored in
 * QSettings, or a folder in the home directory when the default cannot be written. The helper is
 * used through static calls and keeps its paths between tests, so init() puts the settings, HOME
 * and the default path back before each one. A typical test stores a folder, calls
 * updatePathProjectAccordingRegistry() to make it current, then runs
 * checkWorkingFolderAndChangeIfNoAccess(), whose result tells whether the folder was switched. The
 * warning to the user comes later, so it is collected separately by warningOfTheWriteCheck().
 */
#include "FileFixtures.h"
#include "LogCapture.h"
#include "ModalDialogs.h"
#include "VerdantoIdentity.h"
#include "WorkingProjectFolderHelper.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestProjectsFolder : public QObject {
    Q_OBJECT

private:
    QString mHome;
    // Read before a test replaces the default path, so that init() has the genuine one to put
    // back.
    QString mDefaultFolder;

    // Waits for the write check scheduled by the last call; the text of the warning it
    // showed, or an empty text when it showed none.
    static QString warningOfTheWriteCheck()
    {
        // The 300 ms wait outlasts the 250 given to the capture. It also keeps the event loop
        // running, without which a scheduled check could not run, so the text is read only after
        // it.
        const auto shown = ModalDialogs::captureNextMessageBox(QMessageBox::Ok, 250);
        QTest::qWait(300);
        return *shown;
    }

    // A folder nobody can write, root included: its parent is a file.
    static QString unwritableFolder(const QTemporaryDir& dir)
    {
        // Permission bits would not stop root, hence the path through a regular file. The
        // QTemporaryDir must stay alive while the path is in use, because its destructor removes
        // that file.
        TestSupport::createFile(dir.path() + "/plain-file");
        return dir.path() + "/plain-file/Projects/";
    }

private slots:
    void initTestCase()
    {
        // The names are set before the default path is read, since QSettings and AppDataLocation
        // both derive their place from them.
        TestSupport::setVerdantoIdentity();
        QCoreApplication::setOrganizationName("Quorvane");
        QCoreApplication::setApplicationName("Verdanto");
        mHome = QDir::homePath();
        mDefaultFolder = WorkingProjectFolderHelper::pathDefaultProjects();
    }

    void init()
    {
        // A custom folder left by one test would otherwise become the working folder of the next.
        QSettings().clear();
        // userIsWarnedWhenNoFolderCanBeWritten() points HOME at a path below which nothing can be
        // created.
        qputenv("HOME", mHome.toUtf8());
        WorkingProjectFolderHelper::setPathDefaultProjects(mDefaultFolder);
        QVERIFY(QDir().mkpath(mDefaultFolder));
    }

    void withoutSettingsTheDefaultFolderIsInUse()
    {
        WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
        QCOMPARE(WorkingProjectFolderHelper::currentWorkingFolder(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Projects/");
        QVERIFY(!WorkingProjectFolderHelper::hasCustomFolder());
    }

    void customFolderIsStoredSwitchedOffAndKept()
    {
        // An empty path must not leave the active flag behind, or a custom folder would count as
        // chosen without a path.
        WorkingProjectFolderHelper::setCustomPathInRegistry("");
        QVERIFY(!QSettings().contains("active_custom_path"));
        WorkingProjectFolderHelper::setCustomPathInRegistry("/somewhere/projects/");
        QVERIFY(WorkingProjectFolderHelper::hasCustomFolder());
        // The path was stored with a trailing slash and is handed back without it.
        QCOMPARE(WorkingProjectFolderHelper::getCustomFolder(true), QString("/somewhere/projects"));
        // Resetting only switches the custom folder off: asked with false, getCustomFolder() still
        // returns the path, and asked with true, which wants an active folder, it returns an empty
        // text.
        WorkingProjectFolderHelper::setResetDefaultPathInRegistry();
        QCOMPARE(
            WorkingProjectFolderHelper::getCustomFolder(false), QString("/somewhere/projects"));
        QVERIFY(WorkingProjectFolderHelper::getCustomFolder(true).isEmpty());
    }

    void customFolderIsUsedOnlyWhileItExists_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("existing, given with a slash") << true;
        QTest::newRow("gone") << false;
    }

    void customFolderIsUsedOnlyWhileItExists()
    {
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString custom = dir.path() + "/custom/";
        if (exists)
            QVERIFY(QDir().mkpath(custom));
        WorkingProjectFolderHelper::setCustomPathInRegistry(custom);
        WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
        // In the "gone" row the directory was never created, so the default takes over. The
        // current folder carries a trailing slash in both cases.
        QCOMPARE(WorkingProjectFolderHelper::currentWorkingFolder(),
            exists ? custom : WorkingProjectFolderHelper::pathDefaultProjects());
        // False means that no switch was made; both the custom and the default folder can be
        // written here.
        QVERIFY(!WorkingProjectFolderHelper::checkWorkingFolderAndChangeIfNoAccess(nullptr));
        QVERIFY(warningOfTheWriteCheck().isEmpty());
        // Falling back to the default does not erase the stored choice, so the custom folder can
        // be used again once it is back.
        QCOMPARE(WorkingProjectFolderHelper::getCustomFolder(false), dir.path() + "/custom");
    }

    void writableCustomFolderIsKeptWhenTheDefaultCannotBeWritten()
    {
        QTemporaryDir dir;
        // The default is unusable on purpose: while a writable custom folder is current, the state
        // of the default must cause neither a switch nor a warning.
        WorkingProjectFolderHelper::setPathDefaultProjects(unwritableFolder(dir));
        WorkingProjectFolderHelper::setCustomPathInRegistry(dir.path());
        WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
        QVERIFY(!WorkingProjectFolderHelper::checkWorkingFolderAndChangeIfNoAccess(nullptr));
        // Stored without a slash, the folder becomes current with one.
        QCOMPARE(WorkingProjectFolderHelper::currentWorkingFolder(), dir.path() + "/");
        QVERIFY(warningOfTheWriteCheck().isEmpty());
    }

    void unwritableDefaultSwitchesOnceToTheHomeFolder()
    {
        QTemporaryDir dir;
        WorkingProjectFolderHelper::setPathDefaultProjects(unwritableFolder(dir));
        WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
        // Has to exist before the check runs, as the messages counted below are logged during it.
        LogCapture logs;
        QVERIFY(WorkingProjectFolderHelper::checkWorkingFolderAndChangeIfNoAccess(nullptr));
        const QString home = mHome + "/Verdanto/";
        QCOMPARE(WorkingProjectFolderHelper::currentWorkingFolder(), home);
        QVERIFY(QFileInfo(home).isDir());
        QVERIFY(WorkingProjectFolderHelper::hasCustomFolder());
        // The raw setting is compared here, and it holds the trailing slash that getCustomFolder()
        // leaves out.
        QCOMPARE(QSettings().value("custom_path").toString(), home);
        QCOMPARE(logs.count(LogUtils::LogDefault, "change working folder ! " + home), 1);
        QCOMPARE(logs.count(LogUtils::LogDefault, "current working folder ! " + home), 1);
        QVERIFY(warningOfTheWriteCheck().isEmpty());

        // The next start finds the switch stored and keeps it.
        WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
        QVERIFY(!WorkingProjectFolderHelper::checkWorkingFolderAndChangeIfNoAccess(nullptr));
        QCOMPARE(WorkingProjectFolderHelper::currentWorkingFolder(), home);
        QVERIFY(warningOfTheWriteCheck().isEmpty());
    }

    void userIsWarnedWhenNoFolderCanBeWritten()
    {
        QTemporaryDir dir;
        WorkingProjectFolderHelper::setPathDefaultProjects(unwritableFolder(dir));
        // HOME is changed only after this call, so the unwritable default is already current when
        // the fallback is taken away.
        WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
        // A home in which no folder can be made either.
        qputenv("HOME", (dir.path() + "/plain-file").toUtf8());
        QWidget parent;
        // False covers this case as well: it says that nothing was switched, not that the folder
        // can be written. The failed fallback must not be stored as a custom folder either.
        QVERIFY(!WorkingProjectFolderHelper::checkWorkingFolderAndChangeIfNoAccess(&parent));
        QVERIFY(!WorkingProjectFolderHelper::hasCustomFolder());
        const QString warning = warningOfTheWriteCheck();
        // The warning names the folder that was in use, not the home folder that was tried in its
        // place.
        QVERIFY2(warning.contains("Your working folder " + dir.path() + "/plain-file/Projects/"),
            qPrintable(warning));
        QVERIFY(warning.contains("Documentation</a>"));
    }
};

QTEST_MAIN(TestProjectsFolder)
#include "tst_projectsfolder.moc"
