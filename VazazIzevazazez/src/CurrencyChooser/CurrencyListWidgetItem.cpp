#include "CurrencyChooser/CurrencyListWidgetItem.h"

CurrencyListWidgetItem::CurrencyListWidgetItem()
    : QTableWidgetItem(QTableWidgetItem::Type)
{
}

bool CurrencyListWidgetItem::operator<(const QTableWidgetItem& other) const
{
    return QString::compare(text(), other.text(), Qt::CaseInsensitive) < 0;
}
