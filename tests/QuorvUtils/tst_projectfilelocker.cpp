/*
 * Checks that a project has one holder at a time, both between lockers in this process and against
 * a second process. Each test starts in a fresh temporary folder prepared by init, which also sets
 * the project path and the path of its lock file. Where another process is needed, a Holder runs a
 * helper program on the same path, and the test reads its outcome before going on, so both sides
 * start from a known state. Most checks look at the return value and the error text as well as at
 * the lock file on disk, because a file that exists does not prove that the lock is held.
 */
#include "FileUtils.h"
#include "LockHolder.h"
#include "ProjectFileLocker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Another process holding (or trying) a lock; it lets go when its input closes.
class Holder : public TestSupport::LockHolder {
public:
    // The mode is "file" or "folder" in the tests below. LOCK_HOLDER_EXECUTABLE must expand to a
    // string literal at compile time, since QStringLiteral accepts nothing else.
    Holder(const QString& mode, const QString& path)
        : LockHolder(QStringLiteral(LOCK_HOLDER_EXECUTABLE), mode, path)
    {
    }
};

// Builds the exact text expected on a refusal. Both values go into one arg call, so a percent sign
// inside the name or the folder is not taken for a placeholder.
QString alreadyOpened(const QString& name, const QString& folder)
{
    return QString("Project %1 already opened !\nFolder : %2").arg(name, folder);
}

} // namespace

class TestProjectFileLocker : public QObject {
    Q_OBJECT

private:
    // Replacing or destroying this object removes the folder with everything left in it, so no
    // lock file passes from one test to the next.
    std::unique_ptr<QTemporaryDir> mDir;
    QString mProject;
    QString mLockFile;

private slots:
    // Qt Test calls this before every test function and again before every data row.
    void init()
    {
        mDir.reset(new QTemporaryDir);
        QVERIFY(mDir->isValid());
        mProject = mDir->filePath("My Project.rsl");
        // The suffix follows the full file name, extension included: "My Project.rsl.locked".
        mLockFile = mProject + ".locked";
    }

    void lockFileLiesBesideTheProject()
    {
        QCOMPARE(ProjectFileLocker::suffixLockedFile(), QString(".locked"));
        ProjectFileLocker locker;
        QVERIFY(locker.openNewProjectFile(mProject));
        QVERIFY(QFile::exists(mLockFile));
        // Taking the lock does not create the project file, so a project that is not on disk yet
        // can be locked too.
        QVERIFY(!QFile::exists(mProject));
        QVERIFY(locker.unlock());
        QVERIFY(!QFile::exists(mLockFile));
    }

    void secondProcessIsRefusedWhileTheFirstHoldsTheLock()
    {
        Holder holder("file", mProject);
        QCOMPARE(holder.outcome(), QString("locked"));

        ProjectFileLocker locker;
        QString error;
        QVERIFY(!locker.openNewProjectFile(mProject, &error));
        QCOMPARE(error, alreadyOpened("My Project.rsl", mDir->path()));
        // The error pointer may be null; the refusal then shows in the return value alone.
        QVERIFY(!locker.openNewProjectFile(mProject, nullptr));

        holder.release();
        QVERIFY(!QFile::exists(mLockFile));
        // The locker that was refused twice succeeds as soon as the other process lets go, so a
        // refusal leaves it usable.
        QVERIFY(locker.openNewProjectFile(mProject, &error));
    }

    void otherProcessIsRefusedAndHoldsNothing()
    {
        ProjectFileLocker locker;
        QVERIFY(locker.openNewProjectFile(mProject));
        {
            // The inner block ends the refused process before the checks that follow: its exit
            // must not remove a lock file it does not own.
            Holder holder("file", mProject);
            QCOMPARE(holder.outcome(), QString("refused"));
            QCOMPARE(holder.errorText(), alreadyOpened("My Project.rsl", mDir->path()));
        }
        QVERIFY(QFile::exists(mLockFile));
        // The surviving file is not enough; a further locker must still be refused, even though it
        // lives in the same process as the owner.
        ProjectFileLocker other;
        QVERIFY(!other.openNewProjectFile(mProject));
    }

    void lockOfAKilledProcessIsRecovered()
    {
        Holder holder("file", mProject);
        QCOMPARE(holder.outcome(), QString("locked"));
        // A killed process cannot clean up, so its lock file stays behind. The next attempt has to
        // see that the owner is gone and take the lock over.
        holder.kill();
        QVERIFY(QFile::exists(mLockFile));

        ProjectFileLocker locker;
        QString error;
        QVERIFY2(locker.openNewProjectFile(mProject, &error), qPrintable(error));
        QVERIFY(QFile::exists(mLockFile));
    }

    void lockHeldByALivingProcessNeverGoesStaleByAge()
    {
        Holder holder("file", mProject);
        QCOMPARE(holder.outcome(), QString("locked"));
        QFile lockFile(mLockFile);
        // ReadWrite opens the file without emptying it, so the owner's details stay intact while
        // its time is changed.
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        // QLockFile by default regards a lock older than 30 seconds as stale. Three days is far
        // beyond that, and the lock must still hold while its owner is alive.
        const QDateTime longAgo = QDateTime::currentDateTime().addDays(-3);
        QVERIFY(lockFile.setFileTime(longAgo, QFileDevice::FileModificationTime));
        lockFile.close();

        ProjectFileLocker locker;
        QString error;
        QVERIFY(!locker.openNewProjectFile(mProject, &error));
        QCOMPARE(error, alreadyOpened("My Project.rsl", mDir->path()));
    }

    void openingAnotherProjectReleasesTheFirst()
    {
        const QString second = mDir->filePath("second.rsl");
        ProjectFileLocker locker;
        QVERIFY(locker.openNewProjectFile(mProject));
        // One locker holds one lock at a time: success on the second project gives up the first.
        QVERIFY(locker.openNewProjectFile(second));
        QVERIFY(!QFile::exists(mLockFile));
        QVERIFY(QFile::exists(second + ".locked"));
    }

    void failedAttemptKeepsTheLockHeldBefore()
    {
        const QString mine = mDir->filePath("mine.rsl");
        ProjectFileLocker holder;
        QVERIFY(holder.openNewProjectFile(mProject));
        ProjectFileLocker locker;
        QVERIFY(locker.openNewProjectFile(mine));

        // The old lock is given up only once the new one has been won. Releasing it first would
        // leave the user with no lock after this refusal.
        QVERIFY(!locker.openNewProjectFile(mProject));
        QVERIFY(QFile::exists(mine + ".locked"));
        // Shows that the old lock is still in force and that its file was not merely left on disk.
        ProjectFileLocker third;
        QVERIFY(!third.openNewProjectFile(mine));
    }

    void unlockAndDestructionReleaseTheLock()
    {
        ProjectFileLocker idle;
        // Unlocking with nothing held counts as success, so callers need not keep track.
        QVERIFY(idle.unlock());
        {
            ProjectFileLocker locker;
            QVERIFY(locker.openNewProjectFile(mProject));
        }
        QVERIFY(!QFile::exists(mLockFile));
    }

    void relativePathIsLockedAsAbsolute()
    {
        // The current folder belongs to the whole process. It is put back before the result is
        // checked, because a failing QVERIFY leaves the function at once and later tests would run
        // in the wrong folder.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(mDir->path()));
        ProjectFileLocker locker;
        QString error;
        // The folder "sub" does not exist, so the path has to be reduced as text to "My
        // Project.rsl" in the temporary folder before the lock file is created.
        const bool locked = locker.openNewProjectFile("sub/../My Project.rsl", &error);
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(locked);
        QVERIFY(QFile::exists(mLockFile));

        ProjectFileLocker other;
        QVERIFY(!other.openNewProjectFile(mProject, &error));
        QCOMPARE(error, alreadyOpened("My Project.rsl", mDir->path()));
        // The current folder is a different one by now, so the removal works only if the locker
        // kept an absolute path.
        locker.unlock();
        QVERIFY(!QFile::exists(mLockFile));
    }

    void lockFileThatCannotBeWrittenGivesTheReason_data()
    {
        QTest::addColumn<bool>("permission");
        QTest::newRow("no permission") << true;
        QTest::newRow("other error") << false;
    }

    void lockFileThatCannotBeWrittenGivesTheReason()
    {
        QFETCH(bool, permission);
        QString folder = mDir->filePath("locked_folder");
        QString reason;
        if (permission) {
            QVERIFY(QDir().mkdir(folder));
            // Without write permission the folder can be entered and listed, but no file can be
            // created in it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            // Root ignores these permissions. If the probe can be written, the expected error
            // cannot occur and the row is skipped.
            if (FileUtils::writeFileContent(folder + "/probe", "x", nullptr))
                QSKIP("folder permissions do not apply to this user (root)");
            reason = "The lock file could not be created, for lack of permissions in the parent "
                     "directory.";
        } else {
            // A file where the folder should be.
            QVERIFY(FileUtils::writeFileContent(folder, "x", nullptr));
            reason = "Another error happened, for instance a full partition prevented writing out "
                     "the lock file";
        }
        ProjectFileLocker locker;
        // This lock is held before the failing attempt, and the check near the end shows that the
        // failure did not cost it.
        QVERIFY(locker.openNewProjectFile(mProject));
        QString error;
        QVERIFY(!locker.openNewProjectFile(folder + "/p.rsl", &error));
        QCOMPARE(error,
            QString("Lock failed on 'p.rsl' : error=%1  folder=%2 machinehost=%3")
                .arg(reason, folder, QSysInfo::machineHostName()));
        QVERIFY(QFile::exists(mLockFile));
        // Gives the write permission back so that the temporary folder can be removed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Both spellings must lead to the same lock file and to the same message, with exactly one
    // slash at the end of the folder.
    void folderIsLockedInsideItAndCreatedWhenMissing_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("without slash") << "";
        QTest::newRow("with slash") << "/";
    }

    void folderIsLockedInsideItAndCreatedWhenMissing()
    {
        QFETCH(QString, suffix);
        // Neither "projects" nor "site" exists yet, so the locker has to create the parent as
        // well.
        const QString folder = mDir->filePath("projects/site");
        ProjectFileLocker locker;
        QString error;
        QVERIFY2(locker.openNewProjectFolder(folder + suffix, "Site", &error), qPrintable(error));
        QVERIFY(QFile::exists(folder + "/lockfile"));

        Holder holder("folder", folder);
        QCOMPARE(holder.outcome(), QString("refused"));
        // The message carries the name given by the side that asks, "holder", and not "Site",
        // under which the lock was taken.
        QCOMPARE(holder.errorText(), alreadyOpened("holder", folder + "/"));

        ProjectFileLocker other;
        QVERIFY(!other.openNewProjectFolder(folder, "Site", &error));
        QCOMPARE(error, alreadyOpened("Site", folder + "/"));
        locker.unlock();
        QVERIFY(!QFile::exists(folder + "/lockfile"));
    }

    void folderThatCannotBeUsedIsRefused()
    {
        ProjectFileLocker locker;
        QString error;
        QVERIFY(!locker.openNewProjectFolder("", "Site", &error));
        QCOMPARE(error, QString("Project folder is empty !"));

        const QString blocker = mDir->filePath("plain_file");
        QVERIFY(FileUtils::writeFileContent(blocker, "x", nullptr));
        // The expected text is taken from fileMkPath itself on the same blocked path, so the
        // locker has to pass that error on unchanged.
        QString creatorError;
        QVERIFY(!FileUtils::fileMkPath(blocker + "/site/lockfile", &creatorError));
        QVERIFY(!locker.openNewProjectFolder(blocker + "/site", "Site", &error));
        QCOMPARE(error, creatorError);
    }
};

// Locks and helper processes need no display, so a core application is enough.
QTEST_GUILESS_MAIN(TestProjectFileLocker)
#include "tst_projectfilelocker.moc"
