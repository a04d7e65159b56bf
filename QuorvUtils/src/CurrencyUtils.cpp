/*
 * Builds a table from currency code to a representative locale, then answers symbol and name
 * queries by asking that locale. init() has to run before the lookups, which otherwise find
 * nothing; it is queued as a Qt pre-routine for that purpose. Price texts are rounded to cents
 * first and then printed with two decimals, apart from the input-field variant.
 */
#include "CurrencyUtils.h"

#include "StringUtils.h"

#include <QCoreApplication>

// Both maps stand above the registration below, so they are constructed before it runs.
QMap<QString, QLocale> CurrencyUtils::mMapCurrencies;
QMap<QString, int> CurrencyUtils::mMapNumericCodes;

namespace {

const int LAST_COUNTRY_NUMBER = 499;

// Fills the tables while the application object is constructed, before any other thread runs.
[[maybe_unused]] const bool registered = [] {
    qAddPreRoutine(&CurrencyUtils::init);
    return true;
}();

QString fixedTwoDecimals(double value)
{
    return QString::number(CurrencyUtils::roundPrice(value), 'f', 2);
}

} // namespace

void CurrencyUtils::init()
{
    if (mMapNumericCodes.isEmpty()) {
        mMapNumericCodes.insert(QStringLiteral("EUR"), 978);
        mMapNumericCodes.insert(QStringLiteral("USD"), 840);
        mMapNumericCodes.insert(QStringLiteral("GBP"), 826);
    }
    // Each table has its own emptiness check, so a second call to init() leaves filled tables
    // alone.
    if (!mMapCurrencies.isEmpty()) {
        return;
    }
    // Country 0 lists every locale; each currency keeps the last English locale met, else the
    // first locale met.
    for (int country = 0; country <= LAST_COUNTRY_NUMBER; ++country) {
        const QList<QLocale> locales = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, static_cast<QLocale::Country>(country));
        for (const QLocale& locale : locales) {
            const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
            const QString displayName = locale.currencySymbol(QLocale::CurrencyDisplayName);
            if (code.isEmpty() || displayName.isEmpty()) {
                continue;
            }
            // Preferring English makes the display name English wherever an English locale uses
            // the currency.
            if (!mMapCurrencies.contains(code) || locale.language() == QLocale::English) {
                mMapCurrencies.insert(code, locale);
            }
        }
    }
}

QStringList CurrencyUtils::listIsoCodes()
{
    return mMapCurrencies.keys();
}

// An unknown code gives an empty string, while a known one whose locale has no symbol gives the
// code itself in capitals. The lookup is case-sensitive.
QString CurrencyUtils::currencySymbol(const QString& isoCode, QLocale::CurrencySymbolFormat format)
{
    const auto found = mMapCurrencies.constFind(isoCode);
    if (found == mMapCurrencies.constEnd()) {
        return QString();
    }
    QString symbol = found.value().currencySymbol(format);
    if (symbol.isEmpty()) {
        symbol = isoCode.toUpper();
    }
    if (format == QLocale::CurrencyDisplayName) {
        return StringUtils::capitalize(symbol);
    }
    return symbol;
}

// 0 means that the code is not in the small table filled by init().
int CurrencyUtils::currencyNumericCode(const QString& isoCode)
{
    return mMapNumericCodes.value(isoCode, 0);
}

// Rounds through whole cents: 12.346 becomes 1234.6, then 1235, then 12.35.
double CurrencyUtils::roundPrice(double value)
{
    return qRound64(value * 100.0) / 100.0;
}

// QString::number() ignores the user's locale, so the decimal separator is a dot.
QString CurrencyUtils::formatPrice(double value, const QString& isoCode)
{
    return fixedTwoDecimals(value) + QLatin1Char(' ')
        + currencySymbol(isoCode, QLocale::CurrencySymbol);
}

QString CurrencyUtils::formatPriceWithoutSymbol(double value, const QString& isoCode)
{
    Q_UNUSED(isoCode)
    return fixedTwoDecimals(value);
}

// Bypasses roundPrice(), so the value is not reduced to cents before it is formatted.
QString CurrencyUtils::formatPrecisionPriceForInputLineEdit(double value)
{
    return StringUtils::formatRealForInput(value, 6);
}
