/*
 * Checks that the brand header derives its height and its text position from the width it is
 * given, and that the build line can be dropped from its version text.
 */
#include "brand/TarvelloBrandWidget.h"

#include "CoreApplicationUtils.h"

#include <QLabel>
#include <QTest>

class TestBrandWidget : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void geometryFollowsTheWidth();
    void buildLineCanBeHidden();
};

void TestBrandWidget::initTestCase()
{
    // Set before a header is built, as its label shows both values.
    CoreApplicationUtils::setApplicationVersion("1.0.8");
    CoreApplicationUtils::setApplicationRevision("r42");
}

void TestBrandWidget::geometryFollowsTheWidth()
{
    TarvelloBrandWidget header(nullptr, Qt::black, Qt::white);
    QVERIFY(header.hasHeightForWidth());
    QCOMPARE(header.heightForWidth(400), 180);
    header.resize(400, 180);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));

    const QRect logo = header.logoRect();
    QCOMPARE(logo.width(), 400);
    QCOMPARE(logo.top(), 0);
    QCOMPARE(header.textHolder()->font().pixelSize(), 12);
    const QRect text = header.textHolder()->geometry();
    // QRect::right() is the last pixel inside: a logo ending at 399 puts the text's right edge at
    // 370, and with a width of 200 its left edge at 171.
    QCOMPARE(logo.right() - text.right(), 29);
    QCOMPARE(logo.bottom() - text.top(), 30);
    QCOMPARE(text.width(), logo.width() / 2);
}

void TestBrandWidget::buildLineCanBeHidden()
{
    TarvelloBrandWidget header(nullptr, Qt::black, Qt::white);
    QCOMPARE(header.label()->text(), QString("1.0.8<br>build : r42<br>"));
    // Takes effect on the existing label at once, without a rebuild.
    header.setDisplay_BUILD_NUMBER(false);
    QCOMPARE(header.label()->text(), QString("1.0.8<br>"));
}

QTEST_MAIN(TestBrandWidget)
#include "tst_brandwidget.moc"
