/*
 * Checks the currency tables (ISO codes, symbols, numeric codes) and the rounding and formatting
 * of prices. The tables are empty until the QCoreApplication is constructed, so main queries them
 * first, stores the answer in a file-level flag and then creates the application and runs the
 * tests. The first test reads that flag. Price formatting builds on the same symbol lookup and
 * falls back to no symbol for an unknown code.
 */
#include "CurrencyUtils.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtTest>

namespace {
// Read in main, before the application object exists.
bool tablesEmptyBeforeApplication = false;
} // namespace

class TestCurrencyUtils : public QObject {
    Q_OBJECT

private slots:
    void tablesAreFilledWhileApplicationIsConstructed()
    {
        QVERIFY(tablesEmptyBeforeApplication);
        const QStringList codes = CurrencyUtils::listIsoCodes();
        // A lower bound and not an exact count, since the set of currencies depends on the locale
        // data of the Qt in use.
        QVERIFY(codes.size() > 100);
        for (const char* code : { "EUR", "USD", "GBP", "JPY", "CHF" }) {
            QVERIFY2(codes.contains(QLatin1String(code)), code);
        }
        // Sorting a copy and comparing it proves the list is already in ascending order.
        QStringList sorted = codes;
        sorted.sort();
        QCOMPARE(codes, sorted);
        const QRegularExpression isoCode(QStringLiteral("^[A-Z]{3}$"));
        for (const QString& code : codes) {
            QVERIFY2(isoCode.match(code).hasMatch(), qPrintable(code));
        }
    }

    // Calling init() again by hand must leave the filled tables alone. A second fill that appended
    // codes would show up as a longer list.
    void secondInitChangesNothing()
    {
        const QStringList codes = CurrencyUtils::listIsoCodes();
        const QString symbol = CurrencyUtils::currencySymbol("GBP", QLocale::CurrencyDisplayName);
        CurrencyUtils::init();
        QCOMPARE(CurrencyUtils::listIsoCodes(), codes);
        QCOMPARE(CurrencyUtils::currencySymbol("GBP", QLocale::CurrencyDisplayName), symbol);
    }

    void symbolComesFromRepresentativeLocale_data()
    {
        QTest::addColumn<QString>("code");
        // The format enum is carried as an int and cast back in the test, which keeps the column a
        // plain type.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("expected");

        QTest::newRow("euro symbol") << "EUR" << int(QLocale::CurrencySymbol) << "\u20ac";
        QTest::newRow("euro iso code") << "EUR" << int(QLocale::CurrencyIsoCode) << "EUR";
        QTest::newRow("english display name")
            << "EUR" << int(QLocale::CurrencyDisplayName) << "Euro";
        QTest::newRow("pound symbol") << "GBP" << int(QLocale::CurrencySymbol) << "\u00a3";
        QTest::newRow("dollar display name")
            << "USD" << int(QLocale::CurrencyDisplayName) << "US Dollar";
        // The locale data may hold no symbol for a currency. The ISO code then stands in, so a
        // known currency does not end up without a label.
        QTest::newRow("empty symbol falls back to code")
            << "CHF" << int(QLocale::CurrencySymbol) << "CHF";
        // Display names come in the language of the locale chosen for the currency, here French,
        // and get a capital first letter.
        QTest::newRow("non-english display name is capitalised")
            << "CDF" << int(QLocale::CurrencyDisplayName) << "Franc congolais";
        // No case folding is done: "eur" is treated as unknown and gives an empty string, like
        // "XYZ".
        QTest::newRow("codes are compared exactly") << "eur" << int(QLocale::CurrencySymbol) << "";
        QTest::newRow("unknown code") << "XYZ" << int(QLocale::CurrencyDisplayName) << "";
    }

    void symbolComesFromRepresentativeLocale()
    {
        QFETCH(QString, code);
        QFETCH(int, format);
        QFETCH(QString, expected);
        QCOMPARE(
            CurrencyUtils::currencySymbol(code, static_cast<QLocale::CurrencySymbolFormat>(format)),
            expected);
    }

    void numericCodesCoverThreeCurrencies_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("numeric");

        QTest::newRow("EUR") << "EUR" << 978;
        QTest::newRow("USD") << "USD" << 840;
        QTest::newRow("GBP") << "GBP" << 826;
        // 0 means "no numeric code". CHF gives 0 even though it is in the list of ISO codes, so a
        // listed currency need not have a number.
        QTest::newRow("CHF has no row") << "CHF" << 0;
        QTest::newRow("lower case has no row") << "eur" << 0;
    }

    void numericCodesCoverThreeCurrencies()
    {
        QFETCH(QString, code);
        QFETCH(int, numeric);
        QCOMPARE(CurrencyUtils::currencyNumericCode(code), numeric);
    }

    void pricesRoundToCentsWithHalvesUp_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");

        // The value is scaled to cents and halves go up: 212.5 becomes 213, which is 2.13.
        QTest::newRow("half up") << 2.125 << 2.13;
        // "Up" means toward positive infinity, not away from zero: -212.5 becomes -212, which is
        // -2.12.
        QTest::newRow("negative half toward positive") << -2.125 << -2.12;
        // 1.005 has no exact binary form. Times 100 it gives about 100.49999999999999, below the
        // half, so it rounds down to 100 cents.
        QTest::newRow("product just below half") << 1.005 << 1.0;
        // 2.675 is also stored slightly too low, but its product with 100 rounds to exactly 267.5
        // and so goes up to 268. This row and the previous one pin down rounding on the scaled
        // product; a change to the order of operations can alter them.
        QTest::newRow("exact product half") << 2.675 << 2.68;
        QTest::newRow("whole") << 12.0 << 12.0;
    }

    void pricesRoundToCentsWithHalvesUp()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(CurrencyUtils::roundPrice(value), rounded);
    }

    void priceTextHasTwoDecimalsBlankAndSymbol_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");

        QTest::newRow("rounded up") << 0.125 << "EUR"
                                    << "0.13 \u20ac";
        QTest::newRow("no group separator") << 1234.5 << "EUR"
                                            << "1234.50 \u20ac";
        QTest::newRow("product just below half") << 1.005 << "EUR"
                                                 << "1.00 \u20ac";
        QTest::newRow("exact product half") << 2.675 << "EUR"
                                            << "2.68 \u20ac";
        QTest::newRow("negative") << -3.5 << "EUR"
                                  << "-3.50 \u20ac";
        // The blank is added before the symbol is known to be empty, so the text ends in a blank.
        QTest::newRow("unknown code keeps the blank") << 12.0 << "XYZ"
                                                      << "12.00 ";
    }

    void priceTextHasTwoDecimalsBlankAndSymbol()
    {
        QFETCH(double, value);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(CurrencyUtils::formatPrice(value, code), expected);
    }

    void priceTextWithoutSymbol()
    {
        QCOMPARE(CurrencyUtils::formatPriceWithoutSymbol(3, "USD"), QStringLiteral("3.00"));
        // The code has no visible effect here: an unknown one still gives two rounded decimals,
        // with no trailing blank.
        QCOMPARE(CurrencyUtils::formatPriceWithoutSymbol(0.125, "XYZ"), QStringLiteral("0.13"));
    }

    void inputTextKeepsSixDecimalsAtMost_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("trailing zeros dropped") << 12.5 << "12.5";
        QTest::newRow("point dropped") << 12.0 << "12";
        // The seventh decimal, 7, raises the sixth from 6 to 7. Zeros are removed after the point,
        // and the point itself goes when no decimals remain.
        QTest::newRow("rounded to six decimals") << 0.1234567 << "0.123457";
    }

    void inputTextKeepsSixDecimalsAtMost()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(CurrencyUtils::formatPrecisionPriceForInputLineEdit(value), expected);
    }
};

// Written by hand because the stock Qt Test main macros would create the application before the
// tables could be queried.
int main(int argc, char** argv)
{
    // Must stay above the QCoreApplication line: once that object is constructed the tables are
    // filled and the flag would be false.
    tablesEmptyBeforeApplication = CurrencyUtils::listIsoCodes().isEmpty()
        && CurrencyUtils::currencyNumericCode(QStringLiteral("EUR")) == 0;
    QCoreApplication app(argc, argv);
    TestCurrencyUtils test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_currencyutils.moc"
