/*
 * Fills and reads the tables in which each row stands for one code, kept as user data on the
 * column-0 item. initTableLook() prepares the table, fillSorted() then calls back once per code,
 * and the callback can build its row with appendRow(), which ends in appendRowItems(). Whether a
 * row is enabled is stored only in its item flags, and currentCode() reads it back from there.
 */
#include "LocaleChoosers/LocaleTableHelper.h"

#include <QHeaderView>
#include <QTableWidget>

QList<QLocale> LocaleTableHelper::platformLocales()
{
    const int languageValues = 350;
    QList<QLocale> all;
    for (int language = 0; language < languageValues; ++language) {
        // Expect duplicates: value 0 is AnyLanguage and matches every locale, then a locale
        // matches again under its own language.
        all << QLocale::matchingLocales(
            static_cast<QLocale::Language>(language), QLocale::AnyScript, QLocale::AnyCountry);
    }
    return all;
}

void LocaleTableHelper::clearAllRows(QTableWidget* table)
{
    table->clear();
    table->clearContents();
    // With no rows left, the next appendRowItems() takes its row for the first one and sets
    // columns and headers afresh.
    table->setColumnCount(0);
    table->setRowCount(0);
}

void LocaleTableHelper::initTableLook(QTableWidget* table)
{
    clearAllRows(table);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setCascadingSectionResizes(true);
    table->setAlternatingRowColors(true);
    // Set before sorting is enabled, because setSortingEnabled(true) sorts at once by the current
    // indicator.
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    table->setEditTriggers(QAbstractItemView::EditKeyPressed);
}

int LocaleTableHelper::appendRowItems(QTableWidget* table, const QStringList& headers, bool enabled,
    const std::function<QTableWidgetItem*()>& makeItem)
{
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    // Later rows rely on the columns made here, so rows of one table should come with the same
    // headers.
    if (row == 0) {
        table->setColumnCount(headers.count());
        table->setHorizontalHeaderLabels(headers);
    }
    const Qt::ItemFlags flags
        = enabled ? Qt::ItemFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled) : Qt::ItemFlags();
    for (int column = 0; column < headers.count(); ++column) {
        QTableWidgetItem* item = makeItem();
        item->setFlags(flags);
        // The table takes ownership of the item. With sorting on, setting column 0 could move the
        // row and send the remaining cells elsewhere, hence fillSorted().
        table->setItem(row, column, item);
    }
    return row;
}

QString LocaleTableHelper::isoCode(const QTableWidget* table, int row)
{
    // Unlike currentCode(), this ignores the flags, so a disabled row gives its code too.
    const QTableWidgetItem* item = table->item(row, 0);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString LocaleTableHelper::currentCode(const QTableWidget* table)
{
    const int row = table->currentRow();
    if (row < 0) {
        return QString();
    }
    const QTableWidgetItem* item = table->item(row, 0);
    if (!item || !(item->flags() & Qt::ItemIsSelectable)) {
        return QString();
    }
    return item->data(Qt::UserRole).toString();
}

QStringList LocaleTableHelper::filterCodes(const QStringList& source, const QStringList& all,
    bool searching, bool showAll, const std::function<bool(const QString&)>& match, bool* fellBack)
{
    *fellBack = false;
    QStringList kept;
    for (const QString& code : source) {
        if (match(code)) {
            kept << code;
        }
    }
    // For example, with source FR, DE and all FR, DE, IT, a search matching only IT keeps nothing
    // at first, then returns IT with fellBack true.
    if (searching && !showAll && kept.isEmpty()) {
        for (const QString& code : all) {
            if (match(code)) {
                kept << code;
            }
        }
        *fellBack = !kept.isEmpty();
    }
    return kept;
}

void LocaleTableHelper::fillSorted(QTableWidget* table, const QStringList& codes,
    const QStringList& disabledCodes, const std::function<void(const QString&, bool)>& addLine)
{
    table->setSortingEnabled(false);
    for (const QString& code : codes) {
        // The comparison is case-sensitive: "fr" among the disabled codes leaves "FR" enabled.
        addLine(code, !disabledCodes.contains(code, Qt::CaseSensitive));
    }
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
}
