#pragma once

#include <QTableWidgetItem>

// A language-table cell that sorts by its text ignoring case.
class LangListWidgetItem : public QTableWidgetItem {
public:
    LangListWidgetItem();

    bool operator<(const QTableWidgetItem& other) const override;
};
