/*
 * Runs the folder functions of FileUtils (existence, size, listing, copying, removal) and its icon
 * lookup against real files, mostly trees built in a temporary folder. init() replaces that folder
 * before each test function, and path() turns a relative name into one below it. Many tests
 * compare treeOf() listings, so a lost, extra or altered entry shows up as a differing line.
 * makeOutsideAndLinks() sets up link targets beyond the walked folder and outsideState() reads
 * them again, which shows whether a removal went through a link. Failures are checked through
 * return values, error texts and the signal of the logger.
 */
#include "ApplicationUtils.h"
#include "FileFixtures.h"
#include "FileUtils.h"
#include "LogUtils.h"
#include "WriteFaults.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

using TestSupport::contentOf;
using TestSupport::createFile;

namespace {

// Every entry below the folder (links not followed) with its content, to compare trees.
QStringList treeOf(const QString& folder, const QString& prefix = QString())
{
    QStringList tree;
    // Hidden brings in dot files, System brings in dangling links and pipes; without them a
    // leftover of that kind would go unnoticed. Sorting by name makes two listings comparable.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = prefix + entry.fileName();
        // Must come before isDir(), which follows links: a link to a folder would otherwise be
        // walked, and a link to a parent would never end.
        if (entry.isSymLink()) {
            tree << name + QLatin1String(" -> ") + entry.symLinkTarget();
        } else if (entry.isDir()) {
            tree << name + QLatin1Char('/');
            // The prefix grows with the depth, so a file in a sub folder is listed as "sub/b.txt:
            // b" whatever the top folder is called.
            tree << treeOf(entry.absoluteFilePath(), name + QLatin1Char('/'));
        } else {
            tree << name + QLatin1String(": ") + QString::fromUtf8(contentOf(entry.filePath()));
        }
    }
    return tree;
}

} // namespace

class TestFolderUtils : public QObject {
    Q_OBJECT

private:
    // Assigning a new one in init() destroys the previous object, and with it the previous folder
    // on disk.
    std::unique_ptr<QTemporaryDir> mTemp;
    QString root() const { return mTemp->path(); }
    QString path(const QString& relative) const { return mTemp->filePath(relative); }
    void mkdir(const QString& relative) const { QVERIFY(QDir().mkpath(path(relative))); }

    // A folder outside the walked tree, reached through links, that must survive untouched.
    QStringList makeOutsideAndLinks(const QString& folder)
    {
        createFile(path(QStringLiteral("outside/kept.txt")), "outside");
        createFile(path(QStringLiteral("outside.txt")), "outside file");
        mkdir(folder);
        // The three kinds of link behave differently under isDir() and exists(): one to a folder,
        // one to a file and one whose target does not exist.
        const bool linked
            = QFile::link(path(QStringLiteral("outside")), path(folder + "/link_to_folder"))
            && QFile::link(path(QStringLiteral("outside.txt")), path(folder + "/link_to_file"))
            && QFile::link(path(QStringLiteral("nowhere")), path(folder + "/dangling_link"));
        // An empty list tells the caller that the links could not be made. A real state is never
        // empty, since it ends with the content of outside.txt.
        if (!linked) {
            return QStringList();
        }
        return treeOf(path(QStringLiteral("outside"))) << contentOf(path("outside.txt"));
    }
    // Builds the same list as makeOutsideAndLinks() returned, so comparing the two shows whether
    // the targets changed in between.
    QStringList outsideState() const
    {
        return treeOf(path(QStringLiteral("outside"))) << contentOf(path("outside.txt"));
    }

private slots:
    // Lets QSignalSpy store the enum argument of the log signal, which the failure tests read back
    // with value().
    void initTestCase() { qRegisterMetaType<LogUtils::LogType>(); }

    void init()
    {
        // A fresh folder per test function, so no test sees another's files.
        mTemp = std::make_unique<QTemporaryDir>();
        QVERIFY(mTemp->isValid());
    }

    void folderExistsOnlyForFolders()
    {
        mkdir(QStringLiteral("a/b"));
        createFile(path(QStringLiteral("file.txt")));
        QVERIFY(FileUtils::folderExists(path(QStringLiteral("a/b"))));
        // Doubled slashes, a "." part and a trailing slash must not matter.
        QVERIFY(FileUtils::folderExists(root() + QStringLiteral("//a/./b/")));
        QVERIFY(!FileUtils::folderExists(path(QStringLiteral("file.txt"))));
        QVERIFY(!FileUtils::folderExists(path(QStringLiteral("missing"))));
        QVERIFY(!FileUtils::folderExists(QStringLiteral("  ")));
        QVERIFY(!FileUtils::folderExists(QString()));
    }

    void directoryIsEmptyIgnoresHiddenEntries()
    {
        // A folder that does not exist counts as empty, so true is no proof that the folder is
        // there.
        QVERIFY(FileUtils::directoryIsEmpty(path(QStringLiteral("missing"))));
        createFile(path(QStringLiteral("hidden/.only_hidden")));
        QVERIFY(FileUtils::directoryIsEmpty(path(QStringLiteral("hidden"))));
        mkdir(QStringLiteral("withFolder/sub"));
        QVERIFY(!FileUtils::directoryIsEmpty(path(QStringLiteral("withFolder"))));
        createFile(path(QStringLiteral("withFile/visible")));
        QVERIFY(!FileUtils::directoryIsEmpty(path(QStringLiteral("withFile/"))));
    }

    void folderSizeAddsFilesButNotFinderFiles()
    {
        createFile(path(QStringLiteral("tree/a.txt")), "123");
        createFile(path(QStringLiteral("tree/.hidden")), "12");
        // The 100 bytes make a wrongly counted Finder file obvious in the sum; here the lower-case
        // spelling is ignored as well.
        createFile(path(QStringLiteral("tree/.ds_store")), QByteArray(100, 'd'));
        createFile(path(QStringLiteral("tree/sub/b.txt")), "12345");
        createFile(path(QStringLiteral("tree/sub/.DS_Store")), QByteArray(100, 'd'));
        // One day ahead, so this file is surely newer than the others, which are created at the
        // current time.
        const QDateTime newest = QDateTime::currentDateTimeUtc().addDays(1);
        {
            QFile file(path(QStringLiteral("tree/sub/b.txt")));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(newest, QFileDevice::FileModificationTime));
        }

        // Starts above zero to show that folderSize() adds to the counter and does not reset it: 2
        // + 3 files = 5.
        int count = 2;
        QDateTime last;
        // 3 bytes of a.txt, 2 of .hidden and 5 of sub/b.txt make 10.
        QCOMPARE(FileUtils::folderSize(path(QStringLiteral("tree")), &count, &last), qint64(10));
        QCOMPARE(count, 5);
        // Compared in whole seconds, as a file system may store times more coarsely than QDateTime
        // does.
        QCOMPARE(last.toSecsSinceEpoch(), newest.toSecsSinceEpoch());
        QCOMPARE(FileUtils::folderSize(path(QStringLiteral("tree"))), qint64(10));

        QCOMPARE(FileUtils::folderSize(path(QStringLiteral("missing")), &count, &last), qint64(0));
        QCOMPARE(FileUtils::folderSize(QString()), qint64(0));
        // The missing folder left the counter as it was.
        QCOMPARE(count, 5);
    }

    void listFilesNamesRegularFilesRelativeToTheFolder()
    {
        createFile(path(QStringLiteral("in/b.txt")));
        createFile(path(QStringLiteral("in/.hidden")));
        createFile(path(QStringLiteral("in/.DS_Store")));
        createFile(path(QStringLiteral("in/Sub/inner.txt")));
        createFile(path(QStringLiteral("in/a.txt")));
        createFile(path(QStringLiteral("in/C.txt")));

        // The list is filled beforehand to show that names are appended. The return value counts
        // the new ones, so it is 5 while the list holds 6.
        QStringList names { "kept" };
        QCOMPARE(FileUtils::listFilesInFileSystem(path(QStringLiteral("in")), names, true), 5);
        // The order ignores case, which puts "C.txt" after "b.txt", and the files of a folder come
        // before those of its sub folders.
        QCOMPARE(
            names, (QStringList { "kept", ".hidden", "a.txt", "b.txt", "C.txt", "Sub/inner.txt" }));

        names.clear();
        // Not recursive, so Sub/inner.txt drops out and 4 remain. The prefix is joined to each
        // name with a slash.
        QCOMPARE(FileUtils::listFilesInFileSystem(
                     path(QStringLiteral("in/")), names, false, QStringLiteral("pre")),
            4);
        QCOMPARE(names, (QStringList { "pre/.hidden", "pre/a.txt", "pre/b.txt", "pre/C.txt" }));
    }

    void listFilesSkipsOnlyTheExactFinderName()
    {
        createFile(path(QStringLiteral("in/.ds_store")));
        createFile(path(QStringLiteral("in/.DS_Store")));
        QStringList names;
        // Unlike folderSize(), which ignores both spellings, listing leaves out just ".DS_Store".
        QCOMPARE(FileUtils::listFilesInFileSystem(path(QStringLiteral("in")), names, true), 1);
        QCOMPARE(names, QStringList { ".ds_store" });
    }

    void listFilesOfMissingOrEmptyPathAppendsNothing()
    {
        QStringList names { "kept" };
        QCOMPARE(FileUtils::listFilesInFileSystem(QString(), names, true), 0);
        QCOMPARE(FileUtils::listFilesInFileSystem(path(QStringLiteral("missing")), names, true), 0);
        QCOMPARE(names, QStringList { "kept" });
    }

    void listDirectoriesPutsEachFolderBeforeItsSubFolders()
    {
        mkdir(QStringLiteral("top/b/deep"));
        mkdir(QStringLiteral("top/A"));
        mkdir(QStringLiteral("top/.hidden"));
        createFile(path(QStringLiteral("top/file.txt")));

        QStringList folders;
        QVERIFY(FileUtils::listDirectoriesInFileSystem(path(QStringLiteral("top")), folders, true));
        // The hidden folder and the plain file are left out. Parents come first, so a caller can
        // create the folders in list order.
        QCOMPARE(folders, (QStringList { path("top/A"), path("top/b"), path("top/b/deep") }));

        folders.clear();
        QVERIFY(
            FileUtils::listDirectoriesInFileSystem(path(QStringLiteral("top")), folders, false));
        QCOMPARE(folders, (QStringList { path("top/A"), path("top/b") }));

        QStringList names;
        QVERIFY(FileUtils::listFolderName(path(QStringLiteral("top")), names));
        // listFolderName() gives bare names of the direct sub folders, not paths.
        QCOMPARE(names, (QStringList { "A", "b" }));

        QVERIFY(!FileUtils::listDirectoriesInFileSystem(path("missing"), folders, true));
        QVERIFY(!FileUtils::listFolderName(path("missing"), names));
    }

    void listDirectoriesOfEmptyPathListsTheCurrentFolder()
    {
        mkdir(QStringLiteral("here"));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root()));
        QStringList folders;
        const bool listed = FileUtils::listDirectoriesInFileSystem(QString(), folders, false);
        // The current folder belongs to the whole process, so it is put back before any check can
        // leave the function early.
        QDir::setCurrent(previous);
        QVERIFY(listed);
        QCOMPARE(folders.size(), 1);
        // Canonical paths are compared because the temporary folder may itself be reached through
        // a link.
        QCOMPARE(QFileInfo(folders.first()).canonicalFilePath(),
            QFileInfo(path("here")).canonicalFilePath());
    }

    void walksFollowLinkedFoldersButEndAtCycles()
    {
        createFile(path(QStringLiteral("a/file.txt")), "1");
        createFile(path(QStringLiteral("b/other.txt")), "22");
        // Two loops: a/self leads straight back to a, and a/to_b leads to b, whose back_to_a
        // returns to a.
        QVERIFY(QFile::link(path(QStringLiteral("a")), path(QStringLiteral("a/self"))));
        QVERIFY(QFile::link(path(QStringLiteral("b")), path(QStringLiteral("a/to_b"))));
        QVERIFY(QFile::link(path(QStringLiteral("a")), path(QStringLiteral("b/back_to_a"))));

        QStringList names;
        // self is not entered because it is the folder being walked; to_b is entered once and
        // back_to_a ends the walk. That leaves file.txt and to_b/other.txt.
        QCOMPARE(FileUtils::listFilesInFileSystem(path(QStringLiteral("a")), names, true), 2);
        QCOMPARE(names, (QStringList { "file.txt", "to_b/other.txt" }));
        // 1 byte of file.txt and 2 of other.txt; a loop walked twice would give more.
        QCOMPARE(FileUtils::folderSize(path(QStringLiteral("a"))), qint64(3));
        QStringList folders;
        QVERIFY(FileUtils::listDirectoriesInFileSystem(path(QStringLiteral("a")), folders, true));
        // A link that closes a loop is still listed as a folder, though nothing below it is.
        QCOMPARE(
            folders, (QStringList { path("a/self"), path("a/to_b"), path("a/to_b/back_to_a") }));

        QVERIFY(FileUtils::copyDir(path(QStringLiteral("a")), path(QStringLiteral("copy")), false));
        QCOMPARE(contentOf(path(QStringLiteral("copy/to_b/other.txt"))), QByteArray("22"));
        // The copy holds a real folder where the source has a link, so it no longer depends on b.
        QVERIFY(!QFileInfo(path(QStringLiteral("copy/to_b"))).isSymLink());
    }

    void copyDirMakesAnExactCopy()
    {
        createFile(path(QStringLiteral("source/a.txt")), "new a");
        createFile(path(QStringLiteral("source/.hidden")), "hidden");
        createFile(path(QStringLiteral("source/sub/b.txt")), "b");
        mkdir(QStringLiteral("source/empty"));
        createFile(path(QStringLiteral("destination/a.txt")), "old a");
        createFile(path(QStringLiteral("destination/only_here/c.txt")), "c");

        // With false the old content of the destination goes first: only_here disappears and a.txt
        // is replaced.
        QVERIFY(FileUtils::copyDir(path("source"), path("destination"), false));
        QCOMPARE(treeOf(path("destination")), treeOf(path("source")));
    }

    void copyDirKeepingTheDestinationOnlyReplacesCopiedFiles()
    {
        createFile(path(QStringLiteral("source/a.txt")), "new a");
        createFile(path(QStringLiteral("source/sub/b.txt")), "b");
        createFile(path(QStringLiteral("destination/a.txt")), "old a");
        createFile(path(QStringLiteral("destination/sub/c.txt")), "c");

        // The parent folder "new" does not exist yet either; copyDir() creates the whole path.
        QVERIFY(FileUtils::copyDir(path("source"), path("new/destination"), true));
        QCOMPARE(treeOf(path("new/destination")), treeOf(path("source")));
        // With true the trees are merged: a.txt is overwritten, b.txt is added and c.txt, unknown
        // to the source, stays.
        QVERIFY(FileUtils::copyDir(path("source"), path("destination"), true));
        QCOMPARE(treeOf(path("destination")),
            (QStringList { "a.txt: new a", "sub/", "sub/b.txt: b", "sub/c.txt: c" }));
    }

    void copyDirClearsTheDestinationWithoutFollowingLinks()
    {
        const QStringList outside = makeOutsideAndLinks(QStringLiteral("destination"));
        QVERIFY(!outside.isEmpty());
        createFile(path(QStringLiteral("source/a.txt")), "a");
        QVERIFY(FileUtils::copyDir(path("source"), path("destination"), false));
        // All three links are gone from the destination, the dangling one included.
        QCOMPARE(treeOf(path("destination")), QStringList { "a.txt: a" });
        QCOMPARE(outsideState(), outside);

        // A destination that is itself a link: the link goes, its target stays.
        QVERIFY(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("linked"))));
        QVERIFY(FileUtils::copyDir(path("source"), path("linked"), false));
        QVERIFY(!QFileInfo(path("linked")).isSymLink());
        QCOMPARE(outsideState(), outside);
    }

    void copyDirFailures()
    {
        QSignalSpy logs(LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log);
        QVERIFY(!FileUtils::copyDir(path("missing"), path("destination"), false));
        // A missing source is noticed before anything is done to the destination, so no empty
        // folder is left behind.
        QVERIFY(!QFileInfo::exists(path("destination")));
        QCOMPARE(logs.count(), 1);
        QCOMPARE(logs.first().at(0).value<LogUtils::LogType>(), LogUtils::LogWarnDev);
        QVERIFY(logs.first().at(1).toString().contains(QLatin1String("Doesnt exists")));

        createFile(path(QStringLiteral("source/a.txt")));
        // A plain file in the middle of the path makes it impossible to create the destination
        // below it.
        createFile(path(QStringLiteral("plain")), "a file");
        QVERIFY(!FileUtils::copyDir(path("source"), path("plain/destination"), true));
        QCOMPARE(logs.last().at(0).value<LogUtils::LogType>(), LogUtils::LogError);
        QVERIFY(logs.last().at(1).toString().contains(QLatin1String("unable to mkdir")));
    }

    void removeContentDirectoryEmptiesTheFolder()
    {
        createFile(path(QStringLiteral("folder/a.txt")));
        createFile(path(QStringLiteral("folder/.hidden")));
        createFile(path(QStringLiteral("folder/sub/b.txt")));

        // Without recursion the files go, hidden ones too, but sub folders stay with their
        // content.
        QVERIFY(FileUtils::removeContentDirectory(path("folder"), false));
        QCOMPARE(treeOf(path("folder")), (QStringList { "sub/", "sub/b.txt: x" }));
        QVERIFY(FileUtils::removeContentDirectory(path("folder"), true));
        // The folder itself outlives the removal of its content.
        QVERIFY(QFileInfo(path("folder")).isDir());
        QVERIFY(treeOf(path("folder")).isEmpty());
    }

    void removeContentDirectoryRemovesLinksNotTheirTargets()
    {
        const QStringList outside = makeOutsideAndLinks(QStringLiteral("folder"));
        QVERIFY(!outside.isEmpty());
        QVERIFY(FileUtils::removeContentDirectory(path("folder"), true));
        QVERIFY(treeOf(path("folder")).isEmpty());
        // Following link_to_folder would have deleted outside/kept.txt and changed this list.
        QCOMPARE(outsideState(), outside);
    }

    void removeContentDirectoryRefusesBareNamesAndMissingFolders()
    {
        createFile(path(QStringLiteral("bare/a.txt")));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root()));
        // "bare" does exist below the current folder, yet a name without any path is refused, and
        // a.txt must still be there afterwards.
        const bool removed = FileUtils::removeContentDirectory(QStringLiteral("bare"), true);
        QDir::setCurrent(previous);
        QVERIFY(!removed);
        QVERIFY(QFileInfo::exists(path("bare/a.txt")));
        QVERIFY(!FileUtils::removeContentDirectory(QString(), true));
        QVERIFY(!FileUtils::removeContentDirectory(path("missing"), true));
    }

    void removeEmptyDirsCountsTheWholeEmptyTree()
    {
        mkdir(QStringLiteral("top/a/b/c"));
        mkdir(QStringLiteral("top/d"));
        // Without recursion top holds sub folders, so it is not empty and nothing is counted.
        QCOMPARE(FileUtils::removeEmptyDirs(path("top"), false), 0);
        // Counted from the bottom up, as a folder becomes empty when its sub folders go: c, b, a,
        // d and finally top itself make 5.
        QCOMPARE(FileUtils::removeEmptyDirs(path("top"), true), 5);
        QVERIFY(!QFileInfo::exists(path("top")));
    }

    void removeEmptyDirsKeepsFoldersWithContentHiddenOrLinked()
    {
        mkdir(QStringLiteral("top/empty"));
        createFile(path(QStringLiteral("top/hidden_only/.keep")));
        mkdir(QStringLiteral("outside_empty"));
        QVERIFY(QFile::link(path("outside_empty"), path("top/linked")));
        // Just "empty" is removed. The hidden file keeps hidden_only alive, the link counts as
        // content although its target is empty, and so top stays too.
        QCOMPARE(FileUtils::removeEmptyDirs(path("top"), true), 1);
        QCOMPARE(treeOf(path("top")),
            (QStringList {
                "hidden_only/", "hidden_only/.keep: x", "linked -> " + path("outside_empty") }));
        QVERIFY(QFileInfo(path("outside_empty")).isDir());
    }

    void removeDirectoryStopsAtTheDepthLimit()
    {
        createFile(path(QStringLiteral("folder/a.txt")));
        createFile(path(QStringLiteral("folder/m_sub/inner.txt")));
        createFile(path(QStringLiteral("folder/z.txt")));

        QString error;
        // The names fix the order: a.txt is deleted, m_sub would need a second level and stops the
        // run, so z.txt is never reached. A failed call can therefore leave a partly removed
        // folder.
        QVERIFY(!FileUtils::old::removeDirectory(path("folder"), true, &error, 1));
        QCOMPARE(error,
            QStringLiteral("FileUtils::removeDirectory %1 profondeur max atteinte !")
                .arg(QFileInfo(path("folder/m_sub")).absoluteFilePath()));
        QCOMPARE(
            treeOf(path("folder")), (QStringList { "m_sub/", "m_sub/inner.txt: x", "z.txt: x" }));

        // A limit of 2 covers the folder and one level below it.
        QVERIFY(FileUtils::old::removeDirectory(path("folder"), true, &error, 2));
        QVERIFY(!QFileInfo::exists(path("folder")));
    }

    void removeDirectoryErrors()
    {
        createFile(path(QStringLiteral("folder/sub/inner.txt")));
        QString error = QStringLiteral("untouched");
        // An empty path fails without writing a message, so a caller cannot rely on the error text
        // being set.
        QVERIFY(!FileUtils::old::removeDirectory(QString(), true, &error, 5));
        QCOMPARE(error, QStringLiteral("untouched"));
        // The limit counts the folder itself, so 0 already fails there and removes nothing.
        QVERIFY(!FileUtils::old::removeDirectory(path("folder"), true, &error, 0));
        QCOMPARE(error,
            QStringLiteral("FileUtils::removeDirectory %1 profondeur max atteinte !")
                .arg(path("folder")));
        QVERIFY(!FileUtils::old::removeDirectory(path("missing"), true, &error, 5));
        QCOMPARE(error,
            QStringLiteral("FileUtils::removeDirectory: %1 doesn't exist").arg(path("missing")));
        // The sub folder is what blocks a non-recursive removal; the message gives its bare name,
        // not its path.
        QVERIFY(!FileUtils::old::removeDirectory(path("folder"), false, &error, 5));
        QCOMPARE(error, QStringLiteral("Failed to remove file: sub (non recursive operation)"));
        // The error pointer may be null. This call also shows that the failures above left the
        // folder in place.
        QVERIFY(FileUtils::old::removeDirectory(path("folder"), true, nullptr, 5));
    }

    void removeDirectoryRemovesLinksNotTheirTargets()
    {
        const QStringList outside = makeOutsideAndLinks(QStringLiteral("folder"));
        QVERIFY(!outside.isEmpty());
        // Neither recursion nor a second level is needed, because a link to a folder is deleted
        // like a file.
        QVERIFY(FileUtils::old::removeDirectory(path("folder"), false, nullptr, 1));
        QVERIFY(!QFileInfo::exists(path("folder")));
        QCOMPARE(outsideState(), outside);

        QVERIFY(QFile::link(path("outside"), path("link")));
        // The given path may itself be a link; then the link goes and the folder behind it keeps
        // its content.
        QVERIFY(FileUtils::old::removeDirectory(path("link"), true, nullptr, 5));
        QVERIFY(!QFileInfo(path("link")).isSymLink());
        QCOMPARE(outsideState(), outside);
    }

    void removalsStopAtAnEntryThatCannotBeRemoved()
    {
        // The three names place the locked file in the middle: a.txt shows that removal began,
        // c.txt that it stopped.
        createFile(path(QStringLiteral("folder/a.txt")));
        const QString locked = path(QStringLiteral("folder/b_locked.txt"));
        createFile(locked);
        createFile(path(QStringLiteral("folder/c.txt")));
        createFile(path(QStringLiteral("source/new.txt")));
        const TestSupport::ScopedImmutableFile immutable(locked);
        // Without the attribute the removals would succeed and the checks below would fail for no
        // fault of FileUtils.
        if (!immutable.isSet()) {
            QSKIP(
                "This file system keeps no immutable attribute, so no removal can be made to fail");
        }
        QSignalSpy logs(LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log);

        QVERIFY(!FileUtils::removeContentDirectory(path("folder"), true));
        // a.txt was deleted before the failure and is not brought back.
        QCOMPARE(
            QDir(path("folder")).entryList(QDir::Files), (QStringList { "b_locked.txt", "c.txt" }));
        QCOMPARE(logs.last().at(0).value<LogUtils::LogType>(), LogUtils::LogWarnDev);
        QVERIFY(
            logs.last().at(1).toString().contains(QLatin1String("enable to removeRecursively")));
        // The log names the entry that blocked the removal, not just the folder.
        QVERIFY(logs.last().at(1).toString().contains(locked));

        QString error;
        QVERIFY(!FileUtils::old::removeDirectory(path("folder"), true, &error, 5));
        // The text in the brackets is left out of the comparison; the beginning with the path is
        // enough.
        QVERIFY2(error.startsWith(QStringLiteral("Failed to remove file: %1 (").arg(locked)),
            qPrintable(error));
        QVERIFY(QFileInfo::exists(path("folder/c.txt")));

        QVERIFY(!FileUtils::copyDir(path("source"), path("folder"), false));
        QCOMPARE(logs.last().at(0).value<LogUtils::LogType>(), LogUtils::LogError);
        QVERIFY(
            logs.last().at(1).toString().contains(QLatin1String("unable to removeRecursively")));
        // Clearing the destination comes before copying, so when it fails no file of the source
        // arrives.
        QVERIFY(!QFileInfo::exists(path("folder/new.txt")));
    }

    void removeDirectoryGoesOnPastSpecialEntries()
    {
        createFile(path(QStringLiteral("folder/a.txt")));
        // A pipe is neither a regular file, a folder nor a link.
        QCOMPARE(::mkfifo(QFile::encodeName(path("folder/m_pipe")).constData(), 0600), 0);
        createFile(path(QStringLiteral("folder/z.txt")));
        QString error;
        QVERIFY(!FileUtils::old::removeDirectory(path("folder"), true, &error, 5));
        // The pipe is passed over without an error of its own. The failure appears at the end,
        // when the folder is still not empty, so the message names the folder.
        QVERIFY(error.startsWith(
            QStringLiteral("Failed to remove directory: %1 (").arg(path("folder"))));
        // z.txt sorts after the pipe and is gone too, unlike in the locked file test, where
        // removal stops at once. The System filter is needed for the pipe to be listed.
        QCOMPARE(
            QDir(path("folder")).entryList(QDir::System | QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList { "m_pipe" });
    }

    void iconFromFilenameUsesTheLowerCaseSample()
    {
        // A suffix of its own, so the shipped samples and parallel runs are not disturbed.
        const QString suffix = QStringLiteral("vdtest%1").arg(QCoreApplication::applicationPid());
        const QString samples = ApplicationUtils::pathDatas() + QStringLiteral("suffix_icons/");
        // Remembered before the sample is created, so that the clean-up removes the samples folder
        // only if this test made it.
        const bool createdFolder = !QFileInfo::exists(samples);
        const QString sample = samples + QStringLiteral("file.") + suffix;
        createFile(sample);
        // The upper-case suffix has to find the lower-case sample, for example "Report.VDTEST42"
        // finds "file.vdtest42". The file itself does not exist yet, so the icon can only come
        // from the sample.
        const QString missing = path(QStringLiteral("Report.") + suffix.toUpper());
        const QIcon withSample = FileUtils::iconFromFilename(missing);
        // The sample lies outside the temporary folder, so it is deleted by hand, and before the
        // checks, since a failing one would skip the clean-up.
        QFile::remove(sample);
        if (createdFolder) {
            QDir().rmdir(samples);
        }
        // Without a sample a missing file has no icon of its own; the sample file has one.
        QVERIFY(!withSample.isNull());
        QVERIFY(FileUtils::iconFromFilename(missing).isNull());
        createFile(missing);
        // Once the file exists it gets an icon even without a sample.
        QVERIFY(!FileUtils::iconFromFilename(missing).isNull());
    }
};

// The icon test needs an application with GUI support, so the guiless main will not do here.
QTEST_MAIN(TestFolderUtils)
#include "tst_folderutils.moc"
