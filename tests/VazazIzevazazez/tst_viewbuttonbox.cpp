/*
 * Checks a box of action buttons that serves an item view: buttons that need a selection are
 * enabled by the number of selected rows, and each click leaves the box as a request signal for
 * its owner. Each test builds its own box and view, binds them with connectWidgetSelection() and
 * then changes the selection through the view or its selection model. Most effects are read
 * straight after the change, because the box reacts synchronously. Buttons living outside the box,
 * double clicks and palette changes are covered separately.
 */
#include "ViewButtonBox/ViewButtonBox.h"

#include "MoveableIconView/MoveableIconItem.h"
#include "MoveableIconView/MoveableIconView.h"
#include "Widgets/Button/ButtonCentralAddItemView.h"

#include "Widgets/Button/Button.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// selectionKindsEnabled() returns its states in this order, so reordering the list changes what
// the expected lists mean.
const QList<ViewButtonBox::StandardButton> kApplicationKinds { ViewButtonBox::Add,
    ViewButtonBox::Remove, ViewButtonBox::Edit, ViewButtonBox::Up, ViewButtonBox::Down };

// Sizes the table before filling it, since items can only be placed in existing cells; the table
// then owns them. A cell's text is its position, such as "1,0".
void fill(QTableWidget& table, int rows, int columns)
{
    table.setRowCount(rows);
    table.setColumnCount(columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            table.setItem(r, c, new QTableWidgetItem(QStringLiteral("%1,%2").arg(r).arg(c)));
        }
    }
    // Whole rows are selected, so one click or call covers all columns and counts as a row. Single
    // cells are covered by a test of their own.
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// Enabled state of the kinds that need a selection, in the order Remove, Edit, Up, Down.
QList<bool> selectionKindsEnabled(const ViewButtonBox& box)
{
    QList<bool> states;
    for (ViewButtonBox::StandardButton kind : kApplicationKinds) {
        if (kind != ViewButtonBox::Add) {
            states << box.getButton(kind)->isEnabled();
        }
    }
    return states;
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name without the ending, so
// the two have to be renamed together.
class TestViewButtonBox : public QObject {
    Q_OBJECT

private slots:
    void buttonsFollowTheTableSelection_data();
    void buttonsFollowTheTableSelection();
    void addKeepsTheStateItsOwnerGave();
    void upAndDownStayEnabledAtTheEnds();
    void clicksEmitTheirKindsRequest_data();
    void clicksEmitTheirKindsRequest();
    void iconsComeFromTheBundle_data();
    void iconsComeFromTheBundle();
    void boxHidesWithoutButtonsOfItsOwn();
    void doubleClickRequestsAnEditWithoutAnEditButton();
    void singleCellsOfAMultiColumnTableDoNotCount();
    void listWidgetsAndSelectionModelsAreFollowed();
    void aNewBindingReplacesTheEarlierView_data();
    void aNewBindingReplacesTheEarlierView();
    void moveableIconViewSelectionAndAddButtonAreFollowed();
    void orientationSetsTheLayoutDirection();
    void paletteChangeRestylesStyledButtonsOnly();
};

void TestViewButtonBox::buttonsFollowTheTableSelection_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("enabled");
    // An empty list selects nothing, so this row checks that the buttons stay off when the
    // selection is never touched.
    QTest::newRow("none") << QList<int> {} << false;
    QTest::newRow("one") << QList<int> { 1 } << true;
    QTest::newRow("several") << QList<int> { 0, 2, 3 } << true;
}

void TestViewButtonBox::buttonsFollowTheTableSelection()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, enabled);
    QTableWidget table;
    fill(table, 4, 2);
    ViewButtonBox box;
    for (ViewButtonBox::StandardButton kind : kApplicationKinds) {
        box.addButton(kind);
    }
    box.connectWidgetSelection(&table);
    // Binding alone settles the state: with nothing selected, Add is usable and the other four are
    // off.
    QVERIFY(box.butAddElement()->isEnabled());
    QCOMPARE(selectionKindsEnabled(box), QList<bool>({ false, false, false, false }));

    for (int row : rows) {
        // Rows widens the index in column 0 to the full row, and Select adds it to what is already
        // selected. For { 0, 2, 3 } three rows are selected at the end; selectRow() would keep
        // only the last.
        table.selectionModel()->select(
            table.model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QCOMPARE(selectionKindsEnabled(box), QList<bool>({ enabled, enabled, enabled, enabled }));
    QVERIFY(box.butAddElement()->isEnabled());

    // The way back matters as well: the buttons have to follow a selection that becomes empty, not
    // only one that grows.
    table.clearSelection();
    QCOMPARE(selectionKindsEnabled(box), QList<bool>({ false, false, false, false }));
}

void TestViewButtonBox::addKeepsTheStateItsOwnerGave()
{
    QTableWidget table;
    fill(table, 2, 1);
    ViewButtonBox box;
    box.addCommonViewButtons();
    box.connectWidgetSelection(&table);
    // Done after binding, so the selection change that follows is the first chance for the box to
    // overwrite the owner's choice.
    box.butAddElement()->setEnabled(false);
    table.selectRow(0);
    // Shows that the selection change did reach the box; without it, an unchanged Add button would
    // prove nothing.
    QVERIFY(box.butRemoveElements()->isEnabled());
    QVERIFY(!box.butAddElement()->isEnabled());
}

void TestViewButtonBox::upAndDownStayEnabledAtTheEnds()
{
    // Whether a row can move is the owner's decision; the box only knows the count.
    QTableWidget table;
    fill(table, 3, 1);
    ViewButtonBox box;
    box.addButton(ViewButtonBox::Up);
    box.addButton(ViewButtonBox::Down);
    box.connectWidgetSelection(&table);
    // First and last of three rows, where moving up or down respectively is impossible.
    for (int row : { 0, 2 }) {
        table.selectRow(row);
        QVERIFY(box.getButton(ViewButtonBox::Up)->isEnabled());
        QVERIFY(box.getButton(ViewButtonBox::Down)->isEnabled());
    }
}

void TestViewButtonBox::clicksEmitTheirKindsRequest_data()
{
    // Passed as a number and cast back to the enumeration in the test, so the rows also pin the
    // numeric value of each kind.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("signal");
    // The signal travels as text in the form made by SIGNAL(), which QSignalSpy accepts directly,
    // so one test body serves all kinds.
    QTest::newRow("add") << 1 << QByteArray(SIGNAL(requestAddElement()));
    QTest::newRow("remove") << 2 << QByteArray(SIGNAL(requestRemoveSelection()));
    QTest::newRow("edit") << 3 << QByteArray(SIGNAL(requestEditSelection()));
    QTest::newRow("set default") << 4 << QByteArray(SIGNAL(requestSetDefaultItem()));
    QTest::newRow("duplicate") << 5 << QByteArray(SIGNAL(requestDuplicateSelection()));
    QTest::newRow("save") << 6 << QByteArray(SIGNAL(requestSaveElement()));
    QTest::newRow("up") << 7 << QByteArray(SIGNAL(requestUpSelection()));
    QTest::newRow("down") << 8 << QByteArray(SIGNAL(requestDownSelection()));
}

void TestViewButtonBox::clicksEmitTheirKindsRequest()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, signal);
    ViewButtonBox box;
    QAbstractButton* button = box.addButton(ViewButtonBox::StandardButton(kind));
    // No view is bound and a disabled button ignores click(), so kinds that wait for a selection
    // have to be enabled by hand.
    button->setEnabled(true);
    QSignalSpy spy(&box, signal.constData());
    // Watches all eight requests, including the expected one. A total of 1 together with one hit
    // on the expected signal means that the other seven stayed silent.
    QList<QSignalSpy*> others;
    for (const char* other : { SIGNAL(requestAddElement()), SIGNAL(requestRemoveSelection()),
             SIGNAL(requestEditSelection()), SIGNAL(requestSetDefaultItem()),
             SIGNAL(requestDuplicateSelection()), SIGNAL(requestSaveElement()),
             SIGNAL(requestUpSelection()), SIGNAL(requestDownSelection()) }) {
        others << new QSignalSpy(&box, other);
    }
    button->click();
    QCOMPARE(spy.count(), 1);
    int total = 0;
    for (QSignalSpy* other : others) {
        total += other->count();
    }
    // Deleted before the comparison, because a failing QCOMPARE returns from the function and
    // would leave the spies behind.
    qDeleteAll(others);
    QCOMPARE(total, 1);
    // The kind is stored on the button as a property, and getButton() has to lead back to the same
    // object.
    QCOMPARE(button->property(ViewButtonBox::PROP_BUTTON_DATA).toInt(), kind);
    QCOMPARE(box.getButton(ViewButtonBox::StandardButton(kind)), button);
    // Without focus of its own, a click on the button leaves the keyboard focus in the view.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(button->size(), QSize(30, 30));
}

void TestViewButtonBox::iconsComeFromTheBundle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    // 0 and 9 lie just outside the kinds 1 to 8. They have no picture, but adding them still has
    // to give a usable button.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("add") << 1 << ":/icon_action_button/action_add.png";
    QTest::newRow("remove") << 2 << ":/icon_action_button/action_remove.png";
    QTest::newRow("edit") << 3 << ":/icon_action_button/action_edit.png";
    QTest::newRow("set default") << 4 << ":/icon_action_button/set_default.png";
    QTest::newRow("duplicate") << 5 << ":/icon_action_button/action_duplicate.png";
    QTest::newRow("save") << 6 << ":/icon_action_button/action_save.svg";
    QTest::newRow("up") << 7 << ":/icon_action_button/action_up.png";
    QTest::newRow("down") << 8 << ":/icon_action_button/action_down.png";
    QTest::newRow("9") << 9 << "";
}

void TestViewButtonBox::iconsComeFromTheBundle()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    QCOMPARE(ViewButtonBox::imageSource(ViewButtonBox::StandardButton(kind)), path);
    ViewButtonBox box;
    QAbstractButton* button = box.addButton(ViewButtonBox::StandardButton(kind));
    // An icon is expected exactly when there is a path, so an unknown kind gets none at all, not a
    // broken one.
    QCOMPARE(button->icon().isNull(), path.isEmpty());
    if (!path.isEmpty()) {
        // An icon built from a missing file is not null, so only loading the picture proves that
        // the resource exists. The row with the .svg file also needs Qt's SVG image support.
        QVERIFY(!QPixmap(path).isNull());
    }
}

void TestViewButtonBox::boxHidesWithoutButtonsOfItsOwn()
{
    QWidget window;
    // Owned by the window, which deletes it. The foreign button is on the stack after the window,
    // so it is destroyed first and leaves its parent in time.
    auto* box = new ViewButtonBox(&window);
    QPushButton foreign(&window);
    QSignalSpy removeRequests(box, &ViewButtonBox::requestRemoveSelection);
    // A button passed in is served by the box but stays where it is. It does not count as the
    // box's own, so the box has nothing to show.
    box->addButton(ViewButtonBox::Remove, &foreign);
    window.show();
    QVERIFY(!box->isVisible());
    // The foreign button is treated like the others: off without a selection and without keyboard
    // focus.
    QVERIFY(!foreign.isEnabled());
    QCOMPARE(foreign.focusPolicy(), Qt::NoFocus);
    // Reports one selected row by hand, as no view is bound; this enables the button for the
    // click.
    box->refreshStateButtons(1);
    foreign.click();
    QCOMPARE(removeRequests.count(), 1);

    box->addButton(ViewButtonBox::Edit);
    // Adding a button of its own shows the box at once, without waiting for a selection change.
    QVERIFY(box->isVisible());
    // Removing the last own button changes nothing until the next refresh.
    box->removeButton(ViewButtonBox::Edit);
    QVERIFY(!box->getButton(ViewButtonBox::Edit));
    QVERIFY(box->isVisible());
    // Any refresh will do, even one with zero rows: only the foreign button is left, so the box
    // hides again.
    box->onSelectionChange(0);
    QVERIFY(!box->isVisible());
}

void TestViewButtonBox::doubleClickRequestsAnEditWithoutAnEditButton()
{
    QTableWidget table;
    fill(table, 2, 1);
    ViewButtonBox box;
    box.addButton(ViewButtonBox::Add);
    box.connectDoubleClicForEdition(&table);
    QSignalSpy edits(&box, &ViewButtonBox::requestEditSelection);
    // Emitted directly, so the table need not be shown and no mouse position has to be computed.
    emit table.itemDoubleClicked(table.item(1, 0));
    QCOMPARE(edits.count(), 1);

    QListWidget list;
    list.addItem("one");
    box.connectDoubleClicForEdition(&list);
    emit list.itemDoubleClicked(list.item(0));
    // The spy counts on from the table's request, so 2 means exactly one more from the list.
    QCOMPARE(edits.count(), 2);
}

void TestViewButtonBox::singleCellsOfAMultiColumnTableDoNotCount()
{
    QStandardItemModel model(3, 3);
    QTableView view;
    view.setModel(&model);
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    ViewButtonBox box;
    box.addButton(ViewButtonBox::Remove);
    box.connectWidgetSelection(&view);

    // One cell of three does not make a full row, so the number of selected rows is still 0.
    view.selectionModel()->select(model.index(1, 1), QItemSelectionModel::Select);
    QVERIFY(!box.butRemoveElements()->isEnabled());
    // Adds the remaining cells of row 1; now all three columns are selected and the row counts.
    view.selectionModel()->select(
        model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(box.butRemoveElements()->isEnabled());
}

void TestViewButtonBox::listWidgetsAndSelectionModelsAreFollowed()
{
    QListWidget list;
    list.addItems({ "a", "b" });
    ViewButtonBox box;
    box.addButton(ViewButtonBox::Duplicate);
    box.connectWidgetSelection(&list);
    // A list has a single column, so one selected item is already a complete row.
    list.item(1)->setSelected(true);
    QVERIFY(box.butDuplicateElements()->isEnabled());
    list.clearSelection();
    QVERIFY(!box.butDuplicateElements()->isEnabled());

    QStandardItemModel model(2, 1);
    // A selection model without any view is enough for a binding, for owners that manage the
    // selection themselves.
    QItemSelectionModel selection(&model);
    ViewButtonBox modelBox;
    modelBox.addButton(ViewButtonBox::Save);
    modelBox.connectWidgetSelection(&selection);
    selection.select(model.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(modelBox.butSaveElement()->isEnabled());
}

void TestViewButtonBox::aNewBindingReplacesTheEarlierView_data()
{
    QTest::addColumn<bool>("toAnotherTable");
    QTest::newRow("another table") << true;
    QTest::newRow("nothing") << false;
}

void TestViewButtonBox::aNewBindingReplacesTheEarlierView()
{
    QFETCH(bool, toAnotherTable);
    QTableWidget first;
    fill(first, 3, 1);
    QTableWidget second;
    fill(second, 3, 1);
    ViewButtonBox box;
    box.addButton(ViewButtonBox::Remove);
    box.connectWidgetSelection(&first);
    first.selectRow(0);
    QVERIFY(box.butRemoveElements()->isEnabled());

    // Row 0 of the first table is still selected here. The button must go off at once, because
    // from now on only the new table counts, or nothing at all for nullptr.
    box.connectWidgetSelection(toAnotherTable ? &second : nullptr);
    QVERIFY(!box.butRemoveElements()->isEnabled());
    // The earlier table stays connected but no longer counts.
    first.selectRow(1);
    QVERIFY(!box.butRemoveElements()->isEnabled());
    if (toAnotherTable) {
        // Proves that the second table is really followed and that the button was not just left
        // disabled for good.
        second.selectRow(2);
        QVERIFY(box.butRemoveElements()->isEnabled());
    }
}

void TestViewButtonBox::moveableIconViewSelectionAndAddButtonAreFollowed()
{
    MoveableIconView view;
    QList<MoveableIconItem*> tiles;
    for (const QString& key : QStringList { "tile-1", "tile-2", "tile-3" }) {
        // The tiles are created as children of the viewport, the widget that also clears their
        // selection further down.
        auto* tile = new MoveableIconItem(view.viewport());
        tile->setKey(key);
        view.addItem(tile, -1, true);
        tiles << tile;
    }
    ViewButtonBox box;
    box.addButton(ViewButtonBox::SetDefault);
    box.connectWidgetSelection(&view);
    // Bound twice on purpose: the single click below must still give one request, so repeating a
    // binding must not double the connections.
    box.connectWidgetSelection(&view);
    QSignalSpy adds(&box, &ViewButtonBox::requestAddElement);
    // The view brings its own add button. Its click comes out as the box's request, even though
    // this box has no Add button.
    view.newItemCentralButton()->click();
    QCOMPARE(adds.count(), 1);

    tiles.at(0)->setSelected(true);
    tiles.at(2)->setSelected(true);
    QCOMPARE(view.selectedKeys(), QStringList({ "tile-1", "tile-3" }));
    QVERIFY(box.butSetDefault()->isEnabled());
    // The deselection goes through the viewport, not the box, and still has to reach the button.
    view.viewport()->unselectAll();
    QVERIFY(!box.butSetDefault()->isEnabled());

    // A press selects one tile, as the user does it.
    QTest::mousePress(tiles.at(1), Qt::LeftButton);
    // A press is enough, without a release, and the selection holds this tile alone.
    QCOMPARE(view.selectedKeys(), QStringList({ "tile-2" }));
    QVERIFY(box.butSetDefault()->isEnabled());
}

void TestViewButtonBox::orientationSetsTheLayoutDirection()
{
    ViewButtonBox box;
    // The same layout object is kept and only its direction changes, so the pointer stays valid
    // across setOrientation().
    auto* layout = qobject_cast<QBoxLayout*>(box.layout());
    QVERIFY(layout);
    QCOMPARE(layout->direction(), QBoxLayout::TopToBottom);
    box.setOrientation(Qt::Horizontal);
    QCOMPARE(layout->direction(), QBoxLayout::LeftToRight);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
}

void TestViewButtonBox::paletteChangeRestylesStyledButtonsOnly()
{
    ViewButtonBox box;
    QAbstractButton* own = box.addButton(ViewButtonBox::Add);
    // The key changes when an icon is replaced, so an equal key afterwards shows that this button
    // was not touched.
    const qint64 ownIcon = own->icon().cacheKey();
    // Merely a child of the box, never passed to addButton(). The box has to find it by its type
    // and take the kind from its data.
    auto* styled = new Button(&box);
    styled->setData(int(ViewButtonBox::Edit));
    // Emptied so that a style sheet found later can only come from the palette change.
    styled->setStyleSheet(QString());

    // Works on a copy with one colour changed, since Qt reports a palette change only if the new
    // palette differs. The event is delivered inside setPalette(), so the checks need no waiting.
    QPalette palette = box.palette();
    palette.setColor(QPalette::Text, QColor("#123456"));
    box.setPalette(palette);
    QVERIFY(!styled->styleSheet().isEmpty());
    QVERIFY(!styled->icon().isNull());
    QCOMPARE(own->icon().cacheKey(), ownIcon);
}

// Creates the QApplication that the widgets need before the test object is constructed.
QTEST_MAIN(TestViewButtonBox)
#include "tst_viewbuttonbox.moc"
