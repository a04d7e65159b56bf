/*
 * Tests how records become XML and are read back, through the Serializable methods and through
 * SContext itself. Scalar types share two table-driven tests: a value is wrapped in OneMember,
 * written or read under the key "m", and compared by way of a Codec chosen from the type in the
 * QVariant. Further tests fix the layout of whole documents, the matching of members by name,
 * escaping, the version and UID attributes, and the state of a record after an operation. The last
 * ones use an explorer, which visits records without opening a file or device, and an XML writer
 * owned by the caller.
 */
#include "FrameworkRecords.h"
#include "ProjectRecords.h"
#include "SContext.h"
#include "SExplorer.h"
#include "Serializable.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

// A record with one member of type T under the key "m".
template <typename T> class OneMember : public Serializable {
public:
    // T() gives built-in types a defined start, so OneMember<int> begins at 0.
    explicit OneMember(const T& value = T())
        : Serializable(false)
        , mValue(value)
    {
    }
    void sync() override { syncMember("m", mValue); }

    T mValue;
};

// Reads the attribute through a DOM parser, so the result is already unescaped. A missing element
// or attribute gives an empty string, the same as val="".
QString valAttribute(const QString& xml)
{
    QDomDocument document;
    document.setContent(xml);
    return document.documentElement().firstChildElement("m").attribute("val");
}

// Hides the type T behind QVariant, so one test body can run rows of different types. The
// functions stay empty for a type without an entry in codecOf().
struct Codec {
    std::function<QString(const QVariant&)> encode;
    std::function<QVariant(const QString&, const QVariant&)> decode;
    std::function<bool(const QVariant&, const QVariant&)> same;
};

template <typename T> Codec codecFor()
{
    Codec codec;
    codec.encode = [](const QVariant& value) {
        return valAttribute(OneMember<T>(value.value<T>()).toString("r"));
    };
    // The record starts from the given value, which shows whether reading replaces it or leaves it
    // alone.
    codec.decode = [](const QString& text, const QVariant& initial) {
        OneMember<T> record(initial.value<T>());
        // Escaping lets texts with <, & or quotes stand inside the attribute.
        record.fromString(QStringLiteral("<r><m val=\"%1\"/></r>").arg(text.toHtmlEscaped()));
        return QVariant::fromValue(record.mValue);
    };
    // Both sides are turned back into T, so the equality of that type decides.
    codec.same = [](const QVariant& a, const QVariant& b) { return a.value<T>() == b.value<T>(); };
    return codec;
}

// Looks up the codec by the type id of the value. An unlisted type gives a Codec with empty
// functions, and calling one would throw, so the tests check the function first.
Codec codecOf(const QVariant& value)
{
    static const QHash<int, Codec> codecs = {
        { qMetaTypeId<QString>(), codecFor<QString>() },
        { qMetaTypeId<bool>(), codecFor<bool>() },
        { qMetaTypeId<int>(), codecFor<int>() },
        { qMetaTypeId<qint64>(), codecFor<qint64>() },
        { qMetaTypeId<quint64>(), codecFor<quint64>() },
        { qMetaTypeId<double>(), codecFor<double>() },
        { qMetaTypeId<QDateTime>(), codecFor<QDateTime>() },
        { qMetaTypeId<QByteArray>(), codecFor<QByteArray>() },
        { qMetaTypeId<QColor>(), codecFor<QColor>() },
        { qMetaTypeId<QList<int>>(), codecFor<QList<int>>() },
        { qMetaTypeId<QList<double>>(), codecFor<QList<double>>() },
        { qMetaTypeId<QPoint>(), codecFor<QPoint>() },
        { qMetaTypeId<QPointF>(), codecFor<QPointF>() },
        { qMetaTypeId<QSize>(), codecFor<QSize>() },
        { qMetaTypeId<QSizeF>(), codecFor<QSizeF>() },
        { qMetaTypeId<QRect>(), codecFor<QRect>() },
        { qMetaTypeId<QPolygon>(), codecFor<QPolygon>() },
    };
    return codecs.value(value.userType());
}

// The C++ type of the argument selects the codec: v(5) is tested as int, v(qint64(5)) as qint64.
template <typename T> QVariant v(const T& value)
{
    return QVariant::fromValue(value);
}

// A record with a UID, a raised class version and nested records, to see where attributes go.
class VersionedRecord : public Serializable {
public:
    VersionedRecord()
        : Serializable(true)
    {
        mClassVersion = 3;
    }
    void setClassVersion(int version) { mClassVersion = version; }
    void sync() override
    {
        // The question has an answer only while a read is running, so the result is stored for the
        // test to look at later.
        mOlderThan2 = readingObjectWithVersionLowerThan(2);
        syncMember("name", mName);
        syncMember("empty", mEmpty);
        syncMember("lang", mLang);
    }

    QString mName;
    OneMember<int> mEmpty { 0 };
    LangReferenceData mLang;
    bool mOlderThan2 = false;
};

class EmptyRecord : public Serializable {
public:
    EmptyRecord()
        : Serializable(false)
    {
    }
    void sync() override { }
};

// Wraps a record without members, to see which element is written for it.
class HolderOfEmpty : public Serializable {
public:
    HolderOfEmpty()
        : Serializable(false)
    {
    }
    void sync() override { syncMember("nothing", mNothing); }
    EmptyRecord mNothing;
};

// Notes the class of every record the explorer reaches.
class RecordingExplorer : public SExplorer {
public:
    void handle(Serializable& record) override { mVisited.append(record.className()); }
    QStringList mVisited;
};

} // namespace

class TestSContext : public QObject {
    Q_OBJECT

private slots:
    void scalarsAreEncodedAndReadBack_data();
    void scalarsAreEncodedAndReadBack();
    void lenientReadingOfScalarTexts_data();
    void lenientReadingOfScalarTexts();
    void scalarWithoutValKeepsItsValue();
    void dialogGeometryEntryMatchesTheGoldenFile();
    void membersAreMatchedByNameInAnyOrder();
    void recordAttributesComeBeforeMembers();
    void nestedRecordsReadAndWrite();
    void attributeTextsAreEscapedAndRoundTrip();
    void charactersXmlCannotHoldAreDropped();
    void hasMemberOnlyAnswersInReadMode();
    void exploreVisitsEveryRecordDepthFirst();
    void exploreContextOpensNothing();
    void toXmlWriterWritesOneElementOnAnOpenDevice();
};

void TestSContext::scalarsAreEncodedAndReadBack_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("readBack");

    // Local time with 6 milliseconds: the text ends in .006 and carries no zone.
    const QDateTime date(QDate(2024, 1, 2), QTime(3, 4, 5, 6));
    QTest::newRow("text") << v(QStringLiteral("héllo <&>\"")) << "héllo <&>\""
                          << v(QStringLiteral("héllo <&>\""));
    QTest::newRow("empty text") << v(QString()) << "" << v(QString());
    // This string has length 1 and is not empty, but XML cannot hold the character, so it is
    // written and read back as empty text.
    QTest::newRow("one null character") << v(QString(QChar(0))) << "" << v(QString());
    QTest::newRow("true") << v(true) << "true" << v(true);
    QTest::newRow("false") << v(false) << "false" << v(false);
    QTest::newRow("negative int") << v(-42) << "-42" << v(-42);
    QTest::newRow("smallest qint64")
        << v(std::numeric_limits<qint64>::min()) << "-9223372036854775808"
        << v(std::numeric_limits<qint64>::min());
    // All 64 bits are set, more than the 53 bits of precision in a double, so a detour through
    // double would change the value.
    QTest::newRow("largest quint64")
        << v(std::numeric_limits<quint64>::max()) << "18446744073709551615"
        << v(std::numeric_limits<quint64>::max());
    // Six significant digits are written, so the value read back differs from the original; this
    // is why the table has a readBack column of its own.
    QTest::newRow("double, six digits") << v(3.14159265) << "3.14159" << v(3.14159);
    QTest::newRow("large double") << v(1e20) << "1e+20" << v(1e20);
    QTest::newRow("date-time") << v(date) << "2024-01-02T03:04:05.006" << v(date);
    QTest::newRow("bytes") << v(QByteArray("abc")) << "YWJj" << v(QByteArray("abc"));
    // The explicit length is needed because the first byte is zero and would otherwise end the
    // string.
    QTest::newRow("binary bytes") << v(QByteArray("\0\xff", 2))
                                  << "AP8=" << v(QByteArray("\0\xff", 2));
    QTest::newRow("colour") << v(QColor(1, 2, 3)) << "#010203" << v(QColor(1, 2, 3));
    // Alpha comes first: 4 gives 04, followed by 01, 02 and 03. The opaque colour above is written
    // without it.
    QTest::newRow("translucent colour")
        << v(QColor(1, 2, 3, 4)) << "#04010203" << v(QColor(1, 2, 3, 4));
    QTest::newRow("invalid colour") << v(QColor()) << "" << v(QColor());
    // An empty list is written as empty text, not as a pair of brackets.
    QTest::newRow("empty int list") << v(QList<int>()) << "" << v(QList<int>());
    QTest::newRow("one int") << v(QList<int> { 7 }) << "[7]" << v(QList<int> { 7 });
    QTest::newRow("int list") << v(QList<int> { 120, -300 }) << "[120,-300]"
                              << v(QList<int> { 120, -300 });
    QTest::newRow("number list") << v(QList<double> { 0.1, 2.5 }) << "[0.1,2.5]"
                                 << v(QList<double> { 0.1, 2.5 });
    QTest::newRow("point") << v(QPoint(3, -4)) << "[3,-4]" << v(QPoint(3, -4));
    QTest::newRow("real point") << v(QPointF(1.5, 2)) << "[1.5,2]" << v(QPointF(1.5, 2));
    QTest::newRow("size") << v(QSize(640, 480)) << "[640,480]" << v(QSize(640, 480));
    QTest::newRow("real size") << v(QSizeF(1.25, 2.5)) << "[1.25,2.5]" << v(QSizeF(1.25, 2.5));
    // The last two numbers are width and height, not the far corner, which for this rectangle is
    // (30, 41).
    QTest::newRow("rectangle") << v(QRect(1, 2, 30, 40)) << "[1,2,30,40]" << v(QRect(1, 2, 30, 40));
    const QPolygon polygon(QVector<QPoint> { QPoint(1, 2), QPoint(3, 4) });
    // Points are laid out flat as x and y in turn, so two points give four numbers.
    QTest::newRow("polygon") << v(polygon) << "[1,2,3,4]" << v(polygon);
}

void TestSContext::scalarsAreEncodedAndReadBack()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QFETCH(QVariant, readBack);

    const Codec codec = codecOf(value);
    // Stops here with a clear failure if the row's type has no codec.
    QVERIFY(codec.encode);
    QCOMPARE(codec.encode(value), text);
    // A null data pointer makes a default-constructed value of the type, so decoding does not
    // start from the expected answer.
    const QVariant decoded = codec.decode(text, QVariant(value.userType(), nullptr));
    QVERIFY2(codec.same(decoded, readBack), qPrintable(decoded.toString()));
}

void TestSContext::lenientReadingOfScalarTexts_data()
{
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");

    // For a bool, empty text means no change, whichever value it had.
    QTest::newRow("bool: empty keeps true") << v(true) << "" << v(true);
    QTest::newRow("bool: empty keeps false") << v(false) << "" << v(false);
    QTest::newRow("bool: TRUE") << v(false) << "TRUE" << v(true);
    QTest::newRow("bool: True") << v(false) << "True" << v(true);
    QTest::newRow("bool: 1") << v(false) << "1" << v(true);
    // A word that is not understood counts as false and does not keep the old value, here true.
    QTest::newRow("bool: yes") << v(true) << "yes" << v(false);
    QTest::newRow("bool: 0") << v(true) << "0" << v(false);
    // Unlike an empty bool, a number that cannot be parsed is reset to 0; the old 5 is lost.
    QTest::newRow("int: not a number") << v(5) << "abc" << v(0);
    QTest::newRow("qint64: not a number") << v(qint64(5)) << "abc" << v(qint64(0));
    QTest::newRow("quint64: not a number") << v(quint64(5)) << "abc" << v(quint64(0));
    QTest::newRow("double: not a number") << v(1.0) << "x" << v(0.0);
    QTest::newRow("date-time: not a date")
        << v(QDateTime::currentDateTime()) << "garbage" << v(QDateTime());
    QTest::newRow("colour: empty") << v(QColor(Qt::red)) << "" << v(QColor());
    QTest::newRow("colour: not a colour") << v(QColor(Qt::red)) << "nocolour" << v(QColor());
    QTest::newRow("bytes: empty") << v(QByteArray("x")) << "" << v(QByteArray());
    // An empty part still takes its place in the list, so the 3 stays third.
    QTest::newRow("list: empty part is 0")
        << v(QList<int>()) << "[1,,3]" << v(QList<int> { 1, 0, 3 });
    QTest::newRow("list: any brackets") << v(QList<int>()) << "(4,5)" << v(QList<int> { 4, 5 });
    QTest::newRow("list: []") << v(QList<int> { 9 }) << "[]" << v(QList<int>());
    // The outer characters are expected to be dropped whatever they are: "(4,5)" leaves 4,5, while
    // "12" leaves nothing and gives an empty list.
    QTest::newRow("list: two characters") << v(QList<int> { 9 }) << "12" << v(QList<int>());
    QTest::newRow("list: empty text") << v(QList<int> { 9 }) << "" << v(QList<int>());
    // A rectangle needs four numbers, a point or size two; with another count the old value stays
    // whole and is not partly filled.
    QTest::newRow("rect: three values")
        << v(QRect(5, 5, 5, 5)) << "[1,2,3]" << v(QRect(5, 5, 5, 5));
    QTest::newRow("point: one value") << v(QPoint(1, 1)) << "[1]" << v(QPoint(1, 1));
    QTest::newRow("size: three values") << v(QSize(1, 1)) << "[1,2,3]" << v(QSize(1, 1));
    // 1 and 2 make a point, and the 3 has no y and is dropped. The old point (9, 9) is replaced,
    // not kept.
    QTest::newRow("polygon: lone last value")
        << v(QPolygon(QVector<QPoint> { QPoint(9, 9) })) << "[1,2,3]"
        << v(QPolygon(QVector<QPoint> { QPoint(1, 2) }));
}

void TestSContext::lenientReadingOfScalarTexts()
{
    QFETCH(QVariant, initial);
    QFETCH(QString, text);
    QFETCH(QVariant, expected);

    const Codec codec = codecOf(initial);
    QVERIFY(codec.decode);
    const QVariant decoded = codec.decode(text, initial);
    QVERIFY2(codec.same(decoded, expected), qPrintable(decoded.toString()));
}

void TestSContext::scalarWithoutValKeepsItsValue()
{
    OneMember<int> number(12);
    // A missing val attribute, like a missing element, is no error: reading succeeds and the
    // member keeps its value.
    QVERIFY(number.fromString("<r><m/></r>"));
    QCOMPARE(number.mValue, 12);
    QVERIFY(number.fromString("<r><other val=\"3\"/></r>"));
    QCOMPARE(number.mValue, 12);

    OneMember<QString> text(QStringLiteral("kept"));
    QVERIFY(text.fromString("<r><m value=\"x\"/></r>"));
    QCOMPARE(text.mValue, QStringLiteral("kept"));
    // An empty val is a value, so for a string it does replace the old text.
    QVERIFY(text.fromString("<r><m val=\"\"/></r>"));
    QCOMPARE(text.mValue, QString());
}

void TestSContext::dialogGeometryEntryMatchesTheGoldenFile()
{
    QFile golden(TestSupport::dataPath("serializable/dialog_geometry_entry.xml"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    const QByteArray expected = golden.readAll();

    DialogGeometryFileEntry entry;
    entry.mKey = QStringLiteral("settings");
    entry.mGeometry = QByteArray("abc");
    entry.mSplitter = { 120, 300 };
    // The file ends with a line break that write() adds and the in-memory forms do not, hence the
    // last byte is cut off for these two.
    QCOMPARE(entry.toXmlByteArray(), expected.chopped(1));
    QCOMPARE(entry.toString(), QString::fromUtf8(expected.chopped(1)));

    QTemporaryDir dir;
    const QString path = dir.filePath("entry.xml");
    QVERIFY(entry.write(path));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);

    DialogGeometryFileEntry fresh;
    // Filled beforehand, so the check below proves that the empty val in the file overwrote it.
    fresh.mData = QStringLiteral("not empty");
    QVERIFY(fresh.read(golden.fileName()));
    QCOMPARE(fresh.mKey, entry.mKey);
    QCOMPARE(fresh.mGeometry, entry.mGeometry);
    QCOMPARE(fresh.mSplitter, entry.mSplitter);
    QCOMPARE(fresh.mData, QString());
    QVERIFY(fresh.equals(&entry));

    DialogGeometryFileEntry withoutData;
    withoutData.mData = QStringLiteral("kept");
    // The removed text has to match the line in the file exactly, indent included; otherwise the
    // empty val would still be read and clear mData.
    QVERIFY(withoutData.fromString(QString::fromUtf8(expected).remove("    <data val=\"\"/>\n")));
    QCOMPARE(withoutData.mData, QStringLiteral("kept"));
    QCOMPARE(withoutData.mKey, QStringLiteral("settings"));
}

void TestSContext::membersAreMatchedByNameInAnyOrder()
{
    DialogGeometryFileEntry entry;
    // The root name does not matter and unknown members are skipped. When a key occurs twice, the
    // first one counts.
    QVERIFY(entry.fromString("<AnyRootName>"
                             "<data val=\"d\"/><unknown val=\"x\"/>"
                             "<splitter val=\"[1,2]\"/><key val=\"first\"/><key val=\"second\"/>"
                             "</AnyRootName>"));
    QCOMPARE(entry.mData, QStringLiteral("d"));
    QCOMPARE(entry.mSplitter, (QList<int> { 1, 2 }));
    QCOMPARE(entry.mKey, QStringLiteral("first"));
}

void TestSContext::recordAttributesComeBeforeMembers()
{
    VersionedRecord record;
    // A fixed UID makes the whole output predictable, so it can be compared as text.
    record.forceUID(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    record.mName = QStringLiteral("n");
    QCOMPARE(record.toString("root"),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<root id=\"{00000000-0000-0000-0000-000000000001}\" v=\"3\">\n"
                       "    <name val=\"n\"/>\n"
                       "    <empty>\n"
                       "        <m val=\"0\"/>\n"
                       "    </empty>\n"
                       "    <lang>\n"
                       "        <iso_code val=\"\"/>\n"
                       "        <LangFilePatternCode val=\"\"/>\n"
                       "    </lang>\n"
                       "</root>"));

    VersionedRecord reader;
    // This text has no version attribute; with the class version set to 1, the record is expected
    // to count as older than 2.
    reader.setClassVersion(1);
    QVERIFY(reader.fromString("<r id=\"abc\"><name val=\"x\"/></r>"));
    QCOMPARE(reader.getUID(), QStringLiteral("abc"));
    QVERIFY(reader.mOlderThan2);
    // The comparison is strict, so version 2 is not lower than 2. With no id attribute, the UID
    // from the previous read remains.
    QVERIFY(reader.fromString("<r v=\"2\"/>"));
    QCOMPARE(reader.getUID(), QStringLiteral("abc"));
    QVERIFY(!reader.mOlderThan2);
    // A version that is not a number is expected to count as lower than 2.
    QVERIFY(reader.fromString("<r v=\"new\"/>"));
    QVERIFY(reader.mOlderThan2);
    // Once the operation is over the record no longer refers to its context.
    QVERIFY(!reader.readingObjectWithVersionLowerThan(100));
    QVERIFY(!reader.isReadingMode());
    QVERIFY(!reader.mLang.isReadingMode());
    // The returned text is not needed; only the state of the record after writing matters here.
    reader.toString();
    QVERIFY(!reader.isWritingMode());
}

void TestSContext::nestedRecordsReadAndWrite()
{
    HolderOfEmpty holder;
    QVERIFY(holder.toString("HolderOfEmpty")
                .endsWith("<HolderOfEmpty>\n    <nothing/>\n</HolderOfEmpty>"));

    VersionedRecord record;
    record.mLang.mIsoCode = QStringLiteral("kept");
    record.mEmpty.mValue = 7;
    // The text has no lang element, so the nested record must be left as it was.
    QVERIFY(record.fromString("<r><empty><m val=\"8\"/></empty></r>"));
    QCOMPARE(record.mEmpty.mValue, 8);
    QCOMPARE(record.mLang.mIsoCode, QStringLiteral("kept"));
    // A member of a nested record is not looked for one level up.
    QVERIFY(record.fromString("<r><m val=\"9\"/><lang/></r>"));
    // Still the 8 from the previous read: the m holding 9 stands beside the empty element, not
    // inside it.
    QCOMPARE(record.mEmpty.mValue, 8);
    QCOMPARE(record.mLang.mIsoCode, QStringLiteral("kept"));
}

void TestSContext::attributeTextsAreEscapedAndRoundTrip()
{
    // Line breaks and tabs need character references, because an XML parser turns raw ones in an
    // attribute into blanks. The single quote can stay, as the attribute is enclosed in double
    // quotes.
    const QString text = QStringLiteral("a\"b'c<d>e&f\ng\th\ri");
    OneMember<QString> record(text);
    const QString xml = record.toString("r");
    QVERIFY2(
        xml.contains("<m val=\"a&quot;b'c&lt;d&gt;e&amp;f&#10;g&#9;h&#13;i\"/>"), qPrintable(xml));
    OneMember<QString> back;
    QVERIFY(back.fromString(xml));
    QCOMPARE(back.mValue, text);
}

void TestSContext::charactersXmlCannotHoldAreDropped()
{
    // A stray control character or broken surrogate must not make a record unsaveable.
    const QString text = QStringLiteral("a") + QChar(1) + "b" + QChar(0xD800) + "c" + QChar(0xFFFE)
        + "d" + QChar(0xD83D) + QChar(0xDE00);
    // The control character 1, the lone surrogate 0xD800 and 0xFFFE have to go. The last two units
    // form a valid pair, the character U+1F600, which must survive.
    OneMember<QString> record(text);
    QTemporaryDir dir;
    QString error;
    QVERIFY2(record.write(dir.filePath("r.xml"), "r", &error), qPrintable(error));
    OneMember<QString> back;
    QVERIFY(back.read(dir.filePath("r.xml"), &error));
    QCOMPARE(back.mValue, QStringLiteral("abcd") + QChar(0xD83D) + QChar(0xDE00));
}

void TestSContext::hasMemberOnlyAnswersInReadMode()
{
    QByteArray bytes("<r><a val=\"1\"/></r>");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SContext reader(SContext::ReadMode);
    QVERIFY(reader.fromToDevice(&buffer));
    QVERIFY(reader.hasMember("a"));
    QVERIFY(!reader.hasMember("b"));
    QVERIFY(!reader.hasMember(""));
    // The device has to be closed by now, so a caller cannot go on reading from it.
    QVERIFY(!buffer.isOpen());

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    SContext writer(SContext::WriteMode);
    QVERIFY(writer.fromToDevice(&out));
    // Hands the writer an element that does contain "a", so the negative answer comes from the
    // mode and not from a missing element.
    writer.fromDomElement(reader.currentElement());
    QVERIFY(!writer.hasMember("a"));

    RecordingExplorer explorer;
    explorer.fromDomElement(reader.currentElement());
    QVERIFY(!explorer.hasMember("a"));
}

void TestSContext::exploreVisitsEveryRecordDepthFirst()
{
    ProjectData project;
    LangOutputEntryData fr;
    // The same entry is added twice, and each copy in the list must be visited on its own.
    project.mTrConfig.mLangRefs.mEntries << fr << fr;
    project.mTrConfig.mInputFiles.mEntries << new InputFileEntryData << new InputFolderEntryData;

    RecordingExplorer explorer;
    explorer.explore(project);
    // A record comes before its members, and members follow the order of the calls in sync(): the
    // reference language precedes the entries, and the languages precede the input files.
    QCOMPARE(explorer.mVisited,
        (QStringList { "ProjectData", "TrConfigProject", "LangOutputDatas", "LangReferenceData",
            "LangOutputEntryData", "LangOutputEntryData", "InputDatas", "InputFileEntryData",
            "InputFolderEntryData" }));
}

void TestSContext::exploreContextOpensNothing()
{
    RecordingExplorer explorer;
    QTemporaryDir dir;
    QString error;
    QVERIFY(!explorer.fromToFile(dir.filePath("x.xml"), &error));
    QVERIFY(!QFile::exists(dir.filePath("x.xml")));
    QBuffer buffer;
    // Opened for both directions, so the refusal below cannot be due to how the device was opened.
    buffer.open(QIODevice::ReadWrite);
    QVERIFY(!explorer.fromToDevice(&buffer));
    QCOMPARE(explorer.mode(), SContext::ExploreMode);
}

void TestSContext::toXmlWriterWritesOneElementOnAnOpenDevice()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter outer(&buffer);
    outer.writeStartDocument();
    outer.writeStartElement("outer");
    // The writer holds back the closing bracket of a start tag until content follows. Writing
    // empty text completes <outer> before the record is written.
    outer.writeCharacters("");

    OneMember<int> record(5);
    record.toXMLWriter(&outer, "inner");
    // The device belongs to the caller, who still has to finish the outer element, so it must stay
    // open.
    QVERIFY(buffer.isOpen());
    // There is no second XML declaration before <inner>, and no </outer>, since the outer element
    // was not ended yet.
    QCOMPARE(buffer.data(),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><outer>\n"
                   "<inner>\n    <m val=\"5\"/>\n</inner>"));
}

QTEST_GUILESS_MAIN(TestSContext)
#include "tst_scontext.moc"
