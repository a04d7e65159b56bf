#include "CurrencyChooser/CurrencyListWidget.h"

#include "CurrencyChooser/CurrencyListWidgetItem.h"
#include "CurrencyUtils.h"
#include "LocaleChoosers/LocaleChooserHelper.h"

CurrencyListWidget::CurrencyListWidget(QWidget* parent)
    : QTableWidget(parent)
{
}

void CurrencyListWidget::clearAllRows()
{
    LocaleChooserHelper::clearAllRows(this);
}

void CurrencyListWidget::initTableWidget()
{
    LocaleChooserHelper::initTableLook(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void CurrencyListWidget::addLine(QTableWidget* table, const QString& code, bool selectable)
{
    const QStringList headers = { tr("Currency Name"), tr("Currency ISO"), tr("Currency Symbol") };
    const int row
        = LocaleChooserHelper::appendRow<CurrencyListWidgetItem>(table, headers, selectable);
    refreshLine(row, code);
}

void CurrencyListWidget::refreshLine(int row, const QString& code)
{
    QTableWidgetItem* nameItem = item(row, 0);
    QTableWidgetItem* codeItem = item(row, 1);
    QTableWidgetItem* symbolItem = item(row, 2);
    if (!nameItem || !codeItem || !symbolItem) {
        return;
    }
    nameItem->setData(Qt::UserRole, code);
    nameItem->setText(CurrencyUtils::currencySymbol(code, QLocale::CurrencyDisplayName));
    codeItem->setText(code);
    symbolItem->setText(CurrencyUtils::currencySymbol(code, QLocale::CurrencySymbol));
}

void CurrencyListWidget::removeRow(int row)
{
    QTableWidget::removeRow(row);
}

QString CurrencyListWidget::isoCode(int row)
{
    return LocaleChooserHelper::isoCode(this, row);
}
