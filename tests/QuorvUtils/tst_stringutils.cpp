/*
 * Checks the results of the StringUtils helpers against literal values, in a Qt Test program that
 * needs no GUI. Where a slot has a twin ending in _data, Qt Test runs the twin first to fill a
 * table, then runs the slot once per row, and QFETCH copies the row's cells into local variables.
 * The other slots run once with their values written inline. The class holds no fields, so the
 * tests pass nothing to one another; the one that changes the default locale puts it back itself.
 */
#include "StringUtils.h"

#include <QRegularExpression>
#include <QtTest>

class TestStringUtils : public QObject {
    Q_OBJECT

private slots:
    void compareVersionOrdersNumerically_data()
    {
        // The QFETCH calls in the test slot must repeat these names and types. A mismatch shows up
        // only when the test runs, not when it is compiled.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("expected");
        // Parts are compared as numbers. As text, '1' sorts before '9' and 1.10 would land below
        // 1.9.
        QTest::newRow("10 above 9") << "1.10"
                                    << "1.9" << 1;
        QTest::newRow("lower minor") << "1.2"
                                     << "1.3" << -1;
        QTest::newRow("equal") << "1.0.8"
                               << "1.0.8" << 0;
        // Comparison stops at the shorter version, so 1.2 against 1.2.5 gives 0. A result of 0
        // therefore does not mean that both texts are the same.
        QTest::newRow("longer second, equal prefix") << "1.2"
                                                     << "1.2.5" << 0;
        QTest::newRow("longer first, equal prefix") << "1.2.5"
                                                    << "1.2" << 0;
        // "010" counts as decimal ten. Read as octal it would be 8, and the result would be -1.
        QTest::newRow("leading zeros ignored") << "1.010"
                                               << "1.10" << 0;
        QTest::newRow("first part decides") << "2.0"
                                            << "1.99" << 1;
        // A blank is accepted at the end, while the table of unreadable versions below refuses one
        // at the start.
        QTest::newRow("trailing blank allowed") << "1.3 "
                                                << "1.2" << 1;
    }
    void compareVersionOrdersNumerically()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, expected);
        // 99 is not among the expected values, so a call that returns true without writing the
        // result fails the comparison.
        int result = 99;
        QVERIFY(StringUtils::compareVersion(first, second, result));
        QCOMPARE(result, expected);
    }

    void compareVersionRejectsUnreadableVersions_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("letter in part") << "1.0b"
                                        << "1.0";
        QTest::newRow("empty part") << "1..2"
                                    << "1.2";
        QTest::newRow("trailing dot") << "1.2."
                                      << "1.2";
        // QString::toInt would accept both "-1" and "+1", so this row and the next call for a
        // stricter check than a plain number conversion.
        QTest::newRow("negative") << "-1.0"
                                  << "1.0";
        QTest::newRow("sign") << "+1.0"
                              << "1.0";
        QTest::newRow("leading blank") << " 1.0"
                                       << "1.0";
        QTest::newRow("bad second") << "1.0"
                                    << "1.x";
        // The first two parts are equal and "z" has no counterpart, yet the call must fail: parts
        // that take no part in the comparison are still validated.
        QTest::newRow("bad part beyond compared ones") << "1.0"
                                                       << "1.0.z";
        QTest::newRow("empty") << ""
                               << "1.0";
    }
    void compareVersionRejectsUnreadableVersions()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // Starting from 99 proves that the failing call writes 0 itself. As 0 also stands for
        // equal versions, callers have to look at the returned bool first.
        int result = 99;
        QVERIFY(!StringUtils::compareVersion(first, second, result));
        QCOMPARE(result, 0);
    }

    void formatDurationListsNonZeroPieces_data()
    {
        // Cells are matched to the column by exact type, which is why the rows cast their plain
        // int literals to quint64.
        QTest::addColumn<quint64>("milliseconds");
        QTest::addColumn<QString>("expected");
        // 3723004 = 1 * 3600000 + 2 * 60000 + 3 * 1000 + 4. A blank follows each piece, including
        // the last one.
        QTest::newRow("all pieces") << quint64(3723004) << "1h 2mn 3s 4ms ";
        QTest::newRow("seconds only") << quint64(5000) << "5s ";
        QTest::newRow("zero") << quint64(0) << "";
        QTest::newRow("milliseconds only") << quint64(999) << "999ms ";
        // 90000000 ms are 25 hours. The hour piece shows 1, and the remaining full day, 86400000
        // ms, appears in the millisecond piece.
        QTest::newRow("days fall into milliseconds") << quint64(90000000) << "1h 86400000ms ";
    }
    void formatDurationListsNonZeroPieces()
    {
        QFETCH(quint64, milliseconds);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::formatDurationFromMSec(milliseconds), expected);
    }

    void formatDurationFromSecondsScalesToMilliseconds()
    {
        // 3723 seconds are the first row of the millisecond table without its 4 ms, so the same
        // pieces are expected.
        QCOMPARE(StringUtils::formatDurationFromSec(3723), QStringLiteral("1h 2mn 3s "));
    }

    void byteArrayToStringPadsEachByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("expected");
        // The explicit size is needed because the data starts with a zero byte, at which a plain C
        // string would end. In base 16 a byte takes two digits: 00, 0f, ff.
        QTest::newRow("hex") << QByteArray("\x00\x0f\xff", 3) << 16 << "000fff";
        // 5 is padded to "05" but 100 needs three digits. Decimal output thus has no fixed width
        // per byte and cannot be cut back into pairs.
        QTest::newRow("decimal, three digits from 100")
            << QByteArray("\x05\x64", 2) << 10 << "05100";
        // 0x23 is 35, the highest digit of base 36, written "z" and padded to "0z". The requested
        // base 99 is treated as 36.
        QTest::newRow("base above 36 lowered") << QByteArray("\x23", 1) << 99 << "0z";
        QTest::newRow("empty") << QByteArray() << 16 << "";
    }
    void byteArrayToStringPadsEachByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, base);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::byteArrayToString(bytes, base), expected);
    }

    void hexaStringToByteArraySkipsUnreadablePieces()
    {
        // The text is read in pairs: "0f" gives 0x0f, "zz" is dropped, and the single "1" left at
        // the end gives 0x01. Bad input shortens the result and raises no error.
        QCOMPARE(StringUtils::hexaStringToByteArray(QStringLiteral("0fzz1"), 16),
            QByteArray("\x0f\x01", 2));
    }

    void hexaStringRoundTripsDigests()
    {
        // The MD5 digest of "abc" is a published test value, so the text is checked independently
        // of the reverse conversion. Its second byte is 0x01, which survives the round trip only
        // if its leading zero is written.
        const QByteArray digest = QCryptographicHash::hash("abc", QCryptographicHash::Md5);
        const QString text = StringUtils::byteArrayToString(digest, 16);
        QCOMPARE(text, QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
        QCOMPARE(StringUtils::hexaStringToByteArray(text, 16), digest);
    }

    void findNoExistantNameNumbersTakenNames_data()
    {
        QTest::addColumn<QStringList>("inUse");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        // The extension comes without a dot here and with one in the next row; both forms end in a
        // single dot.
        QTest::newRow("free") << QStringList() << "MyProject"
                              << "_(%1)"
                              << "rsl"
                              << "MyProject.rsl";
        // The plain name is tried first and counts as taken although its case differs. Number 1 is
        // taken as well, so 2 is the first free one.
        QTest::newRow("taken, ignoring case")
            << QStringList { "myproject.RSL", "MyProject_(1).rsl" } << "MyProject"
            << "_(%1)"
            << ".rsl"
            << "MyProject_(2).rsl";
        // A base made of blanks counts as missing and is replaced by "Prefix".
        QTest::newRow("empty base") << QStringList() << "  "
                                    << "_%1"
                                    << ".rsl"
                                    << "Prefix.rsl";
        // The base is trimmed to "a", whose name is taken. Since "-" has no %1 to fill, the number
        // is put after the pattern, giving "-1".
        QTest::newRow("pattern without placeholder") << QStringList { "a.txt" } << " a "
                                                     << "-"
                                                     << "txt"
                                                     << "a-1.txt";
        QTest::newRow("no extension") << QStringList { "a" } << "a"
                                      << "%1"
                                      << ""
                                      << "a1";
    }
    void findNoExistantNameNumbersTakenNames()
    {
        QFETCH(QStringList, inUse);
        QFETCH(QString, base);
        QFETCH(QString, pattern);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::findNoExistantName(inUse, base, pattern, extension), expected);
    }

    void randomStringHoldsOnlyHexDigits()
    {
        const QRegularExpression hex(QStringLiteral("^[0-9a-f]*$"));
        // The lengths lie on both sides of 8, the number of digits one random block supplies. The
        // size check is an upper bound, so callers must not count on getting the full length.
        for (int length : { 1, 7, 8, 9, 32 }) {
            const QString text = StringUtils::randomString(length);
            QVERIFY(text.size() <= length);
            QVERIFY(!text.isEmpty());
            QVERIFY2(hex.match(text).hasMatch(), qPrintable(text));
        }
        // 32 characters need four random blocks; two draws in a row never agree.
        QVERIFY(StringUtils::randomString(32) != StringUtils::randomString(32));
        QVERIFY(StringUtils::randomString(0).isEmpty());
    }

    void formatRealForInputDropsTrailingZeros_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("half") << 2.5 << 6 << "2.5";
        // When nothing but zeros follows the decimal point, the point is dropped along with them.
        QTest::newRow("whole") << 3.0 << 6 << "3";
        // Without decimals there is no point to stop at, so trimming has to be skipped; otherwise
        // 100 would shrink to 1.
        QTest::newRow("no decimals keeps zeros") << 100.0 << 0 << "100";
        QTest::newRow("rounded") << 0.1234567 << 6 << "0.123457";
        QTest::newRow("negative") << -1.25 << 2 << "-1.25";
    }
    void formatRealForInputDropsTrailingZeros()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::formatRealForInput(value, decimals), expected);
    }

    void formatRealForInputIgnoresLocale()
    {
        // A default-constructed QLocale holds the current default, which makes it possible to
        // restore it below.
        const QLocale previous;
        // French uses a decimal comma, so formatting that followed the default locale could not
        // give "1234.5".
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QString text = StringUtils::formatRealForInput(1234.5, 6);
        // Restore before comparing: a failing QCOMPARE returns from the slot at once and would
        // leave the French locale set for later tests.
        QLocale::setDefault(previous);
        QCOMPARE(text, QStringLiteral("1234.5"));
    }

    void removeAccentsUsesTheTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // One letter may turn into two, so the result can be longer than the input.
        QTest::newRow("ligature") << QStringLiteral("Œuvre") << "OEuvre";
        QTest::newRow("sharp s is one letter") << QStringLiteral("Straße") << "Strase";
        // Code points are used because the micro sign, U+00B5, looks just like the Greek mu, which
        // is another character.
        QTest::newRow("yen and micro") << QString(QChar(0x00A5)) + QChar(0x00B5) << "Yu";
        // The two cases of one letter need not share a base letter: small eth becomes "o", capital
        // eth becomes "D".
        QTest::newRow("eth and n tilde") << QStringLiteral("ðñÐÑ") << "onDN";
        QTest::newRow("case kept") << QStringLiteral("ÉéÀàÿŸ") << "EeAayY";
        // An "e" followed by the combining acute accent stays as two characters. Text in
        // decomposed form must be composed first if its accents are to be removed.
        QTest::newRow("decomposed left alone")
            << QStringLiteral("e") + QChar(0x0301) << QStringLiteral("e") + QChar(0x0301);
        QTest::newRow("outside table") << QStringLiteral("ąĳ") << QStringLiteral("ąĳ");
    }
    void removeAccentsUsesTheTable()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::removeAccents(text), expected);
    }

    void normalizeTextForSearchKeepsAsciiWords()
    {
        // Accents go, letters become lower case, outer blanks are trimmed, inner runs of blanks
        // shrink to one, and "!" disappears while the hyphen stays.
        QCOMPARE(StringUtils::normalizeTextForSearch(QStringLiteral("  Crème   Brûlée-Été! ")),
            QStringLiteral("creme brulee-ete"));
        QCOMPARE(StringUtils::normalizeTextForSearch(QStringLiteral("a_b")), QStringLiteral("ab"));
    }

    void splitTextForSearchSplitsAtNonWordRuns()
    {
        // The hyphen separates words here, although normalizeTextForSearch keeps it: "big-World"
        // gives two entries.
        QCOMPARE(StringUtils::splitTextForSearch(QStringLiteral(" Hello, big-World _ ")),
            (QStringList { "hello", "big", "world", "" }));
        // Accented letters are not word characters for the split.
        QCOMPARE(StringUtils::splitTextForSearch(QStringLiteral("Café noir")),
            (QStringList { "caf", "noir" }));
    }

    void removeMultipleCharactersFoldsRuns()
    {
        // Runs are folded wherever they stand, so the double slash of a URL scheme is reduced too.
        QCOMPARE(StringUtils::removeMultipleCharactersIntoOnlyOne(
                     QStringLiteral("https://a.org/////b//c"), QLatin1Char('/')),
            QStringLiteral("https:/a.org/b/c"));
        QCOMPARE(StringUtils::removeMultipleCharactersIntoOnlyOne(
                     QStringLiteral("a  b"), QLatin1Char('/')),
            QStringLiteral("a  b"));
    }

    void mechanicalTransforms()
    {
        QCOMPARE(
            StringUtils::capitalize(QStringLiteral("éclair NOW")), QStringLiteral("Éclair NOW"));
        QCOMPARE(StringUtils::capitalize(QString()), QString());
        QCOMPARE(StringUtils::escapeQuotes(QStringLiteral("say \"hi\"")),
            QStringLiteral("say \\\"hi\\\""));
        QCOMPARE(StringUtils::richTextToBold(QStringLiteral("x")), QStringLiteral("<b>x</b>"));
        QCOMPARE(StringUtils::joinWithSlashes({ "https://a.org/", "b", "c/" }),
            QStringLiteral("https://a.org//b/c/"));
        QCOMPARE(StringUtils::endl(), QStringLiteral("\n"));
        QCOMPARE(StringUtils::systemMainFamily(), QStringLiteral("Open Sans"));
    }

    void removeLastCharChangesInPlace()
    {
        QString text = QStringLiteral("ab/");
        // Comparing addresses proves that the returned reference is the argument itself and not a
        // copy.
        QCOMPARE(&StringUtils::removeLastChar(text), &text);
        QCOMPARE(text, QStringLiteral("ab"));
        QString empty;
        QCOMPARE(StringUtils::removeLastChar(empty), QString());
    }

    void replaceFirstOccurrenceReplacesOnlyTheFirst()
    {
        QString text = QStringLiteral("a-b-a-b");
        QCOMPARE(
            &StringUtils::replaceFirstOccurrence(text, QStringLiteral("b"), QStringLiteral("XY")),
            &text);
        QCOMPARE(text, QStringLiteral("a-XY-a-b"));
        // The search respects case: "A" does not match "a", and without a match the text stays as
        // it was.
        StringUtils::replaceFirstOccurrence(text, QStringLiteral("A"), QStringLiteral("z"));
        QCOMPARE(text, QStringLiteral("a-XY-a-b"));
    }

    void replaceFirstOccurrenceReplacesTheNamedGroup()
    {
        // Just the text captured by "num" is exchanged, so "v=" survives, and the second match,
        // "v=34", is not touched.
        const QRegularExpression expression(QStringLiteral("v=(?<num>\\d+)"));
        QString text = QStringLiteral("x v=12 v=34");
        StringUtils::replaceFirstOccurrence(
            text, expression, QStringLiteral("num"), QStringLiteral("9"));
        QCOMPARE(text, QStringLiteral("x v=9 v=34"));
        QString noMatch = QStringLiteral("nothing");
        StringUtils::replaceFirstOccurrence(
            noMatch, expression, QStringLiteral("num"), QStringLiteral("9"));
        QCOMPARE(noMatch, QStringLiteral("nothing"));
    }

    void generateUUIDHasBracedLowerCaseForm()
    {
        const QRegularExpression form(
            QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
        const QString first = StringUtils::generateUUID();
        // 32 hex digits, four hyphens and two braces make 38 characters.
        QCOMPARE(first.size(), 38);
        QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
        QVERIFY(first != StringUtils::generateUUID());
    }

    void loremIpsumIsEightSentences()
    {
        const QString text = StringUtils::stringLoremIpsum();
        QCOMPARE(text.size(), 473);
        QVERIFY(text.startsWith(QLatin1String("Lorem ipsum")));
        // The separator stands between sentences, and the final full stop has no blank after it,
        // so eight sentences hold seven separators.
        QCOMPARE(text.count(QLatin1String(". ")) + 1, 8);
        QVERIFY(text.endsWith(QLatin1Char('.')));
    }
};

// The macro supplies main() with a QCoreApplication. The moc include below it is required because
// a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestStringUtils)
#include "tst_stringutils.moc"
