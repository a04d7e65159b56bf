/*
 * Checks what a Button makes of a ButtonStyle: the exact style sheet text, the tinted icon and its
 * swap on hover, and then how ButtonCentralAddItemView sizes and places itself. The tests build
 * their own style and button, so they share no state. Icons are compared by one sampled pixel, or
 * by cache key where the point is that nothing was replaced. Hovering is simulated by sending
 * Enter and Leave events straight to the widget, so no window has to be shown.
 */
#include "Button.h"
#include "ButtonCentralAddItemView.h"
#include "LogCapture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The colour of the middle pixel of an icon's pixmap in one mode and state.
QColor iconColour(
    const QIcon& icon, QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off)
{
    // QIcon may return a pixmap smaller than the size asked for, so the centre is worked out from
    // the image itself; at the full 32x32 it is (16, 16).
    const QImage image = icon.pixmap(QSize(32, 32), mode, state).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// An opaque square image whose every pixel is visible.
QPixmap square(const QColor& colour)
{
    QPixmap p(32, 32);
    p.fill(colour);
    return p;
}

// sendEvent delivers at once and leaves ownership with the caller, so the event can live on the
// stack and the icon can be compared right after the call.
void hover(QWidget* w, bool enter)
{
    QEvent event(enter ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TestButton : public QObject {
    Q_OBJECT

private slots:
    // The whole text is compared, empty rules included: an untouched style still writes checked,
    // hover and disabled rules without a body, but no pressed rule.
    void defaultStyleSheet()
    {
        Button b;
        b.applyStyle(ButtonStyle());
        QCOMPARE(b.styleSheet(),
            QString("QAbstractButton{background-color:#000000;color:#000000;border-style: outset;"
                    "padding-left:6px;padding-right:6px;padding-top:6px;padding-bottom:6px;"
                    "border-radius:0px;font-size: 13px;}\n"
                    "QAbstractButton[checked=\"true\"] {}\n"
                    "QAbstractButton:hover{}\n"
                    "QAbstractButton:disabled{}\n"
                    "\n"));
        QVERIFY(b.icon().isNull());
    }

    void fullStyleSheet()
    {
        ButtonStyle s;
        s.mColorText = Qt::white;
        s.mColorTextHover = QColor("#ffee00");
        s.mColorTextPressed = QColor("#112233");
        // An alpha of 153 out of 255 is exactly 0.6, which gives the short rgba() text expected
        // below.
        s.mColorBackground = QColor(10, 20, 30, 153);
        s.mColorBackgroundHover = QColor("#445566");
        s.mColorBackgroundChecked = QColor("#778899");
        s.mColorBackgroundDisabled = QColor("#aaaaaa");
        s.mColorTextDisabled = QColor("#bbbbbb");
        s.mFontFamily = "Open Sans";
        s.mFontSize = 15;
        // The order matters: setPadding sets all sides to 2, then the vertical value is
        // overridden, giving 2 left and right and 4 top and bottom.
        s.setPadding(2);
        s.mPaddingVertical = 4;
        s.mBorderRadius = 3;
        s.mBold = true;
        s.mCustomCss = "margin:1px;";
        s.mExtraStyleSheet = "QPushButton{min-width:10px;}";
        Button b("Go");
        b.setLayoutDirection(Qt::RightToLeft);
        b.applyStyle(s);
        // The hover background #445566 is expected twice, for :hover and for the [checked="true"]
        // property, while #778899 belongs to :checked. The pressed text colour is repeated under
        // :checked too. The extra sheet comes last, as given.
        QCOMPARE(b.styleSheet(),
            QString("QAbstractButton{background-color:rgba(10,20,30,0.6);color:#ffffff;"
                    "font-family:Open Sans;border-style: outset;padding-left:2px;padding-right:2px;"
                    "padding-top:4px;padding-bottom:4px;border-radius:3px;font-size: 15px;"
                    "font-weight: bold;margin:1px;}\n"
                    "QPushButton {text-align:left;}QToolButton {text-align:left;}"
                    "QAbstractButton[checked=\"true\"] {background-color:#445566;}\n"
                    "QAbstractButton:hover{background-color:#445566;color:#ffee00;}\n"
                    "QAbstractButton:pressed{color:#112233;}\n"
                    "QAbstractButton:checked{background-color:#778899;}\n"
                    "QAbstractButton:checked{color:#112233;}\n"
                    "QAbstractButton:disabled{background-color:#aaaaaa;color:#bbbbbb;}\n"
                    "\nQPushButton{min-width:10px;}"));
    }

    // With no disabled colours set, the disabled rule repeats the normal background and gives the
    // white text an opacity of 0.6.
    void whiteTextFadesWhenDisabled()
    {
        ButtonStyle s;
        s.mColorText = Qt::white;
        s.mColorBackground = Qt::blue;
        Button b;
        b.applyStyle(s);
        QVERIFY(b.styleSheet().contains(
            "QAbstractButton:disabled{background-color:#0000ff;color:rgba(255,255,255,0.6);}"));
    }

    void iconsAreTinted_data()
    {
        QTest::addColumn<bool>("keepColours");
        QTest::addColumn<QColor>("normal");
        QTest::addColumn<QColor>("hovered");
        // The source square is blue, so red and green can only come from tinting with the text and
        // hover colours; in the second row blue must survive both states.
        QTest::newRow("tinted") << false << QColor(Qt::red) << QColor(Qt::green);
        QTest::newRow("kept") << true << QColor(Qt::blue) << QColor(Qt::blue);
    }

    void iconsAreTinted()
    {
        QFETCH(bool, keepColours);
        QFETCH(QColor, normal);
        QFETCH(QColor, hovered);
        ButtonStyle s;
        s.mImagePix = square(Qt::blue);
        s.mColorText = Qt::red;
        s.mColorTextHover = Qt::green;
        s.mKeepImageColors = keepColours;
        Button b;
        b.applyStyle(s);
        QCOMPARE(iconColour(b.icon()), normal);
        hover(&b, true);
        QCOMPARE(iconColour(b.icon()), hovered);
        // The On state must carry the hover colour as well, or a checked button would show another
        // icon under the pointer.
        QCOMPARE(iconColour(b.icon(), QIcon::Normal, QIcon::On), hovered);
        hover(&b, false);
        QCOMPARE(iconColour(b.icon()), normal);
    }

    void imagePathWinsOverPixmap()
    {
        ButtonStyle s;
        s.mImage = ":/guiutils/misc_icons/add.png";
        s.mImagePix = square(Qt::blue);
        s.mColorText = Qt::red;
        Button b;
        b.applyStyle(s);
        QCOMPARE(iconColour(b.icon()), QColor(Qt::red));
        QCOMPARE(s.image(), s.mImage);
    }

    void missingImageIsLoggedAndIconKept()
    {
        ButtonStyle first;
        first.mImagePix = square(Qt::blue);
        first.mColorText = Qt::red;
        Button b;
        b.applyStyle(first);
        // A newly built icon gets another cache key, so an equal key later shows that the button
        // still has this very icon.
        const qint64 shown = b.icon().cacheKey();

        // The capture starts after the first style was applied, so the single record expected can
        // only come from the missing path. Both counts below match that one record, by its path
        // and by its French wording.
        LogUtilsSingleton::initLoggerTypes();
        LogCapture logs;
        ButtonStyle missing;
        missing.mImage = "/no/such/image.png";
        missing.mColorText = Qt::red;
        missing.mColorTextHover = Qt::green;
        b.applyStyle(missing);
        QCOMPARE(logs.records().size(), 1);
        QCOMPARE(logs.count(LogUtils::LogWarnDev, "/no/such/image.png"), 1);
        QCOMPARE(logs.count(LogUtils::LogWarnDev, "n'existe pas"), 1);
        QCOMPARE(b.icon().cacheKey(), shown);
        // No stored icon: hovering swaps nothing.
        hover(&b, true);
        QCOMPARE(b.icon().cacheKey(), shown);
    }

    void disabledButtonIgnoresHover()
    {
        ButtonStyle s;
        s.mImagePix = square(Qt::blue);
        s.mColorText = Qt::red;
        s.mColorTextHover = Qt::green;
        Button b;
        b.applyStyle(s);
        b.setEnabled(false);
        const qint64 shown = b.icon().cacheKey();
        hover(&b, true);
        QCOMPARE(b.icon().cacheKey(), shown);
        // The button is enabled again with its Enter ignored, so the Leave that follows has no
        // matching hover to end.
        b.setEnabled(true);
        hover(&b, false); // never entered: nothing to undo
        QCOMPARE(b.icon().cacheKey(), shown);
    }

    void constructorsAndPayload()
    {
        Button plain;
        QVERIFY(plain.testAttribute(Qt::WA_Hover));
        QCOMPARE(plain.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(plain.focusPolicy(), Qt::NoFocus);
        QVERIFY(!plain.data().isValid());
        plain.setData(QVariant(42));
        QCOMPARE(plain.data(), QVariant(42));

        Button labelled("Text");
        QCOMPARE(labelled.text(), QString("Text"));
        // Qt takes the default focus policy of a push button from the widget style, so a fresh
        // QPushButton serves as the reference instead of a fixed value.
        QCOMPARE(labelled.focusPolicy(), QPushButton().focusPolicy());
    }

    void checkedStateReachesTheStyleSheet()
    {
        Button b;
        b.setCheckable(true);
        b.setChecked(true);
        // The [checked="true"] selector of the sheet matches on the Qt property, which is why
        // property() is read and not isChecked().
        QCOMPARE(b.property("checked").toBool(), true);
        b.setChecked(false);
        QCOMPARE(b.property("checked").toBool(), false);
    }

    void centralAddButton()
    {
        QWidget view;
        view.resize(400, 300);
        ButtonCentralAddItemView add(&view);
        QCOMPARE(add.text(), QString("Add new item"));
        QVERIFY(add.isHidden());
        QCOMPARE(add.minimumHeight(), 50);
        QCOMPARE(add.iconSize(), QSize(30, 30));
        QVERIFY(!add.icon().isNull());
        QCOMPARE(add.font().pixelSize(), 18);
        add.putInViewCenter(&view);
        // The minimum height of 50 holds over a lower hint.
        const QSize hint = add.sizeHint().expandedTo(QSize(0, 50));
        QCOMPARE(add.size(), hint);
        QRect expected(QPoint(0, 0), hint);
        // This repeats QRect's integer rounding: the centre of 400x300 is (199, 149), so a button
        // 50 high starts at y = 149 - 24 = 125.
        expected.moveCenter(QRect(0, 0, 400, 300).center());
        QCOMPARE(add.pos(), expected.topLeft());
    }
};

QTEST_MAIN(TestButton)
#include "tst_button.moc"
