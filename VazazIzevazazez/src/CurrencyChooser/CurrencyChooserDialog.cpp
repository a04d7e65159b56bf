#include "CurrencyChooser/CurrencyChooserDialog.h"

#include "CurrencyChooser/CurrencyListWidget.h"
#include "CurrencyUtils.h"
#include "LocaleChoosers/LocaleChooserHelper.h"
#include "Widgets/LineEdit/SearchLineEdit.h"

#include <QCheckBox>

CurrencyChooserDialog::CurrencyChooserDialog(QWidget* parent, const QStringList& disabledCodes)
    : Dialog(parent)
    , mSearchEdit(new SearchLineEdit(this))
    , mTable(new CurrencyListWidget(this))
    , mCheckAll(new QCheckBox(this))
    , mShowAll(false)
    , mDisabledCodes(disabledCodes)
{
    setWindowTitle(tr("Choose a currency"));
    enableAutoSaveGeometry(QString());

    mCheckAll->setText(tr("See all currencies"));
    LocaleChooserHelper::buildChooserLayout(
        this, mSearchEdit, mCheckAll, mTable, SLOT(onToggledAllCurrencies(bool)));
    resize(500, 600);

    refresh();
}

QStringList CurrencyChooserDialog::commonCurrencies()
{
    return { QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("CHF"),
        QStringLiteral("BRL") };
}

QString CurrencyChooserDialog::selectedCode()
{
    return LocaleChooserHelper::currentCode(mTable);
}

bool CurrencyChooserDialog::searchMatchCurrency(const QString& code)
{
    if (mSearchText.isEmpty()) {
        return true;
    }
    return code.contains(mSearchText, Qt::CaseInsensitive)
        || CurrencyUtils::currencySymbol(code, QLocale::CurrencyDisplayName)
               .contains(mSearchText, Qt::CaseInsensitive)
        || CurrencyUtils::currencySymbol(code, QLocale::CurrencySymbol)
               .contains(mSearchText, Qt::CaseInsensitive);
}

void CurrencyChooserDialog::onSearchChanged(const QString& text)
{
    mSearchText = text.simplified();
    refresh();
}

void CurrencyChooserDialog::onToggledAllCurrencies(bool checked)
{
    mShowAll = checked;
    refresh();
}

void CurrencyChooserDialog::refresh()
{
    mTable->initTableWidget();
    const QStringList all = CurrencyUtils::listIsoCodes();
    LocaleChooserHelper::refill(
        mTable, mCheckAll, mShowAll ? all : commonCurrencies(), all, mSearchText, mShowAll,
        mDisabledCodes, [this](const QString& code) { return searchMatchCurrency(code); },
        [this](const QString& code, bool enabled) { mTable->addLine(mTable, code, enabled); });
}

void CurrencyChooserDialog::onItemDoubleClicked(QTableWidgetItem* item)
{
    Q_UNUSED(item)
    accept();
}
