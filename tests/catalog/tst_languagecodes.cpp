/*
 * Checks three static conversions of Translator: a locale code split into language and country, a
 * code built from those two values, and a code guessed from a file name. Each test is a pair of
 * slots. The one ending in _data fills a table of inputs and expected results, and its namesake
 * then runs once per row and fetches the columns by name. Rows share no state, so their order does
 * not matter.
 */
#include "Translator.h"

#include <QtTest>

// addColumn and QFETCH handle values by meta type. The macro has to stand at global scope, ahead
// of the first column that uses the enum.
Q_DECLARE_METATYPE(QLocale::Language)
Q_DECLARE_METATYPE(QLocale::Country)

class TestLanguageCodes : public QObject {
    Q_OBJECT

private slots:
    void codeSplitsIntoLanguageAndNamedCountry_data();
    void codeSplitsIntoLanguageAndNamedCountry();
    void codeIsBuiltFromLocaleValues_data();
    void codeIsBuiltFromLocaleValues();
    void codeIsGuessedFromFileName_data();
    void codeIsGuessedFromFileName();
};

void TestLanguageCodes::codeSplitsIntoLanguageAndNamedCountry_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Country>("country");

    QTest::newRow("language only gets no country")
        << "pt" << QLocale::Portuguese << QLocale::AnyCountry;
    QTest::newRow("language and country") << "pt_BR" << QLocale::Portuguese << QLocale::Brazil;
    QTest::newRow("dash separator") << "de-AT" << QLocale::German << QLocale::Austria;
    QTest::newRow("script and country") << "zh_Hant_TW" << QLocale::Chinese << QLocale::Taiwan;
    QTest::newRow("script only") << "sr_Latn" << QLocale::Serbian << QLocale::AnyCountry;
    // Brazil must come from the code's own text. A country read back from the locale that QLocale
    // settles on for this pair would be a different one.
    QTest::newRow("pair the locale data lacks") << "de_BR" << QLocale::German << QLocale::Brazil;
    QTest::newRow("not a locale name") << "xx" << QLocale::C << QLocale::AnyCountry;
    QTest::newRow("empty") << "" << QLocale::C << QLocale::AnyCountry;
}

void TestLanguageCodes::codeSplitsIntoLanguageAndNamedCountry()
{
    QFETCH(QString, code);
    QFETCH(QLocale::Language, language);
    QFETCH(QLocale::Country, country);

    // Both start values differ from what any row expects, so a call that leaves either output
    // unwritten fails, even for the rows that expect C and AnyCountry.
    QLocale::Language gotLanguage = QLocale::AnyLanguage;
    QLocale::Country gotCountry = QLocale::Germany;
    Translator::languageAndCountry(code, &gotLanguage, &gotCountry);
    QCOMPARE(gotLanguage, language);
    QCOMPARE(gotCountry, country);
}

void TestLanguageCodes::codeIsBuiltFromLocaleValues_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Country>("country");
    QTest::addColumn<QString>("code");

    QTest::newRow("C alone") << QLocale::C << QLocale::AnyCountry << "C";
    QTest::newRow("C ignores the country") << QLocale::C << QLocale::France << "C";
    QTest::newRow("language only") << QLocale::German << QLocale::AnyCountry << "de";
    QTest::newRow("language and country") << QLocale::Portuguese << QLocale::Brazil << "pt_BR";
    QTest::newRow("country of another language") << QLocale::English << QLocale::Germany << "en_DE";
}

void TestLanguageCodes::codeIsBuiltFromLocaleValues()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QLocale::Country, country);
    QFETCH(QString, code);

    QCOMPARE(Translator::makeLanguageCode(language, country), code);
}

void TestLanguageCodes::codeIsGuessedFromFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("code");

    // A language without a country is completed with one, de to de_DE, while app_pt_BR keeps the
    // country it names.
    QTest::newRow("suffix after underscore") << "app_de.po"
                                             << "de_DE";
    QTest::newRow("template extension") << "app_fr.pot"
                                        << "fr_FR";
    QTest::newRow("language and country") << "app_pt_BR.po"
                                          << "pt_BR";
    QTest::newRow("dotted") << "messages.it.po"
                            << "it_IT";
    QTest::newRow("bare language") << "es.po"
                                   << "es_ES";
    QTest::newRow("no code") << "app.po"
                             << "";
    // The qq stands where a code would, but names no language, so the result is empty as for
    // app.po.
    QTest::newRow("unknown code") << "app_qq.po"
                                  << "";
}

void TestLanguageCodes::codeIsGuessedFromFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, code);

    QCOMPARE(Translator::guessLanguageCodeFromFileName(fileName), code);
}

QTEST_GUILESS_MAIN(TestLanguageCodes)
#include "tst_languagecodes.moc"
