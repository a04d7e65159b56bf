#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

// Built-in plural rules, looked up by Qt 5 locale language and country.
// On success fills every output given (each may be null) and returns true:
// the compact rule bytes (over constant table data), the form names (the list is
// cleared first) and the gettext "Plural-Forms" value. On failure leaves them untouched.
bool getNumerusInfo(QLocale::Language language, QLocale::Country country, QByteArray* rules,
    QStringList* forms, const char** gettextRules);

// Sorted diagnostic listing of every language of the table with its gettext rule.
QString getNumerusInfoString();
