/*
 * Turns language codes into readable names through QLocale, keeping no state. The name functions
 * first check that the locale database knows the code; an unknown one comes back unchanged, or as
 * an empty string when a country was asked for.
 */
#include "LocalizationUtils.h"

#include "StringUtils.h"

#include <QLocale>

namespace {

// The database gives the C locale for a code it does not know; its names ("C", "Default")
// name nothing.
bool knownLanguage(const QLocale& locale)
{
    return locale.language() != QLocale::C;
}

} // namespace

QString LocalizationUtils::labelLanguage(QString code, bool withCode)
{
    const QLocale locale(code);
    if (!knownLanguage(locale)) {
        return code;
    }
    QString label = locale.nativeLanguageName();
    // The locale data may lack a native name; the English one then stands in.
    if (label.isEmpty()) {
        label = QLocale::languageToString(locale.language());
    }
    label = StringUtils::capitalize(label);
    if (withCode) {
        label += QStringLiteral(" (") + code + QLatin1Char(')');
    }
    return label;
}

QString LocalizationUtils::englishLanguageName(const QString& code)
{
    const QLocale locale(code);
    return knownLanguage(locale) ? QLocale::languageToString(locale.language()) : code;
}

QString LocalizationUtils::englishCountryName(const QString& code)
{
    const QLocale locale(code);
    // QLocale fills in a likely country for a bare language, such as France for fr, so short codes
    // are turned away before the lookup.
    if (code.length() <= 2 || !knownLanguage(locale)) {
        return QString();
    }
    return QLocale::countryToString(locale.country());
}

QString LocalizationUtils::isoLangCodeToString(const QString& code)
{
    const QLocale locale(code);
    if (!knownLanguage(locale)) {
        return code;
    }
    // A bare language gives its English name, a code with a country the native one.
    if (!code.contains(QLatin1Char('_'))) {
        return QLocale::languageToString(locale.language());
    }
    return locale.nativeLanguageName();
}

QString LocalizationUtils::currentSystemLangCode()
{
    // Lower case applies to the country too: fr_FR becomes fr_fr.
    const QString name = QLocale::system().name().toLower();
    return name.isEmpty() ? QStringLiteral("en") : name;
}
