#pragma once

#include <QPixmap>
#include <QStringList>
#include <QTableWidget>

#include <optional>

// A chooser's table of codes, one row each: the first cell keeps the code as user data and
// shows the code's flag where the kind has one. Single selection, from the start or once the
// table is initialised; a chooser may set another mode after that.
class CodeTableWidget : public QTableWidget {
    Q_OBJECT

public:
    CodeTableWidget(QWidget* parent, bool singleSelectionFromTheStart);

    void clearAllRows();
    void initTableWidget();
    // A row that cannot be picked has no item flags at all: greyed and never selected.
    void addLine(QTableWidget* table, const QString& code, bool enabled);
    void refreshLine(int row, const QString& code);
    void removeRow(int row);
    QString isoCode(int row);

protected:
    // Appends an empty row of the kind's cells to the table, with the kind's headers.
    virtual int appendRow(QTableWidget* table, bool enabled) = 0;
    // The texts of the row's cells, column by column.
    virtual QStringList lineTexts(const QString& code) const = 0;
    // The picture before the first cell's text, for the kinds that have one.
    virtual std::optional<QPixmap> flag(const QString& code) const;

private:
    bool mSingleSelectionFromTheStart;
};
