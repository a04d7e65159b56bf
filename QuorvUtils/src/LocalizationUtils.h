#pragma once

#include <QString>

// Small language-code helpers for labels and lists.
class LocalizationUtils {
public:
    LocalizationUtils() = delete;

    static QString labelLanguage(QString code, bool withCode);
    static QString isoLangCodeToString(const QString& code);
    static QString currentSystemLangCode();
};
