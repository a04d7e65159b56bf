/*
 * Tests the palette grid inside a ColorCtrlFrame popup: the colours sampled from its image, the
 * mapping between points, cells and rectangles, the marks it paints, and the signals and drags
 * that the mouse causes. init() opens a new popup for each test row and looks up its grid;
 * cleanup() closes it and proves that it was deleted. The tests rely on one geometry: 27 columns
 * by 9 rows at a pitch of 10 pixels, with black lines one pixel wide. Input is sent as synthetic
 * events, and painting is checked by reading pixels of a grabbed picture.
 */
#include "Widgets/ColorPicker/ColorCtrlFrame.h"
#include "Widgets/ColorPicker/PaletteColorWiget.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include "Screenshots.h"
#include "SyntheticMouse.h"

// QtTest runs init() and cleanup() around every data row, so a row may close the popup or change
// the grid without affecting the next one.
class TestColorPalette : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        mFrame = new ColorCtrlFrame(nullptr, nullptr, QColor(), false);
        mGrid = mFrame->findChild<PaletteColorWiget*>();
        // A failure here makes QtTest skip the test body, so the tests can use mGrid without
        // checking it.
        QVERIFY(mGrid);
        mFrame->show();
    }

    void cleanup()
    {
        // A test may have closed the popup already; the pointer is null only once the popup has
        // really been deleted.
        if (mFrame)
            mFrame->close();
        // Closing merely schedules the deletion, and no event loop runs here to carry it out.
        // Sending the deferred deletes by hand lets the next line see the pointer cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!mFrame);
    }

    void gridHas243ColoursSampledFromItsImage_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QColor>("expected");
        // Cells are given as (column, row); column 0 holds the greys from white down to black.
        QTest::newRow("top of the grey ramp") << QPoint(0, 0) << QColor("#ffffff");
        QTest::newRow("bottom of the grey ramp") << QPoint(0, 8) << QColor("#000000");
        QTest::newRow("grey in the middle") << QPoint(0, 4) << QColor("#999999");
        QTest::newRow("first hue, lightest") << QPoint(1, 0) << QColor("#eeffff");
        QTest::newRow("full blue") << QPoint(5, 4) << QColor("#0856fb");
        QTest::newRow("full red") << QPoint(14, 4) << QColor("#f33428");
        QTest::newRow("a tint") << QPoint(13, 2) << QColor("#f893a8");
        QTest::newRow("a shade") << QPoint(18, 6) << QColor("#98791a");
        QTest::newRow("last column, top") << QPoint(26, 0) << QColor("#effef5");
        QTest::newRow("last cell") << QPoint(26, 8) << QColor("#193d27");
    }

    void gridHas243ColoursSampledFromItsImage()
    {
        QFETCH(QPoint, cell);
        QFETCH(QColor, expected);
        const QList<QColor> colours = mGrid->colors();
        QCOMPARE(colours.size(), 243);
        // The list runs row by row: the full red at (14, 4) is entry 4 * 27 + 14 = 122, and the
        // last cell (26, 8) is entry 242.
        QCOMPARE(colours.at(cell.y() * 27 + cell.x()), expected);
        const QPoint centre = mGrid->rectForIndex(cell).center().toPoint();
        QCOMPARE(mGrid->colorAt(centre, true), expected);
        // The reverse lookup has to lead back to the same cell, so a new row needs a colour that
        // the grid does not repeat.
        QCOMPARE(mGrid->colorIndex(expected), cell);
        // The rendered grid shows the colour in the cell and black lines around it.
        QCOMPARE(mGrid->image().pixelColor(centre), expected);
        // A cell's top-left pixel lies on its grid lines: (140, 40) for cell (14, 4), whose colour
        // is read at (145, 45).
        QCOMPARE(mGrid->image().pixelColor(cell.x() * 10, cell.y() * 10), QColor(Qt::black));
    }

    void gridTakesTheFixedSizeOfItsImage()
    {
        // 27 * 10 + 1 by 9 * 10 + 1: the extra pixel closes the grid with its last line.
        QCOMPARE(mGrid->image().size(), QSize(271, 91));
        QCOMPARE(mGrid->size(), QSize(271, 91));
        QCOMPARE(mGrid->minimumSize(), mGrid->maximumSize());
        QCOMPARE(mGrid->sizeHint(), QSize(271, 91));
        QCOMPARE(mGrid->minimumSizeHint(), QSize(271, 91));
        QCOMPARE(PaletteColorWiget::defaultGradientGridSize(), QSize(27, 9));
    }

    void cellRectangles_data()
    {
        QTest::addColumn<QPoint>("index");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("first") << QPoint(0, 0) << QRectF(0, 0, 10, 10);
        QTest::newRow("last") << QPoint(26, 8) << QRectF(260, 80, 10, 10);
        // An index outside 0 to 26 or 0 to 8 gives a null rectangle; it is neither clamped nor
        // wrapped into the next row.
        QTest::newRow("column past the end") << QPoint(27, 0) << QRectF();
        QTest::newRow("negative column") << QPoint(-1, 0) << QRectF();
        QTest::newRow("row past the end") << QPoint(0, 9) << QRectF();
    }

    void cellRectangles()
    {
        QFETCH(QPoint, index);
        QFETCH(QRectF, expected);
        QCOMPARE(mGrid->rectForIndex(index), expected);
    }

    // A point on a line shared by two cells belongs to the upper or the left one.
    void pointsFindTheirCell_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("index");
        QTest::newRow("inside") << QPoint(15, 25) << QPoint(1, 2);
        // x = 10 is the line between columns 0 and 1 and goes to column 0; x = 11 is the first
        // pixel that belongs to column 1.
        QTest::newRow("vertical line") << QPoint(10, 5) << QPoint(0, 0);
        QTest::newRow("horizontal line") << QPoint(5, 10) << QPoint(0, 0);
        QTest::newRow("crossing") << QPoint(10, 10) << QPoint(0, 0);
        QTest::newRow("just past the line") << QPoint(11, 5) << QPoint(1, 0);
        // The closing lines at x = 270 and y = 90 still belong to the last cell; one pixel further
        // there is no cell and the index is (-1, -1).
        QTest::newRow("bottom-right corner") << QPoint(270, 90) << QPoint(26, 8);
        QTest::newRow("right of the grid") << QPoint(271, 5) << QPoint(-1, -1);
        QTest::newRow("above the grid") << QPoint(5, -1) << QPoint(-1, -1);
    }

    void pointsFindTheirCell()
    {
        QFETCH(QPoint, point);
        QFETCH(QPoint, index);
        QCOMPARE(mGrid->indexForPos(point, true), index);
        // All three lookups must agree on where the grid ends: no index means an invalid colour
        // and a null rectangle.
        QCOMPARE(mGrid->colorAt(point, false).isValid(), index != QPoint(-1, -1));
        QCOMPARE(mGrid->rectForPos(point, false).isNull(), index == QPoint(-1, -1));
    }

    // The same 8-bit components and alpha, whatever the colour spec.
    void paletteColourEquality_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<bool>("equal");
        const QColor red("#f33428");
        QTest::newRow("same") << red << QColor("#F33428") << true;
        // QColor's own comparison takes the spec into account and would call these two different.
        QTest::newRow("other spec") << red << red.toHsv() << true;
        QTest::newRow("one step apart") << red << QColor("#f33429") << false;
        QTest::newRow("other alpha") << red << QColor(0xf3, 0x34, 0x28, 254) << false;
        // An invalid QColor holds zero components and full alpha, so by components alone it equals
        // opaque black.
        QTest::newRow("invalid is opaque black") << QColor() << QColor(Qt::black) << true;
    }

    void paletteColourEquality()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(bool, equal);
        QCOMPARE(equalsColors(a, b), equal);
        QCOMPARE(equalsColors(b, a), equal);
    }

    // The mark is drawn in the cell's own colour over its grid lines.
    void initialColourIsMarkedOnlyWhenItIsAPaletteColour_data()
    {
        QTest::addColumn<QColor>("initial");
        QTest::addColumn<bool>("marked");
        QTest::newRow("palette colour") << QColor("#f33428") << true;
        QTest::newRow("palette colour in another spec") << QColor("#f33428").toHsl() << true;
        QTest::newRow("one step apart") << QColor("#f33429") << false;
        QTest::newRow("translucent") << QColor(0xf3, 0x34, 0x28, 128) << false;
    }

    void initialColourIsMarkedOnlyWhenItIsAPaletteColour()
    {
        QFETCH(QColor, initial);
        QFETCH(bool, marked);
        mGrid->setInitialColor(initial);
        QCOMPARE(mGrid->initialColor(), initial);
        // The hovered cell is painted from the cursor position, as the next test shows, so the
        // cursor is moved off the grid to keep its frame out of the picture.
        QCursor::setPos(mGrid->mapToGlobal(QPoint(-50, -50)));
        const QImage picture = mGrid->grab().toImage();
        // (14, 4) is the full red: the corner and the middle of its top line.
        const QColor expected = marked ? QColor("#f33428") : QColor(Qt::black);
        QCOMPARE(picture.pixelColor(140, 40), expected);
        QCOMPARE(picture.pixelColor(145, 40), expected);
        // Its neighbours' own lines stay black.
        QCOMPARE(picture.pixelColor(135, 40), QColor(Qt::black));
    }

    void hoveredCellIsFramedUnlessAnotherWidgetGrabsTheMouse()
    {
        QCursor::setPos(mGrid->mapToGlobal(QPoint(55, 45)));
        // The cursor is over cell (5, 4), which starts at x = 50, so pixel (50, 47) is on its left
        // line: red when framed, black otherwise.
        QCOMPARE(mGrid->grab().toImage().pixelColor(50, 47), QColor(Qt::red));
        TestSupport::saveScreenshot(*mGrid, "palette_grid_hovered");

        QWidget grabber;
        grabber.show();
        // Qt lets only a visible widget grab the mouse, hence the show() before it. The grab is
        // released before the comparison, which leaves the function if it fails.
        grabber.grabMouse();
        const QImage picture = mGrid->grab().toImage();
        grabber.releaseMouse();
        QCOMPARE(picture.pixelColor(50, 47), QColor(Qt::black));
    }

    void pointerOutsideTheCellsHighlightsAnInvalidColour()
    {
        QSignalSpy highlighted(mGrid, &PaletteColorWiget::colorHighlighted);
        TestSupport::sendMouse(mGrid, QEvent::MouseMove, QPoint(55, 45), Qt::NoButton);
        TestSupport::sendMouse(mGrid, QEvent::MouseMove, QPoint(300, 45), Qt::NoButton);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(mGrid, &leave);
        // One report for the cell, one for the move to x = 300, beyond the 271 pixels of the grid,
        // and one for leaving, although the colour was already invalid by then.
        QCOMPARE(highlighted.count(), 3);
        QCOMPARE(highlighted.at(0).at(0).value<QColor>(), QColor("#0856fb"));
        QVERIFY(!highlighted.at(1).at(0).value<QColor>().isValid());
        QVERIFY(!highlighted.at(2).at(0).value<QColor>().isValid());
    }

    void releaseOverACellReportsTheShortThenTheFullClick()
    {
        QStringList order;
        connect(mGrid, qOverload<const QColor&>(&PaletteColorWiget::colorPressed), this,
            [&](const QColor& c) { order << "pressed " + c.name(); });
        connect(mGrid,
            qOverload<const QColor&, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers>(
                &PaletteColorWiget::colorPressed),
            this, [&](const QColor& c, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers) {
                order << "pressed+ " + c.name();
            });
        connect(mGrid, qOverload<const QColor&>(&PaletteColorWiget::colorClicked), this,
            [&](const QColor& c) { order << "clicked " + c.name(); });
        connect(mGrid,
            qOverload<const QColor&, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers>(
                &PaletteColorWiget::colorClicked),
            this,
            [&](const QColor& c, Qt::MouseButton button, Qt::MouseButtons, Qt::KeyboardModifiers) {
                order << QString("clicked+ %1 %2").arg(c.name()).arg(int(button));
            });
        QSignalSpy selected(mFrame.data(), &ColorCtrlFrame::colorSelected);

        TestSupport::sendMouse(mGrid, QEvent::MouseButtonPress, QPoint(145, 45), Qt::LeftButton);
        // The last argument is the buttons still held, none after a release; the full click must
        // nevertheless report the left button, whose value is 1.
        TestSupport::sendMouse(mGrid, QEvent::MouseButtonRelease, QPoint(145, 45), Qt::NoButton);
        QCOMPARE(order,
            QStringList({ "pressed #f33428", "pressed+ #f33428", "clicked #f33428",
                "clicked+ #f33428 1" }));
        // The popup takes the click as its choice and closes.
        QCOMPARE(selected.count(), 1);
        // The popup is hidden but its deletion is still pending, so the pointer can be followed
        // here.
        QVERIFY(!mFrame->isVisible());
    }

    // Drags cannot be run offscreen; the drag object shows that one was started.
    void pressAndDragGivesTheCellsColourAway_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("started");
        QTest::newRow("press on a cell") << QPoint(145, 45) << true;
        QTest::newRow("press outside every cell") << QPoint(300, 45) << false;
    }

    void pressAndDragGivesTheCellsColourAway()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, started);
        QSignalSpy pressed(mGrid, qOverload<const QColor&>(&PaletteColorWiget::colorPressed));
        TestSupport::sendMouse(mGrid, QEvent::MouseButtonPress, press, Qt::LeftButton);
        // A press outside the cells reports nothing, and the move after it must then start no
        // drag.
        QCOMPARE(pressed.count(), started ? 1 : 0);
        // Over another cell by then: the colour pressed is the one dragged.
        TestSupport::sendMouse(mGrid, QEvent::MouseMove, QPoint(15, 45), Qt::LeftButton);
        QDrag* drag = TestSupport::startedDrag(mGrid);
        QCOMPARE(drag != nullptr, started);
        if (drag)
            QCOMPARE(qvariant_cast<QColor>(drag->mimeData()->colorData()), QColor("#f33428"));
        // Deleting null does nothing, so the row without a drag can end here too.
        delete drag;
    }

private:
    // Watches the popup, which deletes itself once closed; cleanup() depends on this pointer
    // becoming null.
    QPointer<ColorCtrlFrame> mFrame;
    // A child of the popup and owned by it: valid only as long as mFrame is, and looked up again
    // by init().
    PaletteColorWiget* mGrid = nullptr;
};

QTEST_MAIN(TestColorPalette)
#include "tst_colorpalette.moc"
