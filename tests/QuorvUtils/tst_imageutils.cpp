/*
 * Exercises the ImageUtils helpers on small images drawn in memory, then reads back sizes and
 * single pixels. The helpers filled and blackIcon supply the input with known colours at known
 * points. Slots that go through files share the temporary folder mDir, which is removed with the
 * test object, so they use different file names there. The last slot listens to the logger to see
 * what a failed write reports.
 */
#include "ImageUtils.h"
#include "LogUtils.h"

#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QImage filled(int w, int h, const QColor& c)
{
    // This format stores colour channels unmultiplied by alpha, so setPixel and pixel exchange
    // exact qRgba values.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// A black disc on a transparent background.
QPixmap blackIcon()
{
    QPixmap pixmap(20, 20);
    // A new QPixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(Qt::black);
    // Without a pen the shape covers exactly x and y from 5 to 14. The slots rely on (10, 10)
    // being opaque black and (1, 1) being transparent.
    painter.setPen(Qt::NoPen);
    painter.drawRect(5, 5, 10, 10);
    return pixmap;
}

} // namespace

class TestImageUtils : public QObject {
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void namesAndFormats()
    {
        QCOMPARE(ImageUtils::defaultJpegCompression(), 80);
        // Formats are matched without regard to case and unlisted ones such as bmp are dropped.
        // JPG stands for both spellings, and the result has a fixed order of its own: png comes
        // last although it was given first.
        QCOMPARE(ImageUtils::imageExtensionsAccordingImageFormat({ "PNG", "JPG", "bmp" }),
            QStringList({ "jpeg", "jpg", "png" }));
        QCOMPARE(ImageUtils::imageExtensionsAccordingImageFormat({ "svg", "gif", "jpeg" }),
            QStringList({ "jpeg", "jpg", "gif", "svg" }));
        QVERIFY(ImageUtils::filenameHasWebImageExtension("/a/photo.JPEG"));
        // The final suffix decides, so a compressed SVG does not count.
        QVERIFY(!ImageUtils::filenameHasWebImageExtension("drawing.svg.gz"));
        QVERIFY(ImageUtils::imageNameIsVectoriel("a.SVG"));
        QVERIFY(!ImageUtils::imageNameIsVectoriel("a.png"));
    }

    void transparentPixels()
    {
        QImage image = filled(3, 3, Qt::red);
        QVERIFY(!ImageUtils::hasTransparentPixel(image));
        // The changed pixel is the last of the nine, so a scan that stops a row or column early
        // would miss it.
        image.setPixel(2, 2, qRgba(0, 0, 0, 0));
        QVERIFY(ImageUtils::hasTransparentPixel(image));
        QVERIFY(!ImageUtils::hasTransparentPixel(QImage()));
    }

    void sizes()
    {
        QCOMPARE(ImageUtils::resizeImageToWidthKeepingRatio(100, QSize(400, 300)), QSize(100, 75));
        QCOMPARE(ImageUtils::resizeImageToHeightKeepingRatio(50, QSize(300, 200)), QSize(75, 50));
        // The rectangle is half the pixmap's size in each direction, and 101 / 2 = 50.5 is rounded
        // up to 51.
        QCOMPARE(ImageUtils::retinaRect(QPixmap(101, 60)), QRect(0, 0, 51, 30));
        QLabel label;
        ImageUtils::setLabelPixmap(&label, 40, QPixmap(200, 100));
        // The label is 40 wide and 100 * 40 / 200 = 20 high. Its pixmap keeps twice that size for
        // dense screens, and scaled contents make it fit the label.
        QCOMPARE(label.size(), QSize(40, 20));
        QCOMPARE(label.pixmap(Qt::ReturnByValue).size(), QSize(80, 40));
        QVERIFY(label.hasScaledContents());
    }

    void scaledFromFileNeverGrows()
    {
        const QString path = mDir.filePath("p.png");
        QVERIFY(filled(100, 50, Qt::blue).save(path));
        // The size is an upper bound: a 200 x 200 box leaves the 100 x 50 picture alone, while the
        // 40 x 40 box below shrinks it to 40 x 20.
        QCOMPARE(
            ImageUtils::scaledPixmapFromFilepath(path, QSize(200, 200)).size(), QSize(100, 50));
        QCOMPARE(ImageUtils::scaledPixmapFromFilepath(path, QSize(40, 40)).size(), QSize(40, 20));
        QVERIFY(
            ImageUtils::scaledPixmapFromFilepath(mDir.filePath("none.png"), QSize(9, 9)).isNull());
    }

    void squareCropOfPicture_data()
    {
        QTest::addColumn<QSize>("in");
        QTest::addColumn<QSize>("limit");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QSize>("out");
        // The short side decides: 200 x 100 is cropped to 100 x 100 and then reduced to 64. In the
        // next row the limit of 150 is above 100, so only the crop takes place.
        QTest::newRow("scaled") << QSize(200, 100) << QSize(64, 64) << true << QSize(64, 64);
        QTest::newRow("unscaled") << QSize(200, 100) << QSize(150, 150) << true << QSize(100, 100);
        // A default QSize is invalid and means no limit. With a square picture nothing is left to
        // do, which the return value false reports.
        QTest::newRow("square no limit") << QSize(100, 100) << QSize() << false << QSize(100, 100);
        // With unequal limits the smaller one, 50, sets the side.
        QTest::newRow("square over limit")
            << QSize(100, 100) << QSize(50, 80) << true << QSize(50, 50);
        QTest::newRow("no limit crops") << QSize(100, 60) << QSize() << true << QSize(60, 60);
    }
    void squareCropOfPicture()
    {
        QFETCH(QSize, in);
        QFETCH(QSize, limit);
        QFETCH(bool, changed);
        QFETCH(QSize, out);
        QImage image = filled(in.width(), in.height(), Qt::red);
        // Mark the middle so the crop can be seen to be centred.
        QPainter(&image).fillRect(QRect(in.width() / 2 - 2, 0, 4, in.height()), Qt::blue);
        QCOMPARE(ImageUtils::resizeImageToSquare(image, limit), changed);
        QCOMPARE(image.size(), out);
        // For 200 x 100 the blue stripe covers x from 98 to 101. A centred crop starts at 50 and
        // moves it to 48 to 51, so the middle pixel at 50 is blue; a crop from either edge would
        // show red.
        QCOMPARE(QColor(image.pixel(out.width() / 2, out.height() / 2)), QColor(Qt::blue));
    }

    void squareCropOfPixmap()
    {
        QPixmap square(30, 30);
        QVERIFY(!ImageUtils::resizeImageToSquare(square, true));
        // Stretching to 40 x 20 puts the black area at x 10 to 29, y 5 to 14. After the centred
        // crop it spans the full width, so (10, 10) is opaque, while row 0 must still be
        // transparent.
        QPixmap wide = blackIcon().scaled(40, 20);
        QVERIFY(ImageUtils::resizeImageToSquare(wide, true));
        QCOMPARE(wide.size(), QSize(20, 20));
        const QImage image = wide.toImage();
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(10, 10)), 255);
    }

    void opacity()
    {
        QImage image = filled(4, 4, QColor(10, 20, 30));
        // Factors are limited to the range 0 to 1: 1.5 leaves the picture opaque, and -3 further
        // down makes it fully transparent.
        QVERIFY(ImageUtils::applyOpacity(image, 1.5));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 255);
        QVERIFY(ImageUtils::applyOpacity(image, 0.5));
        // 255 * 0.5 = 127.5, so one step of tolerance allows for rounding either way.
        QVERIFY(qAbs(qAlpha(image.pixel(1, 1)) - 128) <= 1);
        QImage gone = filled(4, 4, Qt::red);
        ImageUtils::applyOpacity(gone, -3);
        QCOMPARE(qAlpha(gone.pixel(3, 3)), 0);
        QPixmap pixmap = QPixmap::fromImage(filled(4, 4, Qt::red));
        ImageUtils::applyOpacity(pixmap, 0.5);
        QVERIFY(qAbs(qAlpha(pixmap.toImage().pixel(2, 2)) - 128) <= 1);
    }

    void tint()
    {
        const QPixmap icon = blackIcon();
        const QPixmap tinted = ImageUtils::colorized(icon, QColor(255, 0, 0, 128));
        // colorized works on a copy and must leave the source icon untouched; colorize, used
        // below, changes its argument in place.
        QCOMPARE(qAlpha(icon.toImage().pixel(10, 10)), 255);
        // Pixmaps may hold colours multiplied by alpha. After conversion to plain ARGB32 the red
        // channel reads 255 even at alpha 128.
        const QImage image = tinted.toImage().convertToFormat(QImage::Format_ARGB32);
        const QColor inside = QColor::fromRgba(image.pixel(10, 10));
        QVERIFY(qAbs(inside.alpha() - 128) <= 1);
        QCOMPARE(inside.red(), 255);
        QCOMPARE(inside.green(), 0);
        QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
        QPixmap null;
        ImageUtils::colorize(null, Qt::red);
        QVERIFY(null.isNull());
        QImage asImage = icon.toImage();
        ImageUtils::colorize(asImage, QColor(0, 255, 0));
        QCOMPARE(QColor::fromRgba(asImage.pixel(10, 10)), QColor(0, 255, 0));
    }

    void grey()
    {
        QImage image = filled(2, 1, QColor(0, 255, 0));
        image.setPixel(1, 0, qRgba(0, 255, 0, 40));
        const QImage g = ImageUtils::toGray(image);
        // Grey is weighted by channel as in qGray: (0 * 11 + 255 * 16 + 0 * 5) / 32 = 127 in
        // integer arithmetic. Alpha is carried over, as the pixel with 40 shows.
        QCOMPARE(QColor::fromRgba(g.pixel(0, 0)), QColor(127, 127, 127));
        QCOMPARE(qAlpha(g.pixel(1, 0)), 40);
        QCOMPARE(qRed(ImageUtils::toGray(QPixmap::fromImage(image)).toImage().pixel(0, 0)), 127);
    }

    void transparentBackground()
    {
        // The last argument is an opacity in percent; 150 and 0 are refused with a null image.
        QVERIFY(ImageUtils::createTransparentPixmap(QImage(), Qt::red, 150).isNull());
        QVERIFY(ImageUtils::createTransparentPixmap(QImage(), Qt::red, 0).isNull());
        // Without a source picture the result is a plain 20 x 20 square of the colour, here at
        // half opacity.
        const QImage square = ImageUtils::createTransparentPixmap(QImage(), Qt::red, 50);
        QCOMPARE(square.size(), QSize(20, 20));
        const QColor c
            = QColor::fromRgba(square.convertToFormat(QImage::Format_ARGB32).pixel(5, 5));
        QVERIFY(qAbs(c.alpha() - 128) <= 1);
        QCOMPARE(c.red(), 255);
        const QImage onBlue
            = ImageUtils::createTransparentPixmap(blackIcon().toImage(), Qt::blue, 100);
        QCOMPARE(QColor::fromRgba(onBlue.pixel(1, 1)), QColor(Qt::blue));
        QCOMPARE(QColor::fromRgba(onBlue.pixel(10, 10)), QColor(Qt::black));
    }

    void overlayFailsOnMissingBaseOrOverlay()
    {
        const QString p = mDir.path() + "/";
        QVERIFY(filled(10, 10, Qt::red).save(p + "base.png"));
        QImage overlay = filled(10, 10, Qt::transparent);
        // The overlay is transparent except for one opaque blue pixel, so the result shows both
        // cases: blue at the corner and the red base elsewhere.
        overlay.setPixel(0, 0, qRgb(0, 0, 255));
        QVERIFY(overlay.save(p + "over.png"));
        QVERIFY(ImageUtils::fusionImage(p, "base.png", "over.png", QColor(), "out.png"));
        const QImage out(p + "out.png");
        QCOMPARE(QColor(out.pixel(0, 0)), QColor(Qt::blue));
        QCOMPARE(QColor(out.pixel(5, 5)), QColor(Qt::red));
        QVERIFY(!ImageUtils::fusionImage(p, "base.png", "missing.png", QColor(), "x.png"));
        QVERIFY(!ImageUtils::fusionImage(p, "missing.png", "over.png", QColor(), "y.png"));
        QVERIFY(!QFile::exists(p + "y.png"));
        // Both inputs are valid here; the call fails because the target folder does not exist and
        // the result cannot be saved.
        QVERIFY(!ImageUtils::fusionImage(p, "base.png", "over.png", QColor(), "no/dir/z.png"));
    }

    void svgLoading()
    {
        const QString svg = QStringLiteral(TEST_DATA_DIR "/images/wide_200x100.svg");
        // SVG reading comes from a Qt image plugin. Checking for it first makes a missing plugin
        // fail here instead of as a puzzling null image below.
        QVERIFY(QImageReader::supportedImageFormats().contains("svg"));
        // With no size given the 200 x 100 drawing is fitted to a width of 150, hence 75 high. An
        // invalid colour means no tint, so the drawing keeps its black.
        const QPixmap fit = ImageUtils::loadSvgIcon(svg, QColor(), QSize());
        QCOMPARE(fit.size(), QSize(150, 75));
        QCOMPARE(QColor(fit.toImage().pixel(10, 10)), QColor(Qt::black));
        // Unlike scaledPixmapFromFilepath, this grows the picture to fill the box: doubled to 400
        // x 200 with the ratio kept.
        const QImage tinted = ImageUtils::loadSvgImage(svg, Qt::red, QSize(400, 400));
        QCOMPARE(tinted.size(), QSize(400, 200));
        QCOMPARE(QColor::fromRgba(tinted.pixel(10, 10)), QColor(Qt::red));
        QVERIFY(ImageUtils::loadSvgImage(QString(), Qt::red, QSize(10, 10)).isNull());
        QVERIFY(ImageUtils::loadSvgIcon(QString(), Qt::red, QSize(10, 10)).isNull());
    }

    void progressiveWriting()
    {
        const QString path = mDir.filePath("out.jpg");
        QVERIFY(ImageUtils::writeProgressiveImage(filled(16, 16, Qt::red), path, "jpeg", 80));
        QCOMPARE(QImage(path).size(), QSize(16, 16));
    }

    void failedProgressiveWritingIsLogged()
    {
        // Comes before the spy, since QSignalSpy can record the log type only once the meta-type
        // system knows it.
        LogUtilsSingleton::initLoggerTypes();
        QSignalSpy logs(LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log);
        const QString path = mDir.filePath("no/such/dir/out.jpg");
        QVERIFY(!ImageUtils::writeProgressiveImage(filled(16, 8, Qt::red), path, "jpeg", 80));
        QCOMPARE(logs.count(), 1);
        QCOMPARE(logs.first().at(0).value<LogUtils::LogType>(), LogUtils::LogError);
        const QString text = logs.first().at(1).toString();
        // The path is escaped because its dots and other signs have a meaning in a pattern. The
        // differing width and height would reveal swapped values, and as '.' does not match a line
        // feed, the message has to be on one line.
        const QRegularExpression record("can't save writeProgressiveImage .*"
            + QRegularExpression::escape(path) + ".* errorString=.+ size=.*QSize\\(16 , 8\\)");
        QVERIFY2(record.match(text).hasMatch(), qPrintable(text));
    }
};

// Pixmaps and the QLabel need a running GUI application, which this macro creates.
QTEST_MAIN(TestImageUtils)
#include "tst_imageutils.moc"
