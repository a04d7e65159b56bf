/*
 * Checks plural rules from two sides: the built-in table behind getNumerusInfo, and PoPluralRule,
 * which reads a gettext Plural-Forms text and works out the form for a count. The first test joins
 * them: it looks a language up, compares the form names, rule bytes and gettext text with the row,
 * then feeds that text to PoPluralRule and to msgfmt. The others cover country lookup, failed
 * lookups, the printed listing, expression parsing and the limit on nplurals. Rows are independent
 * of each other; only the file that msgfmt reads touches the disk, in a temporary directory made
 * anew for each row.
 */
#include "GettextTools.h"
#include "PluralRules.h"
#include "PoPluralRule.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

class TestPluralRules : public QObject {
    Q_OBJECT

private slots:
    void eachRuleOfTheTable_data();
    void eachRuleOfTheTable();
    void countryLookupFallsBackToAnyCountry_data();
    void countryLookupFallsBackToAnyCountry();
    void unknownLanguageLeavesOutputsUntouched_data();
    void unknownLanguageLeavesOutputsUntouched();
    void universalFormHasNoRuleBytes();
    void formListIsReplacedWholly();
    void listingIsSortedAndFlagsLanguagesWithoutLocale();
    void gettextExpressionGivesTheForm_data();
    void gettextExpressionGivesTheForm();
    void countAloneInItsForm_data();
    void countAloneInItsForm();
    void countBeyondTheBoundDoesNotRead_data();
    void countBeyondTheBoundDoesNotRead();
};

Q_DECLARE_METATYPE(QLocale::Language)
Q_DECLARE_METATYPE(QLocale::Country)

// One row per table entry, through one of its languages; gettext's msgfmt checks each rule.
void TestPluralRules::eachRuleOfTheTable_data()
{
    // Each row must stream its values in this order and with exactly these types, since the test
    // data is checked against the column's type. A plain string literal counts as a QString, which
    // is why the rule bytes are wrapped in QByteArray.
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Country>("country");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QByteArray>("rules");
    QTest::addColumn<QString>("gettext");

    // Shared by the rows whose rule has just these two forms; the order matters, as a form's index
    // is the number that the gettext expression yields.
    const QStringList sp = { "Singular", "Plural" };
    QTest::newRow("1 universal") << QLocale::Japanese << QLocale::AnyCountry
                                 << QStringList { "Universal Form" } << QByteArray()
                                 << "nplurals=1; plural=0;";
    QTest::newRow("2 germanic") << QLocale::German << QLocale::AnyCountry << sp
                                << QByteArray("\x01\x01") << "nplurals=2; plural=(n != 1);";
    QTest::newRow("3 romance") << QLocale::French << QLocale::AnyCountry << sp
                               << QByteArray("\x03\x01") << "nplurals=2; plural=(n > 1);";
    // The explicit length is needed because the bytes contain a zero: without it QByteArray would
    // stop there and drop the rest. The same holds for the other rows that pass a length, so it
    // must be updated whenever their bytes change. By the gettext text, 21 gives form 0, 11 gives
    // form 1 and 0 gives form 2.
    QTest::newRow("4 latvian") << QLocale::Latvian << QLocale::AnyCountry
                               << QStringList { "Singular", "Plural", "Nullar" }
                               << QByteArray("\x11\x01\xFD\x29\x0B\xFF\x09\x00", 8)
                               << "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : "
                                  "2);";
    QTest::newRow("5 icelandic") << QLocale::Icelandic << QLocale::AnyCountry << sp
                                 << QByteArray("\x11\x01\xFD\x29\x0B")
                                 << "nplurals=2; plural=(n%10==1 && n%100!=11 ? 0 : 1);";
    QTest::newRow("6 celtic") << QLocale::Irish << QLocale::AnyCountry
                              << QStringList { "Singular", "Dual", "Plural" }
                              << QByteArray("\x01\x01\xFF\x01\x02")
                              << "nplurals=3; plural=(n==1 ? 0 : n==2 ? 1 : 2);";
    // The gettext text has no parentheses around the whole expression, only around its conditions,
    // so this row also covers a chain of bare conditionals. 11 gives form 0, 12 gives form 1, 19
    // gives form 2 and 20 gives form 3.
    QTest::newRow("7 gaelic") << QLocale::Gaelic << QLocale::AnyCountry
                              << QStringList { "1/11", "2/12", "Few", "Many" }
                              << QByteArray("\x01\x01\xFE\x01\x0B\xFF\x01\x02\xFE\x01\x0C\xFF"
                                            "\x04\x03\x13")
                              << "nplurals=4; plural=(n==1 || n==11) ? 0 : (n==2 || n==12) ? 1 "
                                 ": (n > 2 && n < 20) ? 2 : 3;";
    QTest::newRow("8 slovak") << QLocale::Czech << QLocale::AnyCountry
                              << QStringList { "Singular", "Paucal", "Plural" }
                              << QByteArray("\x01\x01\xFF\x04\x02\x04")
                              << "nplurals=3; plural=((n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2);";
    QTest::newRow("9 macedonian") << QLocale::Macedonian << QLocale::AnyCountry
                                  << QStringList { "Singular", "Dual", "Plural" }
                                  << QByteArray("\x11\x01\xFF\x11\x02")
                                  << "nplurals=3; plural=(n%100==1 ? 0 : n%100==2 ? 1 : 2);";
    // The test on n%100 keeps the teens out of the middle form: 12 ends in 2 but gives form 2,
    // while 22 gives form 1.
    QTest::newRow("10 lithuanian")
        << QLocale::Lithuanian << QLocale::AnyCountry
        << QStringList { "Singular", "Paucal", "Plural" }
        << QByteArray("\x11\x01\xFD\x29\x0B\xFF\x19\x00\xFD\x2C\x0A\x13", 12)
        << "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) "
           "? 1 : 2);";
    QTest::newRow("11 slavic") << QLocale::Russian << QLocale::AnyCountry
                               << QStringList { "Singular", "Dual", "Plural" }
                               << QByteArray("\x11\x01\xFD\x29\x0B\xFF\x14\x02\x04\xFD\x2C\x0A"
                                             "\x13")
                               << "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && "
                                  "n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
    // Differs from the Russian row in its first condition: 21 gives form 2 here, but form 0 there.
    QTest::newRow("12 polish") << QLocale::Polish << QLocale::AnyCountry
                               << QStringList { "Singular", "Paucal", "Plural" }
                               << QByteArray("\x01\x01\xFF\x14\x02\x04\xFD\x2C\x0A\x13")
                               << "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && "
                                  "(n%100<10 || n%100>=20) ? 1 : 2);";
    // Zero shares the middle form with counts whose last two digits are 1 to 19, apart from 1
    // itself: 0 and 101 give form 1, 100 gives form 2.
    QTest::newRow("13 romanian") << QLocale::Romanian << QLocale::AnyCountry
                                 << QStringList { "Singular", "Paucal", "Plural" }
                                 << QByteArray("\x01\x01\xFF\x01\x00\xFE\x24\x01\x13", 9)
                                 << "nplurals=3; plural=(n==1 ? 0 : (n==0 || (n%100 > 0 && "
                                    "n%100 < 20)) ? 1 : 2);";
    QTest::newRow("14 slovenian") << QLocale::Slovenian << QLocale::AnyCountry
                                  << QStringList { "Singular", "Dual", "Trial", "Plural" }
                                  << QByteArray("\x21\x01\xFF\x21\x02\xFF\x24\x03\x04")
                                  << "nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : "
                                     "n%100==3 || n%100==4 ? 2 : 3);";
    QTest::newRow("15 maltese")
        << QLocale::Maltese << QLocale::AnyCountry
        << QStringList { "Singular", "Paucal", "Greater Paucal", "Plural" }
        << QByteArray("\x01\x01\xFF\x01\x00\xFE\x24\x01\x0A\xFF\x24\x0B\x13", 13)
        << "nplurals=4; plural=(n==1 ? 0 : (n==0 || (n%100>=1 && n%100<=10)) ? 1 : (n%100>=11 "
           "&& n%100<=19) ? 2 : 3);";
    QTest::newRow("16 welsh") << QLocale::Welsh << QLocale::AnyCountry
                              << QStringList { "Nullar", "Singular", "Dual", "Sexal", "Plural" }
                              << QByteArray("\x01\x00\xFF\x01\x01\xFF\x04\x02\x05\xFF\x01\x06", 12)
                              << "nplurals=5; plural=(n==0 ? 0 : n==1 ? 1 : (n>=2 && n<=5) ? 2 "
                                 ": n==6 ? 3 : 4);";
    // The last form is what remains once the others are ruled out: 100, 101 and 102 leave
    // remainders 0, 1 and 2, which are below 3, yet are not the counts 0, 1 and 2 themselves. So
    // 102 gives form 5, while 103 gives form 3 and 111 gives form 4.
    QTest::newRow("17 arabic") << QLocale::Arabic << QLocale::AnyCountry
                               << QStringList { "Nullar", "Singular", "Dual", "Minority Plural",
                                      "Plural", "Plural (100-102, ...)" }
                               << QByteArray("\x01\x00\xFF\x01\x01\xFF\x01\x02\xFF\x24\x03\x0A"
                                             "\xFF\x2A\x0B",
                                      15)
                               << "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : "
                                  "(n%100>=3 && n%100<=10) ? 3 : n%100>=11 ? 4 : 5);";
}

void TestPluralRules::eachRuleOfTheTable()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QLocale::Country, country);
    QFETCH(QStringList, forms);
    QFETCH(QByteArray, rules);
    QFETCH(QString, gettext);

    // The outputs start with content that no row expects, so a lookup that succeeds without
    // writing them is caught. This matters most for the Japanese row, whose expected bytes are
    // empty.
    QByteArray gotRules("stale");
    QStringList gotForms { "stale" };
    const char* gotGettext = nullptr;
    QVERIFY(getNumerusInfo(language, country, &gotRules, &gotForms, &gotGettext));
    QCOMPARE(gotForms, forms);
    QCOMPARE(gotRules, rules);
    QCOMPARE(QString::fromLatin1(gotGettext), gettext);

    // Takes nplurals out of the text with a plain pattern, independently of PoPluralRule, so that
    // a fault in that parser cannot hide a count that disagrees with the list of form names.
    const QRegularExpressionMatch count = QRegularExpression("^nplurals=(\\d+);").match(gettext);
    QVERIFY(count.hasMatch());
    QCOMPARE(count.captured(1).toInt(), forms.size());

    // Read as gettext reads it: every count gets a form below nplurals, and every form is used.
    const PoPluralRule rule(gettext);
    QCOMPARE(rule.count(), forms.size());
    QVERIFY(rule.hasExpression());
    QSet<int> used;
    // The range has to go past 100 to reach every form: Arabic's form 5 first appears at 100. It
    // also runs the rules based on n%100 through ten full cycles.
    for (quint64 n = 0; n < 1000; ++n) {
        const int form = rule.formFor(n);
        QVERIFY2(form >= 0 && form < forms.size(), qPrintable(QString::number(n)));
        used.insert(form);
    }
    // With each value already known to lie between 0 and the number of forms, an equal set size
    // means that no form name is left without a count.
    QCOMPARE(used.size(), forms.size());

    // gettext itself must accept the rule with that many forms.
    QTemporaryDir dir;
    // The directory and the file in it are removed when this object goes out of scope, also when a
    // check returns early.
    QVERIFY(dir.isValid());
    const QString poPath = dir.filePath("rule.po");
    QFile po(poPath);
    QVERIFY(po.open(QIODevice::WriteOnly));
    QTextStream out(&po);
    out.setCodec("UTF-8");
    // Builds the smallest catalog that exercises the rule: a header entry carrying Plural-Forms,
    // then one message with a plural. The doubled backslashes put a literal \n inside the quoted
    // header lines.
    out << "msgid \"\"\nmsgstr \"\"\n\"MIME-Version: 1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n"
        << "\"Plural-Forms: " << gettext << "\\n\"\n\n"
        << "msgid \"%d file\"\nmsgid_plural \"%d files\"\n";
    // Writes one translation per form, numbered from 0, to agree with nplurals: the Arabic row
    // gets msgstr[0] to msgstr[5].
    for (int i = 0; i < forms.size(); ++i)
        out << "msgstr[" << i << "] \"%d form " << i << "\"\n";
    // QTextStream buffers its output, so it must be flushed before the file is closed; otherwise
    // msgfmt could be given an empty or cut-off file.
    out.flush();
    po.close();
    QString output;
    // The output is filled by the call itself and becomes the failure message, so a refused rule
    // shows what the check reported.
    QVERIFY2(GettextTools::msgfmtCheck(poPath, QString(), &output), qPrintable(output));
}

void TestPluralRules::countryLookupFallsBackToAnyCountry_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Country>("country");
    QTest::addColumn<QString>("gettext");

    // Brazil differs from the general Portuguese rule at zero: n > 1 gives form 0, n != 1 gives
    // form 1. Portugal must get the same rule as AnyCountry, and so must French in Canada and
    // English in the United Kingdom, each for its own language.
    QTest::newRow("portuguese") << QLocale::Portuguese << QLocale::AnyCountry
                                << "nplurals=2; plural=(n != 1);";
    QTest::newRow("portuguese brazil")
        << QLocale::Portuguese << QLocale::Brazil << "nplurals=2; plural=(n > 1);";
    QTest::newRow("portuguese portugal")
        << QLocale::Portuguese << QLocale::Portugal << "nplurals=2; plural=(n != 1);";
    QTest::newRow("french canada")
        << QLocale::French << QLocale::Canada << "nplurals=2; plural=(n > 1);";
    QTest::newRow("english uk") << QLocale::English << QLocale::UnitedKingdom
                                << "nplurals=2; plural=(n != 1);";
}

void TestPluralRules::countryLookupFallsBackToAnyCountry()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QLocale::Country, country);
    QFETCH(QString, gettext);

    const char* got = nullptr;
    // A null pointer marks an output that the caller does not want; the lookup has to accept that
    // and fill the rest.
    QVERIFY(getNumerusInfo(language, country, nullptr, nullptr, &got));
    QCOMPARE(QString::fromLatin1(got), gettext);
}

void TestPluralRules::unknownLanguageLeavesOutputsUntouched_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("C locale") << QLocale::C;
    QTest::newRow("absent from the table") << QLocale::Cherokee;
}

void TestPluralRules::unknownLanguageLeavesOutputsUntouched()
{
    QFETCH(QLocale::Language, language);

    QByteArray rules("kept");
    QStringList forms { "kept" };
    const char* sentinel = "kept";
    const char* gettext = sentinel;
    // The lookup is tried without and with a country, as both paths must fail and leave the three
    // outputs as they were. A caller can therefore set defaults first and ignore them on success.
    QVERIFY(!getNumerusInfo(language, QLocale::AnyCountry, &rules, &forms, &gettext));
    QVERIFY(!getNumerusInfo(language, QLocale::Germany, &rules, &forms, &gettext));
    QCOMPARE(rules, QByteArray("kept"));
    QCOMPARE(forms, QStringList { "kept" });
    QCOMPARE(gettext, sentinel);
}

void TestPluralRules::universalFormHasNoRuleBytes()
{
    QByteArray rules("x");
    // The call must succeed and still clear the starting byte: empty rules are a valid answer
    // here, not a sign of a failed lookup.
    QVERIFY(getNumerusInfo(QLocale::Chinese, QLocale::China, &rules, nullptr, nullptr));
    QVERIFY(rules.isEmpty());
}

void TestPluralRules::formListIsReplacedWholly()
{
    // Starts with more entries than Arabic's six forms. Appending would leave fourteen, and
    // overwriting in place would leave eight, so six shows that the old list is gone.
    QStringList forms { "a", "b", "c", "d", "e", "f", "g", "h" };
    QVERIFY(getNumerusInfo(QLocale::Arabic, QLocale::AnyCountry, nullptr, &forms, nullptr));
    QCOMPARE(forms.size(), 6);
    QCOMPARE(forms.first(), QString("Nullar"));
}

void TestPluralRules::listingIsSortedAndFlagsLanguagesWithoutLocale()
{
    const QString listing = getNumerusInfoString();
    QVERIFY(listing.endsWith('\n'));
    QStringList lines = listing.split('\n');
    // The text ends in a line break, so split yields an empty string after it. It must go before
    // the count and the sort check, where it would be an extra line, out of order.
    lines.removeLast();
    // The number is tied to the table: adding or removing a listed language or country means
    // changing it here too.
    QCOMPARE(lines.size(), 145);
    QStringList sorted = lines;
    sorted.sort(Qt::CaseSensitive);
    QCOMPARE(lines, sorted);

    // contains compares whole lines, so the padding counts: the name is filled up to 40
    // characters, then come a blank, the locale code and four blanks. The two rows also fix the
    // brackets, square for German [Germany] and round for Portuguese (Brazil).
    QVERIFY(lines.contains(QString("German [Germany]").leftJustified(40) + " de_DE    "
        + "nplurals=2; plural=(n != 1);"));
    QVERIFY(lines.contains(QString("Portuguese (Brazil)").leftJustified(40) + " pt_BR    "
        + "nplurals=2; plural=(n > 1);"));
    // Qt 5.15 has no locale data for Bislama.
    bool bislamaFlagged = false;
    for (const QString& line : lines)
        bislamaFlagged |= line.startsWith("Bislama (!!!)");
    QVERIFY(bislamaFlagged);
}

void TestPluralRules::gettextExpressionGivesTheForm_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("reads");
    // counts and forms run in parallel: the entry at one index of forms is the expected result for
    // the count at that index, so both lists must have the same length.
    QTest::addColumn<QList<quint64>>("counts");
    QTest::addColumn<QList<int>>("forms");

    const QString russian = "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && "
                            "n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
    QTest::newRow("one form") << "nplurals=1; plural=0;" << 1 << true << QList<quint64> { 0, 1, 7 }
                              << QList<int> { 0, 0, 0 };
    QTest::newRow("russian") << russian << 3 << true
                             << QList<quint64> { 1, 2, 5, 11, 12, 21, 22, 25, 111, 121 }
                             << QList<int> { 0, 1, 2, 2, 2, 0, 1, 2, 2, 0 };
    // A file's own spelling: other blanks, no outer parentheses, no final semicolon.
    QTest::newRow("own spelling") << "nplurals = 3 ;plural =n%10==1&&n%100!=11?0:n!=0?1:2" << 3
                                  << true << QList<quint64> { 0, 1, 2, 11, 21 }
                                  << QList<int> { 2, 0, 1, 1, 0 };
    // Covers operator precedence and integer division. For 4, (4 * 2 - 1) / 3 is 7 / 3, which is
    // 2; that is greater than 1, so the form is 1. For 2, 3 / 3 is 1 and the form is 0, while !n
    // sends 0 to form 2.
    QTest::newRow("negation and arithmetic")
        << "nplurals=3; plural=!n ? 2 : (n * 2 - 1) / 3 > 1;" << 3 << true
        << QList<quint64> { 0, 1, 2, 4 } << QList<int> { 2, 0, 0, 1 };
    QTest::newRow("<= is not < then =") << "nplurals=2; plural=n<=1 ? 0 : 1;" << 2 << true
                                        << QList<quint64> { 0, 1, 2 } << QList<int> { 0, 0, 1 };
    // No form: a count beyond nplurals, a division by zero.
    QTest::newRow("beyond the count")
        << "nplurals=2; plural=n;" << 2 << true << QList<quint64> { 1, 2 } << QList<int> { 1, -1 };
    // Only the count 1 makes the divisor zero and gets -1. The rule as a whole stays readable, so
    // 0 and 3 still get form 0.
    QTest::newRow("division by zero") << "nplurals=2; plural=n / (n - 1) > 1;" << 2 << true
                                      << QList<quint64> { 0, 1, 3 } << QList<int> { 0, -1, 0 };
    // The count still reads when the expression does not.
    QTest::newRow("unbalanced") << "nplurals=2; plural=(n != 1;" << 2 << false
                                << QList<quint64> { 1 } << QList<int> { -1 };
    QTest::newRow("unknown name") << "nplurals=2; plural=(x != 1);" << 2 << false
                                  << QList<quint64> { 1 } << QList<int> { -1 };
    QTest::newRow("placeholder of a template")
        << "nplurals=INTEGER; plural=EXPRESSION;" << 0 << false << QList<quint64> { 1 }
        << QList<int> { -1 };
    // The parentheses balance, so it is the depth of 100 that makes the expression unreadable. The
    // count of 2 is still reported.
    QTest::newRow("crafted nesting")
        << "nplurals=2; plural=" + QString(100, '(') + "n" + QString(100, ')') + ";" << 2 << false
        << QList<quint64> { 1 } << QList<int> { -1 };
}

void TestPluralRules::gettextExpressionGivesTheForm()
{
    QFETCH(QString, rule);
    QFETCH(QList<quint64>, counts);
    QFETCH(QList<int>, forms);
    const PoPluralRule read(rule);
    // QTEST compares with the current row's column of that name, so count and reads need no
    // QFETCH. The value's type has to match the column's.
    QTEST(read.count(), "count");
    QTEST(read.hasExpression(), "reads");
    for (int i = 0; i < counts.size(); ++i) {
        QCOMPARE(read.formFor(counts.at(i)), forms.at(i));
    }
}

void TestPluralRules::countAloneInItsForm_data()
{
    QTest::addColumn<QString>("rule");
    // Rows must write quint64(1), because a bare 1 is an int and would not match this column.
    QTest::addColumn<quint64>("n");
    QTest::addColumn<bool>("alone");
    QTest::newRow("german one") << "nplurals=2; plural=(n != 1);" << quint64(1) << true;
    QTest::newRow("polish one") << "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && "
                                   "(n%100<10 || n%100>=20) ? 1 : 2);"
                                << quint64(1) << true;
    // One is not alone here, as 21 satisfies the same condition and also gives form 0. In the
    // Polish row above, n==1 admits no other count.
    QTest::newRow("russian one, as 21") << "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : "
                                           "n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : "
                                           "2);"
                                        << quint64(1) << false;
    QTest::newRow("slovenian one, as 101")
        << "nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3);"
        << quint64(1) << false;
    // With a constant expression every count shares form 0, so none can be alone.
    QTest::newRow("one form") << "nplurals=1; plural=0;" << quint64(1) << false;
    QTest::newRow("arabic zero") << "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : "
                                    "(n%100>=3 && n%100<=10) ? 3 : n%100>=11 ? 4 : 5);"
                                 << quint64(0) << true;
    QTest::newRow("no expression") << "nplurals=2;" << quint64(1) << false;
}

void TestPluralRules::countAloneInItsForm()
{
    QFETCH(QString, rule);
    QFETCH(quint64, n);
    // The result is true only if n is the one count that yields its form; a rule without a
    // readable expression answers false.
    QTEST(PoPluralRule(rule).selectsAlone(n), "alone");
}

void TestPluralRules::countBeyondTheBoundDoesNotRead_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("arabic's six") << "6" << false;
    QTest::newRow("the bound") << "16" << false;
    QTest::newRow("above the bound") << "17" << true;
    QTest::newRow("1000") << "1000" << true;
    QTest::newRow("10000000") << "10000000" << true;
    QTest::newRow("largest int") << "2147483647" << true;
    // Does not fit in 64 bits, so a failed number conversion has to be reported as too large and
    // not mistaken for a missing count.
    QTest::newRow("beyond any integer") << "99999999999999999999" << true;
    // The limit applies to the value, not to the number of digits: this is 16 and still reads.
    QTest::newRow("leading zeros") << "0000000000000000000016" << false;
    // No count, as before: nothing the file could be refused for.
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("placeholder of a template") << "INTEGER" << false;
}

// A count no language needs reads as no count, so that nothing is made per form from it.
void TestPluralRules::countBeyondTheBoundDoesNotRead()
{
    QFETCH(QString, count);
    QFETCH(bool, tooLarge);
    const PoPluralRule rule("nplurals=" + count + "; plural=n;");
    QCOMPARE(rule.countTooLarge(), tooLarge);
    // toInt gives 0 for text that is not a number, so zero, the INTEGER placeholder and the counts
    // above the bound all expect 0, and only countTooLarge tells them apart.
    const int expected = tooLarge ? 0 : count.toInt();
    QCOMPARE(rule.count(), expected);
    // The expression n is valid in every row, yet it must not be offered when the count did not
    // read.
    QCOMPARE(rule.hasExpression(), expected > 0);
    // One line serves both cases. For 16 the highest valid count, 15, gives form 15. For an
    // expected count of 0 it asks for 0 and wants -1, which is again expected - 1.
    QCOMPARE(rule.formFor(expected > 0 ? quint64(expected - 1) : 0), expected - 1);
    // The first value past the last form gives no form: 16 yields -1 when nplurals is 16.
    QCOMPARE(rule.formFor(quint64(expected)), -1);
}

QTEST_GUILESS_MAIN(TestPluralRules)
#include "tst_pluralrules.moc"
