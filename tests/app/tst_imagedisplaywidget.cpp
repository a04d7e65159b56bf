/*
 * Tests how ImageDisplayWidget loads, scales and paints a picture, by grabbing the widget and
 * comparing single pixels. The helpers write a picture of three coloured bands and wait for the
 * load, which may finish after load() has returned. sizeHint() serves as the measure of the
 * prepared picture, which is scaled for twice the widget's size. Each test builds its own widget,
 * so none depends on another.
 */
#include "TestSupport.h"
#include "widgets/ImageDisplayWidget.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Three 100-pixel bands, green, red and blue, side by side.
QString writeBands(const QTemporaryDir& dir)
{
    QImage image(300, 100, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x) {
        const QColor c = x < 100 ? Qt::green : x < 200 ? Qt::red : Qt::blue;
        for (int y = 0; y < 100; ++y)
            image.setPixelColor(x, y, c);
    }
    const QString path = dir.filePath("bands.png");
    image.save(path);
    return path;
}

// A null image means that the picture did not arrive within 5 seconds, so callers check isNull()
// before reading pixels.
QImage waitForPicture(ImageDisplayWidget& widget)
{
    if (!QTest::qWaitFor([&] { return widget.isLoaded(); }, 5000))
        return QImage();
    return widget.grab().toImage();
}

// Each channel may differ by up to 39, which leaves room for scaling and JPEG losses; the pure
// colours compared here lie 255 apart.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40
        && qAbs(a.blue() - b.blue()) < 40;
}

} // namespace

class TestImageDisplayWidget : public QObject {
    Q_OBJECT
private slots:
    void fillModeCropsToTheCentre();
    void keepRatioShowsTheWholePicture();
    void exifOrientationTurnsThePicture();
    void emptyPathAndBrokenFileShowOnlyTheBackground();
    void resizeReloadsOnlyOnANewSize();
    void disabledShowsGreyAndClickable();
};

void TestImageDisplayWidget::fillModeCropsToTheCentre()
{
    QTemporaryDir dir;
    ImageDisplayWidget widget;
    widget.resize(50, 50);
    widget.load(writeBands(dir));
    const QImage shot = waitForPicture(widget);
    QVERIFY(!shot.isNull());
    // Twice the widget's size, cropped to the red band in the middle.
    QCOMPARE(widget.sizeHint(), QSize(100, 100));
    // Columns 2 and 47 tell a crop from a squeeze: with all 300 pixels pressed into 50, they would
    // fall on 12 (green) and 282 (blue).
    QVERIFY(near(shot.pixelColor(2, 25), Qt::red));
    QVERIFY(near(shot.pixelColor(47, 25), Qt::red));
}

void TestImageDisplayWidget::keepRatioShowsTheWholePicture()
{
    QTemporaryDir dir;
    ImageDisplayWidget widget;
    widget.setKeepRatio(true);
    widget.setBgColor(Qt::white);
    widget.resize(60, 60);
    widget.load(writeBands(dir));
    const QImage shot = waitForPicture(widget);
    QVERIFY(!shot.isNull());
    // 300x100 fitted into 120x120 gives 120x40, which covers rows 20 to 39 of the widget. Columns
    // 5, 30 and 55 stand for 25, 150 and 275 in the file, one in each band.
    QCOMPARE(widget.sizeHint(), QSize(120, 40));
    QVERIFY(near(shot.pixelColor(5, 30), Qt::green));
    QVERIFY(near(shot.pixelColor(30, 30), Qt::red));
    QVERIFY(near(shot.pixelColor(55, 30), Qt::blue));
    // Background above and below the picture.
    QVERIFY(near(shot.pixelColor(30, 2), Qt::white));
    QVERIFY(near(shot.pixelColor(30, 57), Qt::white));
}

void TestImageDisplayWidget::exifOrientationTurnsThePicture()
{
    ImageDisplayWidget widget;
    widget.setKeepRatio(true);
    widget.resize(50, 50);
    widget.load(TestSupport::dataPath("imagewidget/landscape_red_blue_orientation_6.jpg"));
    const QImage shot = waitForPicture(widget);
    QVERIFY(!shot.isNull());
    // Stored 40x20 red|blue, turned a quarter clockwise: red on top, blue below.
    QCOMPARE(widget.sizeHint(), QSize(50, 100));
    QVERIFY(near(shot.pixelColor(25, 5), Qt::red));
    QVERIFY(near(shot.pixelColor(25, 45), Qt::blue));
}

void TestImageDisplayWidget::emptyPathAndBrokenFileShowOnlyTheBackground()
{
    QTemporaryDir dir;
    ImageDisplayWidget widget;
    widget.resize(40, 40);
    widget.load(writeBands(dir));
    QVERIFY(!waitForPicture(widget).isNull());
    widget.load(QString());
    QVERIFY(!widget.isLoaded());

    widget.load(TestSupport::dataPath("imagewidget/broken.png"));
    // isLoaded() is already false here, so the pause gives a wrong late success time to show.
    QTest::qWait(200);
    QVERIFY(!widget.isLoaded());
    widget.grab(); // paints without a picture
}

void TestImageDisplayWidget::resizeReloadsOnlyOnANewSize()
{
    QTemporaryDir dir;
    ImageDisplayWidget widget;
    widget.resize(30, 30);
    // Qt delivers resize events at once to a visible widget, but holds them back while it is
    // hidden.
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.load(writeBands(dir));
    QVERIFY(!waitForPicture(widget).isNull());
    QCOMPARE(widget.sizeHint(), QSize(60, 60));

    widget.resize(30, 30);
    QTest::qWait(100);
    QCOMPARE(widget.sizeHint(), QSize(60, 60));

    widget.resize(40, 40);
    QVERIFY(QTest::qWaitFor([&] { return widget.sizeHint() == QSize(80, 80); }, 5000));
}

void TestImageDisplayWidget::disabledShowsGreyAndClickable()
{
    QTemporaryDir dir;
    ImageDisplayWidget widget;
    widget.resize(50, 50);
    widget.load(writeBands(dir));
    QVERIFY(!waitForPicture(widget).isNull());

    widget.setEnabled(false);
    // Grey at half opacity over the window's own grey background.
    const QColor grey = widget.grab().toImage().pixelColor(25, 25);
    // The same pixel is red when the widget is enabled, so near-equal channels show that the grey
    // has taken its place.
    QVERIFY(qAbs(grey.red() - grey.green()) < 3);
    QVERIFY(qAbs(grey.green() - grey.blue()) < 3);
    QVERIFY(grey.red() > 100);
    // A disabled widget receives no mouse clicks, so it must be enabled again before the signal is
    // tested.
    widget.setEnabled(true);
    QVERIFY(near(widget.grab().toImage().pixelColor(25, 25), Qt::red));

    QSignalSpy clicked(&widget, SIGNAL(clicked()));
    QTest::mouseClick(&widget, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    widget.setClickable(true);
    QCOMPARE(widget.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&widget, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestImageDisplayWidget)
#include "tst_imagedisplaywidget.moc"
