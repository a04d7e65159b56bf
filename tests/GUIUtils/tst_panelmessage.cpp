/*
 * Checks a message overlay laid over a small shown window: its cover, its picture, its handling of
 * clicks and its place in the stack. Each test builds a Target and then puts a PanelMessageWidget
 * on its window, so the overlay meets a parent that is already visible and has a button. What is
 * painted is judged by comparing grabbed pictures, either with one taken before the overlay
 * existed or with a second window of the same build. The window owns the overlay and deletes it
 * with its other children.
 */
#include "Widgets/Panel/PanelMessageWidget.h"

#include "Screenshots.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Counts the paint events its watched widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    // The base filter returns false, so a counted paint event still reaches the widget.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(object, event);
    }
};

// A shown window that the overlay covers, with a button in its middle.
struct Target {
    // Must stay declared before the button: members are built in this order, and the button takes
    // the window as its parent.
    QWidget window;
    QPushButton* button;

    Target()
        : button(new QPushButton("Under the overlay", &window))
    {
        window.resize(360, 240);
        button->setGeometry(20, 20, 160, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

// grab() renders the widget together with its children, so an overlay on the window is part of the
// picture.
QImage picture(QWidget& widget)
{
    return widget.grab().toImage();
}

} // namespace

class TestPanelMessage : public QObject {
    Q_OBJECT

private slots:
    void coversItsShownTargetFromTheStart()
    {
        Target target;
        auto* overlay = new PanelMessageWidget(&target.window);
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), target.window.rect());
        QVERIFY(!overlay->isActive());
    }

    void inactiveOverlayPaintsNothing()
    {
        Target target;
        const QImage bare = picture(target.window);
        auto* overlay = new PanelMessageWidget(&target.window);
        QCOMPARE(picture(target.window), bare);

        overlay->setActive(true, "Shown");
        QVERIFY(picture(target.window) != bare);
        overlay->setActive(false, "Hidden");
        QVERIFY(!overlay->isActive());
        QCOMPARE(picture(target.window), bare);
    }

    void clicksReachTheWidgetsUnderneath_data()
    {
        QTest::addColumn<bool>("active");
        QTest::newRow("inactive") << false;
        QTest::newRow("active") << true;
    }

    void clicksReachTheWidgetsUnderneath()
    {
        QFETCH(bool, active);
        Target target;
        auto* overlay = new PanelMessageWidget(&target.window);
        overlay->setActive(active, "Over the button");
        QSignalSpy clicked(target.button, &QPushButton::clicked);

        const QPoint centre = target.button->geometry().center();
        // childAt() passes over widgets that are transparent for mouse events, so finding the
        // button at (99, 34) means the overlay on top is skipped.
        QCOMPARE(target.window.childAt(centre), target.button);
        // The click goes to the native window, so Qt picks the receiver itself; sent straight to
        // the button it would arrive whatever lay above.
        QTest::mouseClick(target.window.windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(clicked.count(), 1);
    }

    // The message is the one given with the last activation, in a grey box on the centre.
    void showsTheTextOfTheLastActivation()
    {
        Target target;
        auto* overlay = new PanelMessageWidget(&target.window);
        Target reference;
        auto* expected = new PanelMessageWidget(&reference.window);

        overlay->setActive(true, "First message");
        expected->setActive(true, "First message");
        QCOMPARE(picture(target.window), picture(reference.window));
        TestSupport::saveScreenshot(target.window, "panel_message_active");

        // The reference still shows the first message, so the pictures differ until it too is
        // given the third; the text passed with the deactivation must leave no trace.
        overlay->setActive(false, "Second message");
        overlay->setActive(true, "Third message");
        QVERIFY(picture(target.window) != picture(reference.window));
        expected->setActive(true, "Third message");
        QCOMPARE(picture(target.window), picture(reference.window));

        // 10 pixels of box above the text, centred on the target.
        QFont font;
        font.setPixelSize(16);
        const int textHeight = QFontMetrics(font).height();
        const QPoint centre = target.window.rect().center();
        const QImage shown = picture(target.window);
        // With a text height of 20 the box edge lies 20 pixels above the centre: the probe at 15
        // hits grey, the one at 25 hits the window colour.
        QCOMPARE(
            shown.pixelColor(centre.x(), centre.y() - textHeight / 2 - 5), QColor(Qt::lightGray));
        QCOMPARE(shown.pixelColor(centre.x(), centre.y() - textHeight / 2 - 15),
            target.window.palette().color(QPalette::Window));
    }

    void repaintsAndTakesTheTargetSizeAfterAPause()
    {
        Target target;
        auto* overlay = new PanelMessageWidget(&target.window);
        overlay->setActive(true, "Resizing");
        // Lets the paints from creation and activation pass, so that the counter sees just those
        // caused below.
        QTest::qWait(50);
        PaintCounter paints;
        overlay->installEventFilter(&paints);

        // Resizes the overlay alone; the target stays at 360 x 240, the size the overlay must
        // return to once the 800 ms timer has fired.
        overlay->resize(40, 30);
        overlay->update();
        QCOMPARE(overlay->size(), QSize(40, 30));
        auto* timer = overlay->findChild<QTimer*>();
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 800);
        QTRY_VERIFY(paints.count > 0);
        QTRY_COMPARE_WITH_TIMEOUT(overlay->size(), target.window.size(), 3000);
    }

    void followsTheTargetsResizeAtOnce()
    {
        Target target;
        auto* overlay = new PanelMessageWidget(&target.window);
        target.window.resize(500, 320);
        // Compared without running the event loop, so the overlay has to follow within the resize
        // call, not through the timer.
        QCOMPARE(overlay->size(), QSize(500, 320));
    }

    void laterChildStaysAboveUntilAnActiveUpdate()
    {
        Target target;
        auto* overlay = new PanelMessageWidget(&target.window);
        auto* later = new QPushButton("Added later", &target.window);
        later->setGeometry(20, 100, 160, 30);
        later->show();
        // Qt keeps sibling widgets in children() in stacking order, and raise() moves one to the
        // end, so a higher index means further up.
        const auto above = [&] {
            const QObjectList children = target.window.children();
            return children.indexOf(later) > children.indexOf(overlay);
        };
        QVERIFY(above());
        overlay->update();
        QVERIFY(above());
        overlay->setActive(true, "Now on top");
        QVERIFY(!above());
        QVERIFY(target.window.children().indexOf(target.button)
            < target.window.children().indexOf(overlay));
    }
};

QTEST_MAIN(TestPanelMessage)
#include "tst_panelmessage.moc"
