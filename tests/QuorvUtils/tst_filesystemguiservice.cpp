/*
 * Tests how FileSystemGuiService reveals files and starts programs. For revealing, a fake desktop
 * records the requests and returns preset results, so the fallback from selecting a file to
 * opening its folder can be driven without a real file manager. init() resets and installs the
 * fake before each test function and cleanup() detaches it. Starting programs uses real processes.
 */
#include "FileSystemGuiService.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records what the service asks of the desktop.
class FakeDesktop : public FileSystemGuiService::Backend {
public:
    bool showItemsResult = true;
    bool openUrlResult = true;
    // One inner list per call, so the outer size counts the calls.
    QList<QStringList> shown;
    QList<QUrl> opened;

    bool showItems(const QStringList& fileUrls) override
    {
        shown.append(fileUrls);
        return showItemsResult;
    }
    bool openUrl(const QUrl& url) override
    {
        opened.append(url);
        return openUrlResult;
    }
};

} // namespace

class TestFileSystemGuiService : public QObject {
    Q_OBJECT

    QTemporaryDir mDir;
    FakeDesktop mDesktop;
    QString mFile;

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        // Quotes, an ampersand and blanks would expose a path that is not encoded properly on its
        // way into a URL.
        mFile = mDir.filePath("in \"quotes\" & spaces.dmg");
        QFile f(mFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    void init()
    {
        // Assigning a new value clears the records and sets both results back to true, while the
        // address handed to the service stays the same.
        mDesktop = FakeDesktop();
        FileSystemGuiService::setBackend(&mDesktop);
    }
    void cleanup() { FileSystemGuiService::setBackend(nullptr); }

    void revealSelectsTheFileItself()
    {
        QVERIFY(FileSystemGuiService::revealInFileExplorer(mFile));
        QCOMPARE(mDesktop.shown.size(), 1);
        QCOMPARE(QUrl(mDesktop.shown.first().first()).toLocalFile(), mFile);
        QVERIFY(mDesktop.opened.isEmpty());
    }

    void revealFallsBackToContainingFolder()
    {
        mDesktop.showItemsResult = false;
        QVERIFY(FileSystemGuiService::revealInFileExplorer(mFile));
        // The count stays at 1 after two reveals: the first one tried the folder, the missing file
        // never got as far as openUrl().
        QCOMPARE(mDesktop.opened.size(), 1);
        QCOMPARE(mDesktop.opened.first().toLocalFile(), QFileInfo(mFile).absolutePath());
    }

    void revealReportsFailure()
    {
        mDesktop.showItemsResult = false;
        mDesktop.openUrlResult = false;
        QVERIFY(!FileSystemGuiService::revealInFileExplorer(mFile));
        QVERIFY(!FileSystemGuiService::revealInFileExplorer(mDir.filePath("missing.dmg")));
        QCOMPARE(mDesktop.opened.size(), 1);
    }

    void programGetsItsArgumentsUnchanged()
    {
        QObject owner;
        const QString out = mDir.filePath("args.txt");
        // With sh -c the first argument after the script becomes $0, here the output file, and the
        // rest become "$@". printf repeats its format per argument, giving "a b|" and "$(x);|", so
        // a split blank or an expanded $(x) would change the file.
        QVERIFY(FileSystemGuiService::openProgram(
            &owner, "/bin/sh", { "-c", "printf '%s|' \"$@\" > \"$0\"", out, "a b", "$(x);" }));
        // The process is found as a child of the owner that was passed in, which also ends its
        // life with the owner.
        auto* process = owner.findChild<QProcess*>();
        QVERIFY(process);
        QVERIFY(process->waitForFinished(10000));
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("a b|$(x);|"));
    }

    void missingProgramIsAFailure()
    {
        QObject owner;
        QVERIFY(!FileSystemGuiService::openProgram(&owner, mDir.filePath("no-such-program"), {}));
    }
};

QTEST_GUILESS_MAIN(TestFileSystemGuiService)
#include "tst_filesystemguiservice.moc"
