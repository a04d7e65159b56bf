/*
 * Pins the behaviour of HttpQueryParameters, an ordered list of keys and values in which each
 * value carries a flag asking for percent-encoding. Keys are unique without regard to letter case,
 * and adding a key again removes the old entry and appends the new one. Each slot builds its own
 * list, then checks order through keysOf, single entries through at and indexOf, and the finished
 * text through toString and toJson.
 */
#include "http/HttpQueryParameters.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Reduces a list to its keys in stored order, spelling included, so that one comparison covers
// count, order and letter case.
QStringList keysOf(const HttpQueryParameters& parameters)
{
    QStringList keys;
    for (int i = 0; i < parameters.count(); ++i)
        keys << parameters.at(i).key();
    return keys;
}

} // namespace

class TestHttpQueryParameters : public QObject {
    Q_OBJECT

private slots:
    void readdingAKeyInAnotherCaseReplacesItAndMovesItToTheEnd()
    {
        HttpQueryParameters parameters;
        parameters.addParam("auth_key", "k");
        parameters.addParamEncoded("text", "old");
        parameters.addParam("source_lang", "EN");
        // The list is auth_key, text, source_lang at this point. "Text" removes the entry at index
        // 1, source_lang moves up to 1, and the new entry lands at 2 with its own spelling, value
        // and flag.
        parameters.addParam("Text", "new", false);

        QCOMPARE(keysOf(parameters), QStringList({ "auth_key", "source_lang", "Text" }));
        QCOMPARE(parameters.at(2).value(), QString("new"));
        QCOMPARE(parameters.at(2).encoded(), false);
        QCOMPARE(parameters.indexOf("TEXT"), 2);
        QVERIFY(parameters.contains("AUTH_KEY"));
        QVERIFY(!parameters.contains("target_lang"));
        QCOMPARE(parameters.indexOf("target_lang"), -1);
    }

    void emptyKeyIsNeverAdded()
    {
        HttpQueryParameters parameters;
        parameters.addParam("a", "1");
        parameters.addParam("", "value");
        parameters.addParamEncoded("", "");
        // A default-constructed parameter has an empty key and is refused like the two before it.
        parameters.addParam(HttpQuerySingleParameter());
        QCOMPARE(keysOf(parameters), QStringList({ "a" }));
    }

    void outOfRangeIndexGivesDefaultParameter_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        // Two entries are added below, so index 2 is the first one past the end.
        QTest::newRow("count") << 2;
        QTest::newRow("far beyond") << 100;
    }

    void outOfRangeIndexGivesDefaultParameter()
    {
        QFETCH(int, index);
        HttpQueryParameters parameters;
        parameters.addParamEncoded("a", "1");
        parameters.addParamEncoded("b", "2");
        const HttpQuerySingleParameter parameter = parameters.at(index);
        QVERIFY(parameter.key().isEmpty());
        QVERIFY(parameter.value().isEmpty());
        QVERIFY(!parameter.encoded());
    }

    void mergingReplacesSharedKeysInTheOtherListsOrder()
    {
        HttpQueryParameters mine;
        mine.addParam("a", "1");
        mine.addParam("b", "2");
        mine.addParam("c", "3");
        HttpQueryParameters other;
        other.addParamEncoded("B", "two");
        other.addParam("d", "4");

        // "B" removes "b" and is appended after "c", then "d" follows as a new key: a, c, B, d.
        // The encoding flag comes along with the value.
        mine += other;
        QCOMPARE(keysOf(mine), QStringList({ "a", "c", "B", "d" }));
        QCOMPARE(mine.at(2).value(), QString("two"));
        QVERIFY(mine.at(2).encoded());

        // Merging a list with itself reads and replaces the same entries. Re-adding the keys in
        // order a, c, B, d must end in that same order with nothing lost or doubled.
        mine += mine;
        QCOMPARE(keysOf(mine), QStringList({ "a", "c", "B", "d" }));
    }

    void queryTextEncodesOnlyMarkedValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("encoded");
        QTest::addColumn<QString>("expected");

        QTest::newRow("blank and ampersand, marked") << " &" << true << "k=%20%26";
        QTest::newRow("blank and ampersand, unmarked") << " &" << false << "k= &";
        QTest::newRow("unreserved kept") << "Az09-._~" << true << "k=Az09-._~";
        // The value is taken as plain text, so "%41" is not seen as an existing escape: its
        // percent sign becomes %25, giving %2541.
        QTest::newRow("plus, percent, equals") << "a+b%41=" << true << "k=a%2Bb%2541%3D";
        // Encoding works on the UTF-8 bytes: two for é (C3 A9) and three for € (E2 82 AC).
        QTest::newRow("non-ASCII as UTF-8")
            << QString::fromUtf8("é€") << true << "k=%C3%A9%E2%82%AC";
        QTest::newRow("empty value") << "" << true << "k=";
    }

    void queryTextEncodesOnlyMarkedValues()
    {
        QFETCH(QString, value);
        QFETCH(bool, encoded);
        QFETCH(QString, expected);
        HttpQueryParameters parameters;
        parameters.addParam("k", value, encoded);
        QCOMPARE(parameters.toString(), expected);
    }

    void queryTextJoinsPairsInOrderAndNeverEncodesKeys()
    {
        HttpQueryParameters parameters;
        QCOMPARE(parameters.toString(), QString());
        // The blank in this key stays in the query text, while the blank in the marked value of
        // the next entry becomes %20.
        parameters.addParam("z key", "1");
        parameters.addParamEncoded("a", "x y");
        QCOMPARE(parameters.toString(), QString("z key=1&a=x%20y"));
    }

    void jsonEscapesQuotesAndBackslashesSoItParsesBackToTheValues()
    {
        HttpQueryParameters parameters;
        QCOMPARE(parameters.toJson(), QString("{}"));

        // If only quotes were escaped, the text's own backslash followed by an escaped quote would
        // read as an escaped backslash and a closing quote. The string would end there and
        // "injected" would become a member of its own.
        const QString hostile = QStringLiteral("say \"hi\"\\\",\"injected\":\"1");
        parameters.addParam("quote", hostile);
        // Placeholders in key and value must come through literally; building the JSON with
        // chained QString::arg calls would replace them.
        parameters.addParam("%1\"", "%2");
        parameters.addParamEncoded("marked", "a b");

        QJsonParseError error;
        const QJsonDocument document
            = QJsonDocument::fromJson(parameters.toJson().toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject object = document.object();
        // QJsonObject returns its keys sorted, not in the order they were added: '%' comes before
        // 'm' and 'm' before 'q'.
        QCOMPARE(object.keys(), QStringList({ "%1\"", "marked", "quote" }));
        QCOMPARE(object.value("quote").toString(), hostile);
        QCOMPARE(object.value("%1\"").toString(), QString("%2"));
        QCOMPARE(object.value("marked").toString(), QString("a%20b"));
        QVERIFY(!parameters.toJson().contains('\n'));
    }

    void sortIgnoresLetterCase_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        // A case-sensitive sort would put both capitals first and give A, C, b.
        QTest::newRow("ascending") << int(Qt::AscendingOrder) << QStringList({ "A", "b", "C" });
        QTest::newRow("descending") << int(Qt::DescendingOrder) << QStringList({ "C", "b", "A" });
    }

    void sortIgnoresLetterCase()
    {
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        HttpQueryParameters parameters;
        parameters.addParam("b", "2");
        parameters.addParam("C", "3");
        parameters.addParam("A", "1");
        parameters.sort(Qt::SortOrder(order));
        QCOMPARE(keysOf(parameters), expected);
        // Looks the value up through its key, which shows that whole entries were moved and not
        // just the keys.
        QCOMPARE(parameters.at(parameters.indexOf("A")).value(), QString("1"));
    }
};

// No application object is created, as nothing in these slots needs one.
QTEST_APPLESS_MAIN(TestHttpQueryParameters)
#include "tst_httpqueryparameters.moc"
