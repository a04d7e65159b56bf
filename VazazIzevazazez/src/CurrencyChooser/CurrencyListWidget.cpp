#include "CurrencyChooser/CurrencyListWidget.h"

#include "CurrencyChooser/CurrencyListWidgetItem.h"
#include "CurrencyUtils.h"
#include "LocaleChoosers/LocaleChooserHelper.h"

CurrencyListWidget::CurrencyListWidget(QWidget* parent)
    : CodeTableWidget(parent, false)
{
}

int CurrencyListWidget::appendRow(QTableWidget* table, bool selectable)
{
    const QStringList headers = { tr("Currency Name"), tr("Currency ISO"), tr("Currency Symbol") };
    return LocaleChooserHelper::appendRow<CurrencyListWidgetItem>(table, headers, selectable);
}

QStringList CurrencyListWidget::lineTexts(const QString& code) const
{
    return { CurrencyUtils::currencySymbol(code, QLocale::CurrencyDisplayName), code,
        CurrencyUtils::currencySymbol(code, QLocale::CurrencySymbol) };
}
