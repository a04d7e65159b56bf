/*
 * Exercises the currency chooser dialog and the table inside it. Each test builds its own dialog,
 * acts on it by mouse, keys, button clicks or direct calls, and reads the outcome from the table,
 * the check box or selectedCode(). A search goes either straight to onSearchChanged(), which shows
 * its result at once, or through typed keys, which show it after a delay. The child widgets are
 * reached by type with findChild(), so a second widget of the same type in the dialog could make a
 * test pick the wrong one.
 */
#include "CurrencyChooser/CurrencyChooserDialog.h"
#include "CurrencyChooser/CurrencyListWidget.h"
#include "CurrencyUtils.h"
#include "Widgets/LineEdit/SearchLineEdit.h"

#include "Screenshots.h"
#include "TableWidgetTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using TestSupport::columnTexts;
using TestSupport::isSortedIgnoringCase;

namespace {

// Rows are found by their code, shown in column 1.
int rowOf(const QTableWidget* table, const QString& code)
{
    // The row number holds only until the table is filled or sorted again, so ask for it after the
    // last change.
    return TestSupport::rowWithText(table, 1, code);
}

// Takes the list by value, so the caller's list keeps its order. The table is ordered by name,
// where Euro comes before Swiss Franc although CHF sorts before EUR; sorting the codes makes the
// comparison independent of that.
QStringList sorted(QStringList codes)
{
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Every row shows the name and symbol of the code it keeps, whatever the sort did.
void verifyRowsKeepTheirCells(const QTableWidget* table)
{
    // A failed QCOMPARE marks the test as failed but returns only from this helper; the calling
    // test runs on with its next line.
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString code = table->item(row, 1)->text();
        // The code is kept a second time in the user role of the name cell. Both copies must move
        // together when the rows are sorted.
        QCOMPARE(table->item(row, 0)->data(Qt::UserRole).toString(), code);
        QCOMPARE(table->item(row, 0)->text(),
            CurrencyUtils::currencySymbol(code, QLocale::CurrencyDisplayName));
        QCOMPARE(table->item(row, 2)->text(),
            CurrencyUtils::currencySymbol(code, QLocale::CurrencySymbol));
    }
}

QPoint rowCentre(const QTableWidget* table, int row)
{
    // The point is in viewport coordinates, so clicks must be sent to table->viewport() and not to
    // the table itself.
    return table->visualItemRect(table->item(row, 1)).center();
}

} // namespace

class TestCurrencyChooser : public QObject {
    Q_OBJECT

private slots:
    void newDialogShowsTheFourCommonCurrencies();
    void searchFiltersTheCommonCurrencies_data();
    void searchFiltersTheCommonCurrencies();
    void typedSearchShowsAfterThePause();
    void searchFallsBackToAllCurrencies();
    void seeAllListsTheWholeCurrencyTable();
    void disabledCodeIsGreyedAndNeverCurrent();
    void doubleClickAcceptsWithTheRowsCode();
    void okWithoutARowAcceptsWithNoCode();
};

void TestCurrencyChooser::newDialogShowsTheFourCommonCurrencies()
{
    CurrencyChooserDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose a currency"));
    QCOMPARE(dialog.size(), QSize(500, 600));
    auto* table = dialog.findChild<CurrencyListWidget*>();
    auto* all = dialog.findChild<QCheckBox*>();
    // Stops the test here if a widget is missing, before the pointers are used below.
    QVERIFY(table && all);
    QCOMPARE(all->text(), QStringLiteral("See all currencies"));
    QVERIFY(!all->isChecked());
    QVERIFY(all->isEnabled());
    QCOMPARE(dialog.findChild<SearchLineEdit*>()->maximumWidth(), 250);

    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Currency Name"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Currency ISO"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Currency Symbol"));
    // The codes are compared as a set, the names for their order: the table sorts by column 0.
    QCOMPARE(sorted(columnTexts(table, 1)), QStringList({ "BRL", "CHF", "EUR", "USD" }));
    QVERIFY(isSortedIgnoringCase(columnTexts(table, 0)));
    verifyRowsKeepTheirCells(table);
    QCOMPARE(table->item(rowOf(table, "EUR"), 2)->text(), QString::fromUtf8("€"));
    QCOMPARE(table->isoCode(rowOf(table, "CHF")), QStringLiteral("CHF"));
    // A row outside the table must give an empty code.
    QVERIFY(table->isoCode(99).isEmpty());

    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    // The trigger alone opens no editor: an item must also carry ItemIsEditable, which the first
    // cell is checked below not to have.
    QCOMPARE(table->editTriggers(), QAbstractItemView::EditKeyPressed);
    QVERIFY(table->isSortingEnabled());
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 0);
    QVERIFY(table->verticalHeader()->isHidden());
    QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(dialog.selectedCode().isEmpty());

    // Shown only now, so the checks above see the state the constructor alone leaves.
    dialog.show();
    TestSupport::saveScreenshot(dialog, "currency_chooser");
}

void TestCurrencyChooser::searchFiltersTheCommonCurrencies_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("codes");

    // The expected codes must be written in ascending order, because the test sorts the table's
    // codes before it compares.
    QTest::newRow("a code in lower case") << "usd" << QStringList({ "USD" });
    // BRL is found as well because its symbol, R$, contains the sign: a part of the symbol is
    // enough.
    QTest::newRow("a symbol") << "$" << QStringList({ "BRL", "USD" });
    QTest::newRow("a word of a name, any case") << "SWISS" << QStringList({ "CHF" });
    QTest::newRow("blanks around the text") << "  euro " << QStringList({ "EUR" });
    QTest::newRow("nothing anywhere") << "zzzq" << QStringList();
}

void TestCurrencyChooser::searchFiltersTheCommonCurrencies()
{
    QFETCH(QString, search);
    QFETCH(QStringList, codes);
    CurrencyChooserDialog dialog(nullptr);
    // Called directly, so there is no typing pause to wait for and the table can be read on the
    // next line.
    dialog.onSearchChanged(search);
    auto* table = dialog.findChild<CurrencyListWidget*>();
    QCOMPARE(sorted(columnTexts(table, 1)), codes);
    verifyRowsKeepTheirCells(table);
    // Found among the common currencies, or not at all: the box stays available.
    QVERIFY(dialog.findChild<QCheckBox*>()->isEnabled());
}

void TestCurrencyChooser::typedSearchShowsAfterThePause()
{
    CurrencyChooserDialog dialog(nullptr);
    dialog.show();
    auto* table = dialog.findChild<CurrencyListWidget*>();
    auto* search = dialog.findChild<SearchLineEdit*>();
    QTest::keyClicks(search->lineEdit(), "usd");
    // The pause has not run out yet, so the four common currencies must still be there.
    QCOMPARE(table->rowCount(), 4);
    // Runs the event loop and tries again until the single match is shown or the macro's timeout
    // ends the test.
    QTRY_COMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("USD"));
}

void TestCurrencyChooser::searchFallsBackToAllCurrencies()
{
    CurrencyChooserDialog dialog(nullptr);
    auto* table = dialog.findChild<CurrencyListWidget*>();
    auto* all = dialog.findChild<QCheckBox*>();
    // None of the four common currencies matches this word, which makes the dialog search the
    // whole currency table.
    dialog.onSearchChanged("pound");
    const QStringList shown = columnTexts(table, 1);
    QVERIFY2(shown.contains("GBP"), qPrintable(shown.join(' ')));
    QVERIFY(shown.size() > 1);
    QVERIFY(!shown.contains("EUR"));
    // The dialog's own match function must agree with each row the fallback shows.
    for (const QString& code : shown) {
        QVERIFY(dialog.searchMatchCurrency(code));
    }
    QVERIFY(isSortedIgnoringCase(columnTexts(table, 0)));
    verifyRowsKeepTheirCells(table);
    // The box is disabled while the result comes from the fallback, and clearing the search below
    // enables it again with the four common rows.
    QVERIFY(!all->isEnabled());

    dialog.onSearchChanged(QString());
    QCOMPARE(sorted(columnTexts(table, 1)), QStringList({ "BRL", "CHF", "EUR", "USD" }));
    QVERIFY(all->isEnabled());
}

void TestCurrencyChooser::seeAllListsTheWholeCurrencyTable()
{
    CurrencyChooserDialog dialog(nullptr);
    auto* table = dialog.findChild<CurrencyListWidget*>();
    auto* all = dialog.findChild<QCheckBox*>();
    all->click();
    const QStringList codes = CurrencyUtils::listIsoCodes();
    // Keeps the comparisons below from passing on an empty or very short list.
    QVERIFY(codes.size() > 100);
    QCOMPARE(table->rowCount(), codes.size());
    // The list from CurrencyUtils is compared as it comes, so it must already be in ascending
    // order.
    QCOMPARE(sorted(columnTexts(table, 1)), codes);
    QVERIFY(isSortedIgnoringCase(columnTexts(table, 0)));
    verifyRowsKeepTheirCells(table);

    // With everything shown, a search filters the whole table and the box stays available.
    dialog.onSearchChanged("GBP");
    QCOMPARE(columnTexts(table, 1), QStringList({ "GBP" }));
    QVERIFY(all->isEnabled());
    // Unchecks the box while "GBP" is still searched. GBP is not a common currency, so the same
    // single row now comes from the fallback and the box becomes disabled.
    all->click();
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(!all->isEnabled());
}

void TestCurrencyChooser::disabledCodeIsGreyedAndNeverCurrent()
{
    // An unknown code in the list is simply never shown.
    CurrencyChooserDialog dialog(nullptr, { "USD", "XYZ", "eur" });
    dialog.show();
    // The mouse clicks below need a window that is on screen and has its rows laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* table = dialog.findChild<CurrencyListWidget*>();
    QCOMPARE(table->rowCount(), 4);
    const int usd = rowOf(table, "USD");
    for (int column = 0; column < 3; ++column) {
        // Without any flag the cell is neither enabled nor selectable, in each of the three
        // columns.
        QCOMPARE(table->item(usd, column)->flags(), Qt::NoItemFlags);
    }
    // The comparison keeps case: "eur" leaves EUR selectable.
    const int eur = rowOf(table, "EUR");
    QCOMPARE(table->item(eur, 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCentre(table, usd));
    QVERIFY(dialog.selectedCode().isEmpty());
    // The click must leave neither a code nor a highlighted row behind.
    QVERIFY(table->selectedItems().isEmpty());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCentre(table, eur));
    QCOMPARE(dialog.selectedCode(), QStringLiteral("EUR"));
    TestSupport::saveScreenshot(dialog, "currency_chooser_greyed");
}

void TestCurrencyChooser::doubleClickAcceptsWithTheRowsCode()
{
    CurrencyChooserDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* table = dialog.findChild<CurrencyListWidget*>();
    // The spy only counts signals sent after it is made, so it must stand before the clicks.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    const QPoint chf = rowCentre(table, rowOf(table, "CHF"));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, chf);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, chf);
    // One double click must accept the dialog once, not once for each press.
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedCode(), QStringLiteral("CHF"));
}

void TestCurrencyChooser::okWithoutARowAcceptsWithNoCode()
{
    CurrencyChooserDialog dialog(nullptr);
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(box);
    // Ok works without a selected row, so code that uses the dialog must expect an accepted result
    // with an empty code.
    box->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepted.count(), 1);
    QVERIFY(dialog.selectedCode().isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestCurrencyChooser)
#include "tst_currencychooser.moc"
