/*
 * Checks how a catalogue finds a file format and what loading and saving do when something is in
 * the way. Small formats registered here drive the registry, while the TS and PO formats are used
 * to meet pipes, links, oversized files and a full disk. Failure tests check the result, the exact
 * or leading error text and what is left on disk afterwards. The format registry lasts for the
 * whole process and the slots share one temporary folder, so the order of the slots matters: some
 * count the records registered up to that point.
 */
#include "PoFormat.h"
#include "TSFormat.h"
#include "Translator.h"
#include "WriteFaults.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A line-per-message format, enough to drive the registry.
bool loadLines(Translator& tor, QIODevice& dev, ConversionData&)
{
    // Adds one message per line to whatever the catalogue already holds and never clears it;
    // loadAddsToTheCatalogue() counts on that. Trimming removes the line end that readLine()
    // leaves in place.
    while (!dev.atEnd()) {
        const QString line = QString::fromUtf8(dev.readLine()).trimmed();
        tor.append(TranslatorMessage(QString(), line, QString(), QString(), QString(), -1));
    }
    return true;
}

bool saveLines(const Translator& tor, QIODevice& dev, ConversionData&)
{
    for (int i = 0; i < tor.messageCount(); ++i) {
        // A negative result is QIODevice's sign of a failed write and is passed on as a failed
        // save.
        if (dev.write(tor.message(i).sourceText().toUtf8() + '\n') < 0)
            return false;
    }
    return true;
}

// Puts data into the device before failing, so a test can tell whether a half-written file ever
// reaches the target. The error is its own, which shows whether save() adds another.
bool saveHalfThenFail(const Translator&, QIODevice& dev, ConversionData& cd)
{
    dev.write("partial");
    cd.appendError(QStringLiteral("broken"));
    return false;
}

// Both function arguments can be null, which makes a format that is known by name but cannot load
// or save.
Translator::FileFormat format(const QString& extension, int priority,
    Translator::FileFormat::LoadFunction loader = loadLines,
    Translator::FileFormat::SaveFunction saver = saveLines)
{
    Translator::FileFormat f;
    f.extension = extension;
    f.description = extension + QStringLiteral(" test format");
    f.loader = loader;
    f.saver = saver;
    f.fileType = Translator::FileFormat::TranslationSource;
    f.priority = priority;
    return f;
}

// Keeps registry order and skips formats outside the given list, since the registry also holds
// records such as ts that would disturb the comparison.
QStringList registeredExtensions(const QStringList& among)
{
    QStringList result;
    for (const Translator::FileFormat& f : qAsConst(Translator::registeredFileFormats())) {
        if (among.contains(f.extension))
            result.append(f.extension);
    }
    return result;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one, so a lost target
    // fails a comparison visibly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The file is closed when this function returns, so the data is written out before the caller goes
// on to load or replace it.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), qint64(data.size()));
}

// A catalogue of `count` messages, enough for the writers to write in several chunks when large.
Translator catalogueOf(int count)
{
    Translator tor;
    for (int i = 0; i < count; ++i) {
        tor.append(TranslatorMessage(QStringLiteral("Dialog"),
            QStringLiteral("Source text %1").arg(i), QString(), QString(), QString(), -1));
    }
    return tor;
}

bool isPipe(const QString& path)
{
    // The keyword struct is required because stat is also the name of a function.
    struct stat status { };
    // lstat() does not follow links, so only the pipe itself counts and a link to it does not.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace

// Qt Test runs the slots in the order of their declaration. Slots that count registry records have
// to stay ahead of later ones that register the same formats again.
class TestCatalogueFormats : public QObject {
    Q_OBJECT

private:
    // Shared by all slots and removed with the object. Files from earlier tests stay in it, so
    // each test has to use names of its own or write the file anew.
    QTemporaryDir mDir;

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        // The priorities arrive as 1, -1, 0, so the ascending order checked later can come only
        // from the registry.
        Translator::registerFileFormat(format(QStringLiteral("tpo"), 1));
        Translator::registerFileFormat(format(QStringLiteral("tpot"), -1));
        Translator::registerFileFormat(format(QStringLiteral("tts"), 0));
        // A format without loader and saver, for the errors of unknownFormatsFail().
        Translator::registerFileFormat(format(QStringLiteral("noio"), 5, nullptr, nullptr));
        Translator::registerFileFormat(
            format(QStringLiteral("fail"), 6, loadLines, saveHalfThenFail));
    }

    void newFormatRecordIsEmpty()
    {
        const Translator::FileFormat f;
        QVERIFY(f.extension.isEmpty());
        QVERIFY(f.description.isEmpty());
        QVERIFY(!f.loader);
        QVERIFY(!f.saver);
        QCOMPARE(f.priority, -1);
    }

    // Relies on initTestCase() having registered each of the three once. Registering them again
    // adds records instead of replacing the old ones, and equal priorities end up next to each
    // other.
    void registryKeepsAscendingPriorityAndRepeatsSideBySide()
    {
        const QStringList among { "tpo", "tpot", "tts" };
        QCOMPARE(registeredExtensions(among), (QStringList { "tpot", "tts", "tpo" }));
        Translator::registerFileFormat(format(QStringLiteral("tts"), 0));
        Translator::registerFileFormat(format(QStringLiteral("tpot"), -1));
        Translator::registerFileFormat(format(QStringLiteral("tpo"), 1));
        QCOMPARE(registeredExtensions(among),
            (QStringList { "tpot", "tpot", "tts", "tts", "tpo", "tpo" }));
    }

    void autoChoosesFormatByExtensionIgnoringCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tpo") << "x.tpo"
                             << "tpo";
        // One test extension is the beginning of the other, so a match on a mere prefix would pick
        // the wrong format.
        QTest::newRow("tpot") << "x.tpot"
                              << "tpot";
        QTest::newRow("upper") << "X.TPOT"
                               << "tpot";
        // The folder carries a known extension as well; only that of the file itself may decide.
        QTest::newRow("mixed") << "dir.tpo/x.Tts"
                               << "tts";
    }
    void autoChoosesFormatByExtensionIgnoringCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString path = mDir.filePath(name);
        // Creates the folder dir.tpo for the last row, since save() does not create missing
        // folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        Translator tor;
        tor.append(TranslatorMessage(
            QString(), QStringLiteral("hello"), QString(), QString(), QString(), -1));
        ConversionData cd;
        QVERIFY2(tor.save(path, cd, QStringLiteral("auto")), qPrintable(cd.error()));
        Translator back;
        ConversionData lcd;
        // Reads back under the expected format name, so the load does not depend on the choice by
        // extension.
        QVERIFY(back.load(path, lcd, expected));
        QCOMPARE(back.messageCount(), 1);
        // Loading and saving also leave their traces in the conversion data: the source file name
        // after a load, the target folder after a save.
        QCOMPARE(lcd.mSourceFileName, path);
        QCOMPARE(cd.mTargetFolder.absolutePath(), QFileInfo(path).absolutePath());
    }

    void unmatchedNamesFallBackToTs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("registerAgain");
        QTest::newRow("ts") << "x.ts" << false;
        QTest::newRow("upper case") << "X.TS" << false;
        QTest::newRow("unknown extension") << "x.xlf" << false;
        QTest::newRow("no extension") << "noextension" << false;
        // Has to stay the last row: the extra record remains in the registry, and the rows before
        // it expect exactly one.
        QTest::newRow("ts registered twice") << "y.ts" << true;
    }
    void unmatchedNamesFallBackToTs()
    {
        QFETCH(QString, name);
        QFETCH(bool, registerAgain);
        // Registers the TS format a second time; a result of 1 is expected.
        if (registerAgain)
            QCOMPARE(initTS(), 1);
        const QString path = mDir.filePath(name);
        Translator tor;
        tor.append(TranslatorMessage(
            QStringLiteral("C"), QStringLiteral("hello"), QString(), QString(), QString(), -1));
        ConversionData cd;
        QVERIFY(tor.save(path, cd, QStringLiteral("auto")));
        // The XML declaration shows that the TS writer made the file, whatever its name.
        QVERIFY(readAll(path).startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"));
        Translator back;
        // Uses the same conversion data as the save, so the check for errors below covers both
        // directions.
        QVERIFY(back.load(path, cd, QStringLiteral("auto")));
        QCOMPARE(back.message(0).sourceText(), QStringLiteral("hello"));
        QVERIFY(cd.errors().isEmpty());
        // Counts the records for ts and checks that each is complete, so a repeated registration
        // gives two equal records and not a damaged one.
        int tsRecords = 0;
        for (const Translator::FileFormat& f : qAsConst(Translator::registeredFileFormats())) {
            if (f.extension == QLatin1String("ts")) {
                ++tsRecords;
                QCOMPARE(f.description, QStringLiteral("Qt translation sources"));
                QCOMPARE(f.priority, 0);
                QVERIFY(f.loader == &loadTS && f.saver == &saveTS);
            }
        }
        QCOMPARE(tsRecords, registerAgain ? 2 : 1);
    }

    void unknownFormatsFail_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("expected");
        // Only the lower-case "auto" asks for a choice by extension. In capitals it is looked up
        // as a format name and fails.
        QTest::newRow("AUTO is a name, load")
            << "AUTO" << false << "Unknown format AUTO for file %1";
        QTest::newRow("AUTO is a name, save")
            << "AUTO" << true << "Unknown format AUTO for file %1";
        QTest::newRow("no loader") << "noio" << false << "No loader for format noio found";
        QTest::newRow("no saver") << "noio" << true << "Cannot save noio files";
    }
    void unknownFormatsFail()
    {
        QFETCH(QString, format);
        QFETCH(bool, saving);
        QFETCH(QString, expected);
        const QString path = mDir.filePath(QStringLiteral("kept.txt"));
        // The file exists with known content, so the load cannot fail for want of a file and the
        // save would show if it touched the target.
        writeFile(path, "previous\n");
        Translator tor;
        ConversionData cd;
        QVERIFY(!(saving ? tor.save(path, cd, format) : tor.load(path, cd, format)));
        // Fills the path into the rows with a %1; the other texts have no place for it and stay as
        // they are.
        QCOMPARE(cd.errors(), QStringList(expected.arg(path)));
        QCOMPARE(readAll(path), QByteArray("previous\n"));
        QCOMPARE(tor.messageCount(), 0);
    }

    void missingFileFailsAndLeavesCatalogue()
    {
        Translator tor;
        tor.append(TranslatorMessage(
            QString(), QStringLiteral("kept"), QString(), QString(), QString(), -1));
        const QString path = mDir.filePath(QStringLiteral("absent.tpo"));
        ConversionData cd;
        QVERIFY(!tor.load(path, cd, QStringLiteral("auto")));
        // Opens the same absent file to get the system's own wording, which saves the test from
        // fixing a text that depends on platform and language.
        QFile probe(path);
        probe.open(QIODevice::ReadOnly);
        QCOMPARE(cd.errors(),
            QStringList(QStringLiteral("Cannot open %1: %2").arg(path, probe.errorString())));
        QCOMPARE(tor.messageCount(), 1);
    }

    // Two lines loaded twice give four messages: a load appends and does not merge equal ones.
    void loadAddsToTheCatalogue()
    {
        const QString path = mDir.filePath(QStringLiteral("two.tpo"));
        writeFile(path, "a\nb\n");
        Translator tor;
        ConversionData cd;
        QVERIFY(tor.load(path, cd, QStringLiteral("auto")));
        QVERIFY(tor.load(path, cd, QStringLiteral("auto")));
        QCOMPARE(tor.messageCount(), 4);
    }

    void failedSaveKeepsThePreviousFile()
    {
        const QString path = mDir.filePath(QStringLiteral("target.fail"));
        writeFile(path, "previous\n");
        Translator tor;
        ConversionData cd;
        QVERIFY(!tor.save(path, cd, QStringLiteral("auto")));
        QCOMPARE(cd.errors(), QStringList(QStringLiteral("broken")));
        QCOMPARE(readAll(path), QByteArray("previous\n"));
        // The pattern also matches longer names that begin with the target's, so a temporary file
        // left beside it would be found.
        QCOMPARE(QDir(mDir.path()).entryList(QStringList("target.fail*"), QDir::Files),
            QStringList("target.fail"));
    }

    // A file this small stays in the save file's buffer until the commit, so only a checked
    // commit notices that the disk refused it.
    void smallCatalogueRefusedByTheDiskKeepsThePreviousFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("ts") << QStringLiteral("small.ts");
        QTest::newRow("po") << QStringLiteral("small.po");
        QTest::newRow("pot") << QStringLiteral("small.pot");
    }

    void smallCatalogueRefusedByTheDiskKeepsThePreviousFile()
    {
        QFETCH(QString, name);
        // Makes the formats known for the choice by extension. Any earlier registration does no
        // harm, as repeated records lie side by side.
        initTS();
        initPO();
        Translator tor;
        for (int i = 0; i < 10; ++i) {
            tor.append(TranslatorMessage(QStringLiteral("Dialog"),
                QStringLiteral("Source text %1").arg(i), QString(), QString(), QString(), -1));
        }
        const QString path = mDir.filePath(name);
        // Written before the limit applies and of a recognizable size and content, so even a
        // shortened or partly replaced file would be noticed.
        const QByteArray previous(300, 'p');
        writeFile(path, previous);
        ConversionData cd;
        bool saved = true;
        {
            // The block ends the limit right after the save; the reads and the second save below
            // must not be bound by it.
            TestSupport::ScopedFileSizeLimit limit(200);
            saved = tor.save(path, cd, QStringLiteral("auto"));
        }
        QVERIFY(!saved);
        QCOMPARE(cd.errors().size(), 1);
        // The text has to be longer than its prefix: an error that ends after the colon would name
        // no reason.
        QVERIFY2(cd.errors().first().startsWith(QStringLiteral("Cannot save %1: ").arg(path))
                && cd.errors().first().size() > QStringLiteral("Cannot save %1: ").arg(path).size(),
            qPrintable(cd.error()));
        QCOMPARE(readAll(path), previous);
        QCOMPARE(
            QDir(mDir.path()).entryList(QStringList(name + "*"), QDir::Files), QStringList(name));

        // The same catalogue saves once the limit is gone and takes more than 200 bytes, which
        // proves that the refusal came from the limit and not from the data.
        ConversionData roomy;
        QVERIFY2(tor.save(path, roomy, QStringLiteral("auto")), qPrintable(roomy.error()));
        QVERIFY(readAll(path).size() > 200);
    }

    // A device or a pipe may never end: the whole file was read before it was parsed.
    void loadRefusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("pipe") << "pipe.po" << false;
        QTest::newRow("link to a pipe") << "pipe.ts" << true;
    }
    void loadRefusesWhatIsNoRegularFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, throughLink);
        initTS();
        initPO();
        // The pipe has its own name so that the link can take the name from the row. The format is
        // given as po in both rows, as .fifo would not lead to it.
        const QString pipe = mDir.filePath(name + QStringLiteral(".fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString path = throughLink ? mDir.filePath(name) : pipe;
        if (throughLink)
            QVERIFY(QFile::link(pipe, path));

        // A program at the other end feeds it a valid catalogue, so that reading it would load.
        std::thread feeder([pipe] {
            // Opening a pipe for writing blocks until somebody opens it for reading, which a load
            // that refuses the file at once does not do.
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY);
            if (fd >= 0) {
                const QByteArray po = "msgid \"a\"\nmsgstr \"b\"\n";
                (void)::write(fd, po.constData(), size_t(po.size()));
                ::close(fd);
            }
        });
        Translator tor;
        ConversionData cd;
        const bool loaded = tor.load(path, cd, QStringLiteral("po"));
        // Lets the feeder through when the load left the pipe alone.
        const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
        // The reader opened above does not block and lets the feeder's open() return. It must stay
        // open until the feeder has finished, because writing to a pipe without a reader raises
        // SIGPIPE.
        feeder.join();
        ::close(reader);

        // The checks wait until after the join: a failed one returns from the slot, and destroying
        // a thread that is still joinable ends the program.
        QVERIFY(!loaded);
        QCOMPARE(cd.errors(),
            QStringList(QStringLiteral("Cannot open %1: not a regular file").arg(path)));
        QCOMPARE(tor.messageCount(), 0);
    }

    void loadRefusesACatalogueLargerThanTheCap_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("po") << "huge.po";
        QTest::newRow("ts") << "huge.ts";
    }
    void loadRefusesACatalogueLargerThanTheCap()
    {
        QFETCH(QString, name);
        initTS();
        initPO();
        // Sparse: it takes no room on the disk.
        const QString path = mDir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte above the cap, the smallest size that has to be refused.
        QVERIFY(file.resize(Translator::MAX_CATALOGUE_SIZE + 1));
        file.close();
        Translator tor;
        ConversionData cd;
        QVERIFY(!tor.load(path, cd, QStringLiteral("auto")));
        QCOMPARE(cd.errors(),
            QStringList(QStringLiteral("Cannot open %1: larger than 1 GiB").arg(path)));
        QVERIFY(QFile::remove(path));
    }

    // Renaming over the node would put a regular file in the place of a pipe or a device.
    void saveRefusesATargetThatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("po to a pipe") << "out.po" << false;
        QTest::newRow("ts to a link to a pipe") << "out.ts" << true;
        QTest::newRow("pot to a link to a pipe") << "out.pot" << true;
    }
    void saveRefusesATargetThatIsNoRegularFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, throughLink);
        initTS();
        initPO();
        // A folder of its own, so the entries can be counted at the end without files of other
        // tests.
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString path = throughLink ? dir.filePath(name) : pipe;
        if (throughLink)
            QVERIFY(QFile::link(pipe, path));
        const Translator tor = catalogueOf(3);
        ConversionData cd;
        // The bare pipe has no extension to choose by, so the format is named; a link has one and
        // goes through the automatic choice.
        QVERIFY(!tor.save(path, cd, throughLink ? QStringLiteral("auto") : QStringLiteral("po")));
        // The message names both the path as given and the node behind it. The canonical path is
        // needed because the temporary folder may itself lie behind a link.
        QCOMPARE(cd.errors(),
            QStringList(QStringLiteral("Cannot save %1: %2 is not a regular file")
                            .arg(path, QFileInfo(pipe).canonicalFilePath())));
        QVERIFY(isPipe(pipe));
        QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
        // QDir lists pipes only with the System filter. Two entries are the link and the pipe, one
        // is the pipe alone; anything more would be a leftover temporary file.
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                     .size(),
            throughLink ? 2 : 1);
    }

    // The new content goes to the file behind the link, and the link stays a link instead of being
    // replaced by a regular file.
    void saveThroughALinkReplacesTheFileItNames()
    {
        initPO();
        const QString target = mDir.filePath(QStringLiteral("linked_target.po"));
        const QString link = mDir.filePath(QStringLiteral("link.po"));
        writeFile(target, "previous\n");
        QVERIFY(QFile::link(target, link));
        ConversionData cd;
        QVERIFY2(catalogueOf(1).save(link, cd, QStringLiteral("auto")), qPrintable(cd.error()));
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(readAll(target).contains("msgid \"Source text 0\""));
    }

    // A short write leaves the file without an error of its own: the reason is the system's.
    void saveFailingForLackOfRoomNamesTheSystemsReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("error");
        // EFBIG is the system's error for a file growing beyond the permitted size. Its text is
        // fetched here because it varies between systems.
        const QString reason = qt_error_string(EFBIG);
        // With 5000 messages the data outgrows the buffer, so the writer meets the failure and
        // reports it in its own words.
        QTest::newRow("ts, refused by the writer")
            << "room.ts" << 5000 << "Cannot write the TS data: " + reason;
        QTest::newRow("po, refused by the writer")
            << "room.po" << 5000 << "Cannot write PO file: " + reason;
        // Three messages fit into the buffer, so the failure appears only at the commit and
        // carries the wording of save() with the path.
        QTest::newRow("po, refused at the commit")
            << "room_small.po" << 3 << "Cannot save %1: " + reason;
    }
    void saveFailingForLackOfRoomNamesTheSystemsReason()
    {
        QFETCH(QString, name);
        QFETCH(int, messages);
        QFETCH(QString, error);
        initTS();
        initPO();
        const QString path = mDir.filePath(name);
        writeFile(path, "previous\n");
        const Translator tor = catalogueOf(messages);
        ConversionData cd;
        bool saved = true;
        {
            TestSupport::ScopedFileSizeLimit limit(100);
            saved = tor.save(path, cd, QStringLiteral("auto"));
        }
        QVERIFY(!saved);
        // Only the row that fails at the commit has a place for the path. The list must hold this
        // one error, so the writer's report is not followed by a second one.
        QCOMPARE(cd.errors(),
            QStringList(error.contains(QLatin1String("%1")) ? error.arg(path) : error));
        QCOMPARE(readAll(path), QByteArray("previous\n"));
    }

    // The folder is not created on the way: the save fails with one error and nothing appears at
    // the path.
    void saveIntoMissingFolderFails()
    {
        const QString path = mDir.filePath(QStringLiteral("no/such/folder/x.tpo"));
        Translator tor;
        ConversionData cd;
        QVERIFY(!tor.save(path, cd, QStringLiteral("auto")));
        QCOMPARE(cd.errors().size(), 1);
        QVERIFY(cd.errors().first().startsWith(QStringLiteral("Cannot create %1: ").arg(path)));
        QVERIFY(!QFile::exists(path));
    }
};

// The tests need no window system, so this main function runs them with a plain QCoreApplication.
QTEST_GUILESS_MAIN(TestCatalogueFormats)
#include "tst_catalogueformats.moc"
