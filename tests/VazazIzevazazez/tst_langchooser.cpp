/*
 * Exercises a dialog that lists language codes in a four-column table and hands back the chosen
 * ones. The dialog tests build a fresh LangChooserDialog with no parent, reach its table and check
 * box through the object tree, drive it by direct calls or mouse events, and read the outcome from
 * the table cells. Code normalisation and flag lookup are static and are tested without a dialog.
 * LangChooserDialog::mAllCodes and LangListWidget::mMapCacheFlags are static too, so their
 * contents outlive the dialog of one test.
 */
#include "LocaleChoosers/LangChooserDialog.h"
#include "LocaleChoosers/LangListWidget.h"

#include "Screenshots.h"
#include "TableWidgetTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QPixmap>
#include <QtTest>

using TestSupport::columnTexts;

namespace {

// Gives the expected texts of a column whose rows all read the same; a count of 0 gives an empty
// list.
QStringList repeated(const QString& text, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list << text;
    }
    return list;
}

// Rows are found by their code, shown in column 1.
int rowOf(const QTableWidget* table, const QString& code)
{
    return TestSupport::rowWithText(table, 1, code);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills a table
// first, and the slot with the same base name then runs once per row. QFETCH looks a column up by
// its string name, so the names given to addColumn must equal the variable names in the test.
class TestLangChooser : public QObject {
    Q_OBJECT

private slots:
    void newDialogShowsTheCommonCodes();
    void commonCodesAreNormalized();
    void unknownCodeIsStillListed_data();
    void unknownCodeIsStillListed();
    void normalizeIso_data();
    void normalizeIso();
    void flagCandidates_data();
    void flagCandidates();
    void flagPathsOfLanguages();
    void searchMatchesCodeAndLanguageNames_data();
    void searchMatchesCodeAndLanguageNames();
    void searchFallsBackToAllCodes();
    void seeAllListsEveryLocaleWithItsOwnData();
    void disabledCodeCannotBeChosen();
    void multipleSelectionInTableOrder();
    void acceptNeedsACurrentRow();
};

// Fixes what a dialog shows before any input. The codes come out in the order of the names in
// column 0, not of the codes: en stands before de because "American English" sorts before
// "Deutsch".
void TestLangChooser::newDialogShowsTheCommonCodes()
{
    LangChooserDialog dialog(nullptr, {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose a language"));
    auto* table = dialog.findChild<LangListWidget*>();
    auto* all = dialog.findChild<QCheckBox*>();
    // Stops here if either child is missing, since the lines below dereference both.
    QVERIFY(table && all);
    QCOMPARE(all->text(), QStringLiteral("See all langs"));
    QVERIFY(!all->isChecked());
    QVERIFY(all->isEnabled());

    QCOMPARE(table->columnCount(), 4);
    QStringList headers;
    for (int column = 0; column < 4; ++column) {
        headers << table->horizontalHeaderItem(column)->text();
    }
    QCOMPARE(headers,
        QStringList({ "Full Language Name", "ISO code", "Language Name", "Country Name" }));
    QCOMPARE(columnTexts(table, 1), QStringList({ "en", "de", "es", "fr", "it", "pt" }));
    QCOMPARE(columnTexts(table, 0),
        QStringList({ "American English", "Deutsch", QString::fromUtf8("Español de España"),
            QString::fromUtf8("Français"), "Italiano", QString::fromUtf8("Português") }));
    QCOMPARE(columnTexts(table, 2),
        QStringList({ "English", "German", "Spanish", "French", "Italian", "Portuguese" }));
    // Two-letter codes carry no country.
    QCOMPARE(columnTexts(table, 3), repeated(QString(), 6));
    for (int row = 0; row < table->rowCount(); ++row) {
        // Column 0 carries the row's code as hidden data, which has to agree with the code shown
        // in column 1.
        QCOMPARE(table->item(row, 0)->data(Qt::UserRole).toString(), table->item(row, 1)->text());
        QVERIFY(!table->item(row, 0)->icon().isNull());
    }
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
}

void TestLangChooser::commonCodesAreNormalized()
{
    LangChooserDialog dialog(nullptr, {});
    auto* table = dialog.findChild<LangListWidget*>();
    // Three inputs give two rows: "EN" becomes en, "pt_br" becomes pt_BR, and the empty code is
    // dropped.
    dialog.setCommonIsoCode({ "EN", "pt_br", "" });
    QStringList codes = columnTexts(table, 1);
    // The table is ordered by language name, so the codes are sorted here to make the comparison
    // independent of that order.
    codes.sort();
    QCOMPARE(codes, QStringList({ "en", "pt_BR" }));
    QCOMPARE(table->item(rowOf(table, "pt_BR"), 3)->text(), QStringLiteral("Brazil"));

    // Duplicates are kept: the same code given twice makes two rows.
    dialog.setCommonIsoCode({ "it", "it" });
    QCOMPARE(columnTexts(table, 1), QStringList({ "it", "it" }));
}

void TestLangChooser::unknownCodeIsStillListed_data()
{
    QTest::addColumn<QString>("code");
    // Languages the service offers that the locale database does not know.
    QTest::newRow("Aymara") << "ay";
    QTest::newRow("Haitian Creole") << "ht";
    QTest::newRow("unknown with a country") << "xx_yy";
}

// A code the locale database cannot resolve must still get a usable row, with the code standing in
// for both names, no country and no icon.
void TestLangChooser::unknownCodeIsStillListed()
{
    QFETCH(QString, code);
    LangChooserDialog dialog(nullptr, {});
    auto* table = dialog.findChild<LangListWidget*>();
    // The known de_AT sits beside the unknown code, so the row has to be looked up rather than
    // assumed to be the first. The test codes are already in normal form, otherwise rowOf would
    // not find them.
    dialog.setCommonIsoCode({ code, "de_AT" });
    QCOMPARE(table->rowCount(), 2);
    const int row = rowOf(table, code);
    // The code is its own name; the database's "C" and "Default" name nothing.
    QCOMPARE(table->item(row, 0)->text(), code);
    QCOMPARE(table->item(row, 1)->text(), code);
    QCOMPARE(table->item(row, 2)->text(), code);
    QCOMPARE(table->item(row, 3)->text(), QString());
    QVERIFY(table->item(row, 0)->icon().isNull());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    TestSupport::saveScreenshot(dialog, "lang_chooser_" + code);

    // searchMatch judges a code against the text last given to onSearchChanged. Upper case input
    // has to match as well, for example "AY" for ay.
    dialog.onSearchChanged(code.toUpper());
    QVERIFY(dialog.searchMatch(code));
    // None of the test codes contains a c, so a match here could only come from the name "C" that
    // the database gives to what it does not know.
    dialog.onSearchChanged("c");
    QVERIFY(!dialog.searchMatch(code));
}

// The language part goes to lower case and the country part to upper case, but the country is
// raised only for a code that is known: "pt_br" gives pt_BR while "XX_YY" gives xx_yy.
void TestLangChooser::normalizeIso_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("language") << "EN"
                              << "en";
    QTest::newRow("language and country") << "pt_br"
                                          << "pt_BR";
    QTest::newRow("already normal") << "fr_CA"
                                    << "fr_CA";
    QTest::newRow("unknown long code stays lower case") << "XX_YY"
                                                        << "xx_yy";
    QTest::newRow("empty") << ""
                           << "";
}

void TestLangChooser::normalizeIso()
{
    QFETCH(QString, code);
    QFETCH(QString, normalized);
    QCOMPARE(LangChooserDialog::normalizeIso(code), normalized);
}

// Candidates are listed best first. A country with a flag of its own in the list narrows or
// reorders the choice: en_GB gives only gb, and fr_CA puts qc ahead of fr. Other countries of
// English and French fall back to the list of the language, as en_AU does.
void TestLangChooser::flagCandidates_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("candidates");
    QTest::newRow("en") << "en" << QStringList { "us", "gb" };
    QTest::newRow("en_AU") << "en_AU" << QStringList { "us", "gb" };
    QTest::newRow("en_GB") << "en_GB" << QStringList { "gb" };
    QTest::newRow("en_US") << "en_US" << QStringList { "us" };
    QTest::newRow("fr") << "fr" << QStringList { "fr", "qc" };
    QTest::newRow("fr_BE") << "fr_BE" << QStringList { "fr", "qc" };
    QTest::newRow("fr_CA") << "fr_CA" << QStringList { "qc", "fr" };
    // The lookup is case-sensitive, so a code that was not normalised is treated like plain fr.
    QTest::newRow("fr_ca is not fr_CA") << "fr_ca" << QStringList { "fr", "qc" };
    QTest::newRow("fr_FR") << "fr_FR" << QStringList { "fr" };
    QTest::newRow("de from its locale") << "de" << QStringList { "de" };
    QTest::newRow("pt_BR") << "pt_BR" << QStringList { "br" };
    // No flag is expressed by a list holding one empty string, not by an empty list, so a caller
    // may take the first element.
    QTest::newRow("unknown") << "xx" << QStringList { "" };
}

void TestLangChooser::flagCandidates()
{
    QFETCH(QString, code);
    QFETCH(QStringList, candidates);
    QCOMPARE(LangChooserDialog::searchBestFlagForLanguage(code), candidates);
    // The overload that takes a ready QLocale must agree with the one that takes the code alone.
    QCOMPARE(LangChooserDialog::searchBestFlagForLanguage(code, QLocale(code)), candidates);
}

void TestLangChooser::flagPathsOfLanguages()
{
    const QString prefix = ":/vazazizevazazez/flags-normal/";
    // The path is built from the first candidate: en has us and gb, and us is used.
    QCOMPARE(LangChooserDialog::pixmapFlagFromLang("en"), prefix + "us.png");
    QCOMPARE(LangChooserDialog::pixmapFlagFromLang("fr_CA"), prefix + "qc.png");
    QCOMPARE(LangChooserDialog::pixmapFlagFromLang("es_MX"), prefix + "mx.png");
    for (const char* code : { "en", "fr_CA", "es_MX", "de", "pt_BR" }) {
        // A QPixmap made from a path that cannot be loaded is null, so this shows that the flag is
        // really in the resources. The code is printed on failure to tell which one is absent.
        QVERIFY2(!QPixmap(LangChooserDialog::pixmapFlagFromLang(code)).isNull(), code);
    }
    QVERIFY(QPixmap(LangChooserDialog::pixmapFlagFromLang("xx")).isNull());
}

void TestLangChooser::searchMatchesCodeAndLanguageNames_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("code") << "PT" << QStringList { "pt" };
    QTest::newRow("own name") << "deutsch" << QStringList { "de" };
    QTest::newRow("english name") << "ital" << QStringList { "it" };
    QTest::newRow("blanks only count as empty")
        << "   " << QStringList { "en", "de", "es", "fr", "it", "pt" };
}

// These searches all find something among the common codes, so the list stays within them and the
// check box stays usable.
void TestLangChooser::searchMatchesCodeAndLanguageNames()
{
    QFETCH(QString, search);
    QFETCH(QStringList, codes);
    LangChooserDialog dialog(nullptr, {});
    dialog.onSearchChanged(search);
    QCOMPARE(columnTexts(dialog.findChild<LangListWidget*>(), 1), codes);
    QVERIFY(dialog.findChild<QCheckBox*>()->isEnabled());
}

// No common code carries a country, so "brazil" matches none of the six and the search moves on to
// the full list. The check box is disabled meanwhile but stays unchecked, and clearing the search
// brings back the six common rows.
void TestLangChooser::searchFallsBackToAllCodes()
{
    LangChooserDialog dialog(nullptr, {});
    auto* table = dialog.findChild<LangListWidget*>();
    auto* all = dialog.findChild<QCheckBox*>();
    dialog.onSearchChanged("brazil");
    const QStringList codes = columnTexts(table, 1);
    QVERIFY(codes.contains("pt_BR"));
    // Each row found must be in Brazil; the expected list is as long as the result, so the test
    // does not depend on how many Brazilian locales Qt knows.
    QCOMPARE(columnTexts(table, 3), repeated("Brazil", codes.size()));
    QVERIFY(!all->isEnabled());
    QVERIFY(!all->isChecked());

    dialog.onSearchChanged("");
    QCOMPARE(table->rowCount(), 6);
    QVERIFY(all->isEnabled());
}

// Sorting a filled table can tear rows apart. This checks that the name, the hidden code and the
// language in a row still belong to the same locale after ordering.
void TestLangChooser::seeAllListsEveryLocaleWithItsOwnData()
{
    LangChooserDialog dialog(nullptr, {});
    auto* table = dialog.findChild<LangListWidget*>();
    dialog.findChild<QCheckBox*>()->setChecked(true);
    QCOMPARE(table->rowCount(), LangChooserDialog::mAllCodes.size());
    QStringList codes = columnTexts(table, 1);
    QVERIFY(codes.contains("fr_CA"));
    QVERIFY(codes.contains("C")); // the walk over every language value starts at the C locale
    // removeDuplicates returns how many entries it removed, so 0 means that each code is listed
    // once.
    QCOMPARE(codes.removeDuplicates(), 0);

    const QStringList ownNames = columnTexts(table, 0);
    QVERIFY(TestSupport::isSortedIgnoringCase(ownNames));
    for (int row = 0; row < table->rowCount(); ++row) {
        QCOMPARE(table->item(row, 0)->data(Qt::UserRole).toString(), table->item(row, 1)->text());
        // The locale is rebuilt from the code shown in the row, which makes the expected language
        // independent of the dialog's own data.
        const QLocale locale(table->item(row, 1)->text());
        QCOMPARE(table->item(row, 2)->text(), QLocale::languageToString(locale.language()));
    }

    const int quebec = rowOf(table, "fr_CA");
    QCOMPARE(table->item(quebec, 3)->text(), QStringLiteral("Canada"));
    QCOMPARE(table->item(quebec, 0)->text(), QString::fromUtf8("Français canadien"));
    QVERIFY(!table->item(quebec, 0)->icon().isNull());
    // The cache is keyed by the code and holds the small flag. Pixmaps have no comparison by
    // content, so both are turned into images.
    QCOMPARE(LangListWidget::mMapCacheFlags.value("fr_CA").toImage(),
        QPixmap(":/vazazizevazazez/flags-mini/qc.png").toImage());
}

void TestLangChooser::disabledCodeCannotBeChosen()
{
    // The second argument lists the codes that are shown but cannot be picked.
    LangChooserDialog dialog(nullptr, { "en", "fr_CA" });
    auto* table = dialog.findChild<LangListWidget*>();
    const int en = rowOf(table, "en");
    QCOMPARE(table->item(en, 0)->flags(), Qt::ItemFlags());
    // Disabling fr_CA does not touch fr.
    QCOMPARE(table->item(rowOf(table, "fr"), 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    table->selectRow(en);
    QVERIFY(table->selectedItems().isEmpty());

    // The dialog must be on screen before the click: the cell needs its final geometry, and the
    // checks that it stays open rely on isVisible.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect cell = table->visualItemRect(table->item(en, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // A click makes the greyed row current, yet it gives no code.
    QCOMPARE(table->currentRow(), en);
    QVERIFY(dialog.selectedCode().isEmpty());
    // With no code to return, accept has to leave the dialog open, and a double click must do the
    // same.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QVERIFY(dialog.isVisible());

    // Exact comparison: a disabled en leaves en_US alone.
    dialog.setCommonIsoCode({ "en", "en_US" });
    QCOMPARE(
        table->item(rowOf(table, "en_US"), 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void TestLangChooser::multipleSelectionInTableOrder()
{
    LangChooserDialog dialog(nullptr, {});
    dialog.setMultiSelection();
    auto* table = dialog.findChild<LangListWidget*>();
    QCOMPARE(table->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(dialog.selectedCodes().isEmpty());

    // NoUpdate moves the current cell without selecting anything. With an empty selection,
    // selectedCodes falls back to the current row, here it.
    table->setCurrentCell(rowOf(table, "it"), 0, QItemSelectionModel::NoUpdate);
    QCOMPARE(dialog.selectedCodes(), QStringList({ "it" }));

    // pt is selected before de, yet the result is de, pt: the codes follow the rows from top to
    // bottom, not the order of the clicks. The row of it was current but never selected, so it is
    // not in the result.
    table->selectRow(rowOf(table, "pt"));
    table->selectionModel()->select(table->model()->index(rowOf(table, "de"), 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(dialog.selectedCodes(), QStringList({ "de", "pt" }));
}

// Accepting without a current row keeps the dialog open, and a double click reported with a null
// item is ignored in the same way.
void TestLangChooser::acceptNeedsACurrentRow()
{
    LangChooserDialog dialog(nullptr, {});
    auto* table = dialog.findChild<LangListWidget*>();
    dialog.show();
    dialog.accept();
    QVERIFY(dialog.isVisible());
    dialog.onItemDoubleClicked(nullptr);
    QVERIFY(dialog.isVisible());

    // The cell is in column 2 on purpose: the code is found from any column of the row.
    table->setCurrentCell(rowOf(table, "es"), 2);
    QCOMPARE(dialog.selectedCode(), QStringLiteral("es"));
    dialog.onItemDoubleClicked(table->item(rowOf(table, "es"), 2));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Creates the QApplication that widgets and pixmaps need, then runs the slots. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestLangChooser)
#include "tst_langchooser.moc"
