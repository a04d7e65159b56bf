#pragma once

#include <QTableWidget>

// The currency table: name, ISO code, symbol; the name cell keeps the code as user data.
class CurrencyListWidget : public QTableWidget {
    Q_OBJECT

public:
    explicit CurrencyListWidget(QWidget* parent = nullptr);

    void clearAllRows();
    void initTableWidget();
    // A row that cannot be picked has no flag at all: greyed and never selected.
    void addLine(QTableWidget* table, const QString& code, bool selectable);
    void refreshLine(int row, const QString& code);
    void removeRow(int row);
    QString isoCode(int row);
};
