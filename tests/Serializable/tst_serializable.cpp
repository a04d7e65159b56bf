/*
 * Checks how records are turned into XML text or files and back, and what stays untouched when
 * that fails. Most tests fill a project through makeProject, push it through a save, read or copy,
 * and compare the result as text, bytes, UIDs or entry counts. Helper guards and devices force
 * write failures, and a log capture counts expected warnings. Tests share no record or folder:
 * each builds its own, with files kept in a temporary directory that is removed when the test
 * ends.
 */
#include "FrameworkRecords.h"
#include "LogCapture.h"
#include "ProjectRecords.h"
#include "SContext.h"
#include "Serializable.h"
#include "WriteFaults.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <sys/stat.h>

namespace {

// Accepts braced UUID text such as {0a1b2c3d-0000-0000-0000-0123456789ab}. The anchors refuse
// surrounding text, and upper-case hex digits do not match. The version digit is not checked.
const QRegularExpression BRACED_UUID(
    QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));

// Fills a project with one extra language and two input entries, one file and one folder. Later
// checks rely on those counts (2 and 1), so adding an entry here means changing them too. The
// input entries are allocated with new because their list holds base-class pointers, while the
// language list takes its entry by value.
void makeProject(ProjectData& project)
{
    project.mTrConfig.mLangRefs.mRefLng.mIsoCode = QStringLiteral("en");
    LangOutputEntryData fr;
    fr.mIsoCode = QStringLiteral("fr");
    project.mTrConfig.mLangRefs.mEntries << fr;
    auto* file = new InputFileEntryData;
    file->mSourceInputFile = QStringLiteral("/data/app_en.ts");
    auto* folder = new InputFolderEntryData;
    folder->mSourceFolder = QStringLiteral("/data/po");
    project.mTrConfig.mInputFiles.mEntries << file << folder;
    project.mTrConfig.mTypeProject = QStringLiteral("qt_ts");
    project.mProjectVersion = QStringLiteral("1.0.8");
}

// Returns an empty array when the file cannot be opened, so a missing file shows up as a failed
// comparison in the caller.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Creates the file or replaces its content. A failed QVERIFY marks the running test as failed but
// returns from this helper only.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gathers the UIDs in list order, so two results can be compared position by position.
QStringList uids(ProjectData& project)
{
    QStringList result;
    for (InputAbstractEntryData* entry : project.mTrConfig.mInputFiles.mEntries.toList()) {
        result << entry->getUID();
    }
    return result;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. A slot ending in _data is
// not a test: it supplies the rows for the slot of the same name, which then runs once per row.
class TestSerializable : public QObject {
    Q_OBJECT

private slots:
    void uidLifecycle();
    void copyingARecordLeavesListMembershipAlone();
    void saveWithoutPathLogsAndWritesNothing();
    void saveCreatesTheFoldersAndNamesTheRootAfterTheClass();
    void readOfAMissingFileFailsButKeepsThePath();
    void readForcingCreationCreatesAMissingFile();
    void unreadableFileFailsWithItsPositionAndLeavesTheRecord_data();
    void unreadableFileFailsWithItsPositionAndLeavesTheRecord();
    void predefinedEntitiesAndCharacterReferencesAreRead();
    void documentAtTheNestingLimitIsRead();
    void failedSaveKeepsThePreviousFile_data();
    void failedSaveKeepsThePreviousFile();
    void saveRefusesATargetThatIsNoRegularFile();
    void contextDestroyedWithoutCommitKeepsThePreviousFile();
    void writerFailureOnADeviceIsReported();
    void writtenRecordReadsBackEqual();
    void recordsOfDifferentClassesAreNotEqual();
    void slowCloneAndSlowCopyGoThroughTheText();
    void fromStringOfMalformedTextLeavesTheRecord();
    void fromDomReadsFromAnElement();
    void renewRecursiveUidRenewsEveryUidOfTheTree();
};

// Contrasts two kinds of record: an input entry carries a UID from construction, while a language
// entry has none until one is forced on it.
void TestSerializable::uidLifecycle()
{
    InputFileEntryData entry;
    QVERIFY(entry.hasUID());
    QVERIFY(BRACED_UUID.match(entry.getUID()).hasMatch());
    QVERIFY(BRACED_UUID.match(Serializable::generateUniqueId()).hasMatch());
    QVERIFY(Serializable::generateUniqueId() != Serializable::generateUniqueId());

    // Enabling a UID that is already there must keep its value; otherwise an entry would lose its
    // identity. Only renewUID replaces it.
    const QString uid = entry.getUID();
    entry.setEnabledUID(true);
    QCOMPARE(entry.getUID(), uid);
    entry.renewUID();
    QVERIFY(entry.getUID() != uid);
    QVERIFY(BRACED_UUID.match(entry.getUID()).hasMatch());

    entry.clearUID();
    QVERIFY(!entry.hasUID());
    QCOMPARE(entry.getUID(), QString());
    // The tag closes right after the class name, which shows that a cleared UID writes no id
    // attribute at all, not an empty one.
    QVERIFY(entry.toString().contains("<InputFileEntryData>"));

    LangOutputEntryData language;
    QVERIFY(!language.hasUID());
    // Renewing does nothing while UIDs are off. forceUID both sets the value and switches them on,
    // and it takes any text, not just a UUID.
    language.renewUID();
    QCOMPARE(language.getUID(), QString());
    language.forceUID(QStringLiteral("fixed"));
    QVERIFY(language.hasUID());
    QCOMPARE(language.getUID(), QStringLiteral("fixed"));
    QVERIFY(language.toString().contains("<LangOutputEntryData id=\"fixed\">"));
    QCOMPARE(language.className(), QStringLiteral("LangOutputEntryData"));
    // A class that is not for polymorphic use reports this fixed marker and an empty low-level
    // name, whereas the input entry reports its real class name.
    QCOMPARE(language.classNameForInstMap(), QStringLiteral("NOT_POLY_USE"));
    QVERIFY(!language.isPolyUse());
    QCOMPARE(QByteArray(language.classNameLowLevel()), QByteArray());
    QCOMPARE(QByteArray(entry.classNameLowLevel()), QByteArray("InputFileEntryData"));
}

// List membership belongs to the object, not to its value, so neither copy construction nor
// assignment may carry it over.
void TestSerializable::copyingARecordLeavesListMembershipAlone()
{
    SmartList<InputAbstractEntryData*> list;
    auto* member = new InputFileEntryData;
    member->mSourceInputFile = QStringLiteral("/a.ts");
    list << member;
    {
        // The inner scope destroys the copy before the count is checked. Had the copy taken over
        // the link to the list, its destructor could have removed an entry there.
        InputFileEntryData copy(*member);
        QCOMPARE(copy.mSourceInputFile, member->mSourceInputFile);
        QCOMPARE(copy.getUID(), member->getUID());
        QVERIFY(!copy.hasValidSmartListParent());
        QVERIFY(!copy.smartListParent());
    }
    QCOMPARE(list.count(), 1);
    {
        InputFileEntryData assigned;
        assigned = *member;
        QVERIFY(!assigned.smartListParent());
    }
    QCOMPARE(list.count(), 1);

    // A member that is assigned to stays the member of its list.
    InputFileEntryData other;
    other.mSourceInputFile = QStringLiteral("/b.ts");
    *member = other;
    QVERIFY(member->hasValidSmartListParent());
    QCOMPARE(list.count(), 1);
    // Deleting a member takes it out of its list, so the list is left without a dangling pointer.
    delete member;
    QVERIFY(list.isEmpty());
}

// With no path given now or earlier, both calls fail and each logs exactly one developer warning.
void TestSerializable::saveWithoutPathLogsAndWritesNothing()
{
    ProjectData project;
    LogCapture log;
    QVERIFY(!project.save());
    QVERIFY(!project.load());
    QCOMPARE(log.count(LogUtils::LogWarnDev, "Serializable::save fileNameNotSet"), 1);
    QCOMPARE(log.count(LogUtils::LogWarnDev, "Serializable::load fileNameNotSet"), 1);
    QVERIFY(project.testUnitAccess(QString()));
}

// Saving makes the missing folders a/b, and with no root name given the root element takes the
// class name.
void TestSerializable::saveCreatesTheFoldersAndNamesTheRootAfterTheClass()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a/b/project.rsl");
    ProjectData project;
    makeProject(project);
    QString error;
    QVERIFY2(project.save(path, &error), qPrintable(error));
    QCOMPARE(project.getFilepath(), path);
    QDomDocument document;
    QVERIFY(document.setContent(readBytes(path)));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("ProjectData"));

    project.mProjectVersion = QStringLiteral("2");
    // The path of the first save is remembered, so this call needs no argument and overwrites the
    // same file.
    QVERIFY(project.save());
    ProjectData loaded;
    QVERIFY(loaded.load(path));
    QCOMPARE(loaded.mProjectVersion, QStringLiteral("2"));
    QCOMPARE(loaded.getFilepath(), path);

    // A folder that cannot be made: a file stands where it should be.
    writeBytes(dir.filePath("plain"), "x");
    QVERIFY(!project.save(dir.filePath("plain/sub/project.rsl"), &error));
    QVERIFY(error.contains("cannot be created"));
}

void TestSerializable::readOfAMissingFileFailsButKeepsThePath()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.rsl");
    ProjectData project;
    makeProject(project);
    QString error;
    // A failed read still stores the path and leaves the two entries alone. That is what lets the
    // save() below create the file without being told where.
    QVERIFY(!project.read(path, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(project.mTrConfig.mInputFiles.mEntries.count(), 2);
    QCOMPARE(project.getFilepath(), path);
    QVERIFY(project.save());
    QVERIFY(QFile::exists(path));
}

// When the file is missing, the record's current values are written as its first content, so the
// key set beforehand ends up in the file and stays in the record.
void TestSerializable::readForcingCreationCreatesAMissingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new/folder/user_settings.xml");
    DialogGeometryFileEntry entry;
    entry.mKey = QStringLiteral("default");
    QString error;
    QVERIFY2(entry.readForcingCreation(path, &error), qPrintable(error));
    QVERIFY(readBytes(path).contains("<DialogGeometryFileEntry>\n    <key val=\"default\"/>"));
    QCOMPARE(entry.mKey, QStringLiteral("default"));

    // A folder in the file's place is no damaged file: it cannot be created there.
    QVERIFY(!entry.readForcingCreation(dir.path(), &error));
    QCOMPARE(error, QStringLiteral("Error during creation file ! %1").arg(dir.path()));
}

// Each row pairs unreadable content with the place where reading stops. The column is the number
// of characters consumed on that line: empty input gives 0, and "    <tr_c" gives 9.
void TestSerializable::unreadableFileFailsWithItsPositionAndLeavesTheRecord_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("position");

    QTest::newRow("empty file") << QByteArray() << "line 1, column 0";
    QTest::newRow("cut short") << QByteArray("<?xml version=\"1.0\"?>\n<ProjectData>\n    <tr_c")
                               << "line 3, column 9";
    QTest::newRow("not XML") << QByteArray("just some text") << "line 1, column 1";
    // The first tag takes 11 characters and the wrong closing tag 14, so the error falls on the
    // last bracket, at column 25.
    QTest::newRow("mismatched tags")
        << QByteArray("<ProjectData>\n<tr_config></ProjectData>") << "line 2, column 25";

    // Entities could expand without bound or reach outside files.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol \"lol\">\n";
    laughs += " <!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n";
    for (int i = 2; i <= 9; ++i) {
        const QByteArray previous = "&lol" + QByteArray::number(i - 1) + ";";
        laughs += " <!ENTITY lol" + QByteArray::number(i) + " \"" + previous.repeated(10) + "\">\n";
    }
    laughs += "]>\n<ProjectData><ProjectVersion val=\"&lol9;\"/></ProjectData>\n";
    QTest::newRow("billion laughs") << laughs << "line 13, column 2";
    QTest::newRow("SYSTEM entity")
        << QByteArray("<?xml version=\"1.0\"?>\n"
                      "<!DOCTYPE ProjectData [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>\n"
                      "<ProjectData><ProjectVersion val=\"&xxe;\"/></ProjectData>\n")
        << "line 2, column 66";
    // No entity is declared here, yet the row is refused at the end of the DOCTYPE as well, since
    // a declared default would add a value the document itself does not hold.
    QTest::newRow("default attributes")
        << QByteArray("<!DOCTYPE ProjectData [<!ATTLIST ProjectVersion val CDATA \"9\">]>\n"
                      "<ProjectData><ProjectVersion/></ProjectData>\n")
        << "line 1, column 64";
    // Naming an outside DTD does not fail by itself. The expected position is the semicolon of the
    // reference: 13 characters of root tag, 22 of TypeProject and 5 of the reference make 40.
    QTest::newRow("entity of an outside DTD")
        << QByteArray("<!DOCTYPE ProjectData SYSTEM \"project.dtd\">\n"
                      "<ProjectData><TypeProject val=\"x\"/>&ext;</ProjectData>\n")
        << "line 2, column 40";
    // Refused before a tree is built: destroying a very deep one overflowed the stack.
    QTest::newRow("nested deeper than the limit") << QByteArray("<a>\n").repeated(257)
            + QByteArray("</a>").repeated(257) << "line 257, column 3";
    // All tags stand on one line, so the 257th opening tag ends at 257 times 3, which is column
    // 771. The same depth is refused as in the row above, however much follows.
    QTest::newRow("50,000 nested elements")
        << QByteArray("<a>").repeated(50000) + QByteArray("</a>").repeated(50000)
        << "line 1, column 771";
    QTest::newRow("undeclared entity")
        << QByteArray("<ProjectData><TypeProject val=\"&nope;\"/></ProjectData>\n")
        << "line 1, column 37";
}

// Sends the same content through the file, text and new-instance routes, and expects each to
// refuse it without changing the record.
void TestSerializable::unreadableFileFailsWithItsPositionAndLeavesTheRecord()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, position);

    QTemporaryDir dir;
    const QString path = dir.filePath("project.rsl");
    writeBytes(path, content);
    ProjectData project;
    makeProject(project);
    // The text form holds the members and UIDs, so comparing it afterwards also reveals a partly
    // applied read.
    const QString before = project.toString();

    QElapsedTimer timer;
    timer.start();
    QString error;
    QVERIFY(!project.read(path, &error));
    QVERIFY2(error.contains(path) && error.contains(position), qPrintable(error));
    QVERIFY(!project.fromString(QString::fromUtf8(content)));
    QVERIFY(!Serializable::newInstanceFromString(QString::fromUtf8(content)));
    // The limit of one second covers all three attempts together, so expanding the entities first
    // and refusing afterwards would be noticed.
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(project.toString(), before);
    QCOMPARE(project.mTrConfig.mInputFiles.mEntries.count(), 2);

    // Nor is the file replaced by defaults.
    QVERIFY(!project.readForcingCreation(path, &error));
    QCOMPARE(readBytes(path), content);
    QCOMPARE(project.toString(), before);
}

// A DOCTYPE without declarations is accepted, and references that need no declaration still work:
// named ones, decimal 65 for A and hexadecimal 42 for B.
void TestSerializable::predefinedEntitiesAndCharacterReferencesAreRead()
{
    ProjectData project;
    QVERIFY(project.fromString("<?xml version=\"1.0\"?>\n<!DOCTYPE ProjectData>\n"
                               "<ProjectData><ProjectVersion val=\"&lt;&amp;&#65;&#x42;&quot;\"/>"
                               "</ProjectData>"));
    QCOMPARE(project.mProjectVersion, QStringLiteral("<&AB\""));
}

// The root is level 1, x is level 2 and the 254 inner elements reach level 256, the deepest
// allowed. One more would match the refused row with 257. The unknown elements are skipped and the
// version is still read.
void TestSerializable::documentAtTheNestingLimitIsRead()
{
    const QByteArray inner = QByteArray("<n>").repeated(254) + QByteArray("</n>").repeated(254);
    ProjectData project;
    QVERIFY(project.fromString(QString::fromLatin1(
        "<ProjectData><ProjectVersion val=\"deep\"/><x>" + inner + "</x></ProjectData>")));
    QCOMPARE(project.mProjectVersion, QStringLiteral("deep"));
}

// The rows make the save fail at different moments: at the commit, while the record is still being
// written, and before anything can be written.
void TestSerializable::failedSaveKeepsThePreviousFile_data()
{
    QTest::addColumn<int>("versionLength");
    // 0: no limit.
    QTest::addColumn<int>("sizeLimit");
    QTest::addColumn<bool>("readOnlyFolder");
    // A small record stays in the save file's buffer until the commit.
    QTest::newRow("small record") << 10 << 200 << false;
    QTest::newRow("record larger than the write buffer") << 20000 << 4096 << false;
    // No temporary file can be made beside it.
    QTest::newRow("read-only folder") << 10 << 0 << true;
}

// Saves once without limits, then makes a second save fail and expects the first file byte for
// byte.
void TestSerializable::failedSaveKeepsThePreviousFile()
{
    QFETCH(int, versionLength);
    QFETCH(int, sizeLimit);
    QFETCH(bool, readOnlyFolder);
    QTemporaryDir dir;
    const QString path = dir.filePath("project.rsl");
    ProjectData project;
    makeProject(project);
    QVERIFY(project.save(path));
    const QByteArray previous = readBytes(path);

    project.mProjectVersion = QString(versionLength, QLatin1Char('x'));
    QString error;
    {
        // An optional lets each row set up only the guard it needs. Both guards end with this
        // block, so the checks after it run under normal conditions.
        std::optional<TestSupport::ScopedFileSizeLimit> limit;
        if (sizeLimit > 0) {
            limit.emplace(sizeLimit);
        }
        std::optional<TestSupport::ScopedReadOnlyFolder> readOnly;
        if (readOnlyFolder) {
            readOnly.emplace(dir.path());
            // Where the folder stays writable despite the guard, the save would succeed, so the
            // row is skipped instead of failing.
            if (!readOnly->isSet()) {
                QSKIP("Nothing keeps a file from being added to a folder here");
            }
        }
        QVERIFY(!project.save(path, &error));
        if (readOnly) {
            QCOMPARE(error, QStringLiteral("Cannot write %1: %2").arg(path, readOnly->reason()));
        }
    }
    QVERIFY2(error.contains(path), qPrintable(error));
    if (!readOnlyFolder) {
        // The system's reason: the file itself keeps none after a short write.
        QVERIFY2(error.endsWith(qt_error_string(EFBIG)), qPrintable(error));
    }
    QCOMPARE(readBytes(path), previous);
    // Nothing else may lie in the folder: a temporary file left behind by the failed save would
    // appear in this list.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "project.rsl" });

    // Clearing the text first proves that the next message comes from this call, which fails
    // because the target is a folder.
    error.clear();
    QVERIFY(!project.write(dir.path(), QString(), &error));
    QVERIFY(!error.isEmpty());
}

// Renaming over the node would put a regular file in the place of the pipe.
void TestSerializable::saveRefusesATargetThatIsNoRegularFile()
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = dir.filePath("project.rsl");
    // The save goes through a link, so the check has to follow it to the pipe and not stop at the
    // link's own name.
    QVERIFY(QFile::link(pipe, link));
    ProjectData project;
    makeProject(project);
    QString error;
    QVERIFY(!project.save(link, &error));
    // The message names both the path that was asked for and the resolved target. The canonical
    // form is needed because the temporary folder may itself lie behind a link.
    QCOMPARE(error,
        QStringLiteral("Cannot write %1: %2 is not a regular file")
            .arg(link, QFileInfo(pipe).canonicalFilePath()));
    struct stat status { };
    // lstat looks at the node itself without following links, so this proves that the pipe is
    // still a pipe.
    QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    QVERIFY(QFileInfo(link).isSymLink());
    // Qt lists a pipe only with the System filter. The full list also rules out leftover temporary
    // files.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
        (QStringList { "pipe", "project.rsl" }));
}

// A context writes in three steps: choose the target, sync the record, commit. Leaving the scope
// without the last step must drop the new content and its temporary file.
void TestSerializable::contextDestroyedWithoutCommitKeepsThePreviousFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("geometry.xml");
    writeBytes(path, "previous");
    DialogGeometryFileEntry entry;
    entry.mData = QStringLiteral("new");
    {
        SContext ctx(SContext::WriteMode);
        QVERIFY(ctx.fromToFile(path));
        ctx.sync(entry.defaultRootName(QString()), entry);
    }
    QCOMPARE(readBytes(path), QByteArray("previous"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "geometry.xml" });
}

// The result of the write is taken from commit(), so a caller that skips it would miss a device
// that stopped accepting data.
void TestSerializable::writerFailureOnADeviceIsReported()
{
    DialogGeometryFileEntry entry;
    entry.mData = QString(1000, QLatin1Char('d'));
    // The device is declared before the context that gets its address, so it is destroyed after
    // it.
    TestSupport::FailingWriteDevice device(100);
    SContext ctx(SContext::WriteMode);
    QVERIFY(ctx.fromToDevice(&device));
    ctx.sync(entry.defaultRootName(QString()), entry);
    QVERIFY(!ctx.commit());

    TestSupport::FailingWriteDevice roomy(100000);
    SContext fine(SContext::WriteMode);
    QVERIFY(fine.fromToDevice(&roomy));
    fine.sync(QStringLiteral("entry"), entry);
    QVERIFY(fine.commit());
    // Ending with the closing tag and newline shows that the whole document had reached the device
    // once commit returned.
    QVERIFY(roomy.received().endsWith("</entry>\n"));
}

// The root name can be chosen for each write; without one the file holds the same bytes as the
// in-memory form plus a final newline.
void TestSerializable::writtenRecordReadsBackEqual()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("project.rsl");
    ProjectData project;
    makeProject(project);
    QVERIFY(project.write(path, "AnyName"));
    QVERIFY(readBytes(path).contains("\n<AnyName>\n"));
    QVERIFY(project.write(path));
    QCOMPARE(readBytes(path), project.toXmlByteArray() + '\n');

    ProjectData loaded;
    QVERIFY(loaded.read(path));
    QVERIFY(loaded.equals(&project));
    QCOMPARE(uids(loaded), uids(project));
    QVERIFY(!loaded.equals(nullptr));

    // Only one UID changes here and no other member, so equality covers the UIDs of nested entries
    // too.
    loaded.mTrConfig.mInputFiles.mEntries.at(1)->renewUID();
    QVERIFY(!loaded.equals(&project));
}

// Both records give identical text under the same root name, yet they are unequal, so equality
// must look at the class and not just at the text.
void TestSerializable::recordsOfDifferentClassesAreNotEqual()
{
    LangOutputEntryBaseData base;
    LangReferenceData reference;
    base.mIsoCode = reference.mIsoCode = QStringLiteral("de");
    QVERIFY(!base.equals(&reference));
    QCOMPARE(base.toString("same"), reference.toString("same"));
}

void TestSerializable::slowCloneAndSlowCopyGoThroughTheText()
{
    InputFolderEntryData folder;
    folder.mSourceFolder = QStringLiteral("/src");
    folder.mTypeOutput = 3;
    // The caller owns the clone. It is a full twin, UID included, so a clone meant as a new entry
    // needs its UID renewed.
    std::unique_ptr<Serializable> clone(folder.slowClone());
    QVERIFY(clone);
    QCOMPARE(clone->className(), QStringLiteral("InputFolderEntryData"));
    QCOMPARE(clone->getUID(), folder.getUID());
    QVERIFY(clone->equals(&folder));

    LogCapture log;
    ProjectData project;
    // Cloning builds an object from its class name, so a class outside polymorphic use gives null
    // and one warning.
    QVERIFY(!project.slowClone());
    QCOMPARE(log.count(LogUtils::LogWarnDev, " ProjectData is not POLY_USE"), 1);

    // The copy takes members and UID, keeps its own path and does not switch UIDs on.
    LangOutputEntryData source;
    source.mIsoCode = QStringLiteral("it");
    source.forceUID(QStringLiteral("{u}"));
    LangOutputEntryData target;
    target.setFileName(QStringLiteral("/own.xml"));
    target.slowCopy(&source);
    QCOMPARE(target.mIsoCode, QStringLiteral("it"));
    QCOMPARE(target.getUID(), QStringLiteral("{u}"));
    // The UID text can be present while hasUID() is false, so the two calls are not
    // interchangeable.
    QVERIFY(!target.hasUID());
    QCOMPARE(target.getFilepath(), QStringLiteral("/own.xml"));
}

// Truncated text and a null string are both refused before any list is cleared, so the entry
// counts stay at 2 and 1.
void TestSerializable::fromStringOfMalformedTextLeavesTheRecord()
{
    ProjectData project;
    makeProject(project);
    QVERIFY(!project.fromString("<ProjectData><tr_config>"));
    QVERIFY(!project.fromString(QString()));
    QCOMPARE(project.mTrConfig.mInputFiles.mEntries.count(), 2);
    QCOMPARE(project.mTrConfig.mLangRefs.mEntries.count(), 1);
}

void TestSerializable::fromDomReadsFromAnElement()
{
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral(
        "<outer><DialogGeometryFileEntry><key val=\"k\"/></DialogGeometryFileEntry></outer>")));
    // The record's own element is passed, not the surrounding one, so a record can be read from
    // inside a larger document.
    QDomElement element = document.documentElement().firstChildElement();
    DialogGeometryFileEntry entry;
    entry.fromDom(element);
    QCOMPARE(entry.mKey, QStringLiteral("k"));
}

// The renewal reaches input entries nested below the project, but gives no UID to objects that had
// none, such as the project itself and the language entry.
void TestSerializable::renewRecursiveUidRenewsEveryUidOfTheTree()
{
    ProjectData project;
    makeProject(project);
    const QStringList before = uids(project);
    project.renewRecursiveUID();
    const QStringList after = uids(project);
    QCOMPARE(after.size(), 2);
    QVERIFY(after.at(0) != before.at(0) && after.at(1) != before.at(1));
    QVERIFY(BRACED_UUID.match(after.at(0)).hasMatch());
    QVERIFY(!project.hasUID());
    QCOMPARE(project.mTrConfig.mLangRefs.mEntries.at(0).getUID(), QString());
}

// The guiless main creates a core application only, so the tests run without a display. The moc
// output is included below because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestSerializable)
#include "tst_serializable.moc"
