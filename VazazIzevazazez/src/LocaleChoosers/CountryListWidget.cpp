/*
 * Supplies the country-specific parts of the code table: headers, cell texts and flag pictures.
 * The base class calls appendRow() and then lineTexts() and flag() while it writes a line. The
 * flag cache is static, so a picture loaded for one table serves later ones too.
 */
#include "LocaleChoosers/CountryListWidget.h"

#include "LocaleChoosers/CountryChooserDialog.h"
#include "LocaleChoosers/CountryListWidgetItem.h"
#include "LocaleChoosers/LocaleChooserHelper.h"
#include "LocaleChoosers/MondialZoneDefinition.h"
#include "StringUtils.h"

#include <QCoreApplication>

QMap<QString, QPixmap> CountryListWidget::mMapCacheFlags;

CountryListWidget::CountryListWidget(QWidget* parent)
    : CodeTableWidget(parent, false)
{
}

int CountryListWidget::appendRow(QTableWidget* table, bool enabled)
{
    // The name column shares its text with the language table. A statement of its own, or
    // lupdate files the texts after it under QCoreApplication.
    const QString nameHeader = QCoreApplication::translate("LangListWidget", "Country Name");
    // One cell is made per header, so the count and order must match lineTexts(); with fewer
    // headers than texts, refreshLine() finds a cell missing and writes nothing.
    const QStringList headers = { nameHeader, tr("ISO code"), tr("Mondial region") };
    return LocaleChooserHelper::appendRow<CountryListWidgetItem>(table, headers, enabled);
}

QStringList CountryListWidget::lineTexts(const QString& code) const
{
    return { StringUtils::capitalize(CountryChooserDialog::countryName(code)), code,
        MondialZoneDefinition::mondialRegionName(
            MondialZoneDefinition::mondialRegionFromCountry(code)) };
}

std::optional<QPixmap> CountryListWidget::flag(const QString& code) const
{
    return LocaleChooserHelper::cachedFlag(
        mMapCacheFlags, code, [&code] { return CountryChooserDialog::pixmapFlag(code); });
}
