#pragma once

#include <QTableWidget>

// A project sheet's table of ordered records, one row each, whose selected rows move up and
// down as one block.
class RecordTableWidget : public QTableWidget {
    Q_OBJECT

public:
    explicit RecordTableWidget(QWidget* parent);

signals:
    void modified();

protected:
    // Moves the records of the selected rows one place; after each move the table is shown
    // again with the moved record selected, and modified() is emitted.
    void moveSelection(bool up);

    // The key of the row's record; empty for a row without one, which stays where it is.
    virtual QString keyAt(int row) const = 0;
    virtual bool moveRecord(const QString& key, bool up) = 0;
    virtual void showMoved(const QString& key) = 0;
};
