#pragma once

#include <QTableWidgetItem>

// A country-table cell that sorts by its text ignoring case.
class CountryListWidgetItem : public QTableWidgetItem {
public:
    CountryListWidgetItem();

    bool operator<(const QTableWidgetItem& other) const override;
};
