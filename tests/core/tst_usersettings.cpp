/*
 * Runs UserApplicationSettings against a settings file on disk, from the first start through
 * broken files and failed saves to the state stored on quitting. init() gives each test the same
 * start by removing the settings folder and draining the notices, which are static and so outlive
 * the settings objects. The storage tests drive load() and saveSettings() and then look at the
 * file's bytes or load a second object, so they prove what was stored and not just what one object
 * held in memory.
 */
#include "FileFixtures.h"
#include "LogCapture.h"
#include "ModalDialogs.h"
#include "SettingsFixtures.h"
#include "UserApplicationSettings.h"
#include "VerdantoIdentity.h"
#include "WorkingProjectFolderHelper.h"
#include "WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QtTest>

using SettingsFixtures::settingsFile;

class TestUserSettings : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test slot. The names are set before settingsFile() is asked
    // for, as that path has the application name in it.
    void init()
    {
        TestSupport::setVerdantoIdentity();
        QCoreApplication::setOrganizationName("Quorvane");
        QCoreApplication::setApplicationName("Verdanto");
        // The whole folder goes, not just the file: an .unreadable copy left by an earlier test
        // would shift the name given to the next copy.
        QDir(QFileInfo(settingsFile()).absolutePath()).removeRecursively();
        UserApplicationSettings::takeUserNotices();
    }

    void firstStartHasTheDefaultsAndSaveCreatesTheFileInOrder()
    {
        UserApplicationSettings settings;
        LogCapture logs;
        // load() returns false for a missing file as well as for a broken one; the log and the
        // notices tell the two cases apart.
        QVERIFY(!settings.load());
        // No file yet is no fault.
        QVERIFY2(logs.isEmpty(), qPrintable(logs.texts().join('\n')));
        QVERIFY(settings.preferedLang().isEmpty());
        QVERIFY(settings.autoDownloadUpdates());
        QVERIFY(settings.firstAppLaunch());
        QVERIFY(UserApplicationSettings::takeUserNotices().isEmpty());

        QString error;
        QVERIFY2(settings.saveSettings(&error), qPrintable(error));
        QVERIFY(settingsFile().endsWith("/Verdanto/user_settings.xml"));
        const QString text = QString::fromUtf8(TestSupport::contentOf(settingsFile()));
        // Each search starts one past the previous hit, so the keys must appear in this order and
        // not merely be present. UsageSecondSinceBackup is expected twice: empty before
        // DateApplicationClosing, and 0 after it.
        int at = 0;
        for (const char* key : { "<lang ", "<app_geometry ", "<app_state ",
                 "<auto_download_updates val=\"true\"", "<last_opened_project ",
                 "<first_launch val=\"true\"", "<UsageSecondSinceBackup val=\"\"",
                 "<DateApplicationClosing ", "<UsageSecondSinceBackup val=\"0\"" }) {
            const int found = text.indexOf(key, at);
            QVERIFY2(found >= 0, key);
            at = found + 1;
        }
    }

    void valuesComeBackFromTheFile()
    {
        // The language and both flags differ from the first-start values, so a load that did
        // nothing would be noticed.
        UserApplicationSettings written;
        written.setPreferedLang("fr");
        written.setAutoDownloadUpdates(false);
        written.setFirstAppLaunch(false);
        written.openProject("/p/one.rsl");
        QVERIFY(written.saveSettings());

        UserApplicationSettings read;
        QVERIFY(read.load());
        QCOMPARE(read.preferedLang(), QString("fr"));
        QVERIFY(!read.autoDownloadUpdates());
        QVERIFY(!read.firstAppLaunch());
        QCOMPARE(read.lastOpenedProject(), QString("/p/one.rsl"));
    }

    void fileWithSomeKeysLeavesTheOthersAsTheyWere()
    {
        // The root element differs from the UserApplicationSettings element that a save writes;
        // load() accepts it, and the unknown key too.
        TestSupport::createFile(
            settingsFile(), "<AppSettings><lang val=\"de\"/><unknown val=\"1\"/></AppSettings>");
        UserApplicationSettings settings;
        // The default is true, so false after the load shows that a key absent from the file is
        // not reset to its default.
        settings.setFirstAppLaunch(false);
        QVERIFY(settings.load());
        QCOMPARE(settings.preferedLang(), QString("de"));
        QVERIFY(!settings.firstAppLaunch());
        QVERIFY(settings.autoDownloadUpdates());
    }

    void unreadableFileIsKeptAsideAndTheUserIsTold()
    {
        // The lang element is complete before the text breaks off, yet the language must stay
        // empty below: nothing from a broken file is taken over.
        const QByteArray broken = "<AppSettings><lang val=\"de\"></AppSet";
        TestSupport::createFile(settingsFile(), broken);
        UserApplicationSettings settings;
        LogCapture logs;
        QVERIFY(!settings.load());
        QCOMPARE(logs.count(LogUtils::LogDefault, "Cannot read " + settingsFile()), 1);
        QVERIFY(settings.preferedLang().isEmpty());
        QCOMPARE(TestSupport::contentOf(settingsFile() + ".unreadable"), broken);
        const QStringList notices = UserApplicationSettings::takeUserNotices();
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first().contains("user_settings.xml.unreadable"));

        // The exit save writes a fresh file and leaves the kept one alone; a second broken
        // file does not replace the first one kept.
        QVERIFY(settings.saveSettings());
        QVERIFY(TestSupport::contentOf(settingsFile()).contains("<UserApplicationSettings>"));
        // The first copy already holds the name ending in .unreadable, so this one must get
        // .unreadable-2.
        TestSupport::createFile(settingsFile(), "not xml");
        UserApplicationSettings again;
        QVERIFY(!again.load());
        QCOMPARE(TestSupport::contentOf(settingsFile() + ".unreadable"), broken);
        QCOMPARE(TestSupport::contentOf(settingsFile() + ".unreadable-2"), QByteArray("not xml"));
    }

    // No temporary file can be made beside it: the reason names the file, which stays.
    void failedSaveNamesTheSettingsFile()
    {
        UserApplicationSettings settings;
        // The first save creates the folder that is made read-only below and the bytes to compare
        // with. Changing the language afterwards makes a wrongly completed save visible.
        QVERIFY(settings.saveSettings());
        const QByteArray before = TestSupport::contentOf(settingsFile());
        settings.setPreferedLang("de");
        QString error;
        {
            TestSupport::ScopedReadOnlyFolder readOnly(QFileInfo(settingsFile()).absolutePath());
            if (!readOnly.isSet())
                QSKIP("Nothing keeps a file from being added to a folder here");
            QVERIFY(!settings.saveSettings(&error));
            QCOMPARE(error, QString("Cannot write %1: %2").arg(settingsFile(), readOnly.reason()));
        }
        QCOMPARE(TestSupport::contentOf(settingsFile()), before);
    }

    void noticesAreShownOnceInOneWarning()
    {
        // The repeated text is dropped and the order of first arrival kept, so three calls give
        // two paragraphs.
        UserApplicationSettings::addUserNotice("first");
        UserApplicationSettings::addUserNotice("second");
        UserApplicationSettings::addUserNotice("first");
        // The capture is set up first because a modal box would hold up the test until somebody
        // answered it.
        const auto shown = ModalDialogs::captureNextMessageBox(QMessageBox::Ok);
        UserApplicationSettings::showUserNotices(nullptr);
        QCOMPARE(*shown, QString("first\n\nsecond"));
        QVERIFY(UserApplicationSettings::takeUserNotices().isEmpty());
        // Nothing gathered: no box.
        bool unexpected = false;
        ModalDialogs::onNextModal(
            [&unexpected](QWidget* modal) {
                unexpected = true;
                modal->close();
            },
            200);
        UserApplicationSettings::showUserNotices(nullptr);
        // qWait() keeps events running, so a late box would still be seen. The lambda refers to a
        // local flag, hence a wait longer than the 200 handed over above.
        QTest::qWait(300);
        QVERIFY(!unexpected);
    }

    void lastOpenedProjectChangesOnlyOnExactPaths()
    {
        UserApplicationSettings settings;
        settings.openProject("/p/A.rsl");
        // An empty path is ignored and does not clear the last project.
        settings.openProject("");
        QCOMPARE(settings.lastOpenedProject(), QString("/p/A.rsl"));
        // Renaming leaves the last project alone even when the old path matches exactly.
        settings.renameProject("/p/A.rsl", "/p/B.rsl");
        QCOMPARE(settings.lastOpenedProject(), QString("/p/A.rsl"));
        // The path differs in case only, which is enough for the removal to find no match.
        settings.removeFromOpenedProjects("/p/a.rsl");
        QCOMPARE(settings.lastOpenedProject(), QString("/p/A.rsl"));
        settings.removeFromOpenedProjects("/p/A.rsl");
        QVERIFY(settings.lastOpenedProject().isEmpty());
    }

    void quittingStoresTheGeometryOfTheMainWindowListedLast()
    {
        QMainWindow first;
        first.setGeometry(10, 10, 300, 200);
        QMainWindow second;
        second.setGeometry(40, 40, 500, 400);
        QWidget notAMainWindow;
        notAMainWindow.setGeometry(0, 0, 100, 100);
        QMainWindow* last = nullptr;
        // The order of topLevelWidgets() need not be the order of creation, so the expected window
        // is taken from the same list. The two windows differ in size, which exposes a wrong
        // choice.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (QMainWindow* window = qobject_cast<QMainWindow*>(widget))
                last = window;
        }
        QVERIFY(last);

        UserApplicationSettings settings;
        settings.onAppAboutToQuit();
        QCOMPARE(settings.appGeometry(), last->saveGeometry());
        QCOMPARE(settings.appState(), last->saveState(0));
        // Created only after the geometry was stored; an earlier one would itself have been a
        // candidate for the last main window.
        QMainWindow restored;
        QVERIFY(settings.restoreWindow(&restored));
        QCOMPARE(restored.size(), last->size());
    }

    void projectsAreTheSubFoldersOfTheProjectsFolder()
    {
        QTemporaryDir root;
        // Made in reverse order, while the list is expected by name, with a closing slash and
        // without the plain file and the link.
        QVERIFY(QDir(root.path()).mkpath("b-project"));
        QVERIFY(QDir(root.path()).mkpath("a-project"));
        TestSupport::createFile(root.path() + "/file.rsl");
        QVERIFY(QFile::link(root.path() + "/a-project", root.path() + "/c-link"));
        WorkingProjectFolderHelper::setCustomPathInRegistry(root.path());
        WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
        UserApplicationSettings settings;
        QCOMPARE(settings.listOpenedProjects(),
            QStringList({ root.path() + "/a-project/", root.path() + "/b-project/" }));
        // The custom path names a temporary folder that disappears with this test.
        WorkingProjectFolderHelper::setResetDefaultPathInRegistry();
    }
};

QTEST_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
