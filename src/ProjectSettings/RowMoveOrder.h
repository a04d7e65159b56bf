#pragma once

#include <QList>
#include <QString>

#include <functional>

class QAbstractItemView;
class QItemSelectionModel;

// The selected rows of a list whose entries move one place up or down, in the order that
// keeps the block together: from the top down for up, from the bottom up for down. Empty
// when the block already touches that end, where moving its rows one by one would let the
// others pass the first one.
QList<int> rowsToMove(const QItemSelectionModel* selection, int rowCount, bool up);

// Moves the records of the selected rows one place, in the order above. Each row's key is read
// when its turn comes (an earlier move rebuilds the view); a row without a key is left alone.
// `moved` runs after every move that `move` reports; the view takes the focus at the end.
void moveSelectedRows(QAbstractItemView* view, int rowCount, bool up,
    const std::function<QString(int row)>& keyAt,
    const std::function<bool(const QString& key)>& move,
    const std::function<void(const QString& key)>& moved);
