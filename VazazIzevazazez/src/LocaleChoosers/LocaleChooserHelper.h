#pragma once

#include <QList>
#include <QLocale>
#include <QMap>
#include <QPixmap>
#include <QStringList>

#include <functional>

class Dialog;
class QCheckBox;
class QTableWidget;
class SearchLineEdit;
class QTableWidgetItem;

// What the language and the country choosers and their tables share.
class LocaleChooserHelper {
public:
    LocaleChooserHelper() = delete;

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

    // The flag of the code from the table's cache; a picture not loaded yet (or not found) is
    // loaded from the file that `flagFile` names and kept.
    static QPixmap cachedFlag(QMap<QString, QPixmap>& cache, const QString& code,
        const std::function<QString()>& flagFile);

    // The chooser's layout: the search field, the show-all box, the table and OK/Cancel, each
    // wired by signature to the dialog's slots of the same names; the show-all box goes to
    // onToggledAll(bool) unless the dialog names another slot (a SLOT() signature).
    static void buildChooserLayout(Dialog* dialog, SearchLineEdit* search, QCheckBox* showAll,
        QTableWidget* table, const char* showAllSlot = nullptr);

    // Refills the table with the codes of `source` that match, in order. When a search finds
    // none there and not everything is shown, the matches among `all` show instead and the
    // show-all box is disabled until the next refill. Rows are added with sorting off (Qt
    // moves rows while items are set on a sorted table), then sorted once on column 0.
    static void refill(QTableWidget* table, QCheckBox* showAllBox, const QStringList& source,
        const QStringList& all, const QString& searchText, bool showAll,
        const QStringList& disabledCodes, const std::function<bool(const QString&)>& match,
        const std::function<void(const QString&, bool)>& addLine);

private:
    static int appendRowItems(QTableWidget* table, const QStringList& headers, bool enabled,
        const std::function<QTableWidgetItem*()>& makeItem);
};

template <typename T>
int LocaleChooserHelper::appendRow(QTableWidget* table, const QStringList& headers, bool enabled)
{
    return appendRowItems(table, headers, enabled, [] { return new T(); });
}
