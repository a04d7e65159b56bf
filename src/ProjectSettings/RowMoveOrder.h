#pragma once

#include <QList>

class QItemSelectionModel;

// The selected rows of a list whose entries move one place up or down, in the order that
// keeps the block together: from the top down for up, from the bottom up for down. Empty
// when the block already touches that end, where moving its rows one by one would let the
// others pass the first one.
QList<int> rowsToMove(const QItemSelectionModel* selection, int rowCount, bool up);
