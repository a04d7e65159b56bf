/*
 * Tests the life of a project file: lock, load, mark as modified, save and close, first on Project
 * itself and then through the ProjectProxyGlobal singleton that holds the open project. Files in a
 * temporary folder and the ".locked" files beside them show what reached the disk, while signal
 * spies show what was announced. The singleton outlives each test, so cleanup() closes whatever is
 * still open. A recurring rule is that a failed open or close leaves the project that was open
 * untouched, with its lock and its changes.
 */
#include "AppSettings.h"
#include "LockHolder.h"
#include "MainWindowTitleManager.h"
#include "Project.h"
#include "ProjectInitWorkerDialog.h"
#include "ProjectProxyGlobal.h"
#include "VerdantoIdentity.h"
#include "WriteFaults.h"

#include "FileFixtures.h"
#include "ProjectBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The suffix follows the whole file name, extension included: "close.rsl" is locked by
// "close.rsl.locked".
QString lockOf(const QString& path)
{
    return path + ".locked";
}

// A project file with one output language, so that a read is visible.
void writeProject(const QString& path, const QString& type = "qt_ts")
{
    // QVERIFY returns from this helper only. A failed save marks the test as failed, but the
    // calling test still goes on with its next line.
    QVERIFY(TestSupport::ProjectBuilder().type(type).noReference().save(path));
}

// Tries to take the lock on a project file from another process. outcome() reads "locked" when it
// got the lock and "refused" when it was already held. The executable's path is a macro that the
// build must define as a string literal, because QStringLiteral accepts nothing else.
class Holder : public TestSupport::LockHolder {
public:
    explicit Holder(const QString& path)
        : LockHolder(QStringLiteral(LOCK_HOLDER_EXECUTABLE), "file", path)
    {
    }
};

} // namespace

class TestProject : public QObject {
    Q_OBJECT

private:
    // Shared by all the tests and removed with the test object. Tests therefore use file names of
    // their own, or write the file anew before relying on it.
    QTemporaryDir mDir;
    QString path(const QString& name) const { return mDir.filePath(name); }
    // The singleton that holds the open project; not related to the Holder class above, which
    // takes locks from outside.
    ProjectProxyGlobal* holder() const { return ProjectProxyGlobal::instance(); }

private slots:
    void initTestCase()
    {
        TestSupport::setVerdantoIdentity();
        QVERIFY(mDir.isValid());
    }

    void cleanup()
    {
        holder()->closeProject();
        // Objects released with deleteLater() normally wait for an event loop. Sending these
        // events by hand destroys them now, so they cannot reach into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The name loses its folder and only the last extension, so "/x/y/a.b.rsl" gives "a.b".
    void nameAndPath_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("two dots") << "/x/y/a.b.rsl"
                                  << "a.b";
        QTest::newRow("relative") << "sub/Demo.rsl"
                                  << "Demo";
        QTest::newRow("no extension") << "plain"
                                      << "plain";
    }

    void nameAndPath()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        Project project(nullptr, file);
        QCOMPARE(project.name(), name);
        // The path comes back as it was given: despite the getter's name, "sub/Demo.rsl" is not
        // made absolute.
        QCOMPARE(project.projectAbsoluteFilePath(), file);
        QCOMPARE(Project::projectDefaultExtension(), QString("rsl"));
        project.setProjectAbsoluteFilePath("other/x.rsl");
        QCOMPARE(project.projectAbsoluteFilePath(), QString("other/x.rsl"));
    }

    void closeSavesOnlyWhenMarked()
    {
        const QString file = path("close.rsl");
        writeProject(file);
        const QByteArray before = TestSupport::contentOf(file);
        {
            Project project(nullptr, file);
            QVERIFY(project.lockProject());
            QVERIFY(QFileInfo::exists(lockOf(file)));
            QVERIFY(project.loadFromProjectFile(nullptr, false, nullptr));
            // Changing the data does not mark the project. The close that follows therefore
            // releases the lock but leaves the file byte for byte as it was.
            project.projectData()->trConfig().setTypeProject("web_generic_po");
            project.close();
            QVERIFY(!QFileInfo::exists(lockOf(file)));
            QCOMPARE(TestSupport::contentOf(file), before);

            // A closed project can be locked again and still has its data in memory. Once it is
            // marked, the second close writes the type that the first one left out.
            QVERIFY(project.lockProject());
            project.setMarkedAsModified();
            project.close();
            QVERIFY(!project.isModified());
            QVERIFY(TestSupport::contentOf(file).contains("web_generic_po"));
        }
        // Destroying a never-marked project writes nothing either.
        QFile::remove(file);
        {
            Project project(nullptr, file);
            QVERIFY(project.lockProject());
        }
        // The file was removed beforehand, so an unwanted save would show up here as a new file.
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!QFileInfo::exists(lockOf(file)));
    }

    void failedSaveKeepsTheModifiedFlag()
    {
        QFile blocker(path("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A file stands where the folder should be.
        Project project(nullptr, path("blocker/p.rsl"));
        project.setMarkedAsModified();
        QString error;
        QVERIFY(!project.save(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(project.isModified());

        // The same project is pointed at a place that can be written. Only the save that succeeds
        // clears the flag, so nothing is lost by trying again.
        project.setProjectAbsoluteFilePath(path("saved.rsl"));
        QVERIFY(project.save(&error));
        QVERIFY(!project.isModified());
    }

    // A marked project whose changes cannot be written (a full disk) is not let go, neither
    // by a close nor by opening a project in its place: it stays open, locked and modified.
    void failedSaveOnCloseKeepsTheProjectOpen_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("close") << "close";
        QTest::newRow("open another project") << "other";
        QTest::newRow("open the same project again") << "same";
    }

    void failedSaveOnCloseKeepsTheProjectOpen()
    {
        QFETCH(QString, action);
        QMainWindow window;
        MainWindowTitleManager::instance()->setMainWindow(&window);
        const QString mine = path("unsaved.rsl");
        const QString other = path("other.rsl");
        writeProject(mine);
        writeProject(other);
        // Taken before the change, to prove later that the failed write did not cut short or empty
        // the file on disk.
        const QByteArray before = TestSupport::contentOf(mine);
        QVERIFY(holder()->openProjectFileConfig(nullptr, mine));
        // Kept to compare addresses later: the project must still be this object, not one loaded
        // again from the file.
        Project* open = ProjectProxyGlobal::project();
        open->projectData()->trConfig().setTypeProject("web_generic_po");
        open->setMarkedAsModified();
        // The spies are created after the first open, so they count only what the failing action
        // emits.
        QSignalSpy closed(holder(), &ProjectProxyGlobal::closed);
        QSignalSpy about(holder(), &ProjectProxyGlobal::aboutToBeLoaded);

        QString error;
        // Starts as true so that the check below passes only if the call itself reported failure.
        bool done = true;
        {
            // The limit holds only inside this block. It is smaller than the document, so the
            // write fails as on a full disk, and it is gone again for the close at the end.
            TestSupport::ScopedFileSizeLimit fullDisk(16);
            if (action == "close")
                done = holder()->closeProject(&error);
            else
                done = holder()->openProjectFileConfig(
                    nullptr, action == "other" ? other : mine, &error);
        }
        QVERIFY(!done);
        QVERIFY2(error.contains("The project unsaved could not be saved"), qPrintable(error));
        QVERIFY2(error.contains("It stays open with its changes."), qPrintable(error));
        QCOMPARE(ProjectProxyGlobal::project(), open);
        QVERIFY(open->isModified());
        QCOMPARE(open->projectData()->trConfig().typeProject(), QString("web_generic_po"));
        QVERIFY(QFileInfo::exists(lockOf(mine)));
        // In the row that opens another project, the refused switch must not leave that file
        // locked.
        QVERIFY(!QFileInfo::exists(lockOf(other)));
        QCOMPARE(TestSupport::contentOf(mine), before);
        QCOMPARE(closed.count(), 0);
        // The unsaved project is dealt with before a new one is announced, so a failed save stops
        // the switch ahead of aboutToBeLoaded.
        QCOMPARE(about.count(), 0);

        // Once the disk has room again the same close writes the changes.
        QVERIFY(holder()->closeProject(&error));
        QCOMPARE(closed.count(), 1);
        QVERIFY(TestSupport::contentOf(mine).contains("web_generic_po"));
        QVERIFY(!QFileInfo::exists(lockOf(mine)));
    }

    // The console open reports a missing file as an error, whereas the graphical open creates it.
    void consoleOpenNeverCreatesAFile()
    {
        QSignalSpy about(holder(), &ProjectProxyGlobal::aboutToBeLoaded);
        QSignalSpy loaded(holder(), &ProjectProxyGlobal::loaded);
        const QString file = path("missing.rsl");
        QString error;
        QVERIFY(!holder()->openProjectFromConsole(file, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(ProjectProxyGlobal::project(), nullptr);
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!QFileInfo::exists(lockOf(file)));
        // The attempt is announced before it fails, so a listener to aboutToBeLoaded cannot count
        // on loaded to follow.
        QCOMPARE(about.count(), 1);
        QCOMPARE(loaded.count(), 0);
    }

    void consoleOpenReadsTheDocument()
    {
        const QString file = path("console.rsl");
        writeProject(file, "sphinx_po");
        QVERIFY(holder()->openProjectFromConsole(file));
        QVERIFY(ProjectProxyGlobal::project());
        // "sphinx_po" is not the type writeProject() uses by default, so it must have been read
        // from this file.
        QCOMPARE(ProjectProxyGlobal::project()->projectData()->trConfig().typeProject(),
            QString("sphinx_po"));
        // Opening it again: the open one lets go of its lock first.
        QVERIFY(holder()->openProjectFromConsole(file));
        QVERIFY(QFileInfo::exists(lockOf(file)));
    }

    void graphicalOpenCreatesAMissingFile()
    {
        QMainWindow window;
        MainWindowTitleManager::instance()->setMainWindow(&window);
        // The lambdas run directly at each emit, as everything lives in one thread, so the list
        // records the true order of the signals.
        QStringList order;
        QObject listener; // the connections end with the test
        connect(holder(), &ProjectProxyGlobal::closed, &listener, [&]() { order << "closed"; });
        connect(
            holder(), &ProjectProxyGlobal::aboutToBeLoaded, &listener, [&]() { order << "about"; });
        connect(holder(), &ProjectProxyGlobal::loaded, &listener, [&]() { order << "loaded"; });
        const QString first = path("first.rsl");
        writeProject(first);
        QVERIFY(holder()->openProjectFromConsole(first));
        // Drops what the console open above emitted, so that the list holds the signals of the
        // graphical open alone.
        order.clear();

        const QString file = path("Fresh.rsl");
        QString error;
        QVERIFY2(holder()->openProjectFileConfig(nullptr, file, &error), qPrintable(error));
        // The previous project is closed only once the new one has loaded.
        QCOMPARE(order, (QStringList { "about", "closed", "loaded" }));
        QVERIFY(QFileInfo::exists(file));
        // The new file is a written document with its root element, not merely an empty file.
        QVERIFY(TestSupport::contentOf(file).contains("<ProjectData"));
        QVERIFY(QFileInfo::exists(lockOf(file)));
        QVERIFY(!QFileInfo::exists(lockOf(first)));
        QVERIFY(window.windowTitle().contains("> Fresh"));
    }

    void failedGraphicalLoadLeavesNoProject()
    {
        QMainWindow window;
        MainWindowTitleManager::instance()->setMainWindow(&window);
        // A folder where the file should be: it cannot be read and is not replaced.
        const QString file = path("folder.rsl");
        QVERIFY(QDir().mkpath(file));
        QString error;
        QVERIFY(!holder()->openProjectFileConfig(nullptr, file, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(ProjectProxyGlobal::project(), nullptr);
        QVERIFY(QFileInfo(file).isDir());
        QVERIFY(!QFileInfo::exists(lockOf(file)));
        // With no earlier project to return to, the title and the last opened project keep the
        // path that failed. The next test shows the other case, where both stay with the project
        // that is still open.
        QVERIFY(window.windowTitle().contains("> folder"));
        QCOMPARE(AppSettings::instance()->lastOpenedProject(), file);
    }

    // The new project has to load before the old one is let go, so a failed load leaves the old
    // object, its lock, the window title and the remembered path as they were.
    void failedGraphicalLoadKeepsThePreviousProject()
    {
        QMainWindow window;
        MainWindowTitleManager::instance()->setMainWindow(&window);
        const QString mine = path("kept.rsl");
        writeProject(mine);
        QVERIFY(holder()->openProjectFileConfig(nullptr, mine));
        Project* open = ProjectProxyGlobal::project();
        QSignalSpy closed(holder(), &ProjectProxyGlobal::closed);

        const QString unreadable = path("unreadable.rsl");
        QVERIFY(QDir().mkpath(unreadable));
        QString error;
        QVERIFY(!holder()->openProjectFileConfig(nullptr, unreadable, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(ProjectProxyGlobal::project(), open);
        QCOMPARE(closed.count(), 0);
        QVERIFY(QFileInfo::exists(lockOf(mine)));
        QVERIFY(!QFileInfo::exists(lockOf(unreadable)));
        // The failed path must not replace the one remembered for the open project.
        QCOMPARE(AppSettings::instance()->lastOpenedProject(), mine);
        QVERIFY(window.windowTitle().contains("> kept"));
    }

    // A lock held elsewhere refuses the open and leaves the open project as it was.
    void refusedLockKeepsTheOpenProject_data()
    {
        QTest::addColumn<bool>("graphical");
        QTest::newRow("console") << false;
        QTest::newRow("graphical") << true;
    }

    void refusedLockKeepsTheOpenProject()
    {
        QFETCH(bool, graphical);
        const QString mine = path("mine.rsl");
        const QString theirs = path("theirs.rsl");
        writeProject(mine);
        writeProject(theirs);
        QVERIFY(holder()->openProjectFromConsole(mine));
        Project* open = ProjectProxyGlobal::project();

        Holder other(theirs);
        // Confirms that the other process really has the lock; without it, the refusal below could
        // have another cause.
        QCOMPARE(other.outcome(), QString("locked"));
        QSignalSpy closed(holder(), &ProjectProxyGlobal::closed);
        QString error;
        // Both ways of opening must obey the lock in the same way, so they share the checks that
        // follow.
        const bool opened = graphical ? holder()->openProjectFileConfig(nullptr, theirs, &error)
                                      : holder()->openProjectFromConsole(theirs, &error);
        QVERIFY(!opened);
        QVERIFY2(error.contains("already opened"), qPrintable(error));
        QCOMPARE(ProjectProxyGlobal::project(), open);
        QCOMPARE(closed.count(), 0);
        QVERIFY(QFileInfo::exists(lockOf(mine)));
    }

    // The reverse of the test above: this process has the lock, and the other one is turned away
    // with the same message.
    void secondProcessIsRefused()
    {
        const QString file = path("held.rsl");
        writeProject(file);
        QVERIFY(holder()->openProjectFromConsole(file));
        Holder other(file);
        QCOMPARE(other.outcome(), QString("refused"));
        QVERIFY(other.errorText().contains("already opened"));
    }

    void closingWithoutProjectEmitsNothing()
    {
        // Makes sure no project is open before the spy starts, so that the counted close has
        // nothing to close.
        holder()->closeProject();
        QSignalSpy closed(holder(), &ProjectProxyGlobal::closed);
        holder()->closeProject();
        QCOMPARE(closed.count(), 0);
    }

    // Calls the loading job directly, without its dialog. The map carries the input in and the
    // result out: the job reads "project" and "infos" from it and writes "success" and the
    // messages back.
    void loadingJobReportsThroughTheMap()
    {
        // The "job" folder does not exist yet, so success also shows that loading a missing
        // project creates the folders above it.
        const QString file = path("job/created.rsl");
        Project project(nullptr, file);
        QMap<QString, QVariant> map;
        // The pointer travels as void*, which drops its type: what goes in must be exactly a
        // Project*, and the project must outlive the call.
        map["project"] = QVariant::fromValue<void*>(&project);
        map["infos"] = QVariant::fromValue(InfoProcessingProjectInit());
        ProjectInitWorkerDialog::staticImportFunction(map, nullptr);
        QCOMPARE(map.value("success").toBool(), true);
        QCOMPARE(map.value("error_message").toString(), QString());
        QCOMPARE(map.value("warning_message").toString(), QString());
        QVERIFY(QFileInfo::exists(file));

        const QString folder = path("job/dir.rsl");
        QVERIFY(QDir().mkpath(folder));
        Project unreadable(nullptr, folder);
        map["project"] = QVariant::fromValue<void*>(&unreadable);
        ProjectInitWorkerDialog::staticImportFunction(map, nullptr);
        // The map still held the true of the first run, so false proves that the job overwrote the
        // old result.
        QCOMPARE(map.value("success").toBool(), false);
        QVERIFY(!map.value("error_message").toString().isEmpty());
    }

    void loadingDialogOfAQuickLoad()
    {
        const QString file = path("quick.rsl");
        writeProject(file, "web_generic_po");
        auto* project = new Project(qApp, file);
        // The dialog is not handed a project; it loads the one the holder has, so this must be set
        // before exec().
        holder()->setMainProject(project);
        ProjectInitWorkerDialog dialog(nullptr);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(dialog.success());
        QVERIFY(dialog.errorMessage().isEmpty());
        // A quick load finishes without the dialog ever building child widgets.
        QVERIFY(!dialog.findChild<QWidget*>());
        QCOMPARE(project->projectData()->trConfig().typeProject(), QString("web_generic_po"));
        // The test owns this project. The holder must forget it before the delete, or cleanup()
        // would try to close a destroyed object.
        holder()->setMainProject(nullptr);
        delete project;
    }
};

// Creates a full QApplication, which the main windows and the dialog in these tests need.
QTEST_MAIN(TestProject)
#include "tst_project.moc"
