/*
 * Checks the label widgets and the animated spinner from outside, through signals, cursor, sizes
 * and rendered pixels. Table-driven cases come in pairs: the slot ending in _data fills rows, and
 * its partner runs once per row and reads them with QFETCH. Colours are judged by drawing the
 * spinner's SVG into an image and picking its most opaque pixel, so no knowledge of the picture's
 * shape is needed. The cases build their own widgets and can run in any order.
 */
#include "Button.h"
#include "Label.h"
#include "LoaderWidget.h"
#include "RemoveableLabel.h"

#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QtTest>

namespace {

// The most opaque pixel of the spinner's current picture.
QColor strongestPixel(LoaderWidget& loader)
{
    // The image starts fully transparent, so whatever alpha is found later comes from the picture
    // and not from a background.
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    loader.renderer()->render(&painter);
    painter.end();
    QColor best(0, 0, 0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The strict comparison keeps the first of equally opaque pixels. Antialiased edges
            // lose against solid areas, and an empty picture leaves the result at alpha 0 with
            // red, green and blue at 0.
            if (c.alpha() > best.alpha()) {
                best = c;
            }
        }
    }
    return best;
}

} // namespace

class TestLabels : public QObject {
    Q_OBJECT

private slots:
    void clickableLabelEmitsOnAnyRelease_data()
    {
        QTest::addColumn<bool>("clickable");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left") << true << int(Qt::LeftButton) << 1;
        QTest::newRow("right") << true << int(Qt::RightButton) << 1;
        QTest::newRow("not clickable") << false << int(Qt::LeftButton) << 0;
    }

    void clickableLabelEmitsOnAnyRelease()
    {
        QFETCH(bool, clickable);
        QFETCH(int, button);
        QFETCH(int, clicks);
        Label label;
        label.setText("Project");
        label.setClickable(clickable);
        QCOMPARE(label.cursor().shape(), clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QSignalSpy clicked(&label, &Label::clicked);
        // No press is sent first, so the expected count rests on the release alone.
        QTest::mouseRelease(&label, Qt::MouseButton(button), Qt::NoModifier, QPoint(500, 500));
        QCOMPARE(clicked.count(), clicks);
    }

    void wrappedTextIsNeverCut()
    {
        Label label(QString("word ").repeated(60));
        QVERIFY(label.wordWrap());
        // Sixty words of five characters cannot fit in 120 pixels, and a height of 10 is too small
        // for the wrapped lines. The minimum height checked below therefore has to come from the
        // label itself.
        label.resize(120, 10);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QCOMPARE(label.minimumHeight(), label.heightForWidth(120));
        // The equality above would also hold for a wrong but matching pair of small values; more
        // than three line heights proves that the text really wrapped.
        QVERIFY(label.minimumHeight() > 3 * label.fontMetrics().height());
    }

    void spinnerSize()
    {
        // Size 0 leaves the spinner free to grow and shrink, while a positive size such as 32 pins
        // both minimum and maximum to a square.
        LoaderWidget free(nullptr, LoaderWidget::SpinningLine, 0);
        QCOMPARE(free.minimumSize(), QSize(0, 0));
        QCOMPARE(free.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        LoaderWidget fixed(nullptr, LoaderWidget::ChasingArrows, 32);
        QCOMPARE(fixed.minimumSize(), QSize(32, 32));
        QCOMPARE(fixed.maximumSize(), QSize(32, 32));
        QVERIFY(fixed.renderer()->isValid());
        QVERIFY(fixed.renderer()->animated());
    }

    void spinnerTakesItsColourOnlyWhenAsked()
    {
        QPalette palette;
        palette.setColor(QPalette::Text, QColor("#123456"));
        QWidget parent;
        parent.setPalette(palette);
        // Declared after the parent, the loader is destroyed before it, so the parent does not try
        // to delete an object on the stack.
        LoaderWidget loader(&parent, LoaderWidget::ChasingArrows, 32);
        QCOMPARE(strongestPixel(loader), QColor("#123456"));

        // A later palette change alone does not recolour it.
        palette.setColor(QPalette::Text, Qt::green);
        parent.setPalette(palette);
        QCOMPARE(strongestPixel(loader), QColor("#123456"));
    }

    void halfTransparentColourBecomesFillOpacity_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("chasing arrows") << int(LoaderWidget::ChasingArrows);
        QTest::newRow("spinning line") << int(LoaderWidget::SpinningLine);
        // The value 7 is cast to the enum and held to the same colour checks, so it must still
        // draw something: a blank picture would give red 0 instead of 255.
        QTest::newRow("unknown type") << 7;
    }

    void halfTransparentColourBecomesFillOpacity()
    {
        QFETCH(int, type);
        LoaderWidget loader(nullptr, LoaderWidget::Type(type), 32);
        loader.setColor(QColor(255, 0, 0, 128));
        const QColor pixel = strongestPixel(loader);
        QCOMPARE(pixel.red(), 255);
        QCOMPARE(pixel.green(), 0);
        // Alpha 126 to 130 passes, which allows for rounding when 128 of 255 becomes a fraction of
        // about 0.502 and is turned back into a pixel.
        QVERIFY2(qAbs(pixel.alpha() - 128) <= 2, qPrintable(QString::number(pixel.alpha())));
    }

    void removeableLabelAsksOnceAndGoes()
    {
        // The label deletes itself, so it must live on the heap; the QPointer turns null once it
        // is gone.
        QPointer<RemoveableLabel> tag = new RemoveableLabel("fr_FR");
        tag->setData(QVariant("fr"));
        QSignalSpy withData(tag.data(), QOverload<QVariant>::of(&RemoveableLabel::requestRemove));
        QSignalSpy plain(tag.data(), QOverload<>::of(&RemoveableLabel::requestRemove));
        auto* remove = tag->findChild<Button*>();
        QVERIFY(remove);
        QCOMPARE(remove->size(), QSize(16, 16));
        QVERIFY(!remove->icon().isNull());
        remove->click();
        // No event loop runs between the two clicks, so the label still exists for the second one,
        // which must add no further signal.
        remove->click();
        QCOMPARE(withData.count(), 1);
        QCOMPARE(withData.first().first(), QVariant("fr"));
        QCOMPARE(plain.count(), 1);
        QVERIFY(tag);
        // Deletion is only queued by the click. Outside an event loop it has to be flushed by hand
        // before the pointer can become null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tag);
    }

    void removeableLabelShowsItsText()
    {
        RemoveableLabel tag;
        tag.setText("de_DE");
        QCOMPARE(tag.text(), QString("de_DE"));
        auto* inner = tag.findChild<QLabel*>();
        QVERIFY(inner);
        QCOMPARE(inner->text(), QString("de_DE"));
        tag.setColorBg(Qt::yellow);
        tag.setColorBorder(Qt::red);
        tag.resize(120, 24);
        // The centre of the 120 by 24 tag shows the background, clear of the red border. Comparing
        // name() leaves alpha out.
        const QImage painted = tag.grab().toImage();
        QCOMPARE(painted.pixelColor(60, 12).name(), QColor(Qt::yellow).name());
    }
};

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
