/*
 * Drives the file helpers of FileUtils and the CheckedSaveFile device against real files, pipes,
 * sockets and links in a temporary folder, then compares results, error texts, log records and the
 * names left in the folder. Small helpers take snapshots of the folder, capture the logger's
 * signal and probe what the file system offers, while the TestSupport objects inject failures for
 * as long as they live. The saving tests share one pattern: put an old file in place, make a step
 * of the save fail or observe it, then check that the target is either wholly new or wholly old
 * and that no temporary file remains. The current directory, the umask and the injected commit
 * steps belong to the whole process, so a test that changes one must put it back.
 */
#include "CheckedSaveFile.h"
#include "CommitFaults.h"
#include "FileFixtures.h"
#include "FileUtils.h"
#include "LogUtils.h"
#include "TestSupport.h"
#include "WriteFaults.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using TestSupport::contentOf;
using TestSupport::createFile;

namespace {

// First word of the tool's output, as md5sum and sha1sum print it.
QString digestByTool(const QString& tool, const QString& path)
{
    // waitForFinished also returns false when the tool cannot be started, so a machine without it
    // takes the same path as a tool that exits with an error.
    QProcess process;
    // The path travels as an argument of its own, without a shell, so spaces or quotes in it need
    // no escaping.
    process.start(tool, { path });
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        // The marker can never equal a hexadecimal digest, so the comparison fails and its message
        // names the tool at fault.
        return QStringLiteral("<%1 failed>").arg(tool);
    }
    // The tools print the digest, a separator and the file name; field 0 of a split at spaces is
    // the digest alone.
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

// Whether the record streams these values in this order (the logger may space them).
bool streams(const QString& record, const QStringList& values)
{
    // The search position only moves forward. In "ab a" the values "b", "a" are found at 1 and 3,
    // while "b", "ab" fail because nothing from position 2 on matches "ab". An empty list of
    // values gives true.
    int from = 0;
    for (const QString& value : values) {
        from = record.indexOf(value, from);
        if (from < 0) {
            return false;
        }
        // Stepping over the match keeps a value listed twice from being satisfied by a single
        // occurrence.
        from += value.size();
    }
    return true;
}

// Records the texts of every log record of the given type while alive.
class LogCapture {
public:
    // The spy connects to the shared logger here, so records sent before construction are missed.
    // Two captures alive together both receive each record, so a count must be read before later
    // logging adds to it.
    LogCapture()
        : mSpy(LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log)
    {
    }
    // Argument 0 of the signal is the type and argument 1 the text. The result keeps the order of
    // emission, which tests rely on when they take the first or the last text.
    QStringList texts(LogUtils::LogType type) const
    {
        QStringList result;
        for (const QList<QVariant>& record : mSpy) {
            if (record.at(0).value<LogUtils::LogType>() == type) {
                result << record.at(1).toString();
            }
        }
        return result;
    }
    // Counts records of all types, which is what a test needs to prove that nothing at all was
    // logged.
    int count() const { return mSpy.count(); }

private:
    QSignalSpy mSpy;
};

// The kind of node at the path itself, links not followed.
mode_t nodeType(const QString& path)
{
    // lstat looks at the link itself where stat would follow it. The 0 returned on failure is no
    // valid node type, so it cannot be mistaken for a pipe, a socket or a link.
    struct stat status { };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return 0;
    }
    // Permission bits are masked out, leaving a value that compares directly with S_IFLNK, S_IFIFO
    // and the like.
    return status.st_mode & S_IFMT;
}

// A socket node bound at the path, left behind once its descriptor is closed.
bool makeSocketNode(const QString& path)
{
    // The socket address holds its path in a small fixed array. The comparison with >= keeps one
    // byte free, and since the structure starts zeroed, that byte ends the copied name.
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    if (size_t(name.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // It is bind that creates the node in the file system. Closing the descriptor does not remove
    // it, so the node stays until the folder is deleted.
    const bool bound
        = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    // The descriptor is closed whether or not bind worked, but not when socket itself failed and
    // returned -1.
    if (fd >= 0) {
        ::close(fd);
    }
    return bound;
}

// Whether the folder's file system makes files without a name (O_TMPFILE).
bool offersUnnamedFiles(const QString& folder)
{
    // O_TMPFILE takes the folder, not a file name, and needs a writing mode. The file it makes has
    // no directory entry and disappears at close, so the probe changes nothing in the folder. Any
    // failure to open, whatever its cause, counts as "not offered".
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

// What a link says, as written.
QString linkText(const QString& path)
{
    // readlink adds no ending zero, so the returned length decides how much of the buffer is used.
    // A link text longer than 4096 bytes would be cut.
    char text[4096];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return length < 0 ? QString() : QFile::decodeName(QByteArray(text, int(length)));
}

// Every entry under the folder, links not followed: "a/b.txt: <content>", "a/link -> <text>"
// or "a/" for a folder, sorted.
QStringList treeOf(const QString& folder)
{
    // The System filter is what lets dangling links appear in the list. Without FollowSymlinks the
    // iterator does not enter linked folders, so their files are listed once, under their real
    // place.
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QString name = QDir(folder).relativeFilePath(entry);
        const QFileInfo info(entry);
        // The link test must come first: isDir and reading the content both follow links, so a
        // link to a folder would otherwise be listed as a folder.
        if (info.isSymLink()) {
            entries << name + QStringLiteral(" -> ") + linkText(entry);
        } else if (info.isDir()) {
            entries << name + QLatin1Char('/');
        } else {
            entries << name + QStringLiteral(": ") + QString::fromUtf8(contentOf(entry));
        }
    }
    // The iteration order depends on the file system; sorting makes two snapshots comparable as
    // plain lists.
    entries.sort();
    return entries;
}

} // namespace

// Qt Test runs each private slot as a test, apart from the reserved names initTestCase and init,
// and the ones ending in _data, which supply the rows of the test they are named after. A _data
// slot runs before init, when the folder of its test does not exist yet, so rows hold relative
// names or placeholders and the test itself turns them into full paths.
class TestFileContents : public QObject {
    Q_OBJECT

private:
    // Owns the current folder; replacing the pointer in init deletes the previous folder with its
    // content. A process still having that folder as its current directory would be left in a
    // deleted place.
    std::unique_ptr<QTemporaryDir> mTemp;
    QString root() const { return mTemp->path(); }
    QString path(const QString& relative) const { return mTemp->filePath(relative); }
    // Hidden entries are included so that a temporary file with a leading dot is noticed. The
    // System filter is absent, so pipes, sockets and dangling links do not show here. entryList
    // sorts by name, which lets callers compare with a literal list.
    QStringList namesIn(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    // Runs once before the first test. The spy in LogCapture can only store and give back the
    // signal's enum argument when its type is known to the meta-type system.
    void initTestCase() { qRegisterMetaType<LogUtils::LogType>(); }

    // Qt Test calls this before each row of a data-driven test as well, so a row cannot see files
    // of the row before it.
    void init()
    {
        // A fresh folder per test function, so no test sees another's files.
        mTemp = std::make_unique<QTemporaryDir>();
        // When this fails, Qt Test does not run the test function, which would otherwise work on
        // paths that do not exist.
        QVERIFY(mTemp->isValid());
    }

    void readFileContentReturnsTheWholeFile()
    {
        const QString file
            = TestSupport::dataPath(QStringLiteral("filecontents/digest_text_utf8.txt"));
        const QByteArray content = FileUtils::readFileContent(file, true);
        // The size is in bytes. Together with the check of the last line it catches a read that
        // stops early, and it ties the test to the exact bytes of the data file.
        QCOMPARE(content.size(), 50);
        QVERIFY(content.endsWith("second line\n"));
    }

    void readFileContentOfMissingFileLogsOnlyWhenAsked()
    {
        const QString missing = path(QStringLiteral("missing.txt"));
        LogCapture quiet;
        // QByteArray compares null and empty as equal, so this result is the same as for an empty
        // file; only the log tells the two apart.
        QCOMPARE(FileUtils::readFileContent(missing, false), QByteArray());
        // An empty path is quiet even though logging is asked for.
        QCOMPARE(FileUtils::readFileContent(QString(), true), QByteArray());
        QCOMPARE(quiet.count(), 0);

        LogCapture logged;
        QCOMPARE(FileUtils::readFileContent(missing, true), QByteArray());
        // The record has the type LogDefault, not LogError, so a search among the errors would
        // find nothing.
        const QStringList texts = logged.texts(LogUtils::LogDefault);
        QCOMPARE(texts.size(), 1);
        QVERIFY(streams(texts.first(),
            { "FileUtils::readFileContent error : ", missing, " ne peut etre ouvert !" }));
    }

    void writeFileContentCreatesFoldersAndReplacesContent()
    {
        const QString file = path(QStringLiteral("a/b/out.bin"));
        // The first text is the longer one, so a replacement that did not shorten the file would
        // leave a visible tail after "second".
        QVERIFY(FileUtils::writeFileContent(file, QByteArray("first version, longer")));
        // A success must not clear or change the caller's string; starting from a known text makes
        // such a write visible.
        QString error = QStringLiteral("untouched");
        QVERIFY(FileUtils::writeFileContent(file, QByteArray("second"), &error));
        QCOMPARE(contentOf(file), QByteArray("second"));
        QCOMPARE(error, QStringLiteral("untouched"));
        // No temporary file is left beside the target.
        QCOMPARE(namesIn(path(QStringLiteral("a/b"))), QStringList { "out.bin" });
    }

    void writeFileContentWithEmptyDataLeavesAnEmptyFile()
    {
        const QString fresh = path(QStringLiteral("fresh.txt"));
        // Empty data is a request like any other: it creates a missing file and cuts an existing
        // one to zero bytes, rather than being skipped as nothing to do.
        QVERIFY(FileUtils::writeFileContent(fresh, QByteArray()));
        QVERIFY(QFileInfo(fresh).isFile());
        QCOMPARE(QFileInfo(fresh).size(), qint64(0));

        const QString existing = path(QStringLiteral("existing.txt"));
        createFile(existing, "old");
        QVERIFY(FileUtils::writeFileContent(existing, QByteArray()));
        QCOMPARE(QFileInfo(existing).size(), qint64(0));
    }

    void writeFileContentWithEmptyPathFailsSilently()
    {
        LogCapture logs;
        QString error = QStringLiteral("untouched");
        // An empty path is the one refusal here that gives neither a reason nor a log record, so a
        // caller sees it only through the returned false.
        QVERIFY(!FileUtils::writeFileContent(QString(), QByteArray("x"), &error));
        QCOMPARE(error, QStringLiteral("untouched"));
        QCOMPARE(logs.count(), 0);
    }

    // The system's reason for the level that could not be made follows the text.
    void writeFileContentReportsFolderThatCannotBeCreated_data()
    {
        // "folder" is the whole folder asked for, not the level that failed: for plain/x/y/out.txt
        // the message names plain/x/y, although it is the file "plain" that stops the creation.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("reason");
        QTest::newRow("a file where the folder goes") << "plain/out.txt"
                                                      << "plain" << ENOTDIR;
        QTest::newRow("a file in the path") << "plain/sub/out.txt"
                                            << "plain/sub" << ENOTDIR;
        QTest::newRow("a file two levels up") << "plain/x/y/out.txt"
                                              << "plain/x/y" << ENOTDIR;
        // A name of 300 letters is beyond the 255 bytes that common Linux file systems allow, so
        // the system refuses it for its length and not for what stands in the way.
        QTest::newRow("a name too long") << QString("long/%1/out.txt").arg(QString(300, 'n'))
                                         << "long/" + QString(300, 'n') << ENAMETOOLONG;
    }
    void writeFileContentReportsFolderThatCannotBeCreated()
    {
        QFETCH(QString, file);
        QFETCH(QString, folder);
        QFETCH(int, reason);
        // Made for each row, even the one with the long name, where it only has to survive.
        createFile(path(QStringLiteral("plain")), "a file, not a folder");
        QString error;
        QVERIFY(!FileUtils::writeFileContent(path(file), QByteArray("x"), &error));
        // Passing both values to a single arg call replaces the placeholders in one pass, so a
        // percent sign in the path cannot be taken for a placeholder.
        QCOMPARE(error,
            QStringLiteral("(fileMkPath) Cant create folder '%1' ! : %2")
                .arg(path(folder), qt_error_string(reason)));
        QCOMPARE(contentOf(path(QStringLiteral("plain"))), QByteArray("a file, not a folder"));
    }

    void writeFileContentReportsTargetThatCannotBeOpened()
    {
        const QString folder = path(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(folder));
        LogCapture logs;
        QString error;
        // The target is an existing folder, so creating its parents succeeds and it is the opening
        // that fails. The caller's text and the logged one are worded differently, so both are
        // checked.
        QVERIFY(!FileUtils::writeFileContent(folder, QByteArray("x"), &error));
        QCOMPARE(error,
            QStringLiteral("Cannot open (WriteOnly) %1 : Filename refers to a directory")
                .arg(folder));
        const QStringList texts = logs.texts(LogUtils::LogError);
        QCOMPARE(texts.size(), 1);
        QVERIFY(streams(texts.first(), { "cannot open file ", folder }));
    }

    // As on a full disk: the system's reason follows, whether the write itself or the flush
    // of the last buffered block meets the limit.
    void failedWriteKeepsThePreviousContentAndSaysWhy_data()
    {
        QTest::addColumn<int>("size");
        // Both sizes exceed the limit of 64 bytes set in the test. 4096 bytes wait in the buffer
        // and fail at the flush, while 100000 bytes fail during the write itself; the error text
        // must be the same.
        QTest::newRow("still buffered") << 4096;
        QTest::newRow("past the buffer") << 100000;
    }
    void failedWriteKeepsThePreviousContentAndSaysWhy()
    {
        QFETCH(int, size);
        const QString file = path(QStringLiteral("kept.txt"));
        createFile(file, "previous content");
        QString error;
        bool written = true;
        {
            // The inner block ends the life of the limit before the checks, so reading the folder
            // and reporting a result do not run under it.
            TestSupport::ScopedFileSizeLimit limit(64);
            written = FileUtils::writeFileContent(file, QByteArray(size, 'x'), &error);
        }
        QVERIFY(!written);
        QCOMPARE(error,
            QStringLiteral("Cannot write datas (WriteOnly) in %1 : %2")
                .arg(file, qt_error_string(EFBIG)));
        QCOMPARE(contentOf(file), QByteArray("previous content"));
        // The only name left is the target, so the partly written temporary file is gone as well.
        QCOMPARE(namesIn(root()), QStringList { "kept.txt" });
    }

    // The last check before the replacement: refused, the file keeps what it held.
    void writeFileContentAsksRightBeforeReplacing_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }
    void writeFileContentAsksRightBeforeReplacing()
    {
        QFETCH(bool, accepted);
        const QString file = path(QStringLiteral("asked.txt"));
        createFile(file, "old");
        QByteArray seen;
        QString error;
        const bool written
            = FileUtils::writeFileContent(file, QByteArray("new"), &error, [&](QString* reason) {
                  // Reading the target inside the callback proves the moment of the call: the new
                  // content has been handed over, yet the file still holds "old".
                  seen = contentOf(file);
                  if (!accepted) {
                      *reason = QStringLiteral("refused");
                  }
                  // The returned bool decides. The text put in reason matters for a refusal, where
                  // it reaches the caller's error string unchanged.
                  return accepted;
              });
        QCOMPARE(seen, QByteArray("old"));
        QCOMPARE(written, accepted);
        QCOMPARE(contentOf(file), accepted ? QByteArray("new") : QByteArray("old"));
        if (!accepted) {
            QCOMPARE(error, QStringLiteral("refused"));
        }
        QCOMPARE(namesIn(root()), QStringList { "asked.txt" });
    }

    // The commit's last steps: the data is on the disk before the last check, and only the
    // rename follows it. A failed sync is a failed write; a file system that cannot sync
    // (EINVAL) is not.
    void commitsLastStepsDecideTheReplacement_data()
    {
        // syncError is the errno value that the sync step is made to report, 0 for a sync that
        // works. expectedError keeps %1 in place of the path, which is unknown while the rows are
        // built.
        QTest::addColumn<int>("syncError");
        QTest::addColumn<bool>("savedDuringSync");
        QTest::addColumn<QString>("expectedError");
        QTest::addColumn<QStringList>("steps");
        const QStringList all { "sync", "check", "rename" };
        QTest::newRow("synced") << 0 << false << QString() << all;
        // The list of steps ends at the sync: after a real write error neither the last check nor
        // the rename may run.
        QTest::newRow("sync fails")
            << EIO << false << "Cannot write datas (WriteOnly) in %1 : Input/output error"
            << QStringList { "sync" };
        QTest::newRow("device full at the sync")
            << ENOSPC << false << "Cannot write datas (WriteOnly) in %1 : No space left on device"
            << QStringList { "sync" };
        // EINVAL runs through all three steps and leaves no error, unlike EIO and ENOSPC above.
        QTest::newRow("file system that cannot sync") << EINVAL << false << QString() << all;
        // The sync itself succeeds here. The check then sees the other content and refuses, so
        // "rename" must be missing from the steps.
        QTest::newRow("saved during the sync")
            << 0 << true << "%1 changed" << QStringList { "sync", "check" };
    }
    void commitsLastStepsDecideTheReplacement()
    {
        QFETCH(int, syncError);
        QFETCH(bool, savedDuringSync);
        QFETCH(QString, expectedError);
        QFETCH(QStringList, steps);
        const QString file = path(QStringLiteral("notes_fr.ts"));
        createFile(file, "as read");
        QStringList seen;
        // The callback is called at the sync of this file, which gives the test a point in the
        // middle of the commit where it can act as another program.
        FileUtils::CommitSteps faults = TestSupport::syncOf(file, syncError, [&]() {
            seen << "sync";
            if (savedDuringSync) {
                // Another program saves the target while the new data goes to the disk. Because
                // the check comes after the sync, it still notices this; a check done before the
                // sync would let the rename overwrite the translator's text.
                createFile(file, "the translator's");
            }
        });
        // A failed QCOMPARE only leaves the lambda, not the test. Then "rename" is not recorded
        // either, so the comparison of the steps below fails too.
        faults.beforeRename = [&](const QString& name) {
            QCOMPARE(name, file);
            seen << "rename";
        };
        const TestSupport::ScopedCommitSteps scoped(faults);
        QString error;
        const bool written
            = FileUtils::writeFileContent(file, QByteArray("new"), &error, [&](QString* reason) {
                  seen << "check";
                  if (contentOf(file) == QByteArray("as read")) {
                      return true;
                  }
                  *reason = QStringLiteral("%1 changed").arg(file);
                  return false;
              });
        QCOMPARE(seen, steps);
        QCOMPARE(written, expectedError.isEmpty());
        // The path is filled in only when a text is expected, since arg on a string without a
        // placeholder prints a warning.
        QCOMPARE(error, expectedError.isEmpty() ? QString() : expectedError.arg(file));
        // What must survive a failed save is the latest content on the disk, not necessarily what
        // was there at the start of the test.
        const QByteArray kept = savedDuringSync ? "the translator's" : "as read";
        QCOMPARE(contentOf(file), written ? QByteArray("new") : kept);
        QCOMPARE(namesIn(root()), QStringList { "notes_fr.ts" });
    }

    // As QSaveFile did: a new file gets the mode any new file gets, a replaced one keeps its
    // permission bits, and a link stays a link to the file it names, even one not there yet.
    // The file replaced is the one the system reaches: a relative link is read from the
    // folder where it really sits, which a linked folder above it moves. Where the file system
    // has no unnamed files, the named temporary file keeps all of this.
    void replacementKeepsModeAndLinks_data()
    {
        // "name -> text", made in this order; "{root}" is the test's folder.
        QTest::addColumn<QStringList>("links");
        // Files of other content that the save must leave alone.
        QTest::addColumn<QStringList>("others");
        // "written" is the path given to the save and "replaced" the file that must change; they
        // differ when the way leads through links.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("named");
        // A negative mode means that the file does not exist before the save. With links in front
        // of it, the last one is then dangling.
        const int none = -1;
        const QString file = QStringLiteral("sub/file.txt");
        const QStringList noLinks;
        const QStringList oneLink { "link0 -> sub/file.txt" };
        // The save must follow link1 to link0 and on to sub/file.txt. Stopping after one step
        // would replace link0 with a regular file.
        const QStringList twoLinks { "link0 -> sub/file.txt", "link1 -> link0" };
        QTest::newRow("new file") << noLinks << QStringList() << file << file << none << false;
        QTest::newRow("replaced, mode 0640")
            << noLinks << QStringList() << file << file << 0640 << false;
        QTest::newRow("replaced, mode 0777")
            << noLinks << QStringList() << file << file << 0777 << false;
        QTest::newRow("through a link")
            << oneLink << QStringList() << "link0" << file << 0600 << false;
        QTest::newRow("through a link to a link")
            << twoLinks << QStringList() << "link1" << file << 0640 << false;
        QTest::newRow("through a dangling link")
            << oneLink << QStringList() << "link0" << file << none << false;
        QTest::newRow("through two links, dangling")
            << twoLinks << QStringList() << "link1" << file << none << false;
        QTest::newRow("through an absolute link")
            << QStringList { "link0 -> {root}/sub/file.txt" } << QStringList() << "link0" << file
            << 0640 << false;
        // translations/ is a link to deep/real/translations, whose notes_fr.ts links to
        // ../fr/notes_fr.ts: deep/real/fr/notes_fr.ts, not the fr/notes_fr.ts the text spells.
        const QStringList afterLinkedFolder { "deep/real/translations/notes_fr.ts -> "
                                              "../fr/notes_fr.ts",
            "translations -> deep/real/translations" };
        // The first of these is the trap: shortening translations/../fr/notes_fr.ts as text gives
        // fr/notes_fr.ts, which exists and must keep its content.
        const QStringList unrelated { "fr/notes_fr.ts", "deep/real/translations/notes_en.ts" };
        const QString reached = QStringLiteral("deep/real/fr/notes_fr.ts");
        QTest::newRow("'..' after a linked folder")
            << afterLinkedFolder << unrelated << "translations/notes_fr.ts" << reached << 0640
            << false;
        QTest::newRow("'..' after a linked folder, dangling")
            << afterLinkedFolder << unrelated << "translations/notes_fr.ts" << reached << none
            << false;
        // Here the linked folder stands inside the link's own text: shortcut leads to
        // deep/real/translations, ".." from there is deep/real, and the file reached is
        // deep/real/fr/notes_fr.ts. Removing "shortcut/.." as text would end in fr/ instead.
        QTest::newRow("'..' in a link's text, after a linked folder") << QStringList {
            "shortcut -> deep/real/translations", "notes_fr.ts -> shortcut/../fr/notes_fr.ts"
        } << unrelated << "notes_fr.ts" << reached << 0600 << false;
        // The rows from here on refuse the unnamed file, so the save has to go through a temporary
        // file with a name and must give the same mode and links.
        QTest::newRow("new file, named temporary file")
            << noLinks << QStringList() << file << file << none << true;
        QTest::newRow("replaced, mode 0640, named temporary file")
            << noLinks << QStringList() << file << file << 0640 << true;
        QTest::newRow("'..' after a linked folder, named temporary file")
            << afterLinkedFolder << unrelated << "translations/notes_fr.ts" << reached << 0640
            << true;
    }
    void replacementKeepsModeAndLinks()
    {
        QFETCH(QStringList, links);
        QFETCH(QStringList, others);
        QFETCH(QString, written);
        QFETCH(QString, replaced);
        QFETCH(int, mode);
        QFETCH(bool, named);
        // The folder of the file is made even when the file is not, so a dangling link misses only
        // the file itself.
        QVERIFY(QDir().mkpath(QFileInfo(path(replaced)).absolutePath()));
        if (mode >= 0) {
            createFile(path(replaced), "old content");
            // chmod sets the bits exactly, whereas the mode given at creation is reduced by the
            // umask.
            QCOMPARE(::chmod(QFile::encodeName(path(replaced)).constData(), mode_t(mode)), 0);
        }
        for (const QString& other : qAsConst(others)) {
            createFile(path(other), "unrelated");
        }
        for (const QString& link : qAsConst(links)) {
            // The left part is where the link is made and the right part is its text. A relative
            // text is kept as written and is resolved by the system from the folder that holds the
            // link.
            const QStringList ends = link.split(QStringLiteral(" -> "));
            QVERIFY(QDir().mkpath(QFileInfo(path(ends.first())).absolutePath()));
            // replace changes a string in place, so it works on a copy of the constant list's
            // entry.
            QVERIFY(
                QFile::link(QString(ends.last()).replace("{root}", root()), path(ends.first())));
        }
        // Taken once all files and links exist, so any later difference comes from the save.
        const QStringList before = treeOf(root());
        // The umask can be read only by setting it, so it is set to 0 and put back at once. Files
        // created in between would get too many permission bits.
        const mode_t mask = ::umask(0);
        ::umask(mask);

        {
            FileUtils::CommitSteps steps;
            if (named) {
                // Reporting EOPNOTSUPP makes the save behave as on a file system without unnamed
                // files, so the other way is tested on any machine.
                steps.unnamedTemporary = [](const QString&) { return EOPNOTSUPP; };
            }
            const TestSupport::ScopedCommitSteps scoped(steps);
            QVERIFY(FileUtils::writeFileContent(path(written), QByteArray("new")));
        }
        QCOMPARE(contentOf(path(replaced)), QByteArray("new"));
        struct stat status { };
        QCOMPARE(::stat(QFile::encodeName(path(replaced)).constData(), &status), 0);
        // 07777 also covers the set-user, set-group and sticky bits. For a new file with a umask
        // of 022 the expected mode is 0666 without those bits, that is 0644.
        QCOMPARE(int(status.st_mode & 07777), mode >= 0 ? mode : int(0666 & ~mask));
        // Every link as it was, every other file too, and nothing new but the file replaced.
        QStringList expected = before;
        // For a file that was not there before, removeOne finds nothing and changes nothing, so
        // the same lines serve new and replaced files.
        expected.removeOne(replaced + QStringLiteral(": old content"));
        expected.append(replaced + QStringLiteral(": new"));
        expected.sort();
        QCOMPARE(treeOf(root()), expected);
    }

    // Whatever ends a save file without a commit takes its temporary file away, and a file
    // being written is not seen beside its target where the file system has unnamed files.
    void saveFileNeverCommittedLeavesNothing_data()
    {
        QTest::addColumn<bool>("named");
        QTest::newRow("unnamed temporary file") << false;
        QTest::newRow("named temporary file") << true;
    }
    void saveFileNeverCommittedLeavesNothing()
    {
        QFETCH(bool, named);
        // Without unnamed files the first row would quietly use a named one, and its expected
        // count of entries would be wrong.
        if (!named && !offersUnnamedFiles(root())) {
            QSKIP("This file system has no unnamed files");
        }
        // The sync error is meant for the third save below. The first is never committed, and the
        // second is refused with another message, so it does not come from the sync.
        FileUtils::CommitSteps steps = TestSupport::syncOf(path("kept.txt"), EIO);
        if (named) {
            steps.unnamedTemporary = [](const QString&) { return EOPNOTSUPP; };
        }
        const TestSupport::ScopedCommitSteps scoped(steps);
        const QString file = path(QStringLiteral("kept.txt"));
        createFile(file, "old");
        {
            CheckedSaveFile dropped(file);
            QVERIFY(dropped.open(QIODevice::WriteOnly));
            QVERIFY(dropped.write(QByteArray(100000, 'x')) > 0);
            // Checked while the save file is still open: a named temporary file counts beside
            // kept.txt, an unnamed one does not.
            QCOMPARE(namesIn(root()).size(), named ? 2 : 1);
        }
        QCOMPARE(namesIn(root()), QStringList { "kept.txt" });

        CheckedSaveFile cancelled(file);
        QVERIFY(cancelled.open(QIODevice::WriteOnly));
        cancelled.write("new");
        cancelled.cancelWriting();
        // The temporary file is already gone after the cancel, before any commit or destructor.
        QCOMPARE(namesIn(root()), QStringList { "kept.txt" });
        QString error;
        // A commit after a cancel must fail, with a text of its own because there is no system
        // error to name.
        QVERIFY(!FileUtils::commitSaveFile(cancelled, &error));
        QCOMPARE(error, QStringLiteral("Cannot write %1").arg(file));

        CheckedSaveFile failed(file);
        QVERIFY(failed.open(QIODevice::WriteOnly));
        failed.write("new");
        QVERIFY(!FileUtils::commitSaveFile(failed, &error));
        // commitSaveFile gives the bare reason; the prefix with "Cannot write datas" seen in other
        // tests is part of what writeFileContent reports.
        QCOMPARE(error, qt_error_string(EIO));
        QCOMPARE(namesIn(root()), QStringList { "kept.txt" });
        QCOMPARE(contentOf(file), QByteArray("old"));
    }

    // A kill (SIGKILL) before the commit has replaced the target: the old file stays whole and
    // nothing else is left beside it, even once every byte of the new one is on the disk.
    void killedSaveLeavesOnlyTheOldFile_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("while writing") << "writing";
        QTest::newRow("at the sync") << "sync";
        QTest::newRow("at the last check") << "check";
        QTest::newRow("right before the rename") << "rename";
    }
    void killedSaveLeavesOnlyTheOldFile()
    {
        QFETCH(QString, step);
        // A named temporary file would stay behind after a kill, since nobody is left to delete
        // it. The promise tested here holds only with unnamed files.
        if (!offersUnnamedFiles(root())) {
            QSKIP("This file system has no unnamed files");
        }
        const QString file = path(QStringLiteral("notes_fr.ts"));
        const QByteArray old(50000, 'o');
        createFile(file, old);
        QProcess save;
        // The save runs in a program of its own because the kill ends the whole process. It
        // receives the target and the step at which it has to die.
        save.start(QStringLiteral(KILLED_SAVE_EXECUTABLE), { file, step });
        QVERIFY2(save.waitForFinished(30000), qPrintable(save.errorString()));
        // A normal exit would mean that the program was not killed at the requested step, and the
        // checks below would then prove nothing.
        QCOMPARE(save.exitStatus(), QProcess::CrashExit);
        QCOMPARE(namesIn(root()), QStringList { "notes_fr.ts" });
        QCOMPARE(contentOf(file), old);
    }

    // The name an unnamed file gets at the commit is refused (here its folder took the right
    // to add a file away meanwhile): the commit fails with the reason and leaves nothing.
    void unnamedFileThatCannotBeNamedLeavesNothing()
    {
        if (!offersUnnamedFiles(root())) {
            QSKIP("This file system has no unnamed files");
        }
        const QString file = path(QStringLiteral("kept.txt"));
        createFile(file, "old");
        // Held by pointer because the lock is made inside the sync callback but has to last beyond
        // the commit, until the test releases it.
        std::unique_ptr<TestSupport::ScopedReadOnlyFolder> locked;
        bool written = true;
        QString error;
        {
            // Locking at the sync is late enough that the temporary file is already open and
            // written, and early enough that giving it a name still lies ahead.
            const TestSupport::ScopedCommitSteps scoped(TestSupport::syncOf(file, 0,
                [&]() { locked = std::make_unique<TestSupport::ScopedReadOnlyFolder>(root()); }));
            written = FileUtils::writeFileContent(file, QByteArray("new"), &error);
        }
        // A null pointer would mean that the sync step was never reached and the folder was never
        // locked.
        QVERIFY(locked);
        // Where permissions do not bind the user, as for a superuser, the file can be added anyway
        // and the failure cannot be provoked.
        if (!locked->isSet()) {
            QSKIP("Nothing keeps a file from being added to a folder here");
        }
        // The reason is copied out first, because the reset destroys the object that holds it and
        // makes the folder writable again for the clean-up.
        const QString reason = locked->reason();
        locked.reset();
        QVERIFY(!written);
        QCOMPARE(
            error, QStringLiteral("Cannot write datas (WriteOnly) in %1 : %2").arg(file, reason));
        QCOMPARE(namesIn(root()), QStringList { "kept.txt" });
        QCOMPARE(contentOf(file), QByteArray("old"));
    }

    void writeFileContentThroughALinkWritesItsTarget()
    {
        const QString target = path(QStringLiteral("target.txt"));
        const QString link = path(QStringLiteral("link.txt"));
        createFile(target, "old");
        QVERIFY(QFile::link(target, link));
        QVERIFY(FileUtils::writeFileContent(link, QByteArray("new")));
        // The content alone would not show whether the link had been replaced by a regular file,
        // so the link itself is checked as well.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(contentOf(target), QByteArray("new"));
    }

    // Renaming over the node would put a regular file in the place of a pipe, a socket or a
    // device; a link stays a link to it.
    void commitRefusesATargetThatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("links");
        QTest::newRow("pipe") << "pipe" << 0;
        QTest::newRow("link to a pipe") << "pipe" << 1;
        QTest::newRow("link to a link to a pipe") << "pipe" << 2;
        QTest::newRow("socket") << "socket" << 0;
    }
    void commitRefusesATargetThatIsNoRegularFile()
    {
        QFETCH(QString, node);
        QFETCH(int, links);
        // The path has to fit in a socket address, so a long temporary folder makes the socket row
        // fail in makeSocketNode.
        const QString nodePath = path(QStringLiteral("n"));
        if (node == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(nodePath).constData(), 0600), 0);
        } else {
            QVERIFY(makeSocketNode(nodePath));
        }
        const mode_t type = nodeType(nodePath);
        QString target = nodePath;
        // Each turn puts one more link in front. With links = 2, link0 points to the node, link1
        // points to link0, and target ends as link1.
        for (int i = 0; i < links; ++i) {
            const QString link = path(QStringLiteral("link%1").arg(i));
            QVERIFY(QFile::link(target, link));
            target = link;
        }
        // Unlike namesIn, this filter includes System, without which pipes and sockets would be
        // missing from both lists and their loss would go unnoticed.
        const QDir::Filters everyNode
            = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        const QStringList before = QDir(root()).entryList(everyNode);
        QCOMPARE(before.size(), links + 1);

        CheckedSaveFile file(target);
        // Opening succeeds even for a pipe or a socket: the kind of the target is judged at the
        // commit, so a caller must check the result of that step.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("new");
        QString error;
        QVERIFY(!FileUtils::commitSaveFile(file, &error));
        // The message names the node at the end of the links, not the link that was passed in.
        QCOMPARE(error, QStringLiteral("%1 is not a regular file").arg(nodePath));
        QVERIFY(!FileUtils::writeFileContent(target, QByteArray("new")));

        QCOMPARE(nodeType(nodePath), type);
        // With links in front, the last one must still be a link; without them, target is the node
        // itself and keeps its type.
        QCOMPARE(nodeType(target), links ? mode_t(S_IFLNK) : type);
        QCOMPARE(QDir(root()).entryList(everyNode), before);
    }

    // The file keeps no reason of its own after a short write or a failed flush.
    void failedWritesNameTheSystemsReason()
    {
        const QString file = path(QStringLiteral("room.txt"));
        const QString reason = qt_error_string(EFBIG);
        QString writeError;
        QString commitError;
        {
            // Both writers run under the same limit of 100 bytes. The plain file is closed before
            // the save file starts on the same path.
            TestSupport::ScopedFileSizeLimit limit(100);
            QFile direct(file);
            QVERIFY(direct.open(QIODevice::WriteOnly));
            QVERIFY(!FileUtils::writeAll(direct, QByteArray(20000, 'x'), &writeError));
            direct.close();

            CheckedSaveFile buffered(file);
            QVERIFY(buffered.open(QIODevice::WriteOnly));
            // All 300 bytes are accepted because they only reach the buffer. The failure appears
            // at the commit, so a full count from write does not mean that the data is on the
            // disk.
            QCOMPARE(buffered.write(QByteArray(300, 'y')), qint64(300));
            QVERIFY(!FileUtils::commitSaveFile(buffered, &commitError));
        }
        QCOMPARE(writeError, reason);
        QCOMPARE(commitError, reason);
        // These 100 bytes are what the direct write managed to store before the limit. No "y"
        // shows up, because the failed commit left the target alone.
        QCOMPARE(contentOf(file), QByteArray(100, 'x'));
    }

    // Only the attempt after a short write tells why the device stopped.
    void writeAllTriesTheRestAfterAShortWrite()
    {
        // The device takes 10 bytes in all. The first attempt for 100 bytes is cut short without
        // an error, and only the next one, for the remaining 90, fails with a reason.
        TestSupport::FailingWriteDevice device(10);
        QString error;
        QVERIFY(!FileUtils::writeAll(device, QByteArray(100, 'z'), &error));
        QCOMPARE(error, QStringLiteral("No space left on device"));
        // Exactly the first 10 bytes arrive: the retry neither repeats nor skips any.
        QCOMPARE(device.received(), QByteArray(10, 'z'));

        TestSupport::FailingWriteDevice roomy(1000);
        QVERIFY(FileUtils::writeAll(roomy, QByteArray(100, 'z'), &error));
        QCOMPARE(roomy.received(), QByteArray(100, 'z'));
    }

    void replaceInFileReplacesEveryOccurrenceMatchingCase()
    {
        const QString file = path(QStringLiteral("text.txt"));
        createFile(file, QStringLiteral("été Été été\n").toUtf8());
        // The capital "Été" must stay, so the comparison respects case, and the accented letters
        // are matched as characters after decoding, not byte by byte.
        QVERIFY(FileUtils::replaceInFile(file, QStringLiteral("été"), QStringLiteral("summer")));
        QCOMPARE(QString::fromUtf8(contentOf(file)), QStringLiteral("summer Été summer\n"));
    }

    void replaceInFileKeepsTextAfterAZeroByte()
    {
        const QString file = path(QStringLiteral("zero.txt"));
        // The explicit size of 5 is needed because a length taken from the literal would stop at
        // its zero byte and leave just "a".
        createFile(file, QByteArray("a\0b a", 5));
        QVERIFY(FileUtils::replaceInFile(file, QStringLiteral("a"), QStringLiteral("x")));
        QCOMPARE(contentOf(file), QByteArray("x\0b x", 5));
    }

    void replaceInFileLeavesEmptyAndMissingFilesAlone()
    {
        const QString empty = path(QStringLiteral("empty.txt"));
        createFile(empty, QByteArray());
        // An empty file gives false even with an empty search text, so false does not always mean
        // that a write failed.
        QVERIFY(!FileUtils::replaceInFile(empty, QString(), QStringLiteral("x")));
        QCOMPARE(QFileInfo(empty).size(), qint64(0));

        const QString missing = path(QStringLiteral("missing.txt"));
        QVERIFY(!FileUtils::replaceInFile(missing, QStringLiteral("a"), QStringLiteral("b")));
        QVERIFY(!QFileInfo::exists(missing));
    }

    void replaceInFileReportsAFailedWrite()
    {
        const QString file = path(QStringLiteral("grow.txt"));
        createFile(file, "short");
        bool replaced = true;
        {
            TestSupport::ScopedFileSizeLimit limit(16);
            // The 5 bytes grow to 4096, far over the limit of 16, so the file can be read but the
            // longer result cannot be stored.
            replaced = FileUtils::replaceInFile(file, QStringLiteral("short"), QString(4096, 'y'));
        }
        QVERIFY(!replaced);
        QCOMPARE(contentOf(file), QByteArray("short"));
    }

    void fileMkPathCreatesTheFoldersOfAFile()
    {
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root()));
        const bool relative = FileUtils::fileMkPath(QStringLiteral("rel/deeper/file.txt"));
        // Put back before any check of the result: a failing QVERIFY leaves the function at once,
        // and later tests would then run from a folder about to be deleted.
        QDir::setCurrent(previous);
        QVERIFY(relative);
        QVERIFY(QFileInfo(path(QStringLiteral("rel/deeper"))).isDir());
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("rel/deeper/file.txt"))));

        // Folders that already exist count as success, so callers need not test for them first.
        QVERIFY(FileUtils::fileMkPath(path(QStringLiteral("rel/deeper/other.txt"))));
    }

    void forceDirectoryCreationCreatesEveryLevelButNotTheFile()
    {
        const QString file = path(QStringLiteral("one/two/file.txt"));
        QString error = QStringLiteral("untouched");
        QVERIFY(FileUtils::old::forceDirectoryCreationForAFile(file, &error));
        QVERIFY(QFileInfo(path(QStringLiteral("one/two"))).isDir());
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(error, QStringLiteral("untouched"));
        // The second call finds both levels in place and still succeeds.
        QVERIFY(FileUtils::old::forceDirectoryCreationForAFile(file, &error));
    }

    void forceDirectoryCreationWithoutSlashCreatesNothing()
    {
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root()));
        // A name without a slash has no folder part, so there is nothing to create and the call
        // reports success.
        const bool created = FileUtils::old::forceDirectoryCreationForAFile("lonely");
        QDir::setCurrent(previous);
        QVERIFY(created);
        QVERIFY(namesIn(root()).isEmpty());
    }

    void forceDirectoryCreationReportsEveryFailedLevel()
    {
        createFile(path(QStringLiteral("plain")), "a file");
        const QString file = path(QStringLiteral("plain/x/y/file.txt"));
        LogCapture logs;
        QString error;
        // The final error names the folder with its trailing slash, "plain/x/y/", unlike the log
        // lines for the single levels.
        QVERIFY(!FileUtils::old::forceDirectoryCreationForAFile(file, &error));
        const QString folderText
            = QStringLiteral("The folder '%1' cannot be created!").arg(path("plain/x/y/"));
        QCOMPARE(error, folderText);
        const QStringList texts = logs.texts(LogUtils::LogError);
        // The file "plain" is no folder either, so each of the three levels fails.
        const QStringList levels = { path("plain"), path("plain/x"), path("plain/x/y") };
        // Three levels fail one after another, and one summary follows, so four records are
        // expected. Stopping at the first failed level would give fewer.
        QCOMPARE(texts.size(), levels.size() + 1);
        for (int i = 0; i < levels.size(); ++i) {
            QVERIFY(texts.at(i).contains(QStringLiteral("Mkdir fail on \"%1\"").arg(levels.at(i))));
        }
        QVERIFY(texts.last().contains(folderText));
    }

    void forceCopyReplacesTheDestination()
    {
        const QString source = path(QStringLiteral("source.txt"));
        const QString destination = path(QStringLiteral("new/folder/destination.txt"));
        createFile(source, "source data");
        // The folders above the destination do not exist yet; the copy creates them.
        QVERIFY(FileUtils::forceCopy(source, destination));
        QCOMPARE(contentOf(destination), QByteArray("source data"));

        createFile(source, "changed");
        // A plain QFile::copy refuses an existing destination, so this second call needs the old
        // file to be removed first.
        QVERIFY(FileUtils::forceCopy(source, destination));
        QCOMPARE(contentOf(destination), QByteArray("changed"));
    }

    void forceCopyOntoALinkReplacesOnlyTheLink()
    {
        const QString source = path(QStringLiteral("source.txt"));
        const QString outside = path(QStringLiteral("outside.txt"));
        const QString link = path(QStringLiteral("link.txt"));
        createFile(source, "source data");
        createFile(outside, "outside data");
        QVERIFY(QFile::link(outside, link));
        // This differs from writeFileContent, which writes through a link: here the link is
        // removed and a regular file takes its place, so the file it pointed to keeps its content.
        QVERIFY(FileUtils::forceCopy(source, link));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(contentOf(link), QByteArray("source data"));
        QCOMPARE(contentOf(outside), QByteArray("outside data"));
    }

    void forceCopyFailuresLeaveTheDestination()
    {
        const QString destination = path(QStringLiteral("destination.txt"));
        createFile(destination, "kept");
        LogCapture logs;
        // The missing source must be noticed before the destination is removed, or the old file
        // would be lost with nothing to replace it.
        QVERIFY(!FileUtils::forceCopy(path(QStringLiteral("missing.txt")), destination));
        QCOMPARE(contentOf(destination), QByteArray("kept"));
        QVERIFY(streams(logs.texts(LogUtils::LogError).first(),
            { path("missing.txt"), " est introuvable !! (forceCopy)" }));

        // A folder that still holds files cannot be removed to make room.
        const QString source = path(QStringLiteral("source.txt"));
        createFile(source, "data");
        const QString busy = path(QStringLiteral("busy"));
        createFile(busy + QStringLiteral("/inside.txt"), "inside");
        QVERIFY(!FileUtils::forceCopy(source, busy));
        QVERIFY(streams(
            logs.texts(LogUtils::LogError).last(), { "FileUtils::forceCopy can't remove ", busy }));
        QCOMPARE(contentOf(busy + QStringLiteral("/inside.txt")), QByteArray("inside"));
    }

    void segmentedCopyMovesEverythingInSegments_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("segment");
        // 10000 bytes in segments of 3 make 3333 full segments and a last one of a single byte,
        // which tests the short end of the loop.
        QTest::newRow("uneven segments") << 10000 << 3;
        QTest::newRow("one segment") << 100 << 4096;
        QTest::newRow("empty source") << 0 << 16;
    }
    void segmentedCopyMovesEverythingInSegments()
    {
        QFETCH(int, size);
        QFETCH(int, segment);
        QByteArray data(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i) {
            // Since 7 is odd, the values repeat only every 256 bytes, so a segment lost or copied
            // out of order shows up in the comparison.
            data[i] = static_cast<char>(i * 7);
        }
        QBuffer source(&data);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray copied;
        QBuffer destination(&copied);
        QVERIFY(destination.open(QIODevice::WriteOnly));
        QCOMPARE(FileUtils::segmentedCopy(source, destination, segment), size);
        QCOMPARE(copied, data);
    }

    void segmentedCopyCountsOnlyBytesThatReachedTheDestination()
    {
        QByteArray data(1000, 'z');
        QBuffer source(&data);
        QVERIFY(source.open(QIODevice::ReadOnly));
        TestSupport::FailingWriteDevice destination(250);
        // Segments of 100 arrive as 100, 100 and then only 50. The result must be 250, the bytes
        // accepted, and not the 300 read from the source.
        QCOMPARE(FileUtils::segmentedCopy(source, destination, 100), 250);
        QCOMPARE(destination.received(), QByteArray(250, 'z'));
    }

    void digestsAgreeWithTheSystemTools_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("utf-8 text")
            << TestSupport::dataPath(QStringLiteral("filecontents/digest_text_utf8.txt"));
        QTest::newRow("every byte value")
            << TestSupport::dataPath(QStringLiteral("filecontents/digest_binary_all_bytes.bin"));
        // "empty" and "large" are not paths but requests to the test, which makes these files in
        // its own folder once that exists.
        QTest::newRow("empty") << QStringLiteral("empty");
        QTest::newRow("larger than a read block") << QStringLiteral("large");
    }
    void digestsAgreeWithTheSystemTools()
    {
        QFETCH(QString, file);
        if (file == QLatin1String("empty")) {
            file = path(file);
            createFile(file, QByteArray());
        } else if (file == QLatin1String("large")) {
            file = path(file);
            QByteArray data;
            for (int i = 0; i < 50000; ++i) {
                // The 50000 lines add up to 364154 bytes, so the digest has to be built from
                // several reads, and the changing numbers make a repeated or skipped block
                // visible.
                data += QByteArray::number(i * 31) + '\n';
            }
            createFile(file, data);
        }
        const QString md5 = FileUtils::md5(file);
        QCOMPARE(md5, digestByTool(QStringLiteral("md5sum"), file));
        QCOMPARE(FileUtils::sha1(file), digestByTool(QStringLiteral("sha1sum"), file));
        // byteArrayMd5 returns the raw bytes. toHex writes lower-case digits, so the text form of
        // md5 has to be lower case too.
        QCOMPARE(FileUtils::byteArrayMd5(file).toHex(), md5.toLatin1());
        QCOMPARE(FileUtils::md5FromDatas(contentOf(file)), md5);
    }

    void digestOfMissingFileIsTheDigestOfNoData()
    {
        const QString missing = path(QStringLiteral("missing.bin"));
        // A file that cannot be read adds no data, and the result is the digest of empty input.
        // Callers cannot tell a missing file from an empty one by its digest.
        QCOMPARE(FileUtils::md5(missing), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(
            FileUtils::sha1(missing), QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
        QCOMPARE(FileUtils::byteArrayMd5(missing).size(), 16);
    }

    void md5FromDatasKeepsLeadingZeros()
    {
        // The first byte of this digest is zero and must appear as "00"; writing bytes without
        // padding would shorten the text below 32 characters.
        QCOMPARE(
            FileUtils::md5FromDatas("168"), QStringLiteral("006f52e9102a8d3be2fe5614f42ba989"));
    }

    void writingRightProbeLeavesNoFileBehind_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("missing folder and parents") << "new/parent/folder";
        QTest::newRow("trailing slash") << "new/";
        QTest::newRow("redundant separators") << "new//./deeper///";
    }
    void writingRightProbeLeavesNoFileBehind()
    {
        QFETCH(QString, folder);
        const QString full = root() + QLatin1Char('/') + folder;
        QString error = QStringLiteral("untouched");
        // The label argument is empty here; it only matters for the wording of an error.
        QVERIFY(FileUtils::checkWritingRightInFolder(full, QString(), &error));
        QCOMPARE(error, QStringLiteral("untouched"));
        // The folders made on the way stay in place. Only the file used for the probe has to be
        // gone.
        QVERIFY(QFileInfo(full).isDir());
        QVERIFY(namesIn(full).isEmpty());
    }

    void writingRightProbeNeverTouchesAUsersFileOrLink()
    {
        const QString folder = path(QStringLiteral("projects"));
        const QString outside = path(QStringLiteral("outside.txt"));
        // check_write is the very name that the probe reports in its error text, so a user's file
        // called that is the likeliest one to be overwritten or deleted.
        createFile(folder + QStringLiteral("/check_write"), "user data");
        createFile(outside, "outside data");
        QVERIFY(QFile::link(outside, folder + QStringLiteral("/check_write.lnk")));
        QVERIFY(FileUtils::checkWritingRightInFolder(folder, QString()));
        QCOMPARE(contentOf(folder + QStringLiteral("/check_write")), QByteArray("user data"));
        QCOMPARE(contentOf(outside), QByteArray("outside data"));
        // Both entries are still there and no third one was added, so the probe removed its own
        // file without touching these.
        QCOMPARE(namesIn(folder), (QStringList { "check_write", "check_write.lnk" }));
    }

    void writingRightOfBlankFolderIsProbedLikeAnyOther()
    {
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root()));
        QString error;
        QVERIFY(!FileUtils::checkWritingRightInFolder(QString(), QString(), &error));
        // Two spaces are a valid relative folder name: the text is not trimmed, and the folder is
        // created in the current directory. Only a truly empty string is refused.
        const bool blank = FileUtils::checkWritingRightInFolder(QStringLiteral("  "), QString());
        QDir::setCurrent(previous);
        QCOMPARE(error, QStringLiteral("Folder is not valid ! (empty)"));
        QVERIFY(blank);
        QVERIFY(QFileInfo(path(QStringLiteral("  "))).isDir());
    }

    void writingRightReportsTheWriteError()
    {
        createFile(path(QStringLiteral("plain")), "a file");
        const QString blocked = path(QStringLiteral("plain/projects"));
        const QString mkpathError
            = QStringLiteral("(fileMkPath) Cant create folder '%1' ! : Not a directory")
                  .arg(blocked);
        QString error;
        QVERIFY(!FileUtils::checkWritingRightInFolder(blocked, QString(), &error));
        QCOMPARE(error, mkpathError);
        // With a label, the same reason follows a prefix that names the label instead of the path.
        QVERIFY(!FileUtils::checkWritingRightInFolder(blocked, QStringLiteral("Projects"), &error));
        QCOMPARE(error, QStringLiteral("Cant write in Projects error=") + mkpathError);
    }

    void writingRightFailsOnAFullDevice()
    {
        const QString folder = path(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(folder));
        QString error;
        bool writable = true;
        {
            // Creating a file still works under this limit; it is the content of the probe that
            // does not fit into 4 bytes.
            TestSupport::ScopedFileSizeLimit limit(4);
            writable = FileUtils::checkWritingRightInFolder(folder, QString(), &error);
        }
        QVERIFY(!writable);
        // Unlike a failed writeFileContent, this message ends with the path and gives no system
        // reason after it.
        QCOMPARE(
            error, QStringLiteral("Cannot write datas (WriteOnly) in %1/check_write").arg(folder));
        // The probe has created its file before the write fails, so it must remove it on this path
        // too.
        QVERIFY(namesIn(folder).isEmpty());
    }

    void workingFolderWarningEscapesPathAndAddress()
    {
        // Path and address both end up in rich text. The address stands between single quotes in
        // the href, so a plain apostrophe in it would end the attribute early; it has to become
        // &#39;. The newline in the path turns into a line break tag after the escaping, or its
        // brackets would be escaped as well.
        const QString text
            = FileUtils::labelWorkingFolderBlocked(QStringLiteral("/home/<me>/a&b's\nprojects"),
                QStringLiteral("https://doc.example/?q='x'&a=<1>"));
        QCOMPARE(text,
            QStringLiteral("Your working folder /home/&lt;me&gt;/a&amp;b&#39;s<br>projects seem "
                           "not accessible en write, change it or consult <a "
                           "href='https://doc.example/?q=&#39;x&#39;&amp;a=&lt;1&gt;'>"
                           "Documentation</a>"));
        // A placeholder inside the path is kept as it stands.
        QVERIFY(FileUtils::labelWorkingFolderBlocked(QStringLiteral("/p/%2"), QStringLiteral("u"))
                    .contains(QLatin1String("/p/%2 seem")));
    }
};

// Provides a main function with a QCoreApplication, so no display is needed. The moc file has to
// be included below because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestFileContents)
#include "tst_filecontents.moc"
