/*
 * Table cell whose ordering ignores case, which decides the row order when the country table is
 * sorted.
 */
#include "LocaleChoosers/CountryListWidgetItem.h"

CountryListWidgetItem::CountryListWidgetItem()
    : QTableWidgetItem(QTableWidgetItem::Type)
{
}

bool CountryListWidgetItem::operator<(const QTableWidgetItem& other) const
{
    return QString::compare(text(), other.text(), Qt::CaseInsensitive) < 0;
}
