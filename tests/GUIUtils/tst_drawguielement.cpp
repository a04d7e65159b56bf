/*
 * Checks the count badge by painting it into an image and reading the pixels back, and checks that
 * icon paths resolve to loadable images. badgeOf() reduces a painted badge to the bounding box of
 * its fill, which the size and position tests compare with exact rectangles. The icon tests
 * compare path strings first, then load a list of bundled files both as pixmaps and as icons. The
 * tooltip text is a static member, so a value set by one test stays for the rest of the process.
 */
#include "DrawGuiElement.h"
#include "GuiUtilsFileResources.h"

#include <QPainter>
#include <QtTest>

namespace {

const QColor kBackground(Qt::white);

// Paints a badge on a white image with an invisible pen, so that only the badge's
// fill shows, and returns the bounding box of the grey pixels.
QRect badgeOf(const QRect& rect, int count)
{
    // Large enough for the rectangles used below, the furthest of which ends at x = 149 and y =
    // 139, so no badge is clipped.
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    DrawGuiElement::drawCountIndicator(&painter, rect, count);
    painter.end();
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Needs an exact match, so blended edge pixels are not counted as part of the fill.
            if (image.pixelColor(x, y) == QColor(Qt::lightGray)) {
                // Uniting with a null QRect gives the other rectangle, so the first hit starts the
                // box and later ones grow it. With no hit the result stays null, which is how
                // callers recognise that no badge was drawn.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

} // namespace

class TestDrawGuiElement : public QObject {
    Q_OBJECT

private slots:
    void noBadgeForOneOrLess_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 1;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -4;
    }

    void noBadgeForOneOrLess()
    {
        QFETCH(int, count);
        QVERIFY(badgeOf(QRect(0, 0, 100, 100), count).isNull());
    }

    void largeItemGetsTheSquareBadge()
    {
        // The badge is 20 by 20 pixels and ends 3 pixels inside the item: the item's last pixel is
        // 99, so the badge spans 77 to 96.
        QCOMPARE(badgeOf(QRect(0, 0, 100, 100), 5), QRect(QPoint(77, 77), QPoint(96, 96)));
        // The same inset applies to an offset item: its last pixel is (50 + 100 - 1, 20 + 120 - 1)
        // = (149, 139), less 3 each way gives (146, 136).
        QCOMPARE(badgeOf(QRect(50, 20, 100, 120), 2).bottomRight(), QPoint(146, 136));
    }

    void smallItemGetsABadgeAsWideAsTheCount()
    {
        // The expected size depends on the platform's default font, so it is measured with a
        // painter on the same kind of image that badgeOf() uses. Its pixels are never read.
        QImage probe(1, 1, QImage::Format_ARGB32);
        QPainter p(&probe);
        const QFontMetrics metrics(p.font());
        p.end();
        const QRect badge = badgeOf(QRect(0, 0, 64, 64), 125);
        // The text gets 6 extra pixels in width and 4 in height. The corner keeps the 3 pixel
        // inset: 63 - 3 = 60.
        QCOMPARE(badge.width(), metrics.horizontalAdvance("125") + 6);
        QCOMPARE(badge.height(), metrics.height() + 4);
        QCOMPARE(badge.bottomRight(), QPoint(60, 60));
    }

    void countIsWrittenInTheBadge()
    {
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(kBackground);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        DrawGuiElement::drawCountIndicator(&painter, QRect(0, 0, 100, 100), 8);
        painter.end();
        bool dark = false;
        // Scans the 20 by 20 area the badge covers for an item of this size. The light grey fill
        // has a lightness of 192, so a value below 100 can only come from the black text.
        for (int y = 77; y <= 96 && !dark; ++y) {
            for (int x = 77; x <= 96 && !dark; ++x) {
                dark = image.pixelColor(x, y).lightness() < 100;
            }
        }
        QVERIFY(dark);
    }

    void tooltipTextIsKept()
    {
        // Holds only while nothing earlier in the process has set the text, so other tests that
        // set it would have to run later.
        QVERIFY(DrawGuiElement::mCustomTooltipMultilangElement.isEmpty());
        DrawGuiElement::setCustomTooltipMultilangElement("Several languages");
        QCOMPARE(DrawGuiElement::mCustomTooltipMultilangElement, QString("Several languages"));
    }

    void checkIcons_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("path");
        QTest::newRow("ok") << 1 << ":/guiutils/misc_icons/check_ok.png";
        QTest::newRow("ko") << 0 << ":/guiutils/misc_icons/check_ko.png";
        // A state other than 0 or 1 falls back to the "na" icon, on either side of the range.
        QTest::newRow("two") << 2 << ":/guiutils/misc_icons/check_na.png";
        QTest::newRow("minus one") << -1 << ":/guiutils/misc_icons/check_na.png";
    }

    void checkIcons()
    {
        QFETCH(int, state);
        QFETCH(QString, path);
        QCOMPARE(GuiUtilsFileResources::iconCheck(state), path);
        if (state == 0 || state == 1) {
            // Passes a bool this time: true has to give the same icon as 1, and false the same as
            // 0.
            QCOMPARE(GuiUtilsFileResources::iconCheck(state == 1), path);
        }
    }

    void namedFolders()
    {
        QCOMPARE(GuiUtilsFileResources::iconToolbarPath(), QString(":/guiutils/toolbar_icons/"));
        QCOMPARE(GuiUtilsFileResources::iconMiscPath(), QString(":/guiutils/misc_icons/"));
        QCOMPARE(GuiUtilsFileResources::iconMultilangElement(),
            QString(":/guiutils/multilang/icon_localized.png"));
        // Only shows that the class can be created and destroyed as an object, although the calls
        // above need no instance.
        GuiUtilsFileResources inventory;
        Q_UNUSED(inventory)
    }

    // Widgets load these by name; each must be in the bundle and readable as an image.
    void everyBundledImageLoads_data()
    {
        QTest::addColumn<QString>("path");
        const char* names[] = { "toolbar_icons/back.png", "toolbar_icons/list_icon.png",
            "toolbar_icons/list_detail.png", "misc_icons/check_ok.png", "misc_icons/check_ko.png",
            "misc_icons/check_na.png", "misc_icons/add.png", "misc_icons/delete.png",
            "misc_icons/duplicate.png", "misc_icons/filter.png", "misc_icons/edit.png",
            "misc_icons/settings1.png", "misc_icons/settings2.png", "item_view/remove_icon.png",
            "item_view/rename_icon.png", "image_picker/photo_camera.png",
            "multilang/icon_localized.png", "loader/chasing_arrows.svg", "loader/spinning_line.svg",
            "calendar/calendar.png", "calendar/previous.png", "calendar/next.png" };
        // The relative name doubles as the row name, so a failure points at the file concerned.
        // The .svg entries also need Qt's SVG image plugin at run time.
        for (const char* name : names) {
            QTest::newRow(name) << QString(":/guiutils/") + name;
        }
    }

    void everyBundledImageLoads()
    {
        QFETCH(QString, path);
        const QPixmap pixmap(path);
        QVERIFY2(!pixmap.isNull(), qPrintable(path));
        // QIcon accepts a path without reading it, so a usable image has to be proved by rendering
        // one.
        QVERIFY(!QIcon(path).pixmap(QSize(16, 16)).isNull());
    }
};

QTEST_MAIN(TestDrawGuiElement)
#include "tst_drawguielement.moc"
