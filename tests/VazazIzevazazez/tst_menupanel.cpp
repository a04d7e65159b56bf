/*
 * Checks where a pop-up panel opens, when it closes and what size it remembers. Each test shows a
 * main window, puts the pointer on a button and creates a MenuExtentedWidget, which places and
 * shows itself. Focus changes are then sent as plain events, and the panel's close timer and a
 * QPointer to it tell whether it is waiting, still alive or gone. The pointer must be in place
 * before the panel is created, because its position decides where the panel opens.
 */
#include "MainToolBar/MenuExtentedWidget.h"

#include "DialogGeometry/DialogGeometryManager.h"
#include "Screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A main window with buttons where the tests open panels: its client area is 600 x 400 at
// (200, 150) on the screen.
struct Window {
    QMainWindow main;
    // Handed to the main window by setCentralWidget, which then owns it and the buttons placed on
    // it.
    QWidget* central = new QWidget;

    Window()
    {
        main.setCentralWidget(central);
        main.setGeometry(200, 150, 600, 400);
    }

    // The central widget has no layout, so the geometry given here stays as it is and positions
    // can be computed from it.
    QPushButton* button(const QRect& geometry)
    {
        auto* button = new QPushButton("Open", central);
        button->setGeometry(geometry);
        return button;
    }

    bool show()
    {
        main.show();
        return QTest::qWaitForWindowExposed(&main);
    }
};

// Opens a panel under the pointer placed on the widget's centre, as a click there would.
QPointer<MenuExtentedWidget> openUnder(QWidget* widget, QWidget* parent)
{
    QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
    auto* panel = new MenuExtentedWidget(parent);
    new QVBoxLayout(panel);
    panel->layout()->addWidget(new QLabel("Panel content", panel));
    return panel;
}

// What the screen shows around the window, the panel included (a top-level window of its own).
QPixmap screenAround(QWidget& window)
{
    // Lets the event loop run so that the panel is painted before the screen is captured.
    QTest::qWait(100);
    const QRect area = window.frameGeometry().adjusted(-120, -20, 20, 20);
    return window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

// The event is handled before this returns, so the timer can be checked on the next line.
void send(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// Once the platform's own activation has arrived, so that it cannot follow a test's events.
bool activated(QWidget* panel)
{
    return QTest::qWaitFor([panel] { return panel->isActiveWindow(); });
}

// The timer is reached as a child object of the panel. The tests dereference the result, so the
// panel has to own a timer from the moment it is created.
QTimer* closeTimer(MenuExtentedWidget* panel)
{
    return panel->findChild<QTimer*>();
}

} // namespace

class TestMenuPanel : public QObject {
    Q_OBJECT

private slots:
    // The panel is as wide as the button but not narrower than 100: a button 60 wide gives 100,
    // one 300 wide gives 300. The last column tells whether the panel lies to the left of the
    // button's left edge instead of starting there.
    void opensBelowTheWidgetUnderThePointer_data()
    {
        QTest::addColumn<QRect>("button");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("toTheLeft");
        QTest::newRow("wide button") << QRect(20, 20, 300, 30) << 300 << false;
        QTest::newRow("narrow button") << QRect(20, 20, 60, 30) << 100 << false;
        QTest::newRow("button at the right edge") << QRect(530, 20, 60, 30) << 100 << true;
        QTest::newRow("wide button at the bottom") << QRect(20, 340, 300, 30) << 300 << true;
    }

    void opensBelowTheWidgetUnderThePointer()
    {
        QFETCH(QRect, button);
        QFETCH(int, width);
        QFETCH(bool, toTheLeft);
        Window window;
        QPushButton* under = window.button(button);
        QVERIFY(window.show());

        QPointer<MenuExtentedWidget> panel = openUnder(under, &window.main);
        QVERIFY(panel->isVisible());
        QVERIFY(panel->isWindow());
        QVERIFY(panel->windowFlags().testFlag(Qt::Tool));
        QVERIFY(panel->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(panel->size(), QSize(width, 50));
        const QPoint below = under->mapToGlobal(QPoint(0, under->height()));
        // For the button at the right edge, the left edge is at 200 + 530 = 730 on the screen, and
        // the panel starts at 730 - 100 = 630. Its top is at 150 + 20 + 30 = 200, just below the
        // button.
        QCOMPARE(panel->pos(), toTheLeft ? below - QPoint(width, 0) : below);
        QCOMPARE(MenuExtentedWidget::mainWindow(), &window.main);
        TestSupport::saveScreenshot(screenAround(window.main),
            QString("menu_panel_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
        delete panel;
    }

    void closesShortlyAfterLosingTheFocus()
    {
        Window window;
        QPushButton* under = window.button(QRect(20, 20, 120, 30));
        QVERIFY(window.show());
        QPointer<MenuExtentedWidget> panel = openUnder(under, &window.main);
        // Waits for the real activation first; arriving later, it would stop the timer started by
        // the event sent below.
        QVERIFY(activated(panel));
        QVERIFY(!closeTimer(panel)->isActive());

        QElapsedTimer clock;
        clock.start();
        send(panel, QEvent::WindowDeactivate);
        QVERIFY(closeTimer(panel)->isActive());
        QVERIFY(closeTimer(panel)->isSingleShot());
        QCOMPARE(closeTimer(panel)->interval(), 200);
        // Waits in the event loop until the timer has fired and the panel is deleted.
        QTRY_VERIFY(panel.isNull());
        // The limit is below the 200 ms interval because Qt's default timers may fire slightly
        // early.
        QVERIFY(clock.elapsed() >= 150);
    }

    // The user clicked elsewhere and came back before the delay ran out.
    void staysOpenWhenActivatedAgain()
    {
        Window window;
        QPushButton* under = window.button(QRect(20, 20, 120, 30));
        QVERIFY(window.show());
        QPointer<MenuExtentedWidget> panel = openUnder(under, &window.main);
        QVERIFY(activated(panel));

        send(panel, QEvent::WindowDeactivate);
        send(panel, QEvent::WindowActivate);
        QVERIFY(!closeTimer(panel)->isActive());
        // Twice the closing delay, so a timer that was still running would have closed the panel
        // by now.
        QTest::qWait(400);
        QVERIFY(!panel.isNull());
        QVERIFY(panel->isVisible());

        // Coming back only cancels the pending close; the next loss of focus starts the delay
        // again.
        send(panel, QEvent::WindowDeactivate);
        QTRY_VERIFY(panel.isNull());
    }

    // Starting a drag hides the panel without closing it, and the loss of focus that comes with a
    // drag must not start the timer. The panel has to live until the drag is reported as finished,
    // and only then goes away.
    void staysDuringAButtonDragUntilItEnds()
    {
        Window window;
        QPushButton* under = window.button(QRect(20, 20, 120, 30));
        QVERIFY(window.show());
        QPointer<MenuExtentedWidget> panel = openUnder(under, &window.main);
        QVERIFY(activated(panel));

        panel->onButtonDragEnter();
        QVERIFY(!panel->isVisible());
        send(panel, QEvent::WindowDeactivate);
        QVERIFY(!closeTimer(panel)->isActive());
        QTest::qWait(400);
        QVERIFY(!panel.isNull());

        panel->onButtonDragFinished();
        QTRY_VERIFY(panel.isNull());
    }

    void closesAtOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("accepted") << "accept";
        QTest::newRow("rejected") << "reject";
        QTest::newRow("main window minimised") << "minimise";
    }

    void closesAtOnce()
    {
        QFETCH(QString, how);
        Window window;
        QPushButton* under = window.button(QRect(20, 20, 120, 30));
        QVERIFY(window.show());
        QPointer<MenuExtentedWidget> panel = openUnder(under, &window.main);
        if (how == "accept")
            panel->accept();
        else if (how == "reject")
            panel->reject();
        else
            window.main.showMinimized();
        // Must come before the deferred deletion is processed, since the panel is still needed to
        // reach its timer.
        QVERIFY(!closeTimer(panel)->isActive());
        // Closing only schedules the deletion. Delivering it by hand, without running the event
        // loop, shows that the panel was closed directly and not by a timer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(panel.isNull());
    }

    // Only the size is taken over: a panel opens where its widget is.
    void remembersItsSizeOnceAsked()
    {
        Window window;
        QPushButton* first = window.button(QRect(20, 20, 120, 30));
        QPushButton* second = window.button(QRect(200, 100, 120, 30));
        QVERIFY(window.show());

        QPointer<MenuExtentedWidget> panel = openUnder(first, &window.main);
        panel->enableAutoSaveGeometry();
        // Turning on saving leaves the first size alone as long as no other size is stored for the
        // panel.
        QCOMPARE(panel->size(), QSize(120, 50));
        panel->resize(260, 140);
        TestSupport::saveScreenshot(*panel, "menu_panel");
        // The changed size is stored on closing, so the panel must be gone before the file is
        // looked for and the next one is opened.
        panel->closeMenuPanel();
        QTRY_VERIFY(panel.isNull());
        QVERIFY(QFile::exists(DialogGeometryManager::filepath()));

        panel = openUnder(second, &window.main);
        // Taken before the saved geometry is applied, to show that only the size changes. The
        // second button is at (200, 100) and 30 high, so the panel opens at (200 + 200, 150 + 130)
        // = (400, 280).
        const QPoint opened = panel->pos();
        panel->enableAutoSaveGeometry();
        QCOMPARE(panel->size(), QSize(260, 140));
        QCOMPARE(panel->pos(), opened);
        QCOMPARE(opened, second->mapToGlobal(QPoint(0, second->height())));
        delete panel;

        // Without being asked, a panel keeps its first size.
        panel = openUnder(second, &window.main);
        QCOMPARE(panel->size(), QSize(120, 50));
        delete panel;
    }
};

// Creates the QApplication and runs the slots; the moc output included below belongs to the
// Q_OBJECT class defined above.
QTEST_MAIN(TestMenuPanel)
#include "tst_menupanel.moc"
