/*
 * Checks two functions, TypeUtils::demangle and TypeUtils::name, that turn a compiler's mangled
 * type name into readable text. Expected texts come from two sources: the c++filt tool, run on
 * names this compiler gives through typeid, and pairs of mangled and readable text written by
 * hand. The other tests cover the dynamic type of an object, text that is not a mangled name, and
 * a null pointer. Each method ending in _data fills a table, and Qt Test runs the method of the
 * same name without that ending once for each row.
 */
#include "TypeUtils.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QtTest>

#include <typeinfo>

// Named as the serialised record types are: at global scope and in a namespace.
class InputAbstractEntryData {
public:
    // A virtual member makes the class polymorphic. Without it, typeid on a base reference would
    // give the base type, and dynamicTypeOfObjectIsNamed would fail.
    virtual ~InputAbstractEntryData() = default;
};
class InputFileEntryData : public InputAbstractEntryData { };
class LangOutputEntryData { };

namespace Outer {
struct Inner { };
} // namespace Outer

class TestTypeUtils : public QObject {
    Q_OBJECT

private slots:
    void demangledNamesAgreeWithCppFilt_data()
    {
        QTest::addColumn<QByteArray>("mangled");

        // The names come from the running compiler, so these rows follow its own mangling instead
        // of a fixed spelling.
        QTest::newRow("QString") << QByteArray(typeid(QString).name());
        QTest::newRow("QColor") << QByteArray(typeid(QColor).name());
        QTest::newRow("int") << QByteArray(typeid(int).name());
        QTest::newRow("QList<int>") << QByteArray(typeid(QList<int>).name());
        QTest::newRow("QStringList") << QByteArray(typeid(QStringList).name());
        QTest::newRow("class pointer") << QByteArray(typeid(InputAbstractEntryData*).name());
        QTest::newRow("value class") << QByteArray(typeid(LangOutputEntryData).name());
        QTest::newRow("nested templates")
            << QByteArray(typeid(QMap<QString, QList<QColor*>>).name());
        QTest::newRow("namespaced class") << QByteArray(typeid(Outer::Inner).name());
        QTest::newRow("list of pointers")
            << QByteArray(typeid(QList<InputAbstractEntryData*>).name());
        // Mangled as PPKc, read from the left as pointer, pointer, const, char. The const belongs
        // to the char, not to a pointer.
        QTest::newRow("const pointer to pointer") << QByteArray(typeid(const char**).name());
    }

    void demangledNamesAgreeWithCppFilt()
    {
        QFETCH(QByteArray, mangled);
        QProcess cppFilt;
        // The -t option makes c++filt accept bare types as well as symbols; without it "i" would
        // stay "i" instead of becoming "int".
        cppFilt.start(QStringLiteral("c++filt"), { QStringLiteral("-t"), QString(mangled) });
        // Also false when the program cannot be started, so a machine without c++filt fails here
        // and does not skip the row.
        QVERIFY2(cppFilt.waitForFinished(10000), "c++filt did not run");
        QCOMPARE(cppFilt.exitCode(), 0);
        // Trimming removes the line end that c++filt prints after the name.
        const QString expected = QString::fromUtf8(cppFilt.readAllStandardOutput()).trimmed();
        QCOMPARE(TypeUtils::demangle(mangled.constData()), expected);
        QCOMPARE(TypeUtils::name(mangled.constData()), expected);
    }

    void knownMangledNamesGiveReadableNames_data()
    {
        QTest::addColumn<QByteArray>("mangled");
        QTest::addColumn<QString>("readable");

        // The number in front gives the length of the name: "ProjectData" has 11 characters.
        QTest::newRow("class") << QByteArray("11ProjectData") << "ProjectData";
        QTest::newRow("Qt class") << QByteArray("6QColor") << "QColor";
        QTest::newRow("pointer, no blank before star")
            << QByteArray("P22InputAbstractEntryData") << "InputAbstractEntryData*";
        QTest::newRow("value entry")
            << QByteArray("19LangOutputEntryData") << "LangOutputEntryData";
        QTest::newRow("template") << QByteArray("5QListIiE") << "QList<int>";
        QTest::newRow("two template arguments")
            << QByteArray("4QMapI7QStringiE") << "QMap<QString, int>";
        QTest::newRow("built-in") << QByteArray("i") << "int";
    }

    void knownMangledNamesGiveReadableNames()
    {
        QFETCH(QByteArray, mangled);
        QFETCH(QString, readable);
        QCOMPARE(TypeUtils::demangle(mangled.constData()), readable);
        QCOMPARE(TypeUtils::name(mangled.constData()), readable);
    }

    void dynamicTypeOfObjectIsNamed()
    {
        InputFileEntryData entry;
        const InputAbstractEntryData& base = entry;
        // The reference has the base type, but typeid looks at the object behind it.
        QVERIFY(
            TypeUtils::name(typeid(base).name()).endsWith(QStringLiteral("InputFileEntryData")));
    }

    void invalidNamesComeBackUnchanged_data()
    {
        QTest::addColumn<QByteArray>("text");

        QTest::newRow("already readable") << QByteArray("InputAbstractEntryData*");
        QTest::newRow("readable template") << QByteArray("List[QColor]");
        // The prefix announces 22 characters and only 5 follow, so this cannot be demangled.
        QTest::newRow("truncated mangled name") << QByteArray("P22Input");
        // Nine bytes that make six characters; reading them as Latin-1 would give nine and fail
        // the comparison.
        QTest::newRow("utf-8 text") << QByteArray("caf\xc3\xa9 \xe2\x82\xac");
        QTest::newRow("empty") << QByteArray("");
    }

    void invalidNamesComeBackUnchanged()
    {
        QFETCH(QByteArray, text);
        QCOMPARE(TypeUtils::demangle(text.constData()), QString::fromUtf8(text));
        QCOMPARE(TypeUtils::name(text.constData()), QString::fromUtf8(text));
    }

    void nullNameGivesEmptyText()
    {
        QVERIFY(TypeUtils::demangle(nullptr).isEmpty());
        QVERIFY(TypeUtils::name(nullptr).isEmpty());
    }
};

// No GUI application is needed: QColor serves only as a type here and no window is opened.
QTEST_GUILESS_MAIN(TestTypeUtils)
#include "tst_typeutils.moc"
