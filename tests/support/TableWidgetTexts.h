#pragma once

#include <QStringList>
#include <QTableWidget>

#include <algorithm>

// Reading a QTableWidget's cells in tests (header only: the support library does not link
// Qt Widgets).
namespace TestSupport {

// The texts of one column, top to bottom.
inline QStringList columnTexts(const QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, column);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

// The first row whose cell in `column` shows `text`; -1 when there is none.
inline int rowWithText(const QTableWidget* table, int column, const QString& text)
{
    return columnTexts(table, column).indexOf(text);
}

// Whether the texts are in ascending order ignoring case, as the tables sort their rows.
inline bool isSortedIgnoringCase(const QStringList& texts)
{
    return std::is_sorted(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

} // namespace TestSupport
