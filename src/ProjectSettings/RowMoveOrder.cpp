#include "ProjectSettings/RowMoveOrder.h"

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
    if (!rows.isEmpty() && rows.first() == (up ? 0 : rowCount - 1)) {
        return {};
    }
    return rows;
}
