/*
 * Supplies the language-specific parts of the code table: headers, cell texts and small flags. The
 * base class calls these overrides while it adds or refreshes a line. The flag cache is separate
 * from the country table's, as the same key can mean different things: "ca" is Catalan here and
 * Canada there.
 */
#include "LocaleChoosers/LangListWidget.h"

#include "LocaleChoosers/LangChooserDialog.h"
#include "LocaleChoosers/LangListWidgetItem.h"
#include "LocaleChoosers/LocaleChooserHelper.h"
#include "LocalizationUtils.h"

#include <QLocale>

QMap<QString, QPixmap> LangListWidget::mMapCacheFlags;

LangListWidget::LangListWidget(QWidget* parent)
    : CodeTableWidget(parent, true)
{
}

int LangListWidget::appendRow(QTableWidget* table, bool enabled)
{
    // Same order and number as the texts of lineTexts(), since each header makes one cell.
    const QStringList headers
        = { tr("Full Language Name"), tr("ISO code"), tr("Language Name"), tr("Country Name") };
    return LocaleChooserHelper::appendRow<LangListWidgetItem>(table, headers, enabled);
}

QStringList LangListWidget::lineTexts(const QString& code) const
{
    return { LocalizationUtils::labelLanguage(code, false), code,
        LocalizationUtils::englishLanguageName(code), LocalizationUtils::englishCountryName(code) };
}

std::optional<QPixmap> LangListWidget::flag(const QString& code) const
{
    // The path is worked out only when the cache has no picture: "en" has "us" as its best flag
    // and so loads flags-mini/us.png.
    return LocaleChooserHelper::cachedFlag(mMapCacheFlags, code, [&code] {
        const QStringList candidates
            = LangChooserDialog::searchBestFlagForLanguage(code, QLocale(code));
        return QStringLiteral(":/vazazizevazazez/flags-mini/") + candidates.value(0)
            + QStringLiteral(".png");
    });
}
