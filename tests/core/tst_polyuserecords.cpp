/*
 * Takes three record classes through the same steps: create one by its class name, compare the
 * names it reports, read a second one from XML and copy that over the first. The data function
 * supplies the class name and the XML, and toString() serves as the measure of whether two records
 * are equal.
 */
#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "InputFileEntryData.h"
#include "InputFolderEntryData.h"
#include "SmartList.h"
#include "TypeUtils.h"

#include <QtTest>

#include <memory>
#include <typeinfo>

// The records that the owning polymorphic lists hold: the project's input entries and the
// service settings. Each is made by the registry under its own name, names itself so, and
// copies itself whole.
class TestPolyUseRecords : public QObject {
    Q_OBJECT

private slots:
    void recordIsRegisteredNamedAndCopiedWhole_data();
    void recordIsRegisteredNamedAndCopiedWhole();
};

// The first column must be the exact C++ class name, as it is compared with the name from typeid
// as well as with the record's own answers.
void TestPolyUseRecords::recordIsRegisteredNamedAndCopiedWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("xml");
    QTest::newRow("input file") << "InputFileEntryData"
                                << "<InputFileEntryData id=\"{file}\">"
                                   "<SourceInputFile val=\"app_fr.ts\"/>"
                                   "<CustomPatternOutputFile val=\"app_%1.ts\"/>"
                                   "<TypeOutput val=\"2\"/><mCustomFolder val=\"out\"/>"
                                   "</InputFileEntryData>";
    QTest::newRow("input folder") << "InputFolderEntryData"
                                  << "<InputFolderEntryData id=\"{folder}\">"
                                     "<source_folder val=\"po\"/><TypeOutput val=\"0\"/>"
                                     "<output_folder val=\"po/%1\"/>"
                                     "</InputFolderEntryData>";
    QTest::newRow("service settings") << "TrApiSettings_Deepl"
                                      << "<TrApiSettings_Deepl><key_plugin val=\"deepl\"/>"
                                         "<type_api val=\"1\"/></TrApiSettings_Deepl>";
}

void TestPolyUseRecords::recordIsRegisteredNamedAndCopiedWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, xml);

    std::unique_ptr<Serializable> made(Serializable::newInstance(name));
    QVERIFY(made);
    // Dereferencing the pointer makes typeid give the class of the object itself and not
    // Serializable.
    QCOMPARE(TypeUtils::name(typeid(*made).name()), name);
    QCOMPARE(made->className(), name);
    QCOMPARE(made->classNameForInstMap(), name);
    QVERIFY(made->isPolyUse());
    QCOMPARE(QString::fromLatin1(made->classNameLowLevel()), name);

    std::unique_ptr<Serializable> original(Serializable::newInstanceFromString(xml));
    QVERIFY(original);
    // Makes sure the XML differs from a fresh record; otherwise the comparison after the copy
    // would pass even if copy() did nothing.
    QVERIFY(original->toString() != made->toString());

    // A copy drops its list membership, so the list hands the item back rather than deleting it.
    SmartList<Serializable*> list;
    // The unique_ptr has to give the record up before it enters the list, or both would own it.
    Serializable* target = made.release();
    list << target;
    QVERIFY(target->hasValidSmartListParent());
    target->copy(original.get());
    QCOMPARE(target->toString(), original->toString());
    QVERIFY(!target->hasValidSmartListParent());
    delete list.removeAt(0);
    QVERIFY(list.isEmpty());
}

QTEST_MAIN(TestPolyUseRecords)
#include "tst_polyuserecords.moc"
