/*
 * Checks the owning pointer list SmartList, the by-value lists beside it and the registry that
 * creates objects from class names. Data mostly goes in a circle: a record is filled or parsed
 * from XML, its lists create or drop items through the registry, and the result is compared as
 * objects or as text. Ownership is followed with static instance counters, which cleanup()
 * requires to be back at zero after each test. Expected warnings are caught with LogCapture, which
 * has to exist before the call that logs. The registry is shared by the whole process, so a test
 * that adds names takes them out again.
 */
#include "FrameworkRecords.h"
#include "LogCapture.h"
#include "PolyUseRecord.h"
#include "ProjectRecords.h"
#include "Serializable.h"
#include "SmartList.h"
#include "TestSupport.h"
#include "TypeUtils.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Input entries that count their instances, registered from this executable.
class CountedEntry : public InputAbstractEntryData {
    // Registration makes the class creatable by name, which both copying a list and reading one
    // from XML rely on.
    POLY_USE_RECORD(CountedEntry)

public:
    CountedEntry() { ++sLive; }
    explicit CountedEntry(const QString& name)
        : mName(name)
    {
        ++sLive;
    }
    // Written by hand because a generated copy constructor would leave sLive alone while the
    // destructor still decrements it: one object and one copy would then end at -1 instead of 0.
    CountedEntry(const CountedEntry& other)
        : InputAbstractEntryData(other)
        , mName(other.mName)
    {
        ++sLive;
    }
    // Assignment creates no object, so the default version leaves the count right.
    CountedEntry& operator=(const CountedEntry&) = default;
    ~CountedEntry() override { --sLive; }
    void sync() override { syncMember("name", mName); }

    QString mName;
    // Instances alive in the whole process, not per list. Constructors add one and the destructor
    // takes one away, so a leaked item leaves it above zero.
    static int sLive;
};
int CountedEntry::sLive = 0;
POLY_USE_RECORD_DEFINE(CountedEntry);

// A registered class of the other family of lists.
class CountedApiEntry : public TrApiAppSettingsEntry {
    POLY_USE_RECORD(CountedApiEntry)

public:
    CountedApiEntry() { ++sLive; }
    // Virtual destruction through the base pointer has to reach this decrement, or a refused item
    // would look leaked.
    ~CountedApiEntry() override { --sLive; }

    static int sLive;
};
int CountedApiEntry::sLive = 0;
POLY_USE_RECORD_DEFINE(CountedApiEntry);

// An input entry that is not meant for polymorphic lists.
class PlainEntry : public InputAbstractEntryData {
public:
    // The class has neither a registration macro nor a counter. Lists can hold it, but copying and
    // writing skip it with a warning, and cleanup() says nothing about its lifetime.
    void sync() override { }
};

namespace {

// A fixed identifier, forced onto the input entry so that the written document can match the
// golden file byte for byte. It has to equal the id in that file.
const QString UID = QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}");

// Reads raw bytes, without text mode, so line endings and the final byte take part in the
// comparison.
QByteArray goldenProject()
{
    QFile file(TestSupport::dataPath("serializable/project_document.xml"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Asks each item for its class through the base pointer, which gives the real class of every item
// in list order. One comparison therefore covers count, order and type.
QStringList names(const SmartList<InputAbstractEntryData*>& list)
{
    QStringList result;
    for (InputAbstractEntryData* item : list.toList()) {
        result.append(item->className());
    }
    return result;
}

// Wraps item markup in the elements InputDatas reads. The argument is inserted as it is, so it may
// hold comments, loose text or odd elements, and must already be escaped XML.
QString inputDatasXml(const QString& items)
{
    return QStringLiteral("<InputDatas><entries type=\"SmartList[InputAbstractEntryData*]\">")
        + items + QStringLiteral("</entries></InputDatas>");
}

} // namespace

// QTest runs the private slots in declaration order and calls cleanup() after each of them.
class TestSmartList : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void elementTypesAreNamedAsGccDemanglesThem();
    void projectDocumentMatchesTheGoldenFile();
    void readingTheProjectDocumentReplacesItsLists();
    void appendRefusesDuplicatesAndMovesItemsBetweenLists();
    void removeAtHandsTheItemToTheCaller();
    void membershipCheckDoesNotSearchTheList();
    void deletingAnItemTakesItOutOfItsList();
    void clearDeletesEveryItemOnce();
    void assignmentAndCopyMakeDeepCopiesThroughTheRegistry();
    void accessorsAndSwap();
    void emptyOwningListIsOneEmptyElement();
    void missingListElementEmptiesTheLists();
    void polymorphicItemsOfUnknownOrMissingClassAreSkipped();
    void registeredItemOfAnotherFamilyIsRefused();
    void itemThatIsNotPolyUseIsNotWritten();
    void valueListOfColours();
    void registryLookupsLeaveTheTableAlone();
    void newInstanceFromStringRebuildsRegisteredRecords();
    void staticRegistrationSurvivesStaticLinking();
};

// By now the locals of the finished test are destroyed, lists included. A count other than zero
// means that an item was leaked, or destroyed without having been counted.
void TestSmartList::cleanup()
{
    QCOMPARE(CountedEntry::sLive, 0);
    QCOMPARE(CountedApiEntry::sLive, 0);
}

// The readable type name ends up in the type attribute of saved lists, so it is part of the file
// format. GCC's raw name for a pointer to InputAbstractEntryData is P22InputAbstractEntryData, and
// the star has to survive the conversion; QColor starts as 6QColor.
void TestSmartList::elementTypesAreNamedAsGccDemanglesThem()
{
    QCOMPARE(TypeUtils::name(typeid(InputAbstractEntryData*).name()),
        QStringLiteral("InputAbstractEntryData*"));
    QCOMPARE(TypeUtils::name(typeid(TrApiAppSettingsEntry*).name()),
        QStringLiteral("TrApiAppSettingsEntry*"));
    QCOMPARE(
        TypeUtils::name(typeid(LangOutputEntryData).name()), QStringLiteral("LangOutputEntryData"));
    QCOMPARE(TypeUtils::name(typeid(DialogGeometryFileEntry).name()),
        QStringLiteral("DialogGeometryFileEntry"));
    QCOMPARE(TypeUtils::name(typeid(QColor).name()), QStringLiteral("QColor"));

    // Empty records are enough here: a list without items still writes its element with the type
    // attribute. Pointer lists say SmartList and keep the star, by-value lists say List and have
    // none.
    InputDatas inputs;
    TrApiAppSettings services;
    LangOutputDatas languages;
    DialogGeometryFile geometry;
    CustomPaletteDatas palette;
    QVERIFY(inputs.toString().contains("<entries type=\"SmartList[InputAbstractEntryData*]\"/>"));
    QVERIFY(services.toString().contains("<entries type=\"SmartList[TrApiAppSettingsEntry*]\"/>"));
    QVERIFY(languages.toString().contains("<entries type=\"List[LangOutputEntryData]\"/>"));
    QVERIFY(geometry.toString().contains("<entries type=\"List[DialogGeometryFileEntry]\"/>"));
    QVERIFY(palette.toString().contains("<colors type=\"List[QColor]\"/>"));
}

// Builds the project in code and compares it with a stored document, so a change in element order,
// indentation or type names shows up as a difference in bytes.
void TestSmartList::projectDocumentMatchesTheGoldenFile()
{
    ProjectData project;
    project.mTrConfig.mLangRefs.mRefLng.mIsoCode = QStringLiteral("en");
    project.mTrConfig.mLangRefs.mRefLng.mLangFilePatternCode = QStringLiteral("en");
    LangOutputEntryData fr;
    fr.mIsoCode = QStringLiteral("fr");
    fr.mLangFilePatternCode = QStringLiteral("fr");
    project.mTrConfig.mLangRefs.mEntries.append(fr);
    auto* input = new InputFileEntryData;
    input->mSourceInputFile = QStringLiteral("/data/app_en.ts");
    // Without a known UID the id attribute could not be predicted.
    input->forceUID(UID);
    // The list owns the entry from here on, so the test never deletes it.
    project.mTrConfig.mInputFiles.mEntries.append(input);
    project.mTrConfig.mTypeProject = QStringLiteral("qt_ts");
    project.mProjectVersion = QStringLiteral("1.0.8");

    QTemporaryDir dir;
    const QString path = dir.filePath("project.rsl");
    QString error;
    QVERIFY2(project.write(path, QString(), &error), qPrintable(error));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), goldenProject());
    // The file form has one byte more at its end than the in-memory form, hence the golden
    // document without its last byte.
    QCOMPARE(project.toXmlByteArray(), goldenProject().chopped(1));
}

// The lists are filled beforehand so that a reader that merely appended would be caught: it would
// leave three languages and three inputs instead of one of each.
void TestSmartList::readingTheProjectDocumentReplacesItsLists()
{
    ProjectData project;
    project.mTrConfig.mLangRefs.mEntries << LangOutputEntryData() << LangOutputEntryData();
    project.mTrConfig.mInputFiles.mEntries << new CountedEntry << new CountedEntry;

    QVERIFY(project.fromString(QString::fromUtf8(goldenProject())));
    // Checked while the project is still alive, so the two old entries must have been deleted by
    // the read itself and not by the project's destructor.
    QCOMPARE(CountedEntry::sLive, 0);
    const LangOutputDatas& languages = project.mTrConfig.mLangRefs;
    QCOMPARE(languages.mRefLng.mIsoCode, QStringLiteral("en"));
    QCOMPARE(languages.mEntries.size(), 1);
    QCOMPARE(languages.mEntries.at(0).mIsoCode, QStringLiteral("fr"));
    QCOMPARE(languages.mEntries.at(0).mEnabled, true);
    const SmartList<InputAbstractEntryData*>& entries = project.mTrConfig.mInputFiles.mEntries;
    QCOMPARE(names(entries), QStringList { "InputFileEntryData" });
    auto* input = dynamic_cast<InputFileEntryData*>(entries.at(0));
    QVERIFY(input);
    QCOMPARE(input->getUID(), UID);
    QCOMPARE(input->mSourceInputFile, QStringLiteral("/data/app_en.ts"));
    // Items created by the reader have to be tied to their list just like appended ones; later
    // removal and deletion depend on that link.
    QVERIFY(input->hasValidSmartListParent());
    QCOMPARE(project.mTrConfig.mTypeProject, QStringLiteral("qt_ts"));
    QCOMPARE(project.mProjectVersion, QStringLiteral("1.0.8"));
}

// An item belongs to one list at most. If it stood twice in a list, or in two lists at once, it
// would be deleted more than once when the lists go away.
void TestSmartList::appendRefusesDuplicatesAndMovesItemsBetweenLists()
{
    SmartList<InputAbstractEntryData*> first;
    SmartList<InputAbstractEntryData*> second;
    InputAbstractEntryData* item = new CountedEntry;
    {
        LogCapture log;
        first.append(item);
        // The operator follows the same rule as append(): the second insertion is dropped with one
        // warning, and the count stays at 1.
        first << item;
        QCOMPARE(first.count(), 1);
        QCOMPARE(
            log.count(LogUtils::LogWarnDev, "Tentative d ajout d un doublon dans une smartlist"),
            1);
    }
    // Kept as a bare address, used only to see whether the parent changes when the item moves.
    const void* firstList = item->smartListParent();
    QVERIFY(firstList);

    // No removal from the first list comes before this. The append has to detach the item itself,
    // and here that is a move, not a duplicate to refuse.
    second.append(item);
    QVERIFY(first.isEmpty());
    QCOMPARE(second.count(), 1);
    QVERIFY(item->hasValidSmartListParent());
    QVERIFY(item->smartListParent() != firstList);
}

void TestSmartList::membershipCheckDoesNotSearchTheList()
{
    // A search on every append made reading a list file of this size take seconds.
    // Only the appends are timed: making the items costs far more than a constant check.
    QVector<InputAbstractEntryData*> items;
    // With a linear search, n appends compare about n(n-1)/2 pairs: for 300000 items that is
    // roughly 45 billion comparisons, against 300000 constant checks. The vector only borrows the
    // pointers; the list deletes the items.
    for (int i = 0; i < 300000; ++i)
        items.append(new CountedEntry);
    SmartList<InputAbstractEntryData*> list;
    QElapsedTimer timer;
    timer.start();
    // qAsConst keeps the loop from asking for mutable iterators, which could make the vector
    // detach and copy its data inside the timed part.
    for (InputAbstractEntryData* item : qAsConst(items))
        list.append(item);
    // Generous for a loaded machine, still far below what a search on every append takes.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(list.count(), 300000);

    // Removal has to clear the membership mark, or the append would refuse the item as a
    // duplicate. The list drops to 299999 items, so the item comes back at index 299999, the last
    // one.
    InputAbstractEntryData* taken = list.removeAt(500);
    list.append(taken);
    QCOMPARE(list.count(), 300000);
    QCOMPARE(list.at(299999), taken);
    {
        LogCapture log;
        // The quick check must still recognise a real duplicate, also one far from the end of a
        // large list.
        list.append(list.at(42));
        QCOMPARE(list.count(), 300000);
        QCOMPARE(
            log.count(LogUtils::LogWarnDev, "Tentative d ajout d un doublon dans une smartlist"),
            1);
    }
}

// removeAt() gives up ownership without deleting. The item comes back with no list parent, and the
// caller has to delete it or append it somewhere.
void TestSmartList::removeAtHandsTheItemToTheCaller()
{
    SmartList<InputAbstractEntryData*> list;
    list << new CountedEntry("a") << new CountedEntry("b");
    InputAbstractEntryData* taken = list.removeAt(0);
    QCOMPARE(static_cast<CountedEntry*>(taken)->mName, QStringLiteral("a"));
    QVERIFY(!taken->hasValidSmartListParent());
    QCOMPARE(list.count(), 1);
    // Deleting a detached item must not reach back into its former list, which still holds exactly
    // "b".
    delete taken;
    QCOMPARE(list.count(), 1);
    QCOMPARE(static_cast<CountedEntry*>(list.first())->mName, QStringLiteral("b"));
}

// An item's destructor removes it from the list that holds it, so the list keeps no dangling
// pointer. Starting from a, b, c, deleting index 1 leaves a, c, and deleting a leaves only c.
void TestSmartList::deletingAnItemTakesItOutOfItsList()
{
    SmartList<InputAbstractEntryData*> list;
    auto* a = new CountedEntry("a");
    list << a << new CountedEntry("b") << new CountedEntry("c");
    delete list.at(1);
    QCOMPARE(list.count(), 2);
    delete a;
    QCOMPARE(list.count(), 1);
    QCOMPARE(static_cast<CountedEntry*>(list.at(0))->mName, QStringLiteral("c"));
}

// Since a dying item also takes itself out of its list, clear() deletes while the list may be
// changing under it. Going from three to exactly zero shows that no item was passed over and none
// was counted down twice.
void TestSmartList::clearDeletesEveryItemOnce()
{
    SmartList<InputAbstractEntryData*> list;
    list << new CountedEntry << new CountedEntry << new CountedEntry;
    QCOMPARE(CountedEntry::sLive, 3);
    list.clear();
    QCOMPARE(CountedEntry::sLive, 0);
    QVERIFY(list.isEmpty());
    {
        // The list's destructor has to delete its items as clear() does; the block ends the list
        // before the count is read.
        SmartList<InputAbstractEntryData*> scoped;
        scoped << new CountedEntry;
    }
    QCOMPARE(CountedEntry::sLive, 0);
}

// Copies are new objects made by class name, so an unregistered item cannot be copied. It is left
// out with a warning while the items around it are still copied in order.
void TestSmartList::assignmentAndCopyMakeDeepCopiesThroughTheRegistry()
{
    SmartList<InputAbstractEntryData*> source;
    auto* a = new CountedEntry("a");
    source << a << new PlainEntry << new CountedEntry("b");

    SmartList<InputAbstractEntryData*> target;
    target << new CountedEntry("old");
    {
        LogCapture log;
        target = source;
        QCOMPARE(log.count(LogUtils::LogWarnDev, " PlainEntry is not POLY_USE"), 1);
    }
    // The source holds two counted entries and the target two copies, which makes 4. A fifth would
    // mean that the target's former item "old" was not deleted.
    QCOMPARE(CountedEntry::sLive, 4);
    QCOMPARE(target.count(), 2);
    QVERIFY(target.at(0) != a);
    QCOMPARE(static_cast<CountedEntry*>(target.at(0))->mName, QStringLiteral("a"));
    // A copy keeps the UID of its original; only its address and its parent list differ.
    QCOMPARE(target.at(0)->getUID(), a->getUID());
    QCOMPARE(static_cast<CountedEntry*>(target.at(1))->mName, QStringLiteral("b"));
    QVERIFY(target.at(0)->hasValidSmartListParent());
    QVERIFY(target.at(0)->smartListParent() != a->smartListParent());

    // A snapshot of the pointers, not of the items. Comparing addresses shows that self-assignment
    // keeps the very same objects, where clearing first would have destroyed the source.
    const QList<InputAbstractEntryData*> before = target.toList();
    target = target;
    QCOMPARE(target.toList(), before);

    SmartList<InputAbstractEntryData*> copied(target);
    QCOMPARE(copied.count(), 2);
    QVERIFY(copied.at(1) != target.at(1));
    // The copy constructor adds two more objects to the four that exist.
    QCOMPARE(CountedEntry::sLive, 6);
}

void TestSmartList::accessorsAndSwap()
{
    SmartList<InputAbstractEntryData*> list;
    QVERIFY(list.isEmpty());
    auto* a = new CountedEntry("a");
    auto* b = new CountedEntry("b");
    list << a << b;
    QCOMPARE(list.first(), a);
    QCOMPARE(list[1], b);
    // After the swap, a stands at index 1, not at 0 where it was appended. Deleting it must still
    // remove a and not b, so removal cannot rely on the position an item had at insertion.
    list.swap(0, 1);
    QCOMPARE(list.toList(), (QList<InputAbstractEntryData*> { b, a }));
    delete a;
    QCOMPARE(list.toList(), (QList<InputAbstractEntryData*> { b }));
}

// An empty list is written as one self-closing element, which on reading means that the list is
// empty.
void TestSmartList::emptyOwningListIsOneEmptyElement()
{
    InputDatas inputs;
    inputs.mCustomOutputPath = QStringLiteral("/out");
    const QString xml = inputs.toString();
    QCOMPARE(xml,
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<InputDatas>\n"
                       "    <entries type=\"SmartList[InputAbstractEntryData*]\"/>\n"
                       "    <CustomOutputPath val=\"/out\"/>\n</InputDatas>"));
    InputDatas back;
    // Gives the reader something to remove; with an empty target the test would pass even if the
    // element were ignored.
    back.mEntries << new CountedEntry;
    QVERIFY(back.fromString(xml));
    QVERIFY(back.mEntries.isEmpty());
    QCOMPARE(back.mCustomOutputPath, QStringLiteral("/out"));
}

// Lists and plain members treat absence differently. A missing list element empties the list,
// while a missing value leaves the member as it was, here "kept".
void TestSmartList::missingListElementEmptiesTheLists()
{
    InputDatas inputs;
    inputs.mEntries << new CountedEntry;
    inputs.mCustomOutputPath = QStringLiteral("kept");
    QVERIFY(inputs.fromString("<InputDatas/>"));
    QVERIFY(inputs.mEntries.isEmpty());
    QCOMPARE(inputs.mCustomOutputPath, QStringLiteral("kept"));

    // The same rule holds for a by-value list, also when the root contains other elements.
    DialogGeometryFile geometry;
    geometry.mEntries << DialogGeometryFileEntry();
    QVERIFY(geometry.fromString("<DialogGeometryFile><other/></DialogGeometryFile>"));
    QVERIFY(geometry.mEntries.isEmpty());
}

// The class attribute decides what is created, and the element's own name does not matter:
// "anything" works as well as ITEM. Two of the four elements become items, comments and text are
// passed over, and the read as a whole still succeeds.
void TestSmartList::polymorphicItemsOfUnknownOrMissingClassAreSkipped()
{
    InputDatas inputs;
    LogCapture log;
    QVERIFY(inputs.fromString(
        inputDatasXml("<ITEM class=\"InputFolderEntryData\"><source_folder val=\"/src\"/></ITEM>"
                      "<ITEM class=\"Unknown\"/>"
                      "<!-- a comment -->some text"
                      "<ITEM/>"
                      "<anything class=\"InputFileEntryData\" id=\"{1}\"/>")));
    QCOMPARE(
        names(inputs.mEntries), (QStringList { "InputFolderEntryData", "InputFileEntryData" }));
    QCOMPARE(static_cast<InputFolderEntryData*>(inputs.mEntries.at(0))->mSourceFolder,
        QStringLiteral("/src"));
    // The id is taken over as written and need not look like a generated UID.
    QCOMPARE(inputs.mEntries.at(1)->getUID(), QStringLiteral("{1}"));
    QCOMPARE(log.count(LogUtils::LogWarnDev, " Unknown is not POLY_USE"), 1);
    // Without a class attribute the name is empty, so the spaces on both sides of it meet in the
    // message. This count therefore does not include the warning for Unknown.
    QCOMPARE(log.count(LogUtils::LogWarnDev, "  is not POLY_USE"), 1);
}

// Being registered is not enough: the class must also derive from the list's element type. The
// refused item leaves no live object behind, and the next element is still read.
void TestSmartList::registeredItemOfAnotherFamilyIsRefused()
{
    InputDatas inputs;
    LogCapture log;
    QVERIFY(inputs.fromString(inputDatasXml("<ITEM class=\"CountedApiEntry\"/>"
                                            "<ITEM class=\"CountedEntry\"/>")));
    QCOMPARE(names(inputs.mEntries), QStringList { "CountedEntry" });
    QCOMPARE(CountedApiEntry::sLive, 0);
    QCOMPARE(
        log.count(LogUtils::LogWarnDev, " CountedApiEntry is not a InputAbstractEntryData"), 1);
    inputs.mEntries.clear();
}

// An item whose class could not be created again on reading is left out of the document with a
// warning, while its registered neighbour is written with class and id.
void TestSmartList::itemThatIsNotPolyUseIsNotWritten()
{
    InputDatas inputs;
    inputs.mEntries << new PlainEntry << new CountedEntry("kept");
    LogCapture log;
    const QString xml = inputs.toString();
    QCOMPARE(log.count(LogUtils::LogWarnDev, " PlainEntry is not POLY_USE"), 1);
    QCOMPARE(xml.count("<ITEM"), 1);
    QVERIFY(xml.contains("<ITEM class=\"CountedEntry\" id=\""));
    inputs.mEntries.clear();
}

// An invalid colour is a value here and keeps its place: it is written with an empty val, and an
// element without val reads back as invalid.
void TestSmartList::valueListOfColours()
{
    CustomPaletteDatas palette;
    palette.mColors << QColor(255, 0, 0) << QColor();
    QVERIFY(palette.toString().endsWith("<colors type=\"List[QColor]\">\n"
                                        "        <ITEM val=\"#ff0000\"/>\n"
                                        "        <ITEM val=\"\"/>\n"
                                        "    </colors>\n</CustomPaletteDatas>"));

    // Neither the root's name nor the item's name is checked. The four elements give four colours,
    // text and comment give none, and the two colours from before are replaced, or the size would
    // be 6.
    QVERIFY(palette.fromString("<p><colors><ITEM/><ITEM val=\"#00ff00\"/>text<!-- c -->"
                               "<other val=\"#0000ff\"/><ITEM/></colors></p>"));
    QCOMPARE(palette.mColors.size(), 4);
    QVERIFY(!palette.mColors.at(0).isValid());
    QCOMPARE(palette.mColors.at(1), QColor(0, 255, 0));
    QCOMPARE(palette.mColors.at(2), QColor(0, 0, 255));
    QVERIFY(!palette.mColors.at(3).isValid());
}

// The table is one shared hash. Looking a name up with the non-const operator[] would insert an
// empty entry, so the size is compared before and after a failed lookup.
void TestSmartList::registryLookupsLeaveTheTableAlone()
{
    QHash<QString, Serializable::NewInstanceFunction>* table
        = Serializable::mapNewInstanceFunction();
    QCOMPARE(Serializable::mapNewInstanceFunction(), table);
    const int size = table->size();
    QVERIFY(!Serializable::newInstance("NotRegistered"));
    QVERIFY(!table->contains("NotRegistered"));
    QCOMPARE(table->size(), size);

    QVERIFY(Serializable::initClassId(
        "Replaced", []() -> Serializable* { return new InputFileEntryData; }));
    // Registering a name again replaces the earlier factory, so the last registration wins.
    QVERIFY(Serializable::initClassId(
        "Replaced", []() -> Serializable* { return new InputFolderEntryData; }));
    std::unique_ptr<Serializable> made(Serializable::newInstance("Replaced"));
    QCOMPARE(made->className(), QStringLiteral("InputFolderEntryData"));

    // A name can be known without a factory. It then creates nothing, and its warning differs from
    // the one for a name that is not registered.
    QVERIFY(Serializable::initClassId("WithoutFactory", nullptr));
    QVERIFY(!Serializable::newInstance("WithoutFactory"));
    LogCapture log;
    QVERIFY(!Serializable::newInstanceFromString("<WithoutFactory/>"));
    QCOMPARE(log.count(LogUtils::LogWarnDev,
                 " WithoutFactory est bien POLY_USE mais n'est pas instanciable dynamiquement "
                 "dans cette portion de code (dll)"),
        1);
    // The table outlives this test, so the two names are removed to keep later lookups unaffected.
    table->remove("Replaced");
    table->remove("WithoutFactory");
}

// The root element's name selects the class, and the content then fills the new object, UID
// included. The caller owns the result, hence the unique_ptr.
void TestSmartList::newInstanceFromStringRebuildsRegisteredRecords()
{
    InputFileEntryData entry;
    entry.mSourceInputFile = QStringLiteral("/a.ts");
    entry.mTypeOutput = 2;
    const QString text = entry.toString();

    std::unique_ptr<Serializable> made(Serializable::newInstanceFromString(text));
    QVERIFY(made);
    QCOMPARE(made->className(), QStringLiteral("InputFileEntryData"));
    QCOMPARE(made->getUID(), entry.getUID());
    QVERIFY(made->equals(&entry));

    // The typed form returns a pointer of the requested family, or null when the created object
    // does not belong to it.
    std::unique_ptr<InputAbstractEntryData> typed(
        Serializable::newInstanceFromString<InputAbstractEntryData*>(text));
    QVERIFY(typed);
    QCOMPARE(static_cast<InputFileEntryData*>(typed.get())->mTypeOutput, 2);
    QVERIFY(!Serializable::newInstanceFromString<TrApiAppSettingsEntry*>(text));

    LogCapture log;
    QVERIFY(!Serializable::newInstanceFromString("<ProjectData/>"));
    // The repeated call shows that the warning comes with each attempt and not just with the first
    // one.
    QVERIFY(!Serializable::newInstanceFromString("<ProjectData/>"));
    QCOMPARE(log.count(LogUtils::LogWarnDev, " ProjectData is not POLY_USE"), 2);
    // An unclosed element is not well-formed XML, so nothing is returned even though the class is
    // registered.
    QVERIFY(!Serializable::newInstanceFromString("<InputFileEntryData>"));
    QVERIFY(!Serializable::newInstanceFromString(""));
}

// A linker takes from a static library only the object files it needs to resolve a symbol, which
// can silently drop a file that does nothing but register itself. Keep the class name as a string
// here: using the type in code could pull the file in and make the test pass for the wrong reason.
void TestSmartList::staticRegistrationSurvivesStaticLinking()
{
    // Registered only from an object file of a static library that nothing references.
    std::unique_ptr<Serializable> made(Serializable::newInstance("TrApiSettings_Deepl"));
    QVERIFY(made);
    QCOMPARE(made->className(), QStringLiteral("TrApiSettings_Deepl"));
    QVERIFY(dynamic_cast<TrApiAppSettingsEntry*>(made.get()));
    for (const char* name : { "InputFileEntryData", "InputFolderEntryData" }) {
        std::unique_ptr<Serializable> entry(Serializable::newInstance(name));
        // A missing registration gives a null pointer; replacing it with an empty string makes the
        // test report a mismatch instead of crashing.
        QCOMPARE(entry ? entry->className() : QString(), QString::fromLatin1(name));
    }

    TrApiAppSettings services;
    QVERIFY(services.fromString("<TrApiAppSettings><entries>"
                                "<ITEM class=\"TrApiSettings_Deepl\"><key_plugin val=\"deepl\"/>"
                                "<auth_key val=\"k\"/></ITEM></entries></TrApiAppSettings>"));
    QCOMPARE(services.mEntries.count(), 1);
    QCOMPARE(services.mEntries.at(0)->mKeyPlugin, QStringLiteral("deepl"));
    // The item is written without an id attribute, unlike the input entries, and its members
    // follow in a fixed order.
    QVERIFY(services.toString().contains("<ITEM class=\"TrApiSettings_Deepl\">\n"
                                         "            <key_plugin val=\"deepl\"/>\n"
                                         "            <auth_key val=\"k\"/>\n"));
}

// Starts the tests with a core application only; QColor needs no GUI application. The moc include
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSmartList)
#include "tst_smartlist.moc"
