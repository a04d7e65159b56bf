#pragma once

#include <QTableWidgetItem>

// A currency-table cell that sorts by its text ignoring case.
class CurrencyListWidgetItem : public QTableWidgetItem {
public:
    CurrencyListWidgetItem();

    bool operator<(const QTableWidgetItem& other) const override;
};
