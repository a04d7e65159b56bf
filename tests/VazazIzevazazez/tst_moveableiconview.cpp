/*
 * Drives an icon view through layout, selection, removal, editing, drag and drop and thumbnail
 * painting, and checks tile order, geometry and emitted signals. The helpers build a view, add
 * keyed tiles to its viewport and log the signals in sequence. Drops are played straight into the
 * viewport as enter, move and handleDrop(), with the source view passed by hand. An answer to a
 * confirmation has to be armed before the call that opens it, because the modal box holds that
 * call until it is closed. Removed tiles are deleted later from the event loop, so their end is
 * awaited.
 */
#include "MoveableIconView/DisplayMarkerWidget.h"
#include "MoveableIconView/ImageIconViewThread.h"
#include "MoveableIconView/MoveableIconItem.h"
#include "MoveableIconView/MoveableIconView.h"
#include "MoveableIconView/MoveableIconViewDelegate.h"
#include "MoveableIconView/MoveableIconViewport.h"

#include "Widgets/Button/ButtonCentralAddItemView.h"

#include "LogCapture.h"
#include "ModalDialogs.h"
#include "Screenshots.h"
#include "SyntheticDrag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// A view class of its own: its drag data carries another format.
class OtherIconView : public MoveableIconView {
    Q_OBJECT

public:
    using MoveableIconView::MoveableIconView;
};

namespace {

using Options = MoveableIconViewport::ItemMoveableOptions;

// Cell size shared by fill(), cellCentre() and the expected positions, so cell n of the first row
// starts at x = n * 100.
const QSize TILE(100, 100);

// Makes a tile as a child of the viewport, sets its key before handing it over, since the view
// finds tiles by key, and appends it with index -1. A silent addition emits no signals, which
// keeps the set-up out of a log or spy.
MoveableIconItem* addTile(MoveableIconView& view, const QString& key, bool silent = true)
{
    auto* item = new MoveableIconItem(view.viewport());
    item->setKey(key);
    item->setText(key);
    view.addItem(item, -1, silent);
    return item;
}

// A view of 100 x 100 tiles wide enough for four of them in a row, shown.
void fill(MoveableIconView& view, const QStringList& keys, Options options)
{
    view.setMoveableItemOptions(options);
    view.setItemSizeHint(TILE);
    for (const QString& key : keys)
        addTile(view, key);
    // The width has to hold four tiles but not five: with 100 per tile, the usable part must stay
    // from 400 to 499, or the cell positions in the drag tests no longer fit.
    view.resize(460, 330);
    view.show();
    // QVERIFY returns without a value, so this helper has to stay void. On failure it leaves only
    // fill(); the calling test carries on with the failure recorded.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Lays the tiles out at once, so that tests can read positions and button rectangles straight
    // after fill().
    view.updateViewportGeometry();
}

// Lists the keys in the viewport's own item order, which is the order the reorder and removal
// tests compare.
QStringList keysOf(const MoveableIconView& view)
{
    QStringList keys;
    for (MoveableIconItem* item : view.viewport()->items())
        keys << item->key();
    return keys;
}

// Every signal of the view, in the order it came.
QStringList* record(MoveableIconView& view)
{
    // The log belongs to the view: it is freed by the view's destroyed signal, so callers must
    // neither delete it nor read it after the view has gone. That signal comes from the QObject
    // destructor, late enough for anything emitted while the view is being torn down to find the
    // log alive.
    auto* log = new QStringList;
    QObject::connect(&view, &MoveableIconView::destroyed, [log] { delete log; });
    QObject::connect(&view, &MoveableIconView::requestRemoveMoveableItem,
        [log](const QString& key) { log->append("remove " + key); });
    QObject::connect(
        &view, &MoveableIconView::requestReorderItem, [log](const QString& key, int n) {
            // The number is the new index of the tile. After "b" is removed from a, b, c, the tile
            // "c" goes from 2 to 1 and is logged as "reorder c 1".
            log->append(QString("reorder %1 %2").arg(key).arg(n));
        });
    QObject::connect(&view, &MoveableIconView::modified, [log] { log->append("modified"); });
    return log;
}

// Answers every confirmation that comes within 300 ms of the last with `button` and counts
// them; wait past that time before reading the count.
std::shared_ptr<int> answerConfirmations(QMessageBox::StandardButton button)
{
    // Held by a shared pointer because the handler runs after this function has returned, and the
    // caller reads the same counter later.
    auto count = std::make_shared<int>(0);
    auto answer = std::make_shared<std::function<void(QWidget*)>>();
    *answer = [count, button, answer](QWidget* modal) {
        ++*count;
        // The box must offer the requested button. Another kind of modal window is closed instead,
        // so that it cannot block the test, and it counts as a question as well.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(button)->click();
        } else {
            modal->close();
        }
        // A second question would be caught too.
        ModalDialogs::onNextModal(*answer, 300);
    };
    ModalDialogs::onNextModal(*answer, 300);
    return count;
}

// Builds what a real drag carries: the tile's key in UTF-8 under a format equal to the class name
// of the source view. The caller owns the result.
QMimeData* dragData(const QString& format, const QString& key)
{
    auto* data = new QMimeData;
    data->setData(format, key.toUtf8());
    return data;
}

// Centre of a cell in the first row, in viewport coordinates: cell 2 gives (250, 50).
QPoint cellCentre(int cell)
{
    return QPoint(cell * TILE.width() + TILE.width() / 2, TILE.height() / 2);
}

// Enters and moves over the viewport as a drag does, straight to its handlers (the drop comes
// through handleDrop): nothing of the synthetic drag stays with Qt's drag manager.
void dragOver(MoveableIconViewport* viewport, const QMimeData* data, const QPoint& pos)
{
    TestSupport::dragEnter(viewport, data, pos);
    TestSupport::dragMove(viewport, data, pos);
}

// Plays the drop and tells whether the viewport took it. The source is an argument because no
// QDrag is running from which the event could learn it.
bool drop(MoveableIconViewport* viewport, const QMimeData* data, const QPoint& pos,
    MoveableIconView* source)
{
    QDropEvent event(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that a true result can only come from handleDrop().
    event.setAccepted(false);
    viewport->handleDrop(&event, source);
    return event.isAccepted();
}

// Gives the x positions in the order of `keys`, not in layout order. Each key must be in the view,
// since the found tile is used without a check.
QList<int> xOfVisible(const MoveableIconView& view, const QStringList& keys)
{
    QList<int> xs;
    for (const QString& key : keys)
        xs << view.findItem(key)->x();
    return xs;
}

} // namespace

// The class has no fields: each test builds its own views on the stack, so options, selections and
// logs do not pass from one test to the next.
class TestMoveableIconView : public QObject {
    Q_OBJECT

private slots:
    void columnsFollowTheWidthAndTheHint_data();
    void columnsFollowTheWidthAndTheHint();
    void listModeGivesEveryTileTheWholeWidth();
    void markerShowsWithTheFirstTileAndTilesStartBelowIt();
    void removalAnnouncesThenReordersThenModifies_data();
    void removalAnnouncesThenReordersThenModifies();
    void deleteKeyAsksOnceForTheWholeSelection_data();
    void deleteKeyAsksOnceForTheWholeSelection();
    void trashButtonAsksBeforeRemoving();
    void keyAddedAgainReplacesItsTile_data();
    void keyAddedAgainReplacesItsTile();
    void doubleClickRequestsAnEditOutsideTheTrashButton_data();
    void doubleClickRequestsAnEditOutsideTheTrashButton();
    void centralAddButtonShowsOnlyOverAnEmptyFilledView();
    void dropReordersWhereThePlaceholderStood_data();
    void dropReordersWhereThePlaceholderStood();
    void transferMovesTheTileOnlyWhenTheSourceLetsItGo_data();
    void transferMovesTheTileOnlyWhenTheSourceLetsItGo();
    void viewOfAnotherClassTakesNoDrop();
    void dragStartsFromASelectedTileAndEndsCleared_data();
    void dragStartsFromASelectedTileAndEndsCleared();
    void itemAtOutsideTheTilesIsNull();
    void itemDelegateIgnoresNullAndTheSameOne();
    void tileRectanglesFollowTheMargin();
    void missingSourceShowsTheFileIconAndAsksNothing();
};

void TestMoveableIconView::columnsFollowTheWidthAndTheHint_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<int>("columns");

    // 350 / 100 leaves three whole columns, so the fourth tile, index 3, starts the second row at
    // (0, 100).
    QTest::newRow("three whole tiles") << 350 << QSize(100, 100) << 3;
    // 80 / 100 would give no column at all; the count must not fall below one. The fourth tile
    // then sits at (0, 300).
    QTest::newRow("narrower than a tile") << 80 << QSize(100, 100) << 1;
    // A hint of zero width cannot divide the viewport's width, so a single column is expected here
    // too.
    QTest::newRow("hint without width") << 350 << QSize(0, 100) << 1;
}

void TestMoveableIconView::columnsFollowTheWidthAndTheHint()
{
    QFETCH(int, width);
    QFETCH(QSize, hint);
    QFETCH(int, columns);

    MoveableIconView view;
    view.setItemSizeHint(hint);
    for (const QString& key : QStringList { "a", "b", "c", "d" })
        addTile(view, key);
    MoveableIconViewport* viewport = view.viewport();
    // The view is not shown, so the viewport gets its size by hand and the layout is run
    // explicitly. The width has to be set first, as the column count follows from it.
    viewport->resize(width, 400);
    viewport->updateLayoutMoveableItems();

    QCOMPARE(viewport->columns(), columns);
    // The fourth tile opens a row when the others fill the first one.
    MoveableIconItem* last = view.itemAt(3);
    QCOMPARE(last->pos(), QPoint((3 % columns) * hint.width(), (3 / columns) * hint.height()));
}

void TestMoveableIconView::listModeGivesEveryTileTheWholeWidth()
{
    MoveableIconView view;
    view.setDisplayMode(MoveableIconView::ListMode);
    view.setItemSizeHint(QSize(100, 40));
    for (const QString& key : QStringList { "a", "b", "c" })
        addTile(view, key);
    view.viewport()->resize(300, 400);
    view.viewport()->updateLayoutMoveableItems();

    // The width comes from the viewport, 300, and not from the hint's 100; only the hint's height
    // counts. The rows therefore start at y = 0, 40 and 80.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(view.itemAt(i)->geometry(), QRect(0, i * 40, 300, 40));
    // Three rows of 40. The minimum height follows the tiles and not the present height of 400.
    QCOMPARE(view.viewport()->minimumHeight(), 120);
}

void TestMoveableIconView::markerShowsWithTheFirstTileAndTilesStartBelowIt()
{
    MoveableIconView view;
    view.setItemSizeHint(TILE);
    view.enabledDisplayMarker("Cover");
    view.viewport()->resize(350, 400);
    DisplayMarkerWidget* marker = view.viewport()->marker();
    // isHidden() is used because the view itself is not shown: isVisible() would be false for the
    // marker in either state.
    QVERIFY(marker->isHidden());

    MoveableIconItem* first = addTile(view, "a");
    QVERIFY(!marker->isHidden());
    // No layout call stands between adding the tile and this check: addItem() has to place the
    // tile below the caption itself.
    QCOMPARE(first->y(), marker->height());
    QCOMPARE(marker->captionLabel()->text(), QString("Cover"));
    // A drop over the first tile still finds it below the caption.
    QCOMPARE(view.viewport()->detectItemIndex(QPoint(50, marker->height() + 10)), 0);
    // y = 5 falls on the caption, which belongs to no tile, hence -1.
    QCOMPARE(view.viewport()->detectItemIndex(QPoint(50, 5)), -1);
}

void TestMoveableIconView::removalAnnouncesThenReordersThenModifies_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("left");

    // Only tiles whose index changes are announced: "a" keeps 0 and stays silent, "c" goes from 2
    // to 1. The removal comes first and a single "modified" closes the sequence.
    QTest::newRow("middle tile") << "b" << true
                                 << QStringList { "remove b", "reorder c 1", "modified" }
                                 << QStringList { "a", "c" };
    QTest::newRow("last tile") << "c" << true << QStringList { "remove c", "modified" }
                               << QStringList { "a", "b" };
    // Nothing is announced for a key the view does not have.
    QTest::newRow("unknown key") << "z" << false << QStringList {} << QStringList { "a", "b", "c" };
}

void TestMoveableIconView::removalAnnouncesThenReordersThenModifies()
{
    QFETCH(QString, key);
    QFETCH(bool, removed);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, left);

    MoveableIconView view;
    // With confirmation on, removeItem() could open a message box, and nothing here would answer
    // it.
    view.setMoveableItemOption(MoveableIconViewport::ItemConfirmRemove, false);
    for (const QString& k : QStringList { "a", "b", "c" })
        addTile(view, k);
    QPointer<MoveableIconItem> tile = view.findItem(key);
    QStringList* log = record(view);
    LogCapture logs;

    QCOMPARE(view.removeItem(key), removed);
    QCOMPARE(*log, expected);
    QCOMPARE(keysOf(view), left);
    // An unknown key is refused with exactly one developer warning; a successful removal logs
    // none.
    QCOMPARE(logs.count(LogUtils::LogWarnDev, "can t remove MoveableIconViewport key="),
        removed ? 0 : 1);
    if (removed) {
        // The tile has to outlive removeItem(). A removal can start from a click on the tile's own
        // trash button, and deleting the tile at once would destroy it while its mouse handler is
        // still running.
        QVERIFY(tile);
        // Released from the event loop.
        QTRY_VERIFY(tile.isNull());
    }
}

void TestMoveableIconView::deleteKeyAsksOnceForTheWholeSelection_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("without confirmation")
        << false << int(QMessageBox::Yes) << 0 << QStringList { "c" };
    QTest::newRow("confirmed") << true << int(QMessageBox::Yes) << 1 << QStringList { "c" };
    QTest::newRow("refused") << true << int(QMessageBox::No) << 1 << QStringList { "a", "b", "c" };
}

void TestMoveableIconView::deleteKeyAsksOnceForTheWholeSelection()
{
    QFETCH(bool, confirm);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QStringList, left);

    MoveableIconView view;
    fill(view, { "a", "b", "c" },
        MoveableIconViewport::ItemRemovable | MoveableIconViewport::ItemMoveable);
    view.setMoveableItemOption(MoveableIconViewport::ItemConfirmRemove, confirm);
    view.findItem("a")->setSelected(true);
    view.findItem("b")->setSelected(true);
    QApplication::setActiveWindow(&view);
    view.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&view));

    // Armed before the key press: a message box runs its own event loop inside keyClick(), which
    // comes back only once the question is answered. The keys can therefore be compared right
    // after it.
    const std::shared_ptr<int> asked = answerConfirmations(QMessageBox::StandardButton(answer));
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(keysOf(view), left);
    // Long enough for a second question to be caught.
    QTest::qWait(400);
    // Two tiles were selected, yet one question covers both. The 400 ms also outlast the 300 ms
    // for which the handler stays armed, so it cannot catch a dialog of the next test.
    QCOMPARE(*asked, questions);
}

void TestMoveableIconView::trashButtonAsksBeforeRemoving()
{
    MoveableIconView view;
    fill(view, { "a", "b" },
        MoveableIconViewport::ItemRemovable | MoveableIconViewport::ItemConfirmRemove);
    MoveableIconItem* tile = view.findItem("b");
    // selectionChanged is overloaded, so the variant with an int has to be picked explicitly.
    QSignalSpy selections(&view, QOverload<int>::of(&MoveableIconView::selectionChanged));
    // A synthetic click does not bring the pointer over the tile, so the hover state is set by
    // hand.
    tile->setOvered(true);
    const QPoint trash = tile->rectTrashButton().center();

    // Answers No and keeps the text of the question. The handler serves one box only, so the
    // second click below needs another one armed.
    std::shared_ptr<QString> question = ModalDialogs::captureNextMessageBox(QMessageBox::No);
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, trash);
    QCOMPARE(*question, QString("Are you sure you want to remove this item ?"));
    QCOMPARE(keysOf(view), QStringList({ "a", "b" }));

    ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, trash);
    QCOMPARE(keysOf(view), QStringList({ "a" }));
    // The press went to the trash button only: nothing was selected on the way.
    QCOMPARE(selections.count(), 0);
}

void TestMoveableIconView::keyAddedAgainReplacesItsTile_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("removal");

    // Starting from a, b, c, the earlier "a" goes and the new one is appended, which leaves b, c,
    // a. The last column picks the way in which the new tile is removed afterwards.
    QTest::newRow("appended, trash button") << -1 << QStringList { "b", "c", "a" } << "trash";
    QTest::newRow("put first, Delete key") << 0 << QStringList { "a", "b", "c" } << "delete";
    // The index counts the earlier tile still in its place: the new one lands before "c".
    QTest::newRow("before the third tile, dragged out")
        << 2 << QStringList { "b", "a", "c" } << "drag";
}

void TestMoveableIconView::keyAddedAgainReplacesItsTile()
{
    QFETCH(int, index);
    QFETCH(QStringList, order);
    QFETCH(QString, removal);

    MoveableIconView view;
    fill(view, { "a", "b", "c" },
        MoveableIconViewport::ItemRemovable | MoveableIconViewport::ItemDraggableOut);
    // A QPointer turns null when the tile is deleted, which lets the test wait for the earlier
    // tile to go.
    QPointer<MoveableIconItem> earlier = view.findItem("a");
    QStringList* log = record(view);

    auto* later = new MoveableIconItem(view.viewport());
    later->setKey("a");
    view.addItem(later, index, false);
    // The key stays in the view: nothing is announced as removed.
    QCOMPARE(*log, QStringList({ "modified" }));
    QCOMPARE(keysOf(view), order);
    QCOMPARE(view.findItem("a"), later);
    QTRY_VERIFY(earlier.isNull());
    // The new tile needs its final geometry before its trash button's rectangle is read below.
    view.updateViewportGeometry();

    // Used by the row that drags the tile out. It has the same class as the source, so both share
    // the drag format.
    MoveableIconView target;
    target.setMoveableItemOptions(MoveableIconViewport::ItemAcceptDrops);
    if (removal == "trash") {
        later->setOvered(true);
        QTest::mouseClick(later, Qt::LeftButton, Qt::NoModifier, later->rectTrashButton().center());
    } else if (removal == "delete") {
        later->setSelected(true);
        view.viewport()->removeSelectedItems();
    } else {
        std::unique_ptr<QMimeData> data(dragData("MoveableIconView", "a"));
        // The source was filled without ItemConfirmRemove, so it lets the tile go without a
        // question and no answer has to be armed.
        QVERIFY(drop(target.viewport(), data.get(), cellCentre(0), &view));
        QCOMPARE(keysOf(target), QStringList({ "a" }));
    }
    // Removed once, the key has no tile left in the view.
    order.removeAll("a");
    QCOMPARE(keysOf(view), order);
    QVERIFY(!view.findItem("a"));
    // A second removal fails, which shows that the replaced tile did not stay behind under the
    // same key.
    QVERIFY(!view.removeItem("a"));
}

void TestMoveableIconView::doubleClickRequestsAnEditOutsideTheTrashButton_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("onTrash");
    QTest::addColumn<bool>("requested");

    // The flags travel through the table as plain int and are turned back with Options(options) in
    // the test.
    const int editable = MoveableIconViewport::ItemEditable;
    const int removable = MoveableIconViewport::ItemRemovable;
    QTest::newRow("on the face") << (editable | removable) << false << false << true;
    // Read-only does not hold back the edit request, although the drag test below shows that it
    // stops selecting and dragging. Whoever receives the signal has to allow for a read-only view.
    QTest::newRow("on the face of a read-only view")
        << (editable | removable) << true << false << true;
    QTest::newRow("on the trash button") << (editable | removable) << false << true << false;
    // Without removal the corner is part of the face.
    QTest::newRow("where a view without removal has no trash button")
        << editable << false << true << true;
    QTest::newRow("not editable") << removable << false << false << false;
}

void TestMoveableIconView::doubleClickRequestsAnEditOutsideTheTrashButton()
{
    QFETCH(int, options);
    QFETCH(bool, readOnly);
    QFETCH(bool, onTrash);
    QFETCH(bool, requested);

    MoveableIconView view;
    fill(view, { "a", "b" }, Options(options));
    view.setReadOnly(readOnly);
    MoveableIconItem* tile = view.findItem("b");
    // The pointer rests on the tile, as it does for a real double-click.
    tile->setOvered(true);
    QSignalSpy edits(&view, &MoveableIconView::requestEditMoveableItem);

    // The trash rectangle is computed even when the view offers no removal; there it only marks a
    // corner of the face, where a double-click does ask for an edit.
    const QPoint point = onTrash ? tile->rectTrashButton().center() : tile->rect().center();
    QTest::mouseDClick(tile, Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(edits.count(), requested ? 1 : 0);
    if (requested)
        QCOMPARE(edits.first().first().toString(), QString("b"));
    // A double-click removes nothing either, even on the trash button and with no confirmation
    // set.
    QCOMPARE(keysOf(view), QStringList({ "a", "b" }));
}

void TestMoveableIconView::centralAddButtonShowsOnlyOverAnEmptyFilledView()
{
    MoveableIconView view;
    view.setMoveableItemOption(MoveableIconViewport::ItemConfirmRemove, false);
    QVERIFY(view.newItemCentralButton());
    // A view that has had no tile yet keeps the button hidden, although it is empty. It appears
    // once the last tile has been removed.
    QVERIFY(view.newItemCentralButton()->isHidden());
    addTile(view, "a");
    QVERIFY(view.newItemCentralButton()->isHidden());
    view.removeItem("a");
    QVERIFY(!view.newItemCentralButton()->isHidden());

    // With just ItemAcceptDrops set, the button stays hidden even after clear().
    MoveableIconView dropTarget;
    dropTarget.setMoveableItemOptions(MoveableIconViewport::ItemAcceptDrops);
    dropTarget.clear();
    QVERIFY(dropTarget.newItemCentralButton()->isHidden());
}

void TestMoveableIconView::dropReordersWhereThePlaceholderStood_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("shownX");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("reorders");

    // While A hovers over cell 2, the others close up around a gap at x = 200: B at 0, C at 100, D
    // at 300. The drop fills the gap, so A goes from 0 to 2, B from 1 to 0 and C from 2 to 1,
    // while D keeps 3 and is not announced.
    QTest::newRow("A to the third cell")
        << "A" << cellCentre(2) << QStringList { "B", "C", "D" } << QList<int> { 0, 100, 300 }
        << QStringList { "B", "C", "A", "D" }
        << QStringList { "reorder A 2", "reorder B 0", "reorder C 1" };
    // Moving backwards opens the gap at x = 100: B and C shift right to 200 and 300, and D takes
    // index 1.
    QTest::newRow("D to the second cell")
        << "D" << cellCentre(1) << QStringList { "A", "B", "C" } << QList<int> { 0, 200, 300 }
        << QStringList { "A", "D", "B", "C" }
        << QStringList { "reorder B 2", "reorder C 3", "reorder D 1" };
    // (50, 150) lies below the only row, past the last tile, so the gap goes to the end at x =
    // 300.
    QTest::newRow("B after the last tile")
        << "B" << QPoint(50, 150) << QStringList { "A", "C", "D" } << QList<int> { 0, 100, 200 }
        << QStringList { "A", "C", "D", "B" }
        << QStringList { "reorder B 3", "reorder C 1", "reorder D 2" };
    // The gap is A's own cell: nothing changes place, the drop is not accepted and no signal
    // comes, not even "modified".
    QTest::newRow("A on its own place")
        << "A" << cellCentre(0) << QStringList { "B", "C", "D" } << QList<int> { 100, 200, 300 }
        << QStringList { "A", "B", "C", "D" } << QStringList {};
}

void TestMoveableIconView::dropReordersWhereThePlaceholderStood()
{
    QFETCH(QString, dragged);
    QFETCH(QPoint, pointer);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, shownX);
    QFETCH(QStringList, order);
    QFETCH(QStringList, reorders);

    MoveableIconView view;
    fill(view, { "A", "B", "C", "D" }, MoveableIconViewport::ItemMoveable);
    MoveableIconViewport* viewport = view.viewport();
    QStringList* log = record(view);
    std::unique_ptr<QMimeData> data(dragData(viewport->mimeTypeSonnevald(), dragged));

    // As the drag start leaves it: the tile is marked and stops showing.
    view.findItem(dragged)->setDragged(true);
    // Lays out the remaining tiles without the dragged one, before the pointer opens a gap among
    // them.
    viewport->updateLayoutMoveableItems();
    dragOver(viewport, data.get(), pointer);
    QCOMPARE(xOfVisible(view, shown), shownX);
    QVERIFY(view.findItem(dragged)->isHidden());

    QCOMPARE(drop(viewport, data.get(), pointer, &view), !reorders.isEmpty());
    // No QDrag is running that could end by itself, so the drag is ended by hand. The checks below
    // need the tile back in the layout and the drop index reset.
    viewport->clearDrag();
    QCOMPARE(keysOf(view), order);
    if (reorders.isEmpty()) {
        QVERIFY(log->isEmpty());
    } else {
        // "modified" has to come last. The reorder signals before it may come in any order, so
        // they are sorted before the comparison.
        QCOMPARE(log->takeLast(), QString("modified"));
        log->sort();
        QCOMPARE(*log, reorders);
    }
    QCOMPARE(viewport->dropIndex(), -1);
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(view.findItem(order.at(i))->pos(), QPoint(i * TILE.width(), 0));
}

void TestMoveableIconView::transferMovesTheTileOnlyWhenTheSourceLetsItGo_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("sourceKeys");
    QTest::addColumn<QStringList>("targetKeys");
    QTest::addColumn<QStringList>("sourceSignals");

    // "b" leaves the source, where "c" moves up from 2 to 1, and lands at index 1 of the target,
    // between "x" and "y".
    QTest::newRow("removal confirmed")
        << int(QMessageBox::Yes) << QStringList { "a", "c" } << QStringList { "x", "b", "y" }
        << QStringList { "remove b", "reorder c 1", "modified" };
    QTest::newRow("removal refused") << int(QMessageBox::No) << QStringList { "a", "b", "c" }
                                     << QStringList { "x", "y" } << QStringList {};
}

void TestMoveableIconView::transferMovesTheTileOnlyWhenTheSourceLetsItGo()
{
    QFETCH(int, answer);
    QFETCH(QStringList, sourceKeys);
    QFETCH(QStringList, targetKeys);
    QFETCH(QStringList, sourceSignals);

    MoveableIconView source;
    fill(source, { "a", "b", "c" },
        MoveableIconViewport::ItemDraggableOut | MoveableIconViewport::ItemConfirmRemove);
    MoveableIconView target;
    fill(target, { "x", "y" },
        MoveableIconViewport::ItemAcceptDrops | MoveableIconViewport::ItemMoveable);
    QStringList* sourceLog = record(source);
    QStringList* targetLog = record(target);
    // Set only here, so that the last check can tell whether the picture travels with the tile.
    source.findItem("b")->setIconSource(":/guiutils/image_picker/photo_camera.png");
    std::unique_ptr<QMimeData> data(dragData("MoveableIconView", "b"));

    dragOver(target.viewport(), data.get(), cellCentre(1));
    // The pointer at (150, 50) is in cell 1, and that index is where the drop inserts the tile.
    QCOMPARE(target.viewport()->dropIndex(), 1);
    // The source asks its question inside handleDrop(), so the answer has to be waiting. On No the
    // drop is not accepted, both views keep their tiles and neither emits a signal.
    ModalDialogs::clickInNextMessageBox(QMessageBox::StandardButton(answer));
    QCOMPARE(
        drop(target.viewport(), data.get(), cellCentre(1), &source), answer == QMessageBox::Yes);

    QCOMPARE(keysOf(source), sourceKeys);
    QCOMPARE(keysOf(target), targetKeys);
    QCOMPARE(*sourceLog, sourceSignals);
    // The new tile comes in silently.
    QVERIFY(targetLog->isEmpty());
    QCOMPARE(target.viewport()->dropIndex(), -1);
    // Skipped after a refusal, when the target has no "b"; the key lists above have already
    // covered that case.
    if (MoveableIconItem* moved = target.findItem("b"))
        QCOMPARE(moved->iconSource(), QString(":/guiutils/image_picker/photo_camera.png"));
}

void TestMoveableIconView::viewOfAnotherClassTakesNoDrop()
{
    MoveableIconView source;
    fill(source, { "a", "b" }, MoveableIconViewport::ItemDraggableOut);
    OtherIconView target;
    fill(target, { "x", "y" },
        MoveableIconViewport::ItemAcceptDrops | MoveableIconViewport::ItemMoveable);
    // The format is the class name of the view, so a subclass does not share drags with its base
    // class even when its options accept drops.
    QCOMPARE(target.viewport()->mimeTypeSonnevald(), QString("OtherIconView"));
    std::unique_ptr<QMimeData> data(dragData(source.viewport()->mimeTypeSonnevald(), "a"));

    QVERIFY(!TestSupport::dragEnter(target.viewport(), data.get(), cellCentre(1)));
    // The move reaches the viewport all the same, which finds no place for the tile.
    dragOver(target.viewport(), data.get(), cellCentre(1));
    QCOMPARE(target.viewport()->dropIndex(), -1);
    // handleDrop() has to refuse a foreign format by itself, even though the refused enter would
    // normally keep a drop from coming.
    QVERIFY(!drop(target.viewport(), data.get(), cellCentre(1), &source));
    QCOMPARE(keysOf(source), QStringList({ "a", "b" }));
    QCOMPARE(keysOf(target), QStringList({ "x", "y" }));
}

void TestMoveableIconView::dragStartsFromASelectedTileAndEndsCleared_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("starts");

    // Either ItemMoveable or ItemDraggableOut is enough to start a drag. ItemRemovable alone is
    // not, and read-only overrules the options.
    QTest::newRow("reorderable") << false << int(MoveableIconViewport::ItemMoveable) << true;
    QTest::newRow("draggable out") << false << int(MoveableIconViewport::ItemDraggableOut) << true;
    QTest::newRow("neither") << false << int(MoveableIconViewport::ItemRemovable) << false;
    QTest::newRow("read-only") << true << int(MoveableIconViewport::ItemMoveable) << false;
}

void TestMoveableIconView::dragStartsFromASelectedTileAndEndsCleared()
{
    QFETCH(bool, readOnly);
    QFETCH(int, options);
    QFETCH(bool, starts);

    MoveableIconView view;
    fill(view, { "a", "b" }, Options(options));
    view.setReadOnly(readOnly);
    MoveableIconItem* tile = view.findItem("b");
    const QPoint press(30, 30);
    QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, press);
    // The press selects the tile, which a drag needs; in a read-only view it selects nothing.
    QCOMPARE(tile->isSelected(), !readOnly);

    // Five pixels past the platform's drag distance, so the move cannot be taken for a shaky
    // click.
    const QPoint far = press + QPoint(QApplication::startDragDistance() + 5, 0);
    // In a move event button() is NoButton and the button still held goes into buttons(), where a
    // drag handler has to look for it.
    QMouseEvent move(QEvent::MouseMove, far, tile->mapToGlobal(far), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(tile, &move);
    // The drag has ended: the tile is back in its place.
    QVERIFY(!tile->isDragged());
    QVERIFY(!tile->isHidden());

    // Qt deletes a finished QDrag from the event loop, so it is looked up before control returns
    // there.
    const QList<QDrag*> drags = view.findChildren<QDrag*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(drags.size(), starts ? 1 : 0);
    if (starts) {
        const QMimeData* data = drags.first()->mimeData();
        // Pins the format and the key as a real drag carries them, which is the same shape that
        // dragData() imitates in the other tests.
        QCOMPARE(data->formats(), QStringList({ "MoveableIconView" }));
        QCOMPARE(data->data("MoveableIconView"), QByteArray("b"));
        QCOMPARE(drags.first()->pixmap().size(), tile->size());
        QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, far);
    }
}

void TestMoveableIconView::itemAtOutsideTheTilesIsNull()
{
    MoveableIconView view;
    MoveableIconItem* a = addTile(view, "a");
    QCOMPARE(view.itemAt(0), a);
    QVERIFY(!view.itemAt(-1));
    QVERIFY(!view.itemAt(1));
}

void TestMoveableIconView::itemDelegateIgnoresNullAndTheSameOne()
{
    MoveableIconView view;
    view.setRenderImageAsSquare(true);
    // The QPointer shows whether the view deletes the delegate. Passing null or the current
    // delegate must leave it installed and alive.
    QPointer<MoveableIconViewDelegate> first = view.viewport()->viewDelegate();
    view.setItemDelegate(nullptr);
    view.setItemDelegate(first);
    QVERIFY(first);
    QCOMPARE(view.viewport()->viewDelegate(), first.data());

    QPointer<MoveableIconViewDelegate> other = new MoveableIconViewDelegate(&view);
    view.setItemDelegate(other);
    // Replacing a delegate deletes the former one at once, unlike a removed tile, so no pointer to
    // it may be kept.
    QVERIFY(first.isNull());
    QCOMPARE(view.viewport()->viewDelegate(), other.data());
    // The square setting was made on the view before the swap and has to be handed on to the new
    // delegate.
    QVERIFY(other->renderImageAsSquare());
    view.setItemDelegate(other);
    QVERIFY(other);
}

void TestMoveableIconView::tileRectanglesFollowTheMargin()
{
    MoveableIconView view;
    view.setItemSizeHint(QSize(200, 200));
    MoveableIconItem* tile = addTile(view, "a");
    view.updateViewportGeometry();
    // In a tile of 200 the content is inset by 5 on each side, 200 - 10 = 190, and the image by 3
    // more, 190 - 6 = 184. The trash button, 16 wide, sits in the image's top right corner: 8 +
    // 184 - 16 = 176.
    QCOMPARE(tile->rectContent(), QRect(5, 5, 190, 190));
    QCOMPARE(tile->rectImage(), QRect(8, 8, 184, 184));
    QCOMPARE(tile->rectTrashButton(), QRect(176, 8, 16, 16));
    QVERIFY(tile->rectEditButton().isEmpty());
}

void TestMoveableIconView::missingSourceShowsTheFileIconAndAsksNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor("#2a9d8f"));
    QVERIFY(picture.save(folder.filePath("green.png")));

    MoveableIconView view;
    view.viewport()->setFolder(folder.path() + "/");
    fill(view, {}, MoveableIconViewport::ItemMoveable);
    MoveableIconItem* missing = addTile(view, "missing");
    missing->setIconSource("nothing_here.png");
    MoveableIconItem* present = addTile(view, "present");
    present->setIconSource("green.png");
    view.updateViewportGeometry();
    // Placed before the repaints, because painting a tile is what requests its thumbnail; a load
    // finished earlier would be missed.
    QSignalSpy loaded(view.viewport()->thumbnailThread(), &ImageIconViewThread::imageLoaded);

    missing->repaint();
    present->repaint();
    const ImageAsyncLoadingInfos request
        = MoveableIconViewDelegate::thumbnailRequest(present, false);
    // The thumbnail is requested at twice the image rectangle in both directions.
    QCOMPARE(request.size(), present->rectImage().size() * 2);
    // Once in the cache, the tile paints it: its middle is green.
    QTRY_VERIFY(view.viewport()->cachedThumbnail(request.hash()));
    // Only the picture that exists was asked for.
    for (const QList<QVariant>& arguments : qAsConst(loaded))
        QCOMPARE(arguments.first().value<ImageAsyncLoadingInfos>().source(), QString("green.png"));
    // grab() paints the tile again, now from the cache. The picture's colour has a green part of
    // 0x9d = 157, so the limit of 120 leaves room for small changes from scaling.
    const QImage face = present->grab().toImage();
    QCOMPARE(face.pixelColor(face.rect().center()).green() > 120, true);
    TestSupport::saveScreenshot(view, "moveable_icon_view");
}

// Supplies a main() with a QApplication, which widgets need. The moc file is included below
// because classes with Q_OBJECT are defined in this source and not in a header.
QTEST_MAIN(TestMoveableIconView)
#include "tst_moveableiconview.moc"
