#include "LocaleChoosers/LangListWidget.h"

#include "LocaleChoosers/LangChooserDialog.h"
#include "LocaleChoosers/LangListWidgetItem.h"
#include "LocaleChoosers/LocaleChooserHelper.h"
#include "LocalizationUtils.h"

#include <QIcon>
#include <QLocale>

QMap<QString, QPixmap> LangListWidget::mMapCacheFlags;

LangListWidget::LangListWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void LangListWidget::clearAllRows()
{
    LocaleChooserHelper::clearAllRows(this);
}

void LangListWidget::initTableWidget()
{
    LocaleChooserHelper::initTableLook(this);
}

void LangListWidget::addLine(QTableWidget* table, const QString& code, bool enabled)
{
    const QStringList headers
        = { tr("Full Language Name"), tr("ISO code"), tr("Language Name"), tr("Country Name") };
    const int row = LocaleChooserHelper::appendRow<LangListWidgetItem>(table, headers, enabled);
    refreshLine(row, code);
}

void LangListWidget::refreshLine(int row, const QString& code)
{
    QTableWidgetItem* ownNameItem = item(row, 0);
    QTableWidgetItem* codeItem = item(row, 1);
    QTableWidgetItem* languageItem = item(row, 2);
    QTableWidgetItem* countryItem = item(row, 3);
    if (!ownNameItem || !codeItem || !languageItem || !countryItem) {
        return;
    }
    ownNameItem->setData(Qt::UserRole, code);

    const QLocale locale(code);

    const QPixmap flag = LocaleChooserHelper::cachedFlag(mMapCacheFlags, code, [&] {
        const QStringList candidates = LangChooserDialog::searchBestFlagForLanguage(code, locale);
        return QStringLiteral(":/vazazizevazazez/flags-mini/") + candidates.value(0)
            + QStringLiteral(".png");
    });

    ownNameItem->setIcon(QIcon(flag));
    ownNameItem->setText(LocalizationUtils::labelLanguage(code, false));
    codeItem->setText(code);
    languageItem->setText(LocalizationUtils::englishLanguageName(code));
    countryItem->setText(LocalizationUtils::englishCountryName(code));
}

void LangListWidget::removeRow(int row)
{
    QTableWidget::removeRow(row);
}

QString LangListWidget::isoCode(int row)
{
    return LocaleChooserHelper::isoCode(this, row);
}
