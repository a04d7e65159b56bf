#include "LocaleChoosers/CountryListWidget.h"

#include "LocaleChoosers/CountryChooserDialog.h"
#include "LocaleChoosers/CountryListWidgetItem.h"
#include "LocaleChoosers/LocaleChooserHelper.h"
#include "LocaleChoosers/MondialZoneDefinition.h"
#include "StringUtils.h"

#include <QCoreApplication>
#include <QIcon>

QMap<QString, QPixmap> CountryListWidget::mMapCacheFlags;

CountryListWidget::CountryListWidget(QWidget* parent)
    : QTableWidget(parent)
{
}

void CountryListWidget::clearAllRows()
{
    LocaleChooserHelper::clearAllRows(this);
}

void CountryListWidget::initTableWidget()
{
    LocaleChooserHelper::initTableLook(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void CountryListWidget::addLine(QTableWidget* table, const QString& code, bool enabled)
{
    // The name column shares its text with the language table. A statement of its own, or
    // lupdate files the texts after it under QCoreApplication.
    const QString nameHeader = QCoreApplication::translate("LangListWidget", "Country Name");
    const QStringList headers = { nameHeader, tr("ISO code"), tr("Mondial region") };
    const int row = LocaleChooserHelper::appendRow<CountryListWidgetItem>(table, headers, enabled);
    refreshLine(row, code);
}

void CountryListWidget::refreshLine(int row, const QString& code)
{
    QTableWidgetItem* nameItem = item(row, 0);
    QTableWidgetItem* codeItem = item(row, 1);
    QTableWidgetItem* regionItem = item(row, 2);
    if (!nameItem || !codeItem || !regionItem) {
        return;
    }
    nameItem->setData(Qt::UserRole, code);

    nameItem->setIcon(QIcon(LocaleChooserHelper::cachedFlag(
        mMapCacheFlags, code, [&code] { return CountryChooserDialog::pixmapFlag(code); })));
    nameItem->setText(StringUtils::capitalize(CountryChooserDialog::countryName(code)));
    codeItem->setText(code);
    regionItem->setText(MondialZoneDefinition::mondialRegionName(
        MondialZoneDefinition::mondialRegionFromCountry(code)));
}

void CountryListWidget::removeRow(int row)
{
    QTableWidget::removeRow(row);
}

QString CountryListWidget::isoCode(int row)
{
    return LocaleChooserHelper::isoCode(this, row);
}
