/*
 * Exercises the text blocks from data to screen: items are gathered in a container, which turns
 * them into HTML or measures their height for a width, and a block widget builds one item widget
 * for each of them. The info panel is checked last for its hover look and its clicks. Checks that
 * depend on a laid-out or painted widget wait until its window is exposed.
 */
#include "panels/BlocHtmlContainer.h"
#include "panels/BlocHtmlItemWidget.h"
#include "panels/BlocHtmlWidget.h"
#include "panels/InfoPanelWidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

class TestBlocHtml : public QObject {
    Q_OBJECT
private slots:
    void defaultItem();
    void htmlForm_data();
    void htmlForm();
    void heightFollowsWidth();
    void loadingTwiceKeepsOnlyTheSecondList();
    void elidedItemShowsTheEnd();
    void infoPanelHoverAndClick();
};

void TestBlocHtml::defaultItem()
{
    BlocHtmlItem item;
    QCOMPARE(item.text, QString("????"));
    QCOMPARE(item.fontSize, 13);
    QCOMPARE(item.textColor, QColor(Qt::black));
    // Alpha 0 makes the default background fully transparent, which the HTML form writes as
    // rgba(0,0,0,0).
    QCOMPARE(item.backgroundColor.alpha(), 0);
    QCOMPARE(item.fontFamily, QString("Open Sans"));

    BlocHtmlItemWidget widget(nullptr, item);
    QCOMPARE(widget.label()->text(), QString("????"));
    QCOMPARE(widget.label()->font().pixelSize(), 13);
}

void TestBlocHtml::htmlForm_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString head
        = "<div style='font-size:13px;color:#000000;background-color:rgba(0,0,0,0);'>"
          "<div style='margin-bottom:4px;'>";
    // Only the line break passes through as markup. The ampersand is escaped even where it already
    // starts an entity, so "&amp;" becomes "&#38;amp;".
    QTest::newRow("centred, a line break and an ampersand")
        << int(Qt::AlignHCenter) << "Tom<br>&amp; Jerry"
        << "<p align=center >" + head + "Tom<br>&#38;amp; Jerry</div></div></p>";
    // Alignment 0 leaves the attribute without a value, and tags other than the line break are
    // turned into visible text.
    QTest::newRow("no alignment, markup escaped")
        << 0 << "<b>x</b>"
        << "<p align= >" + head + "&#60;b&#62;x&#60;/b&#62;</div></div></p>";
}

void TestBlocHtml::htmlForm()
{
    QFETCH(int, alignment);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    BlocHtmlContainer container;
    // The data column holds a plain int, so the flags are rebuilt from it here.
    container.alignment = Qt::Alignment(alignment);
    BlocHtmlItem item;
    item.text = text;
    container.items << item;
    QCOMPARE(container.html(), expected);
}

void TestBlocHtml::heightFollowsWidth()
{
    BlocHtmlContainer container;
    BlocHtmlItem item;
    // Gives 200 characters with spaces to break at: few lines at 400 pixels, many at 80.
    item.text = QString("word ").repeated(40);
    container.items << item;
    container.setWidth(400);
    const int wide = container.height();
    container.setWidth(80);
    QVERIFY(container.height() > wide);
    QVERIFY(wide > 0);
}

void TestBlocHtml::loadingTwiceKeepsOnlyTheSecondList()
{
    BlocHtmlContainer first;
    first.items << BlocHtmlItem() << BlocHtmlItem() << BlocHtmlItem();
    BlocHtmlContainer second;
    BlocHtmlItem only;
    only.text = "second";
    second.items << only;

    BlocHtmlWidget block;
    block.load(first);
    block.load(second);
    // No event loop runs between the two loads, so old item widgets must be deleted at once; ones
    // merely scheduled for deletion would still be found.
    const auto widgets = block.findChildren<BlocHtmlItemWidget*>();
    QCOMPARE(widgets.size(), 1);
    QCOMPARE(widgets.first()->label()->text(), QString("second"));
    block.clear();
    QVERIFY(block.findChildren<BlocHtmlItemWidget*>().isEmpty());
    // The layout has to go as well, since a widget that still has one does not accept another.
    QVERIFY(!block.layout());
}

void TestBlocHtml::elidedItemShowsTheEnd()
{
    BlocHtmlItem item;
    item.text = "/a/very/long/path/to/the/project/folder/catalogue_fr.ts";
    item.elide = true;
    BlocHtmlItemWidget widget(nullptr, item);
    // Far narrower than the path, so the text has to be shortened.
    widget.resize(120, 30);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QString shown = widget.label()->text();
    // U+2026 is the ellipsis. It replaces the start of the path, so the file name stays readable,
    // and the tooltip keeps the full text.
    QVERIFY(shown.startsWith(QChar(0x2026)));
    QVERIFY(shown.endsWith("fr.ts"));
    QCOMPARE(widget.label()->toolTip(), item.text);
}

void TestBlocHtml::infoPanelHoverAndClick()
{
    QImage icon(40, 40, QImage::Format_ARGB32);
    icon.fill(Qt::black);
    const QString path = QDir::temp().filePath("info_icon.png");
    QVERIFY(icon.save(path));

    InfoPanelWidget panel;
    panel.resize(300, 250);
    panel.setIcon(path);
    panel.setEmptyText("No project", "Open or create a project");
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QImage normal = panel.grab().toImage();
    // Sent by hand, so the result does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&panel, &enter);
    QVERIFY(panel.isHovered());
    const QImage hovered = panel.grab().toImage();
    QVERIFY(normal != hovered);
    // Samples the middle column, 40 pixels above centre: at a height of 250 that is row 85. The
    // hover look must be bluish there.
    const QColor tint = hovered.pixelColor(150, hovered.height() / 2 - 40);
    QVERIFY(tint.blue() > tint.red());

    QSignalSpy clicked(&panel, SIGNAL(clicked()));
    QTest::mouseClick(&panel, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // A disabled panel swallows the click, so the count stays at 1.
    panel.setEnabled(false);
    QTest::mouseClick(&panel, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestBlocHtml)
#include "tst_blochtml.moc"
