/*
 * Checks colour helpers that pick notification colours, hold one accent colour, turn a colour
 * grey, mix two colours and convert colours to and from CSS text. The `_data` slots supply rows
 * which Qt Test feeds, one at a time, to the slot of the same name without the suffix. The accent
 * colour is state kept inside ColorUtils between calls, so the test that sets it also puts it
 * back. The other checks depend just on the arguments they pass.
 */
#include "ColorUtils.h"

#include <QtTest>

class TestColorUtils : public QObject {
    Q_OBJECT

private slots:
    void notificationColours_data()
    {
        // The enum travels as an int, which Qt's metatype system already knows, and is cast back
        // in the test. This also lets a row carry a number that has no enumerator.
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::newRow("none") << 0 << QColor(Qt::black) << QColor(Qt::transparent);
        QTest::newRow("info") << 1 << QColor(0x00, 0x52, 0x9B) << QColor(0xBD, 0xE5, 0xF8);
        QTest::newRow("success") << 2 << QColor(0x4F, 0x8A, 0x10) << QColor(0xDF, 0xF2, 0xBF);
        QTest::newRow("warning") << 3 << QColor(0x9F, 0x60, 0x00) << QColor(0xFE, 0xEF, 0xB3);
        QTest::newRow("error") << 4 << QColor(0xD8, 0x00, 0x0C) << QColor(0xFF, 0xBA, 0xBA);
        // A value outside the known types gives black for both text and background, unlike type 0,
        // whose background is transparent.
        QTest::newRow("unknown value") << 7 << QColor(Qt::black) << QColor(Qt::black);
    }
    void notificationColours()
    {
        QFETCH(int, type);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        const auto t = static_cast<ColorUtils::NotificationType>(type);
        // rgba() compares 8 bits per channel. QColor's own operator== would also compare the
        // colour spec and the 16-bit channels it stores.
        QCOMPARE(ColorUtils::bootstrapColorText(t).rgba(), text.rgba());
        QCOMPARE(ColorUtils::bootstrapColorBackground(t).rgba(), background.rgba());
    }

    void accentColourIsInvalidUntilSet()
    {
        QVERIFY(!ColorUtils::appleAccentColor().isValid());
        ColorUtils::setCurrentAppleAccentColor(QColor(10, 20, 30));
        QCOMPARE(ColorUtils::appleAccentColor(), QColor(10, 20, 30));
        // An invalid colour means "not set", so this restores the state that the first check of
        // this test expects.
        ColorUtils::setCurrentAppleAccentColor(QColor());
    }

    void greyKeepsLightnessAndAlpha_data()
    {
        QTest::addColumn<QColor>("in");
        QTest::addColumn<QColor>("out");
        QTest::newRow("white") << QColor(255, 255, 255) << QColor(255, 255, 255);
        // The weights of Qt's qGray, (11r + 16g + 5b) / 32, fit these rows: 16 * 255 / 32 = 127.5,
        // cut to 127.
        QTest::newRow("green") << QColor(0, 255, 0) << QColor(127, 127, 127);
        // (11 * 32 + 16 * 64 + 5 * 96) / 32 = 1856 / 32 = 58. The mean of the largest and smallest
        // channel would be 64, so this row tells the two formulas apart. Alpha 40 passes through
        // unchanged.
        QTest::newRow("alpha kept") << QColor(32, 64, 96, 40) << QColor(58, 58, 58, 40);
    }
    void greyKeepsLightnessAndAlpha()
    {
        QFETCH(QColor, in);
        QFETCH(QColor, out);
        QCOMPARE(ColorUtils::grayColor(in).rgba(), out.rgba());
    }

    void mixIsOpaqueAndTruncated_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("x");
        QTest::addColumn<QColor>("out");
        // Halfway between 0 and 255 is 127.5. The fraction is dropped, so the result is 127 and
        // not 128.
        QTest::newRow("half") << QColor(Qt::black) << QColor(Qt::white) << 0.5
                              << QColor(127, 127, 127);
        QTest::newRow("x=0 gives a")
            << QColor(1, 2, 3) << QColor(200, 100, 50) << 0.0 << QColor(1, 2, 3);
        QTest::newRow("x=1 gives b")
            << QColor(1, 2, 3) << QColor(200, 100, 50) << 1.0 << QColor(200, 100, 50);
        // The alpha of both inputs is ignored: two half transparent colours still give alpha 255.
        QTest::newRow("transparent inputs") << QColor(0, 0, 0, 128) << QColor(255, 255, 255, 128)
                                            << 0.5 << QColor(127, 127, 127, 255);
    }
    void mixIsOpaqueAndTruncated()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, x);
        QFETCH(QColor, out);
        QCOMPARE(ColorUtils::interpolate(a, b, x).rgba(), out.rgba());
    }

    // A factor outside 0 to 1 is not clamped to the nearer end. The result is an invalid QColor,
    // which callers can detect with isValid().
    void mixOutsideRangeIsInvalid()
    {
        QVERIFY(!ColorUtils::interpolate(Qt::black, Qt::white, 1.5).isValid());
        QVERIFY(!ColorUtils::interpolate(Qt::white, Qt::black, -0.5).isValid());
    }

    void colourToText_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("text");
        QTest::newRow("opaque orange") << QColor(255, 128, 0) << false << "#ff8000";
        QTest::newRow("transparent orange")
            << QColor(255, 128, 0, 0) << false << "rgba(255,128,0,0)";
        // Alpha is written as a fraction of 255 with six significant digits: 128 / 255 = 0.501961,
        // while 51 / 255 in the next row is exactly 0.2.
        QTest::newRow("half red") << QColor(255, 0, 0, 128) << false << "rgba(255,0,0,0.501961)";
        QTest::newRow("black 51") << QColor(0, 0, 0, 51) << false << "rgba(0,0,0,0.2)";
        // Forcing selects the rgba() form even for an opaque colour, which would otherwise be
        // written as hex like the first row.
        QTest::newRow("forced") << QColor(255, 0, 0) << true << "rgba(255,0,0,1)";
    }
    void colourToText()
    {
        QFETCH(QColor, color);
        QFETCH(bool, force);
        QFETCH(QString, text);
        QCOMPARE(ColorUtils::colorToCss(color, force), text);
    }

    void textToColour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QColor>("color");
        QTest::newRow("capitals") << "RGBA(255,0,0,0.5)" << true << QColor(255, 0, 0, 128);
        QTest::newRow("blanks") << "rgba(255, 0, 0, 0.5)" << true << QColor(255, 0, 0, 128);
        QTest::newRow("rgb") << "rgb(0,128,255)" << true << QColor(0, 128, 255);
        QTest::newRow("hex") << "#FFBABA" << true << QColor(0xFF, 0xBA, 0xBA);
        QTest::newRow("name") << "red" << true << QColor(Qt::red);
        // The number of parts must match the prefix: rgba needs four and rgb needs three.
        // Otherwise the result is invalid.
        QTest::newRow("rgba three parts") << "rgba(1,2,3)" << false << QColor();
        QTest::newRow("rgb four parts") << "rgb(1,2,3,4)" << false << QColor();
        QTest::newRow("out of range") << "rgb(256,0,0)" << false << QColor();
        // Blanks are accepted after the commas but not before the prefix.
        QTest::newRow("leading blank") << " rgb(1,2,3)" << false << QColor();
        QTest::newRow("garbage") << "not a colour" << false << QColor();
        // A part that is not a number counts as 0 and does not make the text invalid, in contrast
        // to 256, which is rejected.
        QTest::newRow("no number reads 0") << "rgb(x,2,3)" << true << QColor(0, 2, 3);
    }
    void textToColour()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QColor, color);
        const QColor c = ColorUtils::colorFromCss(text);
        QCOMPARE(c.isValid(), valid);
        if (valid) {
            QCOMPARE(c.red(), color.red());
            QCOMPARE(c.green(), color.green());
            QCOMPARE(c.blue(), color.blue());
            // The text 0.5 has no exact 8-bit equal: 128 / 255 is about 0.502. The tolerance
            // absorbs that difference of 0.002.
            QVERIFY(qAbs(c.alphaF() - color.alphaF()) < 0.01);
        }
    }

    void textRoundTripKeepsColour()
    {
        // Alpha 255 goes through the hex form and the others through rgba(). The values 1 and 254
        // sit next to the ends, where too few digits in the text would change the alpha that is
        // read back.
        for (int alpha : { 0, 1, 51, 128, 254, 255 }) {
            const QColor c(12, 200, 99, alpha);
            const QColor back = ColorUtils::colorFromCss(ColorUtils::colorToCss(c));
            QCOMPARE(back.red(), c.red());
            QCOMPARE(back.green(), c.green());
            QCOMPARE(back.blue(), c.blue());
            QCOMPARE(back.alpha(), c.alpha());
        }
    }
};

// QColor needs no GUI application, so a QCoreApplication is enough. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestColorUtils)
#include "tst_colorutils.moc"
