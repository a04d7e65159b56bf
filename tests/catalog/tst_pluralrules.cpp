#include "GettextTools.h"
#include "PluralRules.h"

#include <QRegularExpression>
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
};

Q_DECLARE_METATYPE(QLocale::Language)
Q_DECLARE_METATYPE(QLocale::Country)

// One row per table entry, through one of its languages; gettext's msgfmt checks each rule.
void TestPluralRules::eachRuleOfTheTable_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Country>("country");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QByteArray>("rules");
    QTest::addColumn<QString>("gettext");

    const QStringList sp = { "Singular", "Plural" };
    QTest::newRow("1 universal") << QLocale::Japanese << QLocale::AnyCountry
                                 << QStringList { "Universal Form" } << QByteArray()
                                 << "nplurals=1; plural=0;";
    QTest::newRow("2 germanic") << QLocale::German << QLocale::AnyCountry << sp
                                << QByteArray("\x01\x01") << "nplurals=2; plural=(n != 1);";
    QTest::newRow("3 romance") << QLocale::French << QLocale::AnyCountry << sp
                               << QByteArray("\x03\x01") << "nplurals=2; plural=(n > 1);";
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
    QTest::newRow("12 polish") << QLocale::Polish << QLocale::AnyCountry
                               << QStringList { "Singular", "Paucal", "Plural" }
                               << QByteArray("\x01\x01\xFF\x14\x02\x04\xFD\x2C\x0A\x13")
                               << "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && "
                                  "(n%100<10 || n%100>=20) ? 1 : 2);";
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

    QByteArray gotRules("stale");
    QStringList gotForms { "stale" };
    const char* gotGettext = nullptr;
    QVERIFY(getNumerusInfo(language, country, &gotRules, &gotForms, &gotGettext));
    QCOMPARE(gotForms, forms);
    QCOMPARE(gotRules, rules);
    QCOMPARE(QString::fromLatin1(gotGettext), gettext);

    const QRegularExpressionMatch count = QRegularExpression("^nplurals=(\\d+);").match(gettext);
    QVERIFY(count.hasMatch());
    QCOMPARE(count.captured(1).toInt(), forms.size());

    // gettext itself must accept the rule with that many forms.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString poPath = dir.filePath("rule.po");
    QFile po(poPath);
    QVERIFY(po.open(QIODevice::WriteOnly));
    QTextStream out(&po);
    out.setCodec("UTF-8");
    out << "msgid \"\"\nmsgstr \"\"\n\"MIME-Version: 1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n"
        << "\"Plural-Forms: " << gettext << "\\n\"\n\n"
        << "msgid \"%d file\"\nmsgid_plural \"%d files\"\n";
    for (int i = 0; i < forms.size(); ++i)
        out << "msgstr[" << i << "] \"%d form " << i << "\"\n";
    out.flush();
    po.close();
    QString output;
    QVERIFY2(GettextTools::msgfmtCheck(poPath, QString(), &output), qPrintable(output));
}

void TestPluralRules::countryLookupFallsBackToAnyCountry_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Country>("country");
    QTest::addColumn<QString>("gettext");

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
    QVERIFY(!getNumerusInfo(language, QLocale::AnyCountry, &rules, &forms, &gettext));
    QVERIFY(!getNumerusInfo(language, QLocale::Germany, &rules, &forms, &gettext));
    QCOMPARE(rules, QByteArray("kept"));
    QCOMPARE(forms, QStringList { "kept" });
    QCOMPARE(gettext, sentinel);
}

void TestPluralRules::universalFormHasNoRuleBytes()
{
    QByteArray rules("x");
    QVERIFY(getNumerusInfo(QLocale::Chinese, QLocale::China, &rules, nullptr, nullptr));
    QVERIFY(rules.isEmpty());
}

void TestPluralRules::formListIsReplacedWholly()
{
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
    lines.removeLast();
    QCOMPARE(lines.size(), 145);
    QStringList sorted = lines;
    sorted.sort(Qt::CaseSensitive);
    QCOMPARE(lines, sorted);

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

QTEST_GUILESS_MAIN(TestPluralRules)
#include "tst_pluralrules.moc"
