/*
 * Gives the record tables their common look and selection rules, and connects their row moves to
 * moveSelectedRows(). A subclass supplies the key of a row, the move in its data and the
 * redisplay.
 */
#include "ProjectSettings/RecordTableWidget.h"

#include "ProjectSettings/RowMoveOrder.h"
#include "WidgetUtils.h"

#include <QHeaderView>

RecordTableWidget::RecordTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The selected rows form one block, which the end-of-list test in rowsToMove() relies on.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A row's position stands for its record's position, so sorting the view would break moves.
    setSortingEnabled(false);
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setCascadingSectionResizes(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStretchLastSection(true);
    verticalHeader()->hide();
    setShowGrid(true);
    WidgetUtils::customizeHeaderViewOnWindows(header);
}

void RecordTableWidget::moveSelection(bool up)
{
    moveSelectedRows(
        this, rowCount(), up, [this](int row) { return keyAt(row); },
        [this, up](const QString& key) { return moveRecord(key, up); },
        [this](const QString& key) {
            showMoved(key);
            emit modified();
        });
}
