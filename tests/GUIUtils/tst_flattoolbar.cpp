/*
 * Checks FlatToolbar through the geometry of its children and the colours it really paints. Items
 * are added in order, the window is shown so that layout and style sheets take effect, and pixels
 * are then sampled through colourAt(). The second test puts the bar below an empty strip, so that
 * the pointer can enter the window without touching a button.
 */
#include "Widgets/Toolbar/FlatToolbar.h"

#include "Button.h"
#include "Screenshots.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

namespace {

const QColor BAR("#535353");
const QColor SEPARATOR("#313536");
const QColor HIGHLIGHT("#0977f7");

QColor colourAt(QWidget& window, QWidget* widget, const QPoint& point)
{
    // Grabs the whole window, so backgrounds painted by parents are included. mapTo() needs the
    // widget to be the window or a descendant of it, and the point matches an image pixel at a
    // device pixel ratio of 1.
    return window.grab().toImage().pixelColor(widget->mapTo(&window, point));
}

} // namespace

class TestFlatToolbar : public QObject {
    Q_OBJECT

private slots:
    void placesItemsLeftToRightInsideTenPixelMargins()
    {
        FlatToolbar bar;
        Button* open = bar.addButton("Open", ":/guiutils/misc_icons/add.png");
        QWidget* separator = bar.addSeparator();
        bar.addStretch();
        auto* label = new QLabel("Right");
        bar.addWidget(label);
        // Asks for a height of 60, yet 40 is expected below: the bar keeps its own height and
        // takes only the width.
        bar.resize(420, 60);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        TestSupport::saveScreenshot(bar, "flat_toolbar");

        QCOMPARE(bar.height(), 40);
        QCOMPARE(open->geometry().left(), 10);
        QCOMPARE(separator->geometry().left(), open->geometry().right() + 1);
        QCOMPARE(separator->width(), 1);
        // QRect::right() is the last pixel inside, hence the extra 1: 420 - 10 - 1 = 409.
        QCOMPARE(label->geometry().right(), bar.width() - 10 - 1);
        QCOMPARE(label->parentWidget(), &bar);

        // x = 5 lies within the left margin, so the bar's own background is sampled.
        QCOMPARE(colourAt(bar, &bar, QPoint(5, 20)), BAR);
        QCOMPARE(colourAt(bar, separator, QPoint(0, 20)), SEPARATOR);
        QCOMPARE(open->focusPolicy(), Qt::NoFocus);
        QCOMPARE(open->text(), QString("Open"));
        QVERIFY(!open->icon().isNull());
        QVERIFY(!open->isCheckable());
    }

    void checkableButtonIsHighlightedWhileCheckedAndHovered()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        // With the 40 pixel bar this fills the window height of 100 and leaves the top 60 pixels
        // free of buttons.
        layout->setContentsMargins(0, 60, 0, 0);
        auto* bar = new FlatToolbar(&window);
        layout->addWidget(bar);
        Button* grid = bar->addCheckableButton("Grid", QString());
        bar->addStretch();
        window.resize(300, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(grid->isCheckable());
        const QPoint inside(3, grid->height() / 2);

        QCOMPARE(colourAt(window, grid, inside), BAR);
        grid->setChecked(true);
        QCOMPARE(colourAt(window, grid, inside), HIGHLIGHT);
        TestSupport::saveScreenshot(window, "flat_toolbar_checked");
        // Unchecked again, so the highlight seen later can come only from hovering.
        grid->setChecked(false);
        QCOMPARE(colourAt(window, grid, inside), BAR);

        // The first move only brings the pointer into the window.
        QTest::mouseMove(window.windowHandle(), QPoint(150, 10));
        QTest::mouseMove(window.windowHandle(), grid->mapTo(&window, inside));
        // The enter event arrives through the event loop, so this has to poll before the colour is
        // sampled.
        QTRY_VERIFY(grid->underMouse());
        QCOMPARE(colourAt(window, grid, inside), HIGHLIGHT);
    }
};

QTEST_MAIN(TestFlatToolbar)
#include "tst_flattoolbar.moc"
