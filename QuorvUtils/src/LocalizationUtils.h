#pragma once

#include <QString>

// Small language-code helpers for labels and lists. A code the locale database does not know
// is its own name (and its label carries it only once).
class LocalizationUtils {
public:
    LocalizationUtils() = delete;

    static QString labelLanguage(QString code, bool withCode);
    static QString englishLanguageName(const QString& code);
    // Empty for a code without a country part.
    static QString englishCountryName(const QString& code);
    static QString isoLangCodeToString(const QString& code);
    static QString currentSystemLangCode();
};
