/*
 * Checks where popup menus and panels open, how they stay on the window and screen, and when they
 * close. A test usually shows a MainWindowFixture, puts the cursor on its button and then shows a
 * popup, which takes its anchor from a reference widget, the button under the cursor or the cursor
 * itself. Lost activation and drags are imitated by sending events and invoking slots directly.
 * Since closing popups delete themselves later from the event loop, tests watch them through
 * QPointer and wait for it to become null.
 */
#include "Widgets/Popup/PopupMenu.h"
#include "Widgets/Popup/PopupPanel.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QtTest>

#include <memory>

namespace {

// Small enough to fit beside the fixture's button: that ends at x 500, so a menu reaches 620 of
// the window's 760 pixels and is not flipped.
const QSize POPUP_SIZE(120, 80);

// A main window with one 100 x 30 button placed where a test wants it.
struct MainWindowFixture {
    QMainWindow window;
    QPushButton* button;
    // A plain label, so that it serves both as an explicit anchor and as a spot under the cursor
    // where there is no button.
    QLabel* reference;

    MainWindowFixture()
    {
        auto* central = new QWidget;
        window.setCentralWidget(central);
        button = new QPushButton("Open", central);
        // The central widget has no layout, so these positions hold and moveButtonTo() can shift
        // the button freely.
        button->setGeometry(400, 170, 100, 30);
        reference = new QLabel("Reference", central);
        reference->setGeometry(40, 300, 80, 20);
        window.setGeometry(20, 20, 760, 560);
        window.show();
    }

    // The client area in global coordinates: mapToGlobal() starts inside the window frame, and
    // size() leaves the frame out as well.
    QRect globalRect() const { return QRect(window.mapToGlobal(QPoint(0, 0)), window.size()); }
    QPoint buttonTopLeft() const { return button->mapToGlobal(QPoint(0, 0)); }
    void pointAtButton() const { QCursor::setPos(button->mapToGlobal(button->rect().center())); }
    // Moves the button so that its top-left lies at a global point.
    void moveButtonTo(const QPoint& global) const
    {
        // move() expects coordinates of the parent, here the central widget, hence the mapping
        // back from global ones.
        button->move(button->parentWidget()->mapFromGlobal(global));
    }
};

void sendDeactivate(QWidget* widget)
{
    QEvent deactivate(QEvent::WindowDeactivate);
    // sendEvent() delivers before it returns, so the event may live on the stack and callers can
    // check the effect on the next line.
    QApplication::sendEvent(widget, &deactivate);
}

// A popup that loses activation while it is being shown, as a window manager may do.
class DeactivatedWhileShown : public PopupMenu {
public:
    // With true the menu is of the tool tip kind, which does not show itself on construction; the
    // test's own show() is then the first.
    DeactivatedWhileShown()
        : PopupMenu(nullptr, true)
    {
    }

protected:
    // The handler for the lost activation runs inside this call, while the popup is still setting
    // up its content.
    void initializeContent() override { sendDeactivate(this); }
};

// The popup has no owner: the test deletes it, or the popup deletes itself after closing. Its size
// is fixed before it is shown because the placement depends on it.
template <typename Popup> Popup* newPopup()
{
    auto* popup = new Popup();
    popup->setFixedSize(POPUP_SIZE);
    return popup;
}

// A shown popup menu or panel, for the tests that treat both alike; their slots of the same
// names are called through the meta-object, since each class declares its own.
QWidget* shownPopup(bool menu)
{
    // The cast gives both branches of the conditional one common type.
    QWidget* popup = menu ? static_cast<QWidget*>(newPopup<PopupMenu>()) : newPopup<PopupPanel>();
    // A plain call through QWidget* would run QWidget::show(), which is not virtual; the lookup by
    // name finds the slot of the popup's own class.
    QMetaObject::invokeMethod(popup, "show");
    return popup;
}

} // namespace

class TestPopups : public QObject {
    Q_OBJECT

private slots:
    void windowsAreFramelessRoundedAndLaidOut();
    void menuOpensAtTheRightEndOfItsButton();
    void panelOpensBelowItsButton();
    void referenceWidgetOrCursorAnchorTheMenu();
    void popupFlipsAtTheWindowEdge_data();
    void popupFlipsAtTheWindowEdge();
    void menuIsPutBackOnItsScreen_data();
    void menuIsPutBackOnItsScreen();
    void menuIsPutBackOnScreenOnTheNextTurn();
    void deactivatedPopupHidesAndGoes_data();
    void deactivatedPopupHidesAndGoes();
    void deactivationDuringShowKeepsThePopup();
    void mainWindowDeactivationClosesOnlyTheMenu();
    void minimizingTheMainWindowClosesBoth();
    void dragFromInsideHidesUntilItEnds_data();
    void dragFromInsideHidesUntilItEnds();
    void withoutMainWindowPopupsOpenAtTheAnchor();
};

void TestPopups::windowsAreFramelessRoundedAndLaidOut()
{
    PopupMenu tip(nullptr, true);
    QCOMPARE(tip.windowType(), Qt::ToolTip);
    QVERIFY(tip.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!tip.isVisible());
    QVERIFY(!tip.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(tip.layout()->contentsMargins(), QMargins(10, 10, 10, 10));
    QCOMPARE(tip.layout()->spacing(), 0);

    // The tool kind shows itself at once.
    QPointer<PopupMenu> tool = new PopupMenu(nullptr, false);
    QCOMPARE(tool->windowType(), Qt::Tool);
    QVERIFY(tool->isVisible());
    delete tool;

    // Carries the delete-on-close attribute although it lives on the stack, so this test must not
    // close it.
    PopupPanel panel;
    QCOMPARE(panel.windowType(), Qt::Tool);
    QVERIFY(panel.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(panel.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(panel.layout()->contentsMargins(), QMargins(10, 10, 10, 10));
    QCOMPARE(
        panel.layout()->spacing(), panel.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));

    // The mask follows every resize of the shown popup.
    tip.show();
    tip.resize(60, 40);
    // At 60 x 40 the centre and the middle of the top edge belong to the mask, while the corner
    // pixels (0, 0) and (59, 39) are cut away by the rounding.
    const QRegion mask = tip.mask();
    QVERIFY(!mask.isEmpty());
    QVERIFY(mask.contains(QPoint(30, 20)));
    QVERIFY(mask.contains(QPoint(30, 0)));
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(59, 39)));
}

void TestPopups::menuOpensAtTheRightEndOfItsButton()
{
    MainWindowFixture fixture;
    fixture.pointAtButton();
    QPointer<PopupMenu> menu = newPopup<PopupMenu>();
    menu->show();
    QVERIFY(menu->isVisible());
    // The button is 100 x 30, so the offset is its full width and 5 pixels below its lower edge.
    QCOMPARE(menu->pos(), fixture.buttonTopLeft() + QPoint(100, 35));
    delete menu;
}

void TestPopups::panelOpensBelowItsButton()
{
    MainWindowFixture fixture;
    fixture.pointAtButton();
    QPointer<PopupPanel> panel = newPopup<PopupPanel>();
    panel->show();
    QVERIFY(panel->isVisible());
    // Unlike the menu, the panel starts at the button's left end and directly at its lower edge,
    // with no gap.
    QCOMPARE(panel->pos(), fixture.buttonTopLeft() + QPoint(0, 30));
    delete panel;
}

void TestPopups::referenceWidgetOrCursorAnchorTheMenu()
{
    MainWindowFixture fixture;
    // The reference wins over the button under the cursor.
    fixture.pointAtButton();
    QPointer<PopupMenu> menu = newPopup<PopupMenu>();
    menu->setWidgetPositionReference(fixture.reference);
    menu->show();
    // The same rule as for a button, applied to the 80 x 20 label: its full width, and its height
    // plus 5.
    QCOMPARE(menu->pos(), fixture.reference->mapToGlobal(QPoint(0, 0)) + QPoint(80, 25));
    delete menu;

    // Over a plain label, neither popup finds a button: both open at the cursor.
    const QPoint cursor = fixture.reference->mapToGlobal(QPoint(10, 10));
    QCursor::setPos(cursor);
    menu = newPopup<PopupMenu>();
    menu->show();
    QCOMPARE(menu->pos(), cursor);
    delete menu;
    QPointer<PopupPanel> panel = newPopup<PopupPanel>();
    panel->show();
    QCOMPARE(panel->pos(), cursor);
    delete panel;
}

void TestPopups::popupFlipsAtTheWindowEdge_data()
{
    QTest::addColumn<bool>("menu");
    QTest::addColumn<int>("width");
    // From the anchor to the main window's right edge.
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("flipped");

    QTest::newRow("menu 200 wide, 150 left: right edge on the anchor")
        << true << 200 << 150 << true;
    QTest::newRow("panel 200 wide, 150 left: right edge on the anchor")
        << false << 200 << 150 << true;
    // A popup as wide as the room still fits; one more pixel, as in the last row, makes it flip.
    QTest::newRow("menu just fitting, touching the edge") << true << 150 << 150 << false;
    QTest::newRow("panel just fitting, touching the edge") << false << 150 << 150 << false;
    QTest::newRow("menu one pixel too wide") << true << 151 << 150 << true;
}

void TestPopups::popupFlipsAtTheWindowEdge()
{
    QFETCH(bool, menu);
    QFETCH(int, width);
    QFETCH(int, room);
    QFETCH(bool, flipped);

    MainWindowFixture fixture;
    const QRect window = fixture.globalRect();
    // With the window at x 20, its width of 760 and a room of 150, the anchor lies at 630; the
    // menu's button then starts at 530, the panel's at 630.
    const int anchorX = window.x() + window.width() - room;
    // The menu opens at the button's right end, the panel at its left end.
    const int buttonX = menu ? anchorX - 100 : anchorX;
    fixture.moveButtonTo(QPoint(buttonX, window.y() + 100));
    fixture.pointAtButton();
    const QPoint anchor = fixture.buttonTopLeft() + (menu ? QPoint(100, 35) : QPoint(0, 30));
    // Makes sure the button really ended up where the row needs it, before the popup's position is
    // judged.
    QCOMPARE(anchor.x(), anchorX);

    // Takes ownership before the popup is shown. Nothing in this test closes the popup, so it is
    // still there to be deleted at the end.
    std::unique_ptr<QWidget> popup;
    if (menu) {
        auto* p = new PopupMenu();
        p->setFixedSize(width, 80);
        popup.reset(p);
        // Called on the concrete type, since each class declares its own show().
        p->show();
    } else {
        auto* p = new PopupPanel();
        p->setFixedSize(width, 80);
        popup.reset(p);
        p->show();
    }
    // A flipped popup keeps its height on the screen and ends at the anchor: 200 wide at 630, it
    // starts at 430.
    QCOMPARE(popup->pos(), flipped ? anchor - QPoint(width, 0) : anchor);
}

void TestPopups::menuIsPutBackOnItsScreen_data()
{
    // Read here because the rows depend on the size of the screen the test runs on.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTest::addColumn<QRect>("before");
    QTest::addColumn<QRect>("after");

    QTest::newRow("inside stays") << QRect(100, 100, 200, 150) << QRect(100, 100, 200, 150);
    // QRect::right() is the last pixel inside. On a screen 800 wide it is 799, so the menu starts
    // at 700 and is moved to 600, where its 200 pixels end exactly at 799.
    QTest::newRow("half off the bottom right") << QRect(screen.right() - 99, screen.bottom() - 49,
        200, 150) << QRect(screen.right() - 199, screen.bottom() - 149, 200, 150);
    QTest::newRow("off the left") << QRect(screen.left() - 50, 100, 200, 150)
                                  << QRect(screen.left(), 100, 200, 150);
    QTest::newRow("touching the top edge moves nothing but keeps it on screen")
        << QRect(100, screen.top(), 200, 150) << QRect(100, screen.top(), 200, 150);
    // Moving alone cannot help here, so the geometry becomes that of the screen in both position
    // and size.
    QTest::newRow("larger than the screen is cut to it") << QRect(screen.x() + 10, screen.y() + 10,
        screen.width() + 200, screen.height() + 100) << screen;
}

void TestPopups::menuIsPutBackOnItsScreen()
{
    QFETCH(QRect, before);
    QFETCH(QRect, after);
    PopupMenu menu(nullptr, true);
    menu.setGeometry(before);
    // A static function taking a plain widget: it has to find out for itself whether it was given
    // a menu, which the second half of the test checks.
    PopupMenu::fixPositionAfterRestore(&menu);
    QCOMPARE(menu.geometry(), after);

    // Any other widget is left where it is.
    QWidget other;
    other.setGeometry(before);
    PopupMenu::fixPositionAfterRestore(&other);
    QCOMPARE(other.geometry(), before);
}

void TestPopups::menuIsPutBackOnScreenOnTheNextTurn()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Leaves 50 x 40 pixels to the corner, too little for the 120 x 80 popup. There is no main
    // window here, so it is not flipped at an edge first.
    const QPoint cursor(screen.right() - 50, screen.bottom() - 40);
    QCursor::setPos(cursor);
    QPointer<PopupMenu> menu = newPopup<PopupMenu>();
    menu->show();
    // Directly after show() the menu still hangs over the screen edge; the correction comes once
    // the event loop runs.
    QCOMPARE(menu->pos(), cursor);
    QTRY_COMPARE(menu->geometry(),
        QRect(QPoint(screen.right() - POPUP_SIZE.width() + 1,
                  screen.bottom() - POPUP_SIZE.height() + 1),
            POPUP_SIZE));
    delete menu;
}

void TestPopups::deactivatedPopupHidesAndGoes_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("menu") << true;
    QTest::newRow("panel") << false;
}

void TestPopups::deactivatedPopupHidesAndGoes()
{
    QFETCH(bool, menu);
    MainWindowFixture fixture;
    fixture.pointAtButton();
    QPointer<QWidget> popup = shownPopup(menu);
    QVERIFY(popup->isVisible());
    sendDeactivate(popup);
    // Still alive at this point: hiding happens within the event, deletion later, so code further
    // up the call stack can finish with the object.
    QVERIFY(popup);
    QVERIFY(!popup->isVisible());
    QTRY_VERIFY(popup.isNull());
}

void TestPopups::deactivationDuringShowKeepsThePopup()
{
    QPointer<PopupMenu> menu = new DeactivatedWhileShown();
    menu->show();
    QVERIFY(menu->isVisible());
    // Gives a delayed closing the time to take effect; checking right after show() would miss it.
    QTest::qWait(200);
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    delete menu;
}

void TestPopups::mainWindowDeactivationClosesOnlyTheMenu()
{
    MainWindowFixture fixture;
    fixture.pointAtButton();
    QPointer<PopupMenu> menu = newPopup<PopupMenu>();
    menu->show();
    QPointer<PopupPanel> panel = newPopup<PopupPanel>();
    panel->show();
    // Goes to the main window, not to the popups, so the menu has to be watching that window in
    // order to close.
    sendDeactivate(&fixture.window);
    QVERIFY(!menu->isVisible());
    QVERIFY(panel->isVisible());
    QTRY_VERIFY(menu.isNull());
    // The panel must outlast the time in which the menu was deleted, so it is checked once more
    // after a pause.
    QTest::qWait(150);
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    delete panel;
}

void TestPopups::minimizingTheMainWindowClosesBoth()
{
    MainWindowFixture fixture;
    fixture.pointAtButton();
    QPointer<PopupMenu> menu = newPopup<PopupMenu>();
    menu->show();
    QPointer<PopupPanel> panel = newPopup<PopupPanel>();
    panel->show();
    fixture.window.showMinimized();
    QVERIFY(fixture.window.isMinimized());
    // Closing may take a few turns of the event loop, so both pointers are polled.
    QTRY_VERIFY(menu.isNull());
    QTRY_VERIFY(panel.isNull());
}

void TestPopups::dragFromInsideHidesUntilItEnds_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("menu") << true;
    QTest::newRow("panel") << false;
}

void TestPopups::dragFromInsideHidesUntilItEnds()
{
    QFETCH(bool, menu);
    MainWindowFixture fixture;
    fixture.pointAtButton();
    QPointer<QWidget> popup = shownPopup(menu);
    // Invoked by name, because the variable is a plain QWidget pointer for both kinds of popup.
    QMetaObject::invokeMethod(popup, "onButtonDragEnter");
    QVERIFY(!popup->isVisible());
    // The drag runs on: the popup is still there, and losing activation changes nothing.
    sendDeactivate(popup);
    // Without the drag, the same deactivation would have led to deletion, as
    // deactivatedPopupHidesAndGoes() shows; the wait would bring that to light.
    QTest::qWait(300);
    QVERIFY(popup);

    // The end of the drag lets the popup go: it is deleted, not shown again.
    QMetaObject::invokeMethod(popup, "onButtonDragFinished");
    QTRY_VERIFY(popup.isNull());
}

void TestPopups::withoutMainWindowPopupsOpenAtTheAnchor()
{
    // Not even room for the popup next to the cursor: without a main window it opens there.
    QWidget notMain;
    auto* button = new QPushButton("Open", &notMain);
    button->setGeometry(10, 10, 100, 30);
    notMain.setGeometry(300, 200, 120, 50);
    notMain.show();
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    QPointer<PopupMenu> menu = newPopup<PopupMenu>();
    menu->show();
    QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(100, 35)));
    QPointer<PopupPanel> panel = newPopup<PopupPanel>();
    panel->show();
    QCOMPARE(panel->pos(), button->mapToGlobal(QPoint(0, 30)));

    // The menu follows the activation of a main window, not that of a plain one, so it stays open
    // until it is deactivated itself.
    sendDeactivate(&notMain);
    QVERIFY(menu->isVisible());
    sendDeactivate(menu);
    sendDeactivate(panel);
    QTRY_VERIFY(menu.isNull());
    QTRY_VERIFY(panel.isNull());
}

QTEST_MAIN(TestPopups)
#include "tst_popups.moc"
