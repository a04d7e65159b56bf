#pragma once

#include <QList>
#include <QLocale>
#include <QStringList>

#include <functional>

class QTableWidget;
class QTableWidgetItem;

// What the language and the country tables and their choosers share.
class LocaleTableHelper {
public:
    LocaleTableHelper() = delete;

    // Every locale of the platform's database for the language values 0 to 349, any script
    // and any country (value 0 already gives them all; the walk keeps what each value adds).
    static QList<QLocale> platformLocales();

    static void clearAllRows(QTableWidget* table);
    // Whole-row selection, stretching last column, sorted on column 0, not editable.
    static void initTableLook(QTableWidget* table);
    // Appends a row of `columns` items of type T with the headers on the first row.
    template <typename T>
    static int appendRow(QTableWidget* table, const QStringList& headers, bool enabled);
    // The code kept as user data of the row's column-0 item; empty without one.
    static QString isoCode(const QTableWidget* table, int row);
    // The code of the current row; empty without one, and for a disabled row, which a click
    // still makes current although it cannot be selected.
    static QString currentCode(const QTableWidget* table);

    // The codes of `source` that match, in order. When a search finds none there and not
    // everything is shown, the matches among `all` instead; `fellBack` tells whether that
    // found something.
    static QStringList filterCodes(const QStringList& source, const QStringList& all,
        bool searching, bool showAll, const std::function<bool(const QString&)>& match,
        bool* fellBack);

    // Fills the table row by row with sorting off (Qt moves rows while items are set on a
    // sorted table), then sorts once on column 0.
    static void fillSorted(QTableWidget* table, const QStringList& codes,
        const QStringList& disabledCodes, const std::function<void(const QString&, bool)>& addLine);

private:
    static int appendRowItems(QTableWidget* table, const QStringList& headers, bool enabled,
        const std::function<QTableWidgetItem*()>& makeItem);
};

template <typename T>
int LocaleTableHelper::appendRow(QTableWidget* table, const QStringList& headers, bool enabled)
{
    return appendRowItems(table, headers, enabled, [] { return new T(); });
}
