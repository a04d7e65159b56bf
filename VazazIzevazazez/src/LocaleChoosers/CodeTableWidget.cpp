/*
 * Fills and refreshes the rows of a code table. Subclasses supply cells, texts and flags through
 * virtual methods, while the shared look and row handling come from LocaleChooserHelper. A row is
 * appended first and then written by refreshLine(), which keeps the code as user data in column 0,
 * where isoCode() reads it back.
 */
#include "LocaleChoosers/CodeTableWidget.h"

#include "LocaleChoosers/LocaleChooserHelper.h"

#include <QIcon>

CodeTableWidget::CodeTableWidget(QWidget* parent, bool singleSelectionFromTheStart)
    : QTableWidget(parent)
    , mSingleSelectionFromTheStart(singleSelectionFromTheStart)
{
    if (singleSelectionFromTheStart) {
        setSelectionMode(QAbstractItemView::SingleSelection);
    }
}

void CodeTableWidget::clearAllRows()
{
    LocaleChooserHelper::clearAllRows(this);
}

void CodeTableWidget::initTableWidget()
{
    // Runs on each refresh of a chooser. A table built with single selection from the start keeps
    // whatever mode was set later, while the others go back to single selection here.
    LocaleChooserHelper::initTableLook(this);
    if (!mSingleSelectionFromTheStart) {
        setSelectionMode(QAbstractItemView::SingleSelection);
    }
}

void CodeTableWidget::addLine(QTableWidget* table, const QString& code, bool enabled)
{
    // The row number comes from the given table but is looked up in this widget, so both must be
    // the same object.
    refreshLine(appendRow(table, enabled), code);
}

void CodeTableWidget::refreshLine(int row, const QString& code)
{
    // All cells are collected before the first write: with sorting on, a changed cell can move its
    // row, and the row number would then point elsewhere. A missing cell leaves the row untouched.
    const QStringList texts = lineTexts(code);
    QList<QTableWidgetItem*> cells;
    for (int column = 0; column < texts.size(); ++column) {
        QTableWidgetItem* cell = item(row, column);
        if (!cell) {
            return;
        }
        cells << cell;
    }
    if (cells.isEmpty()) {
        return;
    }
    cells.first()->setData(Qt::UserRole, code);
    if (const std::optional<QPixmap> picture = flag(code)) {
        cells.first()->setIcon(QIcon(*picture));
    }
    for (int column = 0; column < cells.size(); ++column) {
        cells.at(column)->setText(texts.at(column));
    }
}

void CodeTableWidget::removeRow(int row)
{
    QTableWidget::removeRow(row);
}

QString CodeTableWidget::isoCode(int row)
{
    return LocaleChooserHelper::isoCode(this, row);
}

std::optional<QPixmap> CodeTableWidget::flag(const QString& /*code*/) const
{
    return std::nullopt;
}
