#pragma once

#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>

// Currencies of Qt's locale database and price texts. The tables are filled by a start-up
// routine while the application object is constructed, and only read afterwards.
class CurrencyUtils {
public:
    CurrencyUtils() = default;

    static void init();

    static QStringList listIsoCodes();
    static QString currencySymbol(const QString& isoCode, QLocale::CurrencySymbolFormat format);
    static int currencyNumericCode(const QString& isoCode);

    static double roundPrice(double value);
    static QString formatPrice(double value, const QString& isoCode);
    static QString formatPriceWithoutSymbol(double value, const QString& isoCode);
    static QString formatPrecisionPriceForInputLineEdit(double value);

private:
    static QMap<QString, QLocale> mMapCurrencies;
    static QMap<QString, int> mMapNumericCodes;
};
