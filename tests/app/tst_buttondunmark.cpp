/*
 * Checks how a button's look, a single enum value, decides its size, icon size and colours. Tables
 * give the expected values per look as plain ints, which the tests cast to the enum; the static
 * size functions are asked first and a real button is then compared with them. Two further tests
 * cover stretching inside a layout and the separate style for text toolbar buttons.
 */
#include "theme/ButtonDunmark.h"
#include "theme/ThemeApplication.h"

#include <QHBoxLayout>
#include <QTest>

class TestButtonDunmark : public QObject {
    Q_OBJECT
private slots:
    void looksGiveTheirSizes_data();
    void looksGiveTheirSizes();
    void looksGiveTheirColours_data();
    void looksGiveTheirColours();
    void barLookStretchesOnlyInWidth();
    void textToolbarButton();
};

void TestButtonDunmark::looksGiveTheirSizes_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("icon");
    QTest::newRow("square big") << 0 << QSize(50, 50) << QSize(25, 25);
    QTest::newRow("square medium") << 1 << QSize(40, 40) << QSize(24, 24);
    QTest::newRow("accent") << 2 << QSize(50, 30) << QSize(40, 24);
    QTest::newRow("logo") << 3 << QSize(50, 50) << QSize(25, 25);
    // A width of -1 means that the look sets no width: the bar looks fix their height only.
    QTest::newRow("bar") << 4 << QSize(-1, 50) << QSize(-1, 40);
    QTest::newRow("small bar") << 5 << QSize(-1, 25) << QSize(-1, 20);
    // No look has the value 9, so this row covers the fallback, which gives the same sizes as the
    // accent look.
    QTest::newRow("unknown look") << 9 << QSize(50, 30) << QSize(40, 24);
}

void TestButtonDunmark::looksGiveTheirSizes()
{
    QFETCH(int, look);
    QFETCH(QSize, size);
    QFETCH(QSize, icon);
    const auto style = static_cast<ButtonDunmark::StyleButton>(look);
    QCOMPARE(ButtonDunmark::getSizeFromStyle(style), size);
    QCOMPARE(ButtonDunmark::getSizeIconFromStyle(style), icon);
    ButtonDunmark button(nullptr, style);
    QCOMPARE(button.maximumHeight(), size.height());
    // Skipped for the bar looks, whose -1 is no real limit to compare with. The height is fixed
    // for every look and is checked above.
    if (size.width() > 0) {
        QCOMPARE(button.maximumWidth(), size.width());
        QCOMPARE(button.iconSize(), icon);
    }
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
}

void TestButtonDunmark::looksGiveTheirColours_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("hover");
    QTest::addColumn<bool>("keepColours");
    // A default QColor is invalid, which is different from transparent: it stands for a look that
    // sets no hover colour.
    const QColor none;
    QTest::newRow("square medium")
        << 1 << QColor(Qt::transparent) << QColor("#bbbbbb") << QColor(Qt::white) << false;
    QTest::newRow("accent") << 2 << QColor(Qt::transparent) << QColor(Qt::black)
                            << QColor("#01a8d9") << false;
    // The one row that keeps the image's own colours.
    QTest::newRow("logo") << 3 << QColor("#484646") << QColor(Qt::white) << none << true;
    QTest::newRow("bar") << 4 << QColor("#484646") << QColor(Qt::white) << none << false;
    QTest::newRow("small bar") << 5 << QColor(Qt::lightGray) << QColor(Qt::black)
                               << QColor("#01a8d9") << false;
}

void TestButtonDunmark::looksGiveTheirColours()
{
    QFETCH(int, look);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(QColor, hover);
    QFETCH(bool, keepColours);
    ButtonDunmark button(nullptr, static_cast<ButtonDunmark::StyleButton>(look));
    ButtonStyle style;
    // Fills the style object handed in, so the values can be read without painting the button.
    button.fillStyleFx(style);
    QCOMPARE(style.mColorBackground, background);
    QCOMPARE(style.mColorText, text);
    QCOMPARE(style.mColorTextHover, hover);
    QCOMPARE(style.mKeepImageColors, keepColours);
    // From here on the values are the same for every look in the table, so they are not columns.
    QCOMPARE(style.mColorBackgroundChecked, QColor("#626161"));
    QCOMPARE(style.mFontSize, 13);
    QCOMPARE(style.mPaddingHorizontal, 6);
}

void TestButtonDunmark::barLookStretchesOnlyInWidth()
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    // The button is a child of the row and is deleted with it, so it needs no clean-up of its own.
    auto* bar = new ButtonDunmark(&row, ButtonDunmark::STYLE_BAR);
    bar->setImage(":/main_toolbar/refresh_tr.png");
    layout->addWidget(bar);
    // Leaves far more height than the button may use: it must stay at 50 while its width grows
    // with the row.
    row.resize(400, 200);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QCOMPARE(bar->height(), 50);
    // The bound is loose because the layout's margins, which depend on the platform style, come
    // off the 400 pixels.
    QVERIFY(bar->width() > 300);
}

void TestButtonDunmark::textToolbarButton()
{
    Button button;
    button.setData("bold");
    ThemeApplication::applyButtonTextToolbarStyle(&button);
    // Equal minimum and maximum pin the button at 25 by 25, so a layout can neither stretch nor
    // squeeze it.
    QCOMPARE(button.maximumSize(), QSize(25, 25));
    QCOMPARE(button.minimumSize(), QSize(25, 25));
}

QTEST_MAIN(TestButtonDunmark)
#include "tst_buttondunmark.moc"
