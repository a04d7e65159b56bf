/*
 * Lets the user pick language codes from a table that is rebuilt on each change of search text,
 * show-all box or common codes. As in the country chooser, refill() selects the codes and calls
 * back into searchMatch() and addLine(). Results are read from the user data of column 0, by
 * current row or by selection. The static methods normalise codes and choose a country flag for a
 * language; the language table uses the latter for its pictures.
 */
#include "LocaleChoosers/LangChooserDialog.h"

#include "LocaleChoosers/CountryChooserDialog.h"
#include "LocaleChoosers/LangListWidget.h"
#include "LocaleChoosers/LocaleChooserHelper.h"
#include "LocalizationUtils.h"
#include "Widgets/LineEdit/SearchLineEdit.h"

#include <QCheckBox>
#include <QSet>

QStringList LangChooserDialog::mAllCodes;

namespace {

void buildAllCodes(QStringList& codes)
{
    QSet<QString> names;
    const QList<QLocale> locales = LocaleChooserHelper::platformLocales();
    for (const QLocale& locale : locales) {
        if (!locale.name().isEmpty()) {
            names.insert(locale.name());
        }
    }
    // The order of a set is arbitrary, which does not matter here: refill() sorts the table after
    // adding the rows.
    codes = names.values();
}

// Splits "ll_RR" at its first underscore into the language and the region, both lower case.
bool splitName(const QString& name, QString& language, QString& region)
{
    const int underscore = name.indexOf(QLatin1Char('_'));
    if (underscore < 0) {
        return false;
    }
    language = name.left(underscore).toLower();
    region = name.mid(underscore + 1).toLower();
    return true;
}

} // namespace

LangChooserDialog::LangChooserDialog(QWidget* parent, const QStringList& disabledCodes)
    : Dialog(parent)
    , mSearchEdit(new SearchLineEdit(this))
    , mTable(new LangListWidget(this))
    , mCheckAll(new QCheckBox(this))
    , mShowAll(false)
    , mDisabledCodes(disabledCodes)
    , mCommonCodes({ QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"),
          QStringLiteral("pt"), QStringLiteral("it"), QStringLiteral("es") })
{
    setWindowTitle(tr("Choose a language"));
    enableAutoSaveGeometry(QString());
    mShowAll = false;

    mCheckAll->setText(tr("See all langs"));
    LocaleChooserHelper::buildChooserLayout(this, mSearchEdit, mCheckAll, mTable);
    resize(500, 600);

    CountryChooserDialog::initCodesLangueAndCountries();
    // Shared by all dialogs, so only the first one pays for the walk through the locales. It must
    // be filled before refresh().
    if (mAllCodes.isEmpty()) {
        buildAllCodes(mAllCodes);
    }
    refresh();
}

void LangChooserDialog::setMultiSelection()
{
    // Stays in force over later refreshes, because the language table sets single selection in its
    // constructor and not in initTableWidget().
    mTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void LangChooserDialog::setCommonIsoCode(const QStringList& codes)
{
    // Replaces the default list altogether. Empty codes are dropped, and the table is rebuilt at
    // once, which loses the current selection.
    mCommonCodes.clear();
    for (const QString& code : codes) {
        const QString normalized = normalizeIso(code);
        if (!normalized.isEmpty()) {
            mCommonCodes << normalized;
        }
    }
    refresh();
}

QString LangChooserDialog::selectedCode()
{
    return LocaleChooserHelper::currentCode(mTable);
}

QStringList LangChooserDialog::selectedCodes()
{
    QStringList codes;
    // Rows select as a whole, so column 0 speaks for its row, and codes come out in table order.
    // Disabled rows cannot be selected and so never appear.
    for (int row = 0; row < mTable->rowCount(); ++row) {
        const QTableWidgetItem* item = mTable->item(row, 0);
        if (item && item->isSelected()) {
            codes << item->data(Qt::UserRole).toString();
        }
    }
    // With nothing selected, the current row serves as the choice, if it is one that may be
    // picked.
    if (codes.isEmpty()) {
        const QString current = selectedCode();
        if (!current.isEmpty()) {
            codes << current;
        }
    }
    return codes;
}

bool LangChooserDialog::searchMatch(const QString& code)
{
    if (mSearchText.isEmpty()) {
        return true;
    }
    // The names the table shows, so a code the database does not know matches by its code only.
    return code.contains(mSearchText, Qt::CaseInsensitive)
        || LocalizationUtils::labelLanguage(code, false).contains(mSearchText, Qt::CaseInsensitive)
        || LocalizationUtils::englishLanguageName(code).contains(mSearchText, Qt::CaseInsensitive)
        || LocalizationUtils::englishCountryName(code).contains(mSearchText, Qt::CaseInsensitive);
}

// Brings a code to the spelling of QLocale names: fr_ca becomes fr_CA. Codes of up to two letters
// are only put in lower case, so "FR" gives "fr" and not fr_FR. Text that QLocale cannot resolve
// falls back to its C locale and is returned in lower case as it stands.
QString LangChooserDialog::normalizeIso(const QString& code)
{
    QString result = code.toLower();
    if (result.length() > 2) {
        const QLocale locale(result);
        if (locale.language() != QLocale::C) {
            result = locale.name();
        }
    }
    return result;
}

QString LangChooserDialog::pixmapFlagFromLang(const QString& code)
{
    const QStringList candidates = searchBestFlagForLanguage(code);
    if (candidates.isEmpty()) {
        return QString();
    }
    return CountryChooserDialog::pixmapFlag(candidates.first());
}

QStringList LangChooserDialog::searchBestFlagForLanguage(const QString& code)
{
    return searchBestFlagForLanguage(code, QLocale(code));
}

// A region written in the code is kept apart from one that QLocale merely supplies. For "en",
// QLocale names en_US, but explicitRegion stays empty and the English rule decides.
QStringList LangChooserDialog::searchBestFlagForLanguage(const QString& code, const QLocale& locale)
{
    QString language;
    QString region;
    QString explicitRegion;
    if (splitName(code, language, region)) {
        explicitRegion = region;
    } else {
        splitName(locale.name(), language, region);
    }

    // Must precede the language rules, or en_GB would get "us" first. It holds for any language,
    // so es_US gives "us" too.
    if (explicitRegion == QLatin1String("gb") || explicitRegion == QLatin1String("fr")
        || explicitRegion == QLatin1String("us")) {
        return { explicitRegion };
    }
    // Compared with the code as given, so only this exact spelling puts "qc" first; other French
    // codes, such as fr_BE, reach the rule below and get "fr" first.
    if (code == QLatin1String("fr_CA")) {
        return { QStringLiteral("qc"), QStringLiteral("fr") };
    }
    if (language == QLatin1String("en")) {
        return { QStringLiteral("us"), QStringLiteral("gb") };
    }
    if (language == QLatin1String("fr")) {
        return { QStringLiteral("fr"), QStringLiteral("qc") };
    }
    // Other languages take the region itself: pt_BR gives "br", and a bare "de" gives "de" by way
    // of de_DE. If no region was found, the one entry is an empty string.
    return { region };
}

void LangChooserDialog::onSearchChanged(const QString& text)
{
    mSearchText = text.simplified();
    refresh();
}

void LangChooserDialog::onToggledAll(bool checked)
{
    mShowAll = checked;
    refresh();
}

void LangChooserDialog::refresh()
{
    // Empties the table before refill() appends to it, and so also drops the current row.
    mTable->initTableWidget();
    LocaleChooserHelper::refill(
        mTable, mCheckAll, mShowAll ? mAllCodes : mCommonCodes, mAllCodes, mSearchText, mShowAll,
        mDisabledCodes, [this](const QString& code) { return searchMatch(code); },
        [this](const QString& code, bool enabled) { mTable->addLine(mTable, code, enabled); });
}

void LangChooserDialog::onItemDoubleClicked(QTableWidgetItem* item)
{
    Q_UNUSED(item)
    accept();
}

void LangChooserDialog::accept()
{
    // Keeps the dialog open while the current row gives no code, which covers both no current row
    // and a disabled one. Double clicks come through here as well.
    if (selectedCode().isEmpty()) {
        return;
    }
    QDialog::accept();
}
