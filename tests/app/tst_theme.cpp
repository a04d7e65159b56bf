/*
 * Pins the colours, font sizes and toolbar separator that ThemeApplication hands out, as plain
 * values. Everything is reached through static functions, so the tests share no state and can run
 * in any order. Roles are passed as raw integers, which fixes the numbering of the enumeration
 * together with its colours.
 */
#include "theme/ThemeApplication.h"

#include <QApplication>
#include <QFont>
#include <QLayout>
#include <QTest>
#include <QWidget>

class TestTheme : public QObject {
    Q_OBJECT
private slots:
    void rolesGiveTheirColours_data();
    void rolesGiveTheirColours();
    void unknownRoleIsInvalid();
    void layerColoursInOrder();
    void separatorFollowsOrientation_data();
    void separatorFollowsOrientation();
    void fontSizes();
};

void TestTheme::rolesGiveTheirColours_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("colour");
    // The table covers roles 0 to 21 without a gap. Inserting or reordering a role shifts the
    // numbers and fails the rows after it.
    const QList<QPair<int, QString>> table = { { 0, "#2e2c2c" }, { 1, "#484646" }, { 2, "#bbbbbb" },
        { 3, "#626161" }, { 4, "#626161" }, { 5, "#ffffff" }, { 6, "#4d4c4c" }, { 7, "#ffffff" },
        { 8, "#373535" }, { 9, "#4d4c4c" }, { 10, "#ececec" }, { 11, "#ffffff" }, { 12, "#ffffff" },
        { 13, "#484646" }, { 14, "#393838" }, { 15, "#bbbbbb" }, { 16, "#ffffff" },
        { 17, "#9d2a0f" }, { 18, "#484646" }, { 19, "#4f8a10" }, { 20, "#d8000c" },
        { 21, "#9f6000" } };
    for (const auto& row : table)
        QTest::addRow("role %d", row.first) << row.first << row.second;
}

void TestTheme::rolesGiveTheirColours()
{
    QFETCH(int, role);
    QFETCH(QString, colour);
    const QColor c = ThemeApplication::color(static_cast<ThemeApplication::ColorRole>(role));
    // Checked first because an invalid QColor still has a name, that of black, which would make
    // the next failure misleading.
    QVERIFY(c.isValid());
    QCOMPARE(c.name(), colour);
}

void TestTheme::unknownRoleIsInvalid()
{
    // The values just past each end of the table: 22 follows the last role, -1 precedes the first.
    QVERIFY(!ThemeApplication::color(static_cast<ThemeApplication::ColorRole>(22)).isValid());
    QVERIFY(!ThemeApplication::color(static_cast<ThemeApplication::ColorRole>(-1)).isValid());
}

void TestTheme::layerColoursInOrder()
{
    const QList<QColor> colors = ThemeApplication::listPredefinedLayerColors();
    QCOMPARE(colors.size(), 14);
    QCOMPARE(colors.first().name(), QString("#1abc9c"));
    QCOMPARE(colors.last().name(), QString("#c0392b"));
    QCOMPARE(ThemeApplication::mainTextFamily(), QString("Open Sans"));
}

void TestTheme::separatorFollowsOrientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("lineSize");
    // The line stands across the toolbar: 1 wide and 30 high when the toolbar is horizontal, the
    // reverse when it is vertical.
    QTest::newRow("horizontal toolbar") << int(Qt::Horizontal) << QSize(1, 30);
    QTest::newRow("vertical toolbar") << int(Qt::Vertical) << QSize(30, 1);
}

void TestTheme::separatorFollowsOrientation()
{
    QFETCH(int, orientation);
    QFETCH(QSize, lineSize);
    QWidget parent;
    QWidget* separator = ThemeApplication::separatorMainToolbar(
        &parent, static_cast<Qt::Orientation>(orientation));
    QCOMPARE(separator->parentWidget(), &parent);
    QCOMPARE(separator->layout()->count(), 3);
    // The line is the middle one of three layout items; widget() would be null if a spacer stood
    // there.
    QWidget* line = separator->layout()->itemAt(1)->widget();
    QVERIFY(line);
    // Equal minimum and maximum make the size fixed, whatever room the layout has.
    QCOMPARE(line->minimumSize(), lineSize);
    QCOMPARE(line->maximumSize(), lineSize);
    QCOMPARE(line->palette().color(QPalette::Window).name(), QString("#393838"));
}

void TestTheme::fontSizes()
{
    QWidget widget;
    QFont font = widget.font();
    // A known starting size makes the result exact: 13 * 1.2 = 15.6. The call for the small size
    // then leaves 15.6 in place.
    font.setPointSizeF(13);
    widget.setFont(font);
    ThemeApplication::setBigFontSize(&widget);
    QCOMPARE(widget.font().pointSizeF(), 15.6);
    ThemeApplication::setSmallFontSize(&widget);
    QCOMPARE(widget.font().pointSizeF(), 15.6);
    // Null is accepted by both functions; the test passes if they return.
    ThemeApplication::setBigFontSize(nullptr);
    ThemeApplication::setSmallFontSize(nullptr);
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
