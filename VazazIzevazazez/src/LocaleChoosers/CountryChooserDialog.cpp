/*
 * Shows countries in a table that is rebuilt whenever the search text or the show-all box changes.
 * Each rebuild empties the table, then lets LocaleChooserHelper::refill() choose the codes,
 * calling back into searchMatch() and the table's addLine(). The code lists are static, built on
 * first use and shared by all dialogs and the static lookup methods. Country codes are in lower
 * case here, and the lookups and comparisons depend on that.
 */
#include "LocaleChoosers/CountryChooserDialog.h"

#include "LocaleChoosers/CountryListWidget.h"
#include "LocaleChoosers/LocaleChooserHelper.h"
#include "LocaleChoosers/MondialZoneDefinition.h"
#include "Widgets/LineEdit/SearchLineEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QSet>

#include <algorithm>

QStringList CountryChooserDialog::mAllLanguageCodes;
QStringList CountryChooserDialog::mAllCountriesCodes;
QMap<QString, int> CountryChooserDialog::mCountryCodeByIsoCode;

namespace {

// Expects a QLocale::Country value held as an int, as the static map stores it.
QString englishCountryName(int country)
{
    return QLocale::countryToString(static_cast<QLocale::Country>(country));
}

} // namespace

CountryChooserDialog::CountryChooserDialog(QWidget* parent, const QStringList& disabledCodes)
    : Dialog(parent)
    , mSearchEdit(new SearchLineEdit(this))
    , mTable(new CountryListWidget(this))
    , mCheckAll(new QCheckBox(this))
    , mShowAll(false)
    , mDisabledCodes(disabledCodes)
{
    setWindowTitle(tr("Choose a country"));
    enableAutoSaveGeometry(QString());
    mShowAll = false;

    mCheckAll->setText(tr("See all countries"));
    LocaleChooserHelper::buildChooserLayout(this, mSearchEdit, mCheckAll, mTable);
    resize(500, 600);

    // The lists must exist before the first refresh, which reads mAllCountriesCodes directly.
    initCodesLangueAndCountries();
    refresh();
}

void CountryChooserDialog::initCodesLangueAndCountries()
{
    // The language list doubles as the "already built" mark, so it is filled last, after the
    // country list and the map.
    if (!mAllLanguageCodes.isEmpty()) {
        return;
    }
    QSet<QString> names;
    QSet<QString> countries;
    const QList<QLocale> locales = LocaleChooserHelper::platformLocales();
    for (const QLocale& locale : locales) {
        const QString name = locale.name();
        if (name.isEmpty()) {
            continue;
        }
        names.insert(name);
        // From fr_CA the name goes to the language list and "ca" to the countries. A name without
        // an underscore counts as a language code only.
        const int underscore = name.indexOf(QLatin1Char('_'));
        if (underscore < 0) {
            continue;
        }
        const QString country = name.mid(underscore + 1).toLower();
        if (!country.isEmpty()) {
            // Many locales share a country, e.g. fr_CA and en_CA. The set keeps one "ca", and the
            // map entry is just written again with the same value.
            countries.insert(country);
            mCountryCodeByIsoCode.insert(country, locale.country());
        }
    }
    mAllCountriesCodes = countries.values();
    std::sort(mAllCountriesCodes.begin(), mAllCountriesCodes.end());
    mAllLanguageCodes = names.values();
    std::sort(mAllLanguageCodes.begin(), mAllLanguageCodes.end());
}

QStringList CountryChooserDialog::allCountryCodes()
{
    initCodesLangueAndCountries();
    return mAllCountriesCodes;
}

QStringList CountryChooserDialog::allLanguageCodes()
{
    initCodesLangueAndCountries();
    return mAllLanguageCodes;
}

QString CountryChooserDialog::countryName(const QString& code)
{
    initCodesLangueAndCountries();
    // Accepts either case, since the map's keys are lower case. An unknown code gives the name Qt
    // uses for AnyCountry.
    return englishCountryName(mCountryCodeByIsoCode.value(code.toLower(), QLocale::AnyCountry));
}

QStringList CountryChooserDialog::commonUsedCountries()
{
    // Must stay in lower case: these codes are looked up in the map as they are and compared with
    // the disabled codes case-sensitively.
    return { QStringLiteral("fr"), QStringLiteral("de") };
}

QString CountryChooserDialog::pixmapFlag(const QString& code)
{
    // Only builds the path, e.g. "FR" ends in flags-normal/fr.png; whether such a picture exists
    // is not checked.
    return QStringLiteral(":/vazazizevazazez/flags-normal/") + code.toLower()
        + QStringLiteral(".png");
}

void CountryChooserDialog::fillComboBox(QComboBox* combo)
{
    // Keying by name makes the combo box alphabetical. Two codes with the same name would leave
    // one entry, the later code. The code itself travels as item data.
    QMap<QString, QString> codeByName;
    const QStringList codes = allCountryCodes();
    for (const QString& code : codes) {
        const QString name = countryName(code);
        if (!name.isEmpty()) {
            codeByName.insert(name, code);
        }
    }
    for (auto it = codeByName.constBegin(); it != codeByName.constEnd(); ++it) {
        combo->addItem(it.key(), it.value());
    }
}

QString CountryChooserDialog::selectedCode()
{
    return LocaleChooserHelper::currentCode(mTable);
}

bool CountryChooserDialog::searchMatch(const QString& code)
{
    if (mSearchText.isEmpty()) {
        return true;
    }
    const QString region = MondialZoneDefinition::mondialRegionName(
        MondialZoneDefinition::mondialRegionFromCountry(code));
    // Any one of region, code or English name is enough: "can" finds "ca" through Canada although
    // the code does not contain it. The code must be in lower case here, as the map is read
    // without conversion.
    return region.contains(mSearchText, Qt::CaseInsensitive)
        || code.contains(mSearchText, Qt::CaseInsensitive)
        || englishCountryName(mCountryCodeByIsoCode.value(code, QLocale::AnyCountry))
               .contains(mSearchText, Qt::CaseInsensitive);
}

void CountryChooserDialog::onSearchChanged(const QString& text)
{
    // Outer blanks go and inner runs shrink to one space, so a search of blanks only counts as
    // empty and matches every code.
    mSearchText = text.simplified();
    refresh();
}

void CountryChooserDialog::onToggledAll(bool checked)
{
    mShowAll = checked;
    refresh();
}

void CountryChooserDialog::refresh()
{
    // Has to come first, because refill() only appends rows and would otherwise add to the old
    // ones.
    mTable->initTableWidget();
    LocaleChooserHelper::refill(
        mTable, mCheckAll, mShowAll ? mAllCountriesCodes : commonUsedCountries(),
        mAllCountriesCodes, mSearchText, mShowAll, mDisabledCodes,
        [this](const QString& code) { return searchMatch(code); },
        [this](const QString& code, bool enabled) { mTable->addLine(mTable, code, enabled); });
}

void CountryChooserDialog::onItemDoubleClicked(QTableWidgetItem* item)
{
    Q_UNUSED(item)
    accept();
}
