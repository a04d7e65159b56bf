/*
 * Table cell whose ordering ignores case, which decides the row order when the language table is
 * sorted.
 */
#include "LocaleChoosers/LangListWidgetItem.h"

LangListWidgetItem::LangListWidgetItem()
    : QTableWidgetItem(QTableWidgetItem::Type)
{
}

bool LangListWidgetItem::operator<(const QTableWidgetItem& other) const
{
    return QString::compare(text(), other.text(), Qt::CaseInsensitive) < 0;
}
