/*
 * Works out which selected rows may move and in what order, then moves their records by key
 * through the caller's functions.
 */
#include "ProjectSettings/RowMoveOrder.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <algorithm>

QList<int> rowsToMove(const QItemSelectionModel* selection, int rowCount, bool up)
{
    QList<int> rows;
    for (const QModelIndex& index : selection->selectedRows(0)) {
        rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    if (!up) {
        std::reverse(rows.begin(), rows.end());
    }
    // With 5 rows, moving rows 3 and 4 down gives the order 4, 3; the first is already 5 - 1, so
    // nothing moves.
    if (!rows.isEmpty() && rows.first() == (up ? 0 : rowCount - 1)) {
        return {};
    }
    return rows;
}

void moveSelectedRows(QAbstractItemView* view, int rowCount, bool up,
    const std::function<QString(int row)>& keyAt,
    const std::function<bool(const QString& key)>& move,
    const std::function<void(const QString& key)>& moved)
{
    // The list is complete before the first move, so a redisplay that changes the selection does
    // not affect it. Moving rows 2 and 3 up, record 2 goes to row 1 and row 3 still holds its own
    // record.
    for (int row : rowsToMove(view->selectionModel(), rowCount, up)) {
        const QString key = keyAt(row);
        if (!key.isEmpty() && move(key)) {
            moved(key);
        }
    }
    view->setFocus();
}
