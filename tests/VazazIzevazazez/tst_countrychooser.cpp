/*
 * Checks the country chooser from its data up to its window: the code tables, country names and
 * flag paths, then the dialog's table, filter and selection, and last the translated texts of both
 * choosers. The table shows the name with its flag in column 0, the ISO code in column 1 and the
 * world region in column 2, and the code serves as the key that ties a row to its data. Most tests
 * call the dialog's handlers directly and read the table afterwards. The interface language is
 * global; the last test switches it and has to restore it, since the others expect English texts.
 */
#include "LocaleChoosers/CountryChooserDialog.h"
#include "LocaleChoosers/CountryListWidget.h"
#include "LocaleChoosers/LangChooserDialog.h"
#include "LocaleChoosers/MondialZoneDefinition.h"
#include "LocalisationTools.h"
#include "StringUtils.h"
#include "Widgets/LineEdit/SearchLineEdit.h"

#include "Screenshots.h"
#include "TableWidgetTexts.h"
#include "VerdantoIdentity.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPixmap>
#include <QtTest>

#include <algorithm>
#include <memory>

using TestSupport::columnTexts;
using TestSupport::isSortedIgnoringCase;

namespace {

// Rows are found by their code, shown in column 1.
int rowOf(const QTableWidget* table, const QString& code)
{
    return TestSupport::rowWithText(table, 1, code);
}

} // namespace

// A slot whose name ends in _data supplies the rows for the test of the same name, which then runs
// once per row.
class TestCountryChooser : public QObject {
    Q_OBJECT

private slots:
    void codeTablesAreBuiltOnce();
    void countryNameIgnoresCase();
    void flagsOfNamedCountries_data();
    void flagsOfNamedCountries();
    void newDialogShowsTheCommonCountries();
    void rowsKeepTheirOwnDataWhenSorted();
    void searchFallsBackToAllCountries();
    void searchWithAllCountriesMatchesCodeNameAndRegion();
    void typedSearchFiltersTheTable();
    void disabledCodeCannotBeSelected();
    void selectedCodeAndDoubleClick();
    void comboBoxIsOrderedByName();
    void choosersSpeakTheInterfaceLanguage_data();
    void choosersSpeakTheInterfaceLanguage();
};

// The tables hold codes such as fr_CA for languages and the lower-case country part, ca, for
// countries. Many languages can share a country, so the country list also has to be free of
// repeats.
void TestCountryChooser::codeTablesAreBuiltOnce()
{
    // Held by value, so these lists keep the first content even if the tables change later.
    const QStringList languages = CountryChooserDialog::allLanguageCodes();
    const QStringList countries = CountryChooserDialog::allCountryCodes();
    QVERIFY(languages.contains("fr_CA"));
    QVERIFY(languages.contains("pt_BR"));
    QVERIFY(countries.contains("ca"));
    QVERIFY(countries.contains("br"));
    QVERIFY(std::is_sorted(languages.begin(), languages.end()));
    QVERIFY(std::is_sorted(countries.begin(), countries.end()));
    // In a sorted list equal codes are neighbours, so looking at adjacent pairs finds any
    // duplicate.
    QVERIFY(std::adjacent_find(countries.begin(), countries.end()) == countries.end());
    for (const QString& code : countries) {
        QCOMPARE(code, code.toLower());
        QVERIFY(!code.isEmpty());
    }
    // An explicit second initialisation must not add the codes again; the lists have to stay
    // identical.
    CountryChooserDialog::initCodesLangueAndCountries();
    QCOMPARE(CountryChooserDialog::allLanguageCodes(), languages);
    QCOMPARE(CountryChooserDialog::allCountryCodes(), countries);
}

void TestCountryChooser::countryNameIgnoresCase()
{
    QCOMPARE(CountryChooserDialog::countryName("FR"), QStringLiteral("France"));
    QCOMPARE(CountryChooserDialog::countryName("fr"), QStringLiteral("France"));
    QCOMPARE(CountryChooserDialog::countryName("Br"), QStringLiteral("Brazil"));
    // A code the database does not know gets its name for "any country".
    QCOMPARE(
        CountryChooserDialog::countryName("zz"), QLocale::countryToString(QLocale::AnyCountry));
    // The order matters too: it is the order in which a new dialog shows its rows.
    QCOMPARE(CountryChooserDialog::commonUsedCountries(), QStringList({ "fr", "de" }));
}

void TestCountryChooser::flagsOfNamedCountries_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("path");
    QTest::newRow("upper case") << "FR"
                                << ":/vazazizevazazez/flags-normal/fr.png";
    QTest::newRow("germany") << "de"
                             << ":/vazazizevazazez/flags-normal/de.png";
    QTest::newRow("united states") << "us"
                                   << ":/vazazizevazazez/flags-normal/us.png";
    QTest::newRow("brazil") << "br"
                            << ":/vazazizevazazez/flags-normal/br.png";
    QTest::newRow("japan") << "JP"
                           << ":/vazazizevazazez/flags-normal/jp.png";
    // Not a country's ISO code, but it resolves to a picture in the same way as the others.
    QTest::newRow("quebec, our own drawing") << "qc"
                                             << ":/vazazizevazazez/flags-normal/qc.png";
}

void TestCountryChooser::flagsOfNamedCountries()
{
    QFETCH(QString, code);
    QFETCH(QString, path);
    // The function returns a resource path, not a picture, and lowers the case of the code: "FR"
    // gives a path ending in fr.png.
    QCOMPARE(CountryChooserDialog::pixmapFlag(code), path);
    const QPixmap normal(path);
    QVERIFY(!normal.isNull());
    QCOMPARE(normal.size(), QSize(16, 11));
    // The small flag has the same file name in a sibling folder, so swapping flags-normal for
    // flags-mini gives its path. The replacement works on a temporary copy and leaves path
    // unchanged.
    const QPixmap mini(QString(path).replace("flags-normal", "flags-mini"));
    QVERIFY(!mini.isNull());
    // An unknown code must lead to no loadable picture.
    QVERIFY(QPixmap(CountryChooserDialog::pixmapFlag("zz")).isNull());
}

void TestCountryChooser::newDialogShowsTheCommonCountries()
{
    // The second argument lists the codes that cannot be chosen; none here.
    CountryChooserDialog dialog(nullptr, {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose a country"));
    auto* table = dialog.findChild<CountryListWidget*>();
    auto* all = dialog.findChild<QCheckBox*>();
    QVERIFY(table && all);
    QCOMPARE(all->text(), QStringLiteral("See all countries"));
    // The short list is shown at first, and the box that extends it is available but not ticked.
    QVERIFY(!all->isChecked());
    QVERIFY(all->isEnabled());

    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Country Name"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("ISO code"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Mondial region"));
    QCOMPARE(columnTexts(table, 0), QStringList({ "France", "Germany" }));
    QCOMPARE(columnTexts(table, 1), QStringList({ "fr", "de" }));
    QCOMPARE(columnTexts(table, 2), QStringList({ "Europa ue", "Europa ue" }));
    QVERIFY(!table->item(0, 0)->icon().isNull());
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    // Rows are present but none is current yet, so there is no code to return.
    QVERIFY(dialog.selectedCode().isEmpty());

    dialog.show();
    TestSupport::saveScreenshot(dialog, "country_chooser");
}

// A QTableWidget with sorting switched on may move a row as soon as a cell is set, and the cells
// set after it then land in another row. Looking up name, region and stored code again from each
// row's own ISO code would reveal such a mix-up.
void TestCountryChooser::rowsKeepTheirOwnDataWhenSorted()
{
    CountryChooserDialog dialog(nullptr, {});
    dialog.onToggledAll(true);
    auto* table = dialog.findChild<CountryListWidget*>();
    QCOMPARE(table->rowCount(), CountryChooserDialog::allCountryCodes().size());
    QVERIFY(isSortedIgnoringCase(columnTexts(table, 0)));
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString code = table->item(row, 1)->text();
        QCOMPARE(table->item(row, 0)->data(Qt::UserRole).toString(), code);
        // The table shows the name with a capital, so the plain name has to be capitalised before
        // comparing.
        QCOMPARE(table->item(row, 0)->text(),
            StringUtils::capitalize(CountryChooserDialog::countryName(code)));
        QCOMPARE(table->item(row, 2)->text(),
            MondialZoneDefinition::mondialRegionName(
                MondialZoneDefinition::mondialRegionFromCountry(code)));
    }
}

// A search looks at the common countries first. France and Germany do not match "africa", so it
// widens to all countries by itself, without ticking the box.
void TestCountryChooser::searchFallsBackToAllCountries()
{
    CountryChooserDialog dialog(nullptr, {});
    auto* table = dialog.findChild<CountryListWidget*>();
    auto* all = dialog.findChild<QCheckBox*>();

    // The spaces around the word must be ignored, or nothing would match.
    dialog.onSearchChanged("  africa ");
    // Built from the already sorted code table, which is why the shown codes are sorted before the
    // comparison.
    QStringList expected;
    for (const QString& code : CountryChooserDialog::allCountryCodes()) {
        if (MondialZoneDefinition::mondialRegionFromCountry(code) == "africa") {
            expected << code;
        }
    }
    QVERIFY(expected.contains("za"));
    QStringList shown = columnTexts(table, 1);
    shown.sort();
    QCOMPARE(shown, expected);
    // While the search has widened on its own, the box has no effect to offer and is disabled, yet
    // it stays unticked.
    QVERIFY(!all->isEnabled());
    QVERIFY(!all->isChecked());

    dialog.onSearchChanged("atlantis");
    QCOMPARE(table->rowCount(), 0);
    // With no match in either list, the table is empty and the box is available again.
    QVERIFY(all->isEnabled());

    // An empty search brings back the common countries in their original order, not the last
    // result.
    dialog.onSearchChanged("");
    QCOMPARE(columnTexts(table, 1), QStringList({ "fr", "de" }));
    QVERIFY(all->isEnabled());
}

void TestCountryChooser::searchWithAllCountriesMatchesCodeNameAndRegion()
{
    CountryChooserDialog dialog(nullptr, {});
    auto* table = dialog.findChild<CountryListWidget*>();
    auto* all = dialog.findChild<QCheckBox*>();
    // With the box ticked the search covers all countries from the start, so no fallback is
    // involved and the box stays enabled.
    all->setChecked(true);
    dialog.onSearchChanged("fr");
    const QStringList codes = columnTexts(table, 1);
    QVERIFY(codes.contains("fr")); // the code
    QVERIFY(codes.contains("za")); // South Africa: its region's name holds "fr"
    // Neither "de", "Germany" nor "Europa ue" contains "fr".
    QVERIFY(!codes.contains("de"));
    QVERIFY(all->isEnabled());
    for (int row = 0; row < table->rowCount(); ++row) {
        // Spaces between the parts keep a match from spanning two fields, such as a code ending in
        // f followed by a name starting with r.
        const QString haystack
            = codes.at(row) + ' ' + table->item(row, 0)->text() + ' ' + table->item(row, 2)->text();
        QVERIFY2(haystack.contains("fr", Qt::CaseInsensitive), qPrintable(haystack));
    }

    // A country name is searched too, ignoring case.
    dialog.onSearchChanged("SWITZ");
    // The new search replaces the earlier one instead of narrowing it; Switzerland would not have
    // been left by "fr" through its code or name.
    QCOMPARE(columnTexts(table, 1), QStringList({ "ch" }));
}

void TestCountryChooser::typedSearchFiltersTheTable()
{
    CountryChooserDialog dialog(nullptr, {});
    auto* table = dialog.findChild<CountryListWidget*>();
    auto* search = dialog.findChild<SearchLineEdit*>();
    QVERIFY(search);
    QCOMPARE(search->maximumWidth(), 250);
    search->setText("germ");
    // This goes through the line edit's own signal, which may arrive with a delay, so the
    // comparison is repeated until it holds or times out.
    QTRY_COMPARE(columnTexts(table, 1), QStringList({ "de" }));
}

// A disabled code stays visible, but its cells have no flags at all, in every column; otherwise a
// click on another cell of the row could still select it.
void TestCountryChooser::disabledCodeCannotBeSelected()
{
    CountryChooserDialog dialog(nullptr, { "de" });
    auto* table = dialog.findChild<CountryListWidget*>();
    const int de = rowOf(table, "de");
    const int fr = rowOf(table, "fr");
    QVERIFY(de >= 0 && fr >= 0);
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(table->item(de, column)->flags(), Qt::ItemFlags());
        QCOMPARE(table->item(fr, column)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // Neither selecting the row nor making its cell current may yield a code, so both ways are
    // tried.
    table->selectRow(de);
    QVERIFY(table->selectedItems().isEmpty());
    table->setCurrentCell(de, 0);
    QVERIFY(dialog.selectedCode().isEmpty());
}

void TestCountryChooser::selectedCodeAndDoubleClick()
{
    CountryChooserDialog dialog(nullptr, {});
    auto* table = dialog.findChild<CountryListWidget*>();
    // The current cell is in the code column on purpose: the selected code follows from the row,
    // whichever column is current.
    table->setCurrentCell(rowOf(table, "de"), 1);
    QCOMPARE(dialog.selectedCode(), QStringLiteral("de"));
    QCOMPARE(table->isoCode(rowOf(table, "de")), QStringLiteral("de"));

    // Without a current row a double-click still closes the dialog as accepted.
    CountryChooserDialog empty(nullptr, {});
    empty.show();
    // The handler is called without an item, so it must not use its argument unchecked. Callers
    // have to expect an accepted dialog with an empty code.
    empty.onItemDoubleClicked(nullptr);
    QCOMPARE(empty.result(), int(QDialog::Accepted));
    QVERIFY(empty.selectedCode().isEmpty());
}

// The entries are sorted by displayed name and carry the code as user data. Sorting one without
// the other would break the pairing that the loop checks.
void TestCountryChooser::comboBoxIsOrderedByName()
{
    QComboBox combo;
    CountryChooserDialog::fillComboBox(&combo);
    QVERIFY(combo.count() > 100);
    QStringList names;
    for (int i = 0; i < combo.count(); ++i) {
        names << combo.itemText(i);
        QCOMPARE(CountryChooserDialog::countryName(combo.itemData(i).toString()), names.last());
    }
    // Plain QString comparison, which heeds case, unlike the check on the table's name column.
    QVERIFY(std::is_sorted(names.begin(), names.end()));
    QCOMPARE(combo.itemData(combo.findText("France")).toString(), QStringLiteral("fr"));
}

// The first column selects which of the two dialogs the row builds; the rest are its expected
// French texts.
void TestCountryChooser::choosersSpeakTheInterfaceLanguage_data()
{
    QTest::addColumn<bool>("languages");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("seeAll");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("language chooser") << true << "Choisir une langue"
                                      << "Voir toutes les langues"
                                      << QStringList({ "Nom complet de la langue", "Code ISO",
                                             "Nom de la langue", "Nom du pays" });
    // The country table shares its name column's text with the language table.
    QTest::newRow("country chooser")
        << false << "Choisir un pays"
        << "Voir tous les pays"
        << QStringList({ "Nom du pays", "Code ISO", QString::fromUtf8("Région du monde") });
}

void TestCountryChooser::choosersSpeakTheInterfaceLanguage()
{
    QFETCH(bool, languages);
    QFETCH(QString, title);
    QFETCH(QString, seeAll);
    QFETCH(QStringList, headers);
    TestSupport::setVerdantoIdentity();
    // The language is switched before the dialog is built, because its texts are translated during
    // construction.
    QVERIFY(LocalisationTools::changeApplicationLanguage(QStringLiteral("fr")));
    // A pointer to the common base lets the same checks serve both choosers.
    std::unique_ptr<Dialog> dialog;
    if (languages) {
        dialog = std::make_unique<LangChooserDialog>(nullptr);
    } else {
        dialog = std::make_unique<CountryChooserDialog>(nullptr);
    }
    // Restored before the first comparison: a failing QCOMPARE leaves the function at once and
    // would otherwise leave the process in French. The finished dialog keeps its French texts.
    LocalisationTools::changeApplicationLanguage(QString());

    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->findChild<QCheckBox*>()->text(), seeAll);
    // Asks for the general table class, since the two dialogs use different tables.
    auto* table = dialog->findChild<QTableWidget*>();
    QStringList shown;
    for (int column = 0; column < table->columnCount(); ++column) {
        shown << table->horizontalHeaderItem(column)->text();
    }
    QCOMPARE(shown, headers);
    // Region names come from a translation as well: the column that reads "Europa ue" for France
    // in the English test is French here.
    if (!languages) {
        const int france = TestSupport::rowWithText(table, 1, "fr");
        QVERIFY(france >= 0);
        QCOMPARE(table->item(france, 2)->text(), QString::fromUtf8("Union européenne"));
    }
}

// The widgets and pixmaps used here need a full QApplication, so the variant without a GUI would
// not do.
QTEST_MAIN(TestCountryChooser)
#include "tst_countrychooser.moc"
