/*
 * Checks drawing helpers by painting into transparent images and probing single pixels, and widget
 * helpers by reading back the palette and font. A typical test makes a blank image, draws through
 * a QPainter, ends the painter and then asks whether chosen points were painted. The points sit on
 * either side of an expected edge, so an error of one pixel is caught. Where the size depends on
 * fonts, the tests compare sizes instead of fixed positions.
 */
#include "DrawUtils.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace {

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels. Filling it with transparent makes alpha a reliable
    // sign of what was drawn.
    image.fill(Qt::transparent);
    return image;
}

bool painted(const QImage& image, int x, int y)
{
    // Looks at alpha alone, so black strokes and faint edge pixels count as painted too.
    return qAlpha(image.pixel(x, y)) != 0;
}

QPixmap solid(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::blue);
    return p;
}

// Measures the height of a drawn shape as the number of painted pixels in column x. Gaps are not
// counted, so the column should cross solid areas.
int paintedRows(const QImage& image, int x)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        rows += painted(image, x, y) ? 1 : 0;
    }
    return rows;
}

} // namespace

class TestDrawUtils : public QObject {
    Q_OBJECT

private slots:
    void textColourIsHalfOpaqueWhenDisabled()
    {
        QLabel label;
        DrawUtils::setWidgetColorText(&label, QColor(200, 10, 20));
        const QPalette p = label.palette();
        QCOMPARE(p.color(QPalette::Active, QPalette::WindowText), QColor(200, 10, 20));
        QCOMPARE(p.color(QPalette::Inactive, QPalette::Text), QColor(200, 10, 20));
        // The three checks use a different role in each colour group, which shows that the text
        // colour is set beyond WindowText.
        const QColor disabled = p.color(QPalette::Disabled, QPalette::ButtonText);
        // rgb() leaves alpha out of the comparison; the half transparency is then checked
        // separately as 128 of 255.
        QCOMPARE(disabled.rgb(), QColor(200, 10, 20).rgb());
        QCOMPARE(disabled.alpha(), 128);
    }

    void bootstrapColoursFillLabel()
    {
        QLabel label;
        DrawUtils::setBootstrapColor(&label, ColorUtils::NotificationError);
        // A plain label does not paint its Window colour unless it fills its own background, so
        // the helper has to switch this on.
        QVERIFY(label.autoFillBackground());
        QCOMPARE(label.palette().color(QPalette::Window), QColor(0xFF, 0xBA, 0xBA));
        QCOMPARE(label.palette().color(QPalette::Button), QColor(0xFF, 0xBA, 0xBA));
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0xD8, 0x00, 0x0C));
        // Null widgets are accepted and ignored. There is nothing to compare: getting past these
        // two calls is the check.
        DrawUtils::setWidgetColorBackground(nullptr, Qt::red);
        DrawUtils::setWidgetColorText(nullptr, Qt::red);
    }

    void fontSetters()
    {
        QLabel label;
        DrawUtils::setWidgetTextPixelSize(&label, 23);
        DrawUtils::setWidgetTextBold(&label, true);
        DrawUtils::setWidgetTextItalic(&label, true);
        DrawUtils::setWidgetTextFamily(&label, "Open Sans");
        // Read after the later setters have run, so this also shows that changing weight, style or
        // family keeps the size set first.
        QCOMPARE(label.font().pixelSize(), 23);
        QVERIFY(label.font().bold());
        QCOMPARE(label.font().style(), QFont::StyleItalic);
        QCOMPARE(label.font().family(), QString("Open Sans"));
        DrawUtils::setWidgetTextItalic(&label, false);
        QCOMPARE(label.font().style(), QFont::StyleNormal);
    }

    void straightMarkHasCentralGap()
    {
        QImage image = blank(100, 20);
        QPainter painter(&image);
        DrawUtils::drawUndefinedRectStraight(&painter, QRect(0, 0, 100, 20), true);
        painter.end();
        // On a row through the middle, 5 and 94 are the outermost painted points probed, and 48
        // and 52 are the inner ends. The next loop probes the neighbours 4, 49, 51 and 95, which
        // must stay blank.
        for (int x : { 5, 20, 48, 52, 94 }) {
            QVERIFY2(painted(image, x, 10), qPrintable(QString::number(x)));
        }
        for (int x : { 4, 49, 50, 51, 95 }) {
            QVERIFY2(!painted(image, x, 10), qPrintable(QString::number(x)));
        }
        // The last argument selects the shade: true draws in black, false in a light colour with
        // red above 200.
        QCOMPARE(qRed(image.pixel(20, 10)), 0);
        QImage light = blank(100, 20);
        QPainter p2(&light);
        DrawUtils::drawUndefinedRectStraight(&p2, QRect(0, 0, 100, 20), false);
        p2.end();
        QVERIFY(qRed(light.pixel(20, 10)) > 200);
    }

    void tiles_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("repeatX");
        QTest::addColumn<bool>("repeatY");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        // The pixmap is 4 by 4 but the tile size is 10 by 10. Pixel (9, 9) is painted only if the
        // pixmap is scaled up to the tile, and (10, 0) would belong to a second tile.
        QTest::newRow("one tile") << QRect(0, 0, 100, 100) << false << false << QPoint(9, 9)
                                  << QPoint(10, 0);
        QTest::newRow("row") << QRect(0, 0, 100, 100) << true << false << QPoint(95, 5)
                             << QPoint(5, 15);
        QTest::newRow("column") << QRect(0, 0, 100, 100) << false << true << QPoint(5, 95)
                                << QPoint(15, 5);
        // The second tile covers 10 to 19 in both directions but the area ends at 14, so it is
        // cut: (14, 14) is painted and (15, 15) is not.
        QTest::newRow("clipped") << QRect(0, 0, 15, 15) << true << true << QPoint(14, 14)
                                 << QPoint(15, 15);
    }
    void tiles()
    {
        QFETCH(QRect, rect);
        QFETCH(bool, repeatX);
        QFETCH(bool, repeatY);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        QImage image = blank(100, 100);
        QPainter painter(&image);
        DrawUtils::drawTiledPixmap(
            &painter, solid(4, 4), QSize(10, 10), rect, QPoint(0, 0), repeatX, repeatY);
        // Tiles are clipped to the area while drawing. The clip must be gone afterwards, or the
        // caller's next drawing would be cut as well.
        QVERIFY(!painter.hasClipping());
        painter.end();
        QVERIFY(painted(image, inside.x(), inside.y()));
        QVERIFY(!painted(image, outside.x(), outside.y()));
    }

    void degenerateTilesDrawNothing_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("nullPixmap");
        // An area one pixel wide or high is treated as empty, although a QRect of that size is
        // valid in Qt.
        QTest::newRow("one pixel wide") << QRect(0, 0, 1, 50) << false;
        QTest::newRow("one pixel high") << QRect(0, 0, 50, 1) << false;
        QTest::newRow("invalid") << QRect(10, 10, -5, -5) << false;
        QTest::newRow("null pixmap") << QRect(0, 0, 50, 50) << true;
    }
    void degenerateTilesDrawNothing()
    {
        QFETCH(QRect, rect);
        QFETCH(bool, nullPixmap);
        QImage image = blank(60, 60);
        QPainter painter(&image);
        DrawUtils::drawTiledPixmap(&painter, nullPixmap ? QPixmap() : solid(10, 10), QSize(10, 10),
            rect, QPoint(0, 0), true, true);
        painter.end();
        // Comparing the whole image also catches pixels drawn outside the requested area.
        QCOMPARE(image, blank(60, 60));
    }

    void naturalTilesStartAtRectTop()
    {
        QImage image = blank(200, 200);
        QPainter painter(&image);
        // The null QRect leaves the tiles at the pixmap's own size of 10 by 10. The row starts at
        // the top of the target, y = 100, and not at the image origin, so it fills rows 100 to
        // 109.
        DrawUtils::drawTiledPixmap(
            &painter, solid(10, 10), QRect(), QRect(0, 100, 50, 50), true, false);
        painter.end();
        QVERIFY(!painted(image, 5, 99));
        QVERIFY(painted(image, 5, 100));
        QVERIFY(painted(image, 45, 109));
        QVERIFY(!painted(image, 5, 110));
    }

    void smoothPixmapFillsTargetAndRestoresPainter()
    {
        for (int target : { 32, 64 }) {
            QImage image = blank(100, 100);
            QPainter painter(&image);
            DrawUtils::drawSmoothPixmap(&painter, QRect(0, 0, target, target), solid(256, 256));
            // The hint is off in a new painter, so finding it off here shows that the helper
            // restores what it changed.
            QVERIFY(!painter.testRenderHint(QPainter::SmoothPixmapTransform));
            painter.end();
            // The 256 pixel source must shrink to fit exactly: the last pixel inside the target is
            // painted and the next one on the diagonal is not.
            QVERIFY(painted(image, target - 1, target - 1));
            QVERIFY(!painted(image, target, target));
        }
    }

    void informativeBoxGrowsWithWrappedText()
    {
        const auto boxRows = [](const QString& text) {
            QImage image = blank(200, 200);
            QPainter painter(&image);
            DrawUtils::drawInformativeMessage(&painter, nullptr, text, QRect(0, 0, 200, 200));
            painter.end();
            // Column 100 is the middle of the image and crosses the centred box, so the count
            // gives its height.
            return paintedRows(image, 100);
        };
        const int shortBox = boxRows("Empty");
        const int longBox = boxRows("This message is much longer than one line of the box and "
                                    "must wrap over several lines");
        QVERIFY(shortBox > 20);
        // Exact heights depend on the installed font. A margin of 15 rows is enough to show that
        // wrapped lines made the box taller.
        QVERIFY(longBox > shortBox + 15);
        QImage image = blank(200, 200);
        QPainter painter(&image);
        // Uses a QRectF where the lambda passes a QRect; both argument types must work.
        DrawUtils::drawInformativeMessage(&painter, nullptr, "Empty", QRectF(0, 0, 200, 200));
        painter.end();
        QVERIFY(painted(image, 100, 100));
        QVERIFY(!painted(image, 5, 5));
    }

    void roundedShapeCorners()
    {
        const QRectF rect(10, 20, 100, 40);
        const QPainterPath one = DrawUtils::makePathRoundedShape(rect, 30, 0, 0, 0);
        // Rounding a corner removes area inside the rectangle but leaves its outer bounds
        // unchanged.
        QCOMPARE(one.boundingRect(), rect);
        // Radius limited to half the height (20): the corner point is cut away.
        QVERIFY(!one.contains(QPointF(13, 23)));
        // With radius 20 the arc is centred at (30, 40). Point (25, 35) is about 7 away and
        // inside, while (13, 23) above is about 24 away and outside.
        QVERIFY(one.contains(QPointF(25, 35)));
        QVERIFY(!one.contains(QPointF(11, 21)));
        // The first radius belongs to the top left corner. The top right one was given 0 and stays
        // square.
        QVERIFY(one.contains(QPointF(109, 21)));

        // A list with one value applies it to the four corners. At radius 8 the top left arc is
        // centred at (18, 28), and (11, 21) is about 9.9 away, so it is cut off.
        const QPainterPath all = DrawUtils::makePathRoundedShape(rect, QVector<int> { 8 });
        for (const QPointF corner :
            { QPointF(11, 21), QPointF(109, 21), QPointF(109, 59), QPointF(11, 59) }) {
            QVERIFY(!all.contains(corner));
        }
        // An empty list means no rounding, so points half a pixel inside opposite corners belong
        // to the shape.
        const QPainterPath plain = DrawUtils::makePathRoundedShape(rect, QVector<int> {});
        QVERIFY(plain.contains(QPointF(10.5, 20.5)));
        QVERIFY(plain.contains(QPointF(109.5, 59.5)));
    }
};

// QLabel and QPixmap need a GUI application, so this uses QTEST_MAIN and not the guiless variant.
QTEST_MAIN(TestDrawUtils)
#include "tst_drawutils.moc"
