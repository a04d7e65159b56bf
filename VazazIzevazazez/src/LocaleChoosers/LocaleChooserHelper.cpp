/*
 * Holds the table and layout work common to both choosers. A refresh runs in a fixed order:
 * initTableLook() empties the table, then refill() picks the codes and adds a row for each through
 * the caller's callback, which ends in appendRowItems(). Column 0 carries the code as user data,
 * and the item flags tell whether the row may be picked; currentCode() relies on both.
 */
#include "LocaleChoosers/LocaleChooserHelper.h"

#include "DialogGeometry/Dialog.h"
#include "Widgets/LineEdit/SearchLineEdit.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

QList<QLocale> LocaleChooserHelper::platformLocales()
{
    const int languageValues = 350;
    QList<QLocale> all;
    for (int language = 0; language < languageValues; ++language) {
        // The same locale can come up for several values, so the result holds duplicates; both
        // choosers gather the names in a set.
        all << QLocale::matchingLocales(
            static_cast<QLocale::Language>(language), QLocale::AnyScript, QLocale::AnyCountry);
    }
    return all;
}

void LocaleChooserHelper::clearAllRows(QTableWidget* table)
{
    table->clear();
    table->clearContents();
    // Bringing rows and columns down to zero matters for appendRowItems(), which sets columns and
    // headers only when it adds row 0.
    table->setColumnCount(0);
    table->setRowCount(0);
}

void LocaleChooserHelper::initTableLook(QTableWidget* table)
{
    clearAllRows(table);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setCascadingSectionResizes(true);
    table->setAlternatingRowColors(true);
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    // The key trigger alone opens no editor, because the cells are created without the editable
    // flag.
    table->setEditTriggers(QAbstractItemView::EditKeyPressed);
}

int LocaleChooserHelper::appendRowItems(QTableWidget* table, const QStringList& headers,
    bool enabled, const std::function<QTableWidgetItem*()>& makeItem)
{
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    // Columns must exist before the items are set below. Later rows reuse them, so every row of a
    // table needs the same headers.
    if (row == 0) {
        table->setColumnCount(headers.count());
        table->setHorizontalHeaderLabels(headers);
    }
    // No flags at all makes the row greyed and unselectable, and currentCode() tests the
    // selectable flag to refuse it.
    const Qt::ItemFlags flags
        = enabled ? Qt::ItemFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled) : Qt::ItemFlags();
    for (int column = 0; column < headers.count(); ++column) {
        QTableWidgetItem* item = makeItem();
        item->setFlags(flags);
        // The table takes ownership of the item.
        table->setItem(row, column, item);
    }
    return row;
}

QString LocaleChooserHelper::isoCode(const QTableWidget* table, int row)
{
    const QTableWidgetItem* item = table->item(row, 0);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString LocaleChooserHelper::currentCode(const QTableWidget* table)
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

QPixmap LocaleChooserHelper::cachedFlag(
    QMap<QString, QPixmap>& cache, const QString& code, const std::function<QString()>& flagFile)
{
    // An absent entry and a picture that failed to load both read as null, so a missing file is
    // tried again at each call. Otherwise flagFile is not called.
    QPixmap flag = cache.value(code);
    if (flag.isNull()) {
        flag = QPixmap(flagFile());
        cache.insert(code, flag);
    }
    return flag;
}

void LocaleChooserHelper::buildChooserLayout(Dialog* dialog, SearchLineEdit* search,
    QCheckBox* showAll, QTableWidget* table, const char* showAllSlot)
{
    auto* layout = new QVBoxLayout(dialog);
    search->setMaximumWidth(250);
    // These connections go by name and are resolved at run time: a dialog that renames a slot or
    // changes its parameters still compiles, but the connection fails with only a warning.
    QObject::connect(search, SIGNAL(textChanged(QString)), dialog, SLOT(onSearchChanged(QString)));
    layout->addWidget(search);
    QObject::connect(showAll, SIGNAL(toggled(bool)), dialog,
        showAllSlot ? showAllSlot : SLOT(onToggledAll(bool)));
    layout->addWidget(showAll);
    QObject::connect(table, SIGNAL(itemDoubleClicked(QTableWidgetItem*)), dialog,
        SLOT(onItemDoubleClicked(QTableWidgetItem*)));
    layout->addWidget(table);
    dialog->addDialogBox_OkCancel(layout);
}

void LocaleChooserHelper::refill(QTableWidget* table, QCheckBox* showAllBox,
    const QStringList& source, const QStringList& all, const QString& searchText, bool showAll,
    const QStringList& disabledCodes, const std::function<bool(const QString&)>& match,
    const std::function<void(const QString&, bool)>& addLine)
{
    // Undoes the disabling that an earlier search may have left.
    showAllBox->setEnabled(true);
    QStringList kept;
    for (const QString& code : source) {
        if (match(code)) {
            kept << code;
        }
    }
    // If the source is "fr" and "de" and a search for "ital" matches neither, the full list is
    // searched and its matches are shown. An empty search never widens, even when the source is
    // empty.
    if (!searchText.isEmpty() && !showAll && kept.isEmpty()) {
        for (const QString& code : all) {
            if (match(code)) {
                kept << code;
            }
        }
        // Showing all would give the same matches, so the box has nothing to add. If the full list
        // has no match either, it stays enabled.
        showAllBox->setEnabled(kept.isEmpty());
    }

    table->setSortingEnabled(false);
    for (const QString& code : kept) {
        // Exact comparison: a disabled "fr_ca" would not disable fr_CA. Disabled codes are still
        // listed, just not selectable.
        addLine(code, !disabledCodes.contains(code, Qt::CaseSensitive));
    }
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
}
