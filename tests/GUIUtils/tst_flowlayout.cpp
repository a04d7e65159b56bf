/*
 * Pins down where FlowLayout puts its items, which heights and spacings it reports, and which
 * objects it deletes. Geometry tests fill a host with fixed-size boxes, call setGeometry() or
 * heightForWidth() directly and compare whole lists of positions, so a window has to be shown only
 * in the container test. SpacingStyle supplies chosen gaps, while TrackedItem and QPointer reveal
 * deletions. One test replaces the application style, which is why cleanup() puts Fusion back
 * after each run.
 */
#include "Widgets/Layout/FlowLayout.h"
#include "Widgets/Layout/FlowLayoutWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A style whose layout metrics and control-to-control spacings the test chooses.
class SpacingStyle : public QProxyStyle {
public:
    // metric answers both layout spacing metrics, while horizontal and vertical answer the gap
    // between two push buttons. Different numbers let a test tell which source the layout used.
    // QProxyStyle takes ownership of the base style.
    SpacingStyle(int metric, int horizontal, int vertical)
        : QProxyStyle(QStyleFactory::create("Fusion"))
        , mMetric(metric)
        , mHorizontal(horizontal)
        , mVertical(vertical)
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override
    {
        // A metric of -1 tells a layout that the style has no uniform spacing and that gaps have
        // to be asked for through layoutSpacing().
        if (metric == PM_LayoutHorizontalSpacing || metric == PM_LayoutVerticalSpacing)
            return mMetric;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int layoutSpacing(QSizePolicy::ControlType first, QSizePolicy::ControlType second,
        Qt::Orientation orientation, const QStyleOption* = nullptr,
        const QWidget* = nullptr) const override
    {
        // Asking about other control types yields a gap so large that the expected positions
        // cannot be met.
        if (first != QSizePolicy::PushButton || second != QSizePolicy::PushButton)
            return 1000;
        return orientation == Qt::Horizontal ? mHorizontal : mVertical;
    }

private:
    const int mMetric;
    const int mHorizontal;
    const int mVertical;
};

// A widget item that says when it is deleted.
class TrackedItem : public QWidgetItem {
public:
    // The flag is written from the destructor, so it has to outlive the item. The widget is not
    // owned: deleting a QWidgetItem leaves its widget alive.
    TrackedItem(QWidget* widget, bool* deleted)
        : QWidgetItem(widget)
        , mDeleted(deleted)
    {
    }
    ~TrackedItem() override { *mDeleted = true; }

private:
    bool* mDeleted;
};

// A fixed-size child that counts as shown for its layout without showing the window.
QWidget* box(QWidget* parent, QSize size)
{
    auto* widget = new QWidget(parent);
    widget->setFixedSize(size);
    widget->show();
    return widget;
}

QList<QPoint> positions(const QList<QWidget*>& widgets)
{
    QList<QPoint> result;
    for (const QWidget* widget : widgets)
        result << widget->pos();
    return result;
}

} // namespace

class TestFlowLayout : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void itemsWrapWhenTheyWouldCrossTheRightEdge_data();
    void itemsWrapWhenTheyWouldCrossTheRightEdge();
    void heightForWidthGrowsAsTheWidthShrinks_data();
    void heightForWidthGrowsAsTheWidthShrinks();
    void shownContainerWrapsItsWidgets();
    void minimumSizeIsTheLargestItemPlusFixedFrame_data();
    void minimumSizeIsTheLargestItemPlusFixedFrame();
    void spacingComesFromTheLayoutItsOwnerOrNothing();
    void unresolvedSpacingAsksEachItemWidgetsStyle();
    void unresolvedSpacingOfAnItemWithoutWidget_data();
    void unresolvedSpacingOfAnItemWithoutWidget();
    void itemAccessOutsideTheRangeGivesNull();
    void insertWidgetPlacesAndAdopts_data();
    void insertWidgetPlacesAndAdopts();
    void allWidgetsListsTheTreeDepthFirst();
    void resetLayoutKeepsWidgetsAndSpacers();
    void deleteAllWidgetsDeletesNestedOnesToo();
    void destructorDeletesItemsButNotWidgets();
};

void TestFlowLayout::cleanup()
{
    // QtTest runs this after each test function and each data row, even a failed one. The
    // application owns its style, so the replaced one is deleted here.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
}

void TestFlowLayout::itemsWrapWhenTheyWouldCrossTheRightEdge_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QList<QPoint>>("expected");
    const QSize w40(40, 20), w45(45, 20);
    // Effective width 100 and spacing 10 throughout.
    QTest::newRow("two of 40 share a line")
        << 0 << QList<QSize> { w40, w40, w40 } << QList<QPoint> { { 0, 0 }, { 50, 0 }, { 0, 30 } };
    // The second box would cover 55 to 99 and fill the width of 100 exactly, yet it is expected to
    // wrap: a line has to end before the last column.
    QTest::newRow("ending on the last column wraps")
        << 0 << QList<QSize> { w45, w45, w45 } << QList<QPoint> { { 0, 0 }, { 0, 30 }, { 0, 60 } };
    // The second box starts at 5 + 40 + 10 = 55, and the next line at 5 + 20 + 10 = 35.
    QTest::newRow("margins shift and narrow")
        << 5 << QList<QSize> { w40, w40, w40 } << QList<QPoint> { { 5, 5 }, { 55, 5 }, { 5, 35 } };
    // Three boxes end at 95 and the fourth would start at 105. The next line starts below the 40
    // pixel box, at 40 + 10 = 50, not below the shorter last one.
    QTest::newRow("line as high as its highest item")
        << 0 << QList<QSize> { { 25, 10 }, { 25, 40 }, { 25, 10 }, { 25, 10 } }
        << QList<QPoint> { { 0, 0 }, { 35, 0 }, { 70, 0 }, { 0, 50 } };
    // At x = 50 the wide box would cross the edge, so it moves to its own line. It ends beyond the
    // edge there, so the box after it wraps as well.
    QTest::newRow("too wide stays alone, unshrunk")
        << 0 << QList<QSize> { w40, { 150, 20 }, w40 }
        << QList<QPoint> { { 0, 0 }, { 0, 30 }, { 0, 60 } };
    // The first item of a line is placed even if it does not fit; wrapping it would leave an empty
    // line above.
    QTest::newRow("too wide first")
        << 0 << QList<QSize> { { 150, 20 }, w40 } << QList<QPoint> { { 0, 0 }, { 0, 30 } };
}

void TestFlowLayout::itemsWrapWhenTheyWouldCrossTheRightEdge()
{
    QFETCH(int, margin);
    QFETCH(QList<QSize>, sizes);
    QFETCH(QList<QPoint>, expected);
    QWidget host;
    auto* layout = new FlowLayout(&host, margin, 10);
    QList<QWidget*> widgets;
    for (const QSize& size : sizes) {
        widgets << box(&host, size);
        layout->addWidget(widgets.last());
    }

    // The margins are added on both sides, so the items have a width of 100 whatever the margin.
    // Calling this directly lays out at once, without showing the host or running events.
    layout->setGeometry(QRect(0, 0, 100 + 2 * margin, 400));
    QCOMPARE(positions(widgets), expected);
    for (int i = 0; i < widgets.size(); ++i)
        QCOMPARE(widgets.at(i)->size(), sizes.at(i));
}

void TestFlowLayout::heightForWidthGrowsAsTheWidthShrinks_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Items of 40 x 20, spacing 10.
    QTest::newRow("empty") << 0 << 0 << 100 << 0;
    // Without items just the top and bottom margins remain: 7 + 7 = 14.
    QTest::newRow("empty, margins") << 7 << 0 << 100 << 14;
    // Four items take 4 * 40 + 3 * 10 = 190, which fits into 200.
    QTest::newRow("one line") << 0 << 4 << 200 << 20;
    // Two items take 90 and a third does not fit, so there are two lines: 20 + 10 + 20 = 50.
    QTest::newRow("two lines") << 0 << 4 << 100 << 50;
    QTest::newRow("one per line") << 0 << 4 << 40 << 110;
    // An item wider than the line still gets one line to itself, so the height stays at 4 * 20 + 3
    // * 10 = 110, as for a width of 40.
    QTest::newRow("narrower than an item") << 0 << 4 << 10 << 110;
    // The margins narrow the line to 106 - 6 = 100 and add 6 to the two-line height of 50.
    QTest::newRow("two lines, margins") << 3 << 4 << 106 << 56;
}

void TestFlowLayout::heightForWidthGrowsAsTheWidthShrinks()
{
    QFETCH(int, margin);
    QFETCH(int, items);
    QFETCH(int, width);
    QFETCH(int, height);
    FlowLayoutWidget host;
    auto* layout = new FlowLayout(&host, margin, 10);
    for (int i = 0; i < items; ++i)
        layout->addWidget(box(&host, { 40, 20 }));
    // Taken before measuring, because heightForWidth() has to run the line breaking without
    // applying its result.
    const QList<QPoint> before = positions(layout->allWidgets());

    QVERIFY(layout->hasHeightForWidth());
    QCOMPARE(layout->heightForWidth(width), height);
    // Measuring moves nothing, and the container reports the same height.
    QCOMPARE(positions(layout->allWidgets()), before);
    QVERIFY(host.hasHeightForWidth());
    QCOMPARE(host.heightForWidth(width), height);
}

void TestFlowLayout::shownContainerWrapsItsWidgets()
{
    FlowLayoutWidget host;
    auto* layout = new FlowLayout(&host, 0, 10);
    QList<QWidget*> buttons;
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString("Button %1").arg(i), &host);
        // A fixed size keeps the expected positions independent of font and style.
        button->setFixedSize(60, 25);
        layout->addWidget(button);
        buttons << button;
    }
    host.resize(300, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Layout follows from events after showing or resizing, so the position is polled. All four
    // fit on one line: 3 * (60 + 10) = 210 for the last, which ends at 270 of 300.
    QTRY_COMPARE(buttons.last()->pos(), QPoint(210, 0));

    // Two buttons take 130, and a third would start at 140 and cross 150. Two lines of 25 with a
    // gap of 10 give the height of 60 checked below.
    host.resize(150, 100);
    QTRY_COMPARE(
        positions(buttons), (QList<QPoint> { { 0, 0 }, { 70, 0 }, { 0, 35 }, { 70, 35 } }));
    QCOMPARE(host.heightForWidth(150), 60);
}

void TestFlowLayout::minimumSizeIsTheLargestItemPlusFixedFrame_data()
{
    QTest::addColumn<int>("margin");
    QTest::newRow("no margins") << 0;
    QTest::newRow("margins") << 8;
}

void TestFlowLayout::minimumSizeIsTheLargestItemPlusFixedFrame()
{
    QFETCH(int, margin);
    QWidget host;
    FlowLayout* layout = new FlowLayout(&host, margin, 5);
    // The frame of 24 is there even without items, and both data rows expect the same numbers:
    // neither the margin nor the spacing enters into it.
    QCOMPARE(layout->minimumSize(), QSize(24, 24));
    layout->addWidget(box(&host, { 30, 10 }));
    layout->addWidget(box(&host, { 20, 40 }));
    // Width and height may come from different items: 30 + 24 from the first box, 40 + 24 from the
    // second.
    QCOMPARE(layout->minimumSize(), QSize(54, 64));
    QCOMPARE(layout->sizeHint(), layout->minimumSize());
    QCOMPARE(layout->expandingDirections(), Qt::Orientations(Qt::Horizontal));
}

void TestFlowLayout::spacingComesFromTheLayoutItsOwnerOrNothing()
{
    // Declared before the host, which does not own its style, so the style is destroyed last. The
    // metric of 7 differs from the button gaps of 1, so a result of 7 shows that the metric was
    // used.
    SpacingStyle style(7, 1, 1);
    QWidget host;
    host.setStyle(&style);
    // A negative spacing means not set, so the two directional getters have to look further: here
    // to the host's style, below to the outer layout.
    FlowLayout* layout = new FlowLayout(&host, 0, -1);
    QCOMPARE(layout->spacing(), -1);
    QCOMPARE(layout->horizontalSpacing(), 7);
    QCOMPARE(layout->verticalSpacing(), 7);

    layout->setSpacing(3);
    QCOMPARE(layout->spacing(), 3);
    QCOMPARE(layout->horizontalSpacing(), 3);
    QCOMPARE(layout->verticalSpacing(), 3);

    // Nested in another layout, that layout's spacing counts.
    QWidget outerHost;
    auto* outer = new QVBoxLayout(&outerHost);
    outer->setSpacing(13);
    auto* nested = new FlowLayout(0, -1);
    outer->addLayout(nested);
    QCOMPARE(nested->horizontalSpacing(), 13);
    QCOMPARE(nested->verticalSpacing(), 13);

    // spacing() returns the stored value as it is, while the directional getters report -1 when
    // there is neither a value nor a parent to ask.
    FlowLayout alone(0, -2);
    QCOMPARE(alone.spacing(), -2);
    QCOMPARE(alone.horizontalSpacing(), -1);
    QCOMPARE(alone.verticalSpacing(), -1);
}

// With no spacing anywhere, the gap after each item is what its own widget's style puts
// between two push buttons.
void TestFlowLayout::unresolvedSpacingAsksEachItemWidgetsStyle()
{
    // Gaps of 100 would put every box on its own line, so the expected positions fail if the
    // host's style is asked instead of the item's.
    SpacingStyle hostStyle(-1, 100, 100);
    SpacingStyle narrow(-1, 4, 2);
    // Second in the list, its gap of 20 pushes the third box over the edge. Its vertical 9 must
    // not show: the third box opens the new line, and its narrow style gives 10 + 2 = 12.
    SpacingStyle wide(-1, 20, 9);
    QWidget host;
    QList<QWidget*> widgets;
    for (QStyle* style : { static_cast<QStyle*>(&narrow), static_cast<QStyle*>(&wide),
             static_cast<QStyle*>(&narrow), static_cast<QStyle*>(&narrow) }) {
        widgets << box(&host, { 30, 10 });
        widgets.last()->setStyle(style);
    }
    // The item that opens a line brings the gap above it.
    const QList<QPoint> expected { { 0, 0 }, { 34, 0 }, { 0, 12 }, { 34, 12 } };
    // Used for both layouts with the same widgets, so the expected result does not depend on
    // whether the layout has a parent.
    const auto place = [&](FlowLayout& layout) {
        for (QWidget* widget : widgets)
            layout.addWidget(widget);
        // 0..33 for the first, then 34..63, then 84 + 30 crosses 100.
        layout.setGeometry(QRect(0, 0, 100, 200));
        QCOMPARE(positions(widgets), expected);
    };

    // A style that gives no layout spacing metric.
    host.setStyle(&hostStyle);
    {
        auto* layout = new FlowLayout(&host, 0, -1);
        QCOMPARE(layout->horizontalSpacing(), -1);
        place(*layout);
        // The widgets stay alive as children of the host, so the layout in the next block can take
        // them over.
        delete layout;
    }
    // No parent at all.
    {
        FlowLayout layout(0, -1);
        QCOMPARE(layout.horizontalSpacing(), -1);
        place(layout);
    }
}

void TestFlowLayout::unresolvedSpacingOfAnItemWithoutWidget_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<int>("parentSpacing");
    QTest::addColumn<int>("appSpacing");
    QTest::addColumn<int>("gap");
    // The parent's 6 wins over the application's 11. The first box is at 20 + 6 = 26, the inner
    // layout at 26 + 10 + 1 = 37 and the last box at 37 + 10 + 6 = 53.
    QTest::newRow("parent widget's style") << true << 6 << 11 << 6;
    QTest::newRow("parent style gives none") << true << -1 << 11 << 11;
    // The boxes are still children of the host, but the layout has no parent, so the host's 6 must
    // not be used.
    QTest::newRow("no parent: application's style") << false << 6 << 11 << 11;
    // When both styles answer -1 the gap becomes 0; adding -1 as it stands would make items
    // overlap by a pixel.
    QTest::newRow("no style gives one") << true << -1 << -1 << 0;
}

void TestFlowLayout::unresolvedSpacingOfAnItemWithoutWidget()
{
    QFETCH(bool, withParent);
    QFETCH(int, parentSpacing);
    QFETCH(int, appSpacing);
    QFETCH(int, gap);
    // The application takes ownership of the style, hence the heap allocation; the two styles
    // below stay owned by this function.
    QApplication::setStyle(new SpacingStyle(-1, appSpacing, appSpacing));
    SpacingStyle hostStyle(-1, parentSpacing, parentSpacing);
    // A gap of 1, unlike those in the data rows, marks the one place where an item's own widget
    // decides: after the first box.
    SpacingStyle itemStyle(-1, 1, 1);
    QWidget host;
    host.setStyle(&hostStyle);
    // In a nested layout of the host, the parent widget is still the host.
    auto* outer = new QVBoxLayout(&host);
    FlowLayout alone(0, -1);
    FlowLayout* layout = &alone;
    if (withParent) {
        layout = new FlowLayout(0, -1);
        outer->addLayout(layout);
    }
    // Keeps the outer layout from supplying a number. With the host style's metric also at -1, the
    // nested layout's spacing stays unresolved, which the next check confirms.
    outer->setSpacing(-1);
    QCOMPARE(layout->horizontalSpacing(), -1);

    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));
    QWidget* first = box(&host, { 10, 10 });
    first->setStyle(&itemStyle);
    layout->addWidget(first);
    auto* inner = new QHBoxLayout;
    // Margins taken from the style would widen this item beyond its 10 pixel box and shift the
    // last one.
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(box(&host, { 10, 10 }));
    layout->addItem(inner);
    QWidget* last = box(&host, { 10, 10 });
    layout->addWidget(last);

    // Lays out the flow layout on its own, without the outer one. A width of 300 keeps everything
    // on one line, since the widest row ends at 73.
    layout->setGeometry(QRect(0, 0, 300, 100));
    QCOMPARE(first->pos(), QPoint(20 + gap, 0));
    QCOMPARE(inner->geometry().topLeft(), QPoint(20 + gap + 10 + 1, 0));
    QCOMPARE(last->pos(), QPoint(20 + gap + 10 + 1 + 10 + gap, 0));
}

void TestFlowLayout::itemAccessOutsideTheRangeGivesNull()
{
    QWidget host;
    FlowLayout* layout = new FlowLayout(&host, 0, 0);
    // Index 0 is already out of range in an empty layout.
    QCOMPARE(layout->itemAt(0), nullptr);
    QCOMPARE(layout->takeAt(0), nullptr);
    for (int i = 0; i < 3; ++i)
        layout->addWidget(box(&host, { 10, 10 }));
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(-1), nullptr);
    QCOMPARE(layout->itemAt(3), nullptr);
    QCOMPARE(layout->takeAt(-1), nullptr);
    QCOMPARE(layout->takeAt(3), nullptr);
    // A take that finds nothing must not remove anything either.
    QCOMPARE(layout->count(), 3);

    QWidget* second = layout->itemAt(1)->widget();
    // A taken item belongs to the caller, who has to delete it. Its widget stays with the host.
    QLayoutItem* taken = layout->takeAt(1);
    QCOMPARE(taken->widget(), second);
    QCOMPARE(layout->count(), 2);
    delete taken;
}

void TestFlowLayout::insertWidgetPlacesAndAdopts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("position");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("middle") << 1 << 1;
    QTest::newRow("before the last") << 2 << 2;
    QTest::newRow("at the end") << 3 << 3;
    // An index beyond the count is treated as the end.
    QTest::newRow("past the end") << 99 << 3;
    // Negative indexes go to the front, unlike QBoxLayout::insertWidget(), which appends for them.
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("very negative") << -50 << 0;
}

void TestFlowLayout::insertWidgetPlacesAndAdopts()
{
    QFETCH(int, index);
    QFETCH(int, position);
    QWidget host;
    FlowLayout* layout = new FlowLayout(&host, 0, 0);
    QList<QWidget*> widgets;
    for (int i = 0; i < 3; ++i) {
        widgets << box(&host, { 10, 10 });
        layout->addWidget(widgets.last());
    }
    // Created without a parent, so finding the host as parent afterwards shows that the layout
    // adopted it.
    auto* inserted = new QWidget;
    layout->insertWidget(index, inserted);

    // The expected list is built with the row's clamped position, not with the raw index given to
    // the layout.
    widgets.insert(position, inserted);
    QCOMPARE(layout->allWidgets(), widgets);
    QCOMPARE(inserted->parentWidget(), &host);
}

void TestFlowLayout::allWidgetsListsTheTreeDepthFirst()
{
    QWidget host;
    FlowLayout* layout = new FlowLayout(&host, 0, 0);
    QWidget* w1 = box(&host, { 10, 10 });
    QWidget* w2 = box(&host, { 10, 10 });
    QWidget* w3 = box(&host, { 10, 10 });
    QWidget* w4 = box(&host, { 10, 10 });
    QWidget* w5 = box(&host, { 10, 10 });
    layout->addWidget(w1);
    auto* row = new QHBoxLayout;
    layout->addItem(row);
    row->addWidget(w2);
    auto* column = new QVBoxLayout;
    // The column is added before w4, so a depth-first walk has to list w3 ahead of w4. A walk
    // level by level would put it last.
    row->addLayout(column);
    column->addWidget(w3);
    row->addWidget(w4);
    layout->addItem(new QSpacerItem(5, 5));
    layout->addWidget(w5);

    QCOMPARE(layout->allWidgets(), (QList<QWidget*> { w1, w2, w3, w4, w5 }));
    // The static form starts from any layout and covers that subtree alone; for null it returns an
    // empty list.
    QCOMPARE(FlowLayout::allWidgets(row), (QList<QWidget*> { w2, w3, w4 }));
    QVERIFY(FlowLayout::allWidgets(nullptr).isEmpty());
}

void TestFlowLayout::resetLayoutKeepsWidgetsAndSpacers()
{
    QWidget host;
    FlowLayout* layout = new FlowLayout(&host, 0, 0);
    QList<QPointer<QWidget>> widgets;
    bool firstItemDeleted = false;
    widgets << box(&host, { 10, 10 });
    // A tracked item shows that the layout deletes the item object itself and does not merely drop
    // it from its list.
    layout->addItem(new TrackedItem(widgets.last(), &firstItemDeleted));
    auto* spacer = new QSpacerItem(5, 5);
    for (int i = 0; i < 3; ++i) {
        widgets << box(&host, { 10, 10 });
        layout->addWidget(widgets.last());
        // Puts the spacer between widgets, so the reset has to step past it and still reach the
        // items behind it.
        if (i == 0)
            layout->addItem(spacer);
    }
    // QPointer turns null when its object is deleted, so it can be tested after the reset, where a
    // plain pointer would dangle.
    QPointer<QHBoxLayout> nested = new QHBoxLayout;
    layout->addItem(nested);
    QPointer<QWidget> inNested = box(&host, { 10, 10 });
    nested->addWidget(inNested);

    layout->resetLayout();
    // The nested layout goes together with its items, but the widget inside it survives with its
    // parent unchanged.
    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0), spacer);
    QVERIFY(firstItemDeleted);
    QVERIFY(nested.isNull());
    for (const QPointer<QWidget>& widget : widgets) {
        QVERIFY(!widget.isNull());
        QCOMPARE(widget->parentWidget(), &host);
    }
    QVERIFY(!inNested.isNull());
    QCOMPARE(inNested->parentWidget(), &host);
}

void TestFlowLayout::deleteAllWidgetsDeletesNestedOnesToo()
{
    QWidget host;
    FlowLayout* layout = new FlowLayout(&host, 0, 0);
    QList<QPointer<QWidget>> widgets;
    widgets << box(&host, { 10, 10 }) << box(&host, { 10, 10 });
    layout->addWidget(widgets.at(0));
    auto* spacer = new QSpacerItem(5, 5);
    layout->addItem(spacer);
    auto* nested = new QVBoxLayout;
    layout->addItem(nested);
    nested->addWidget(widgets.at(1));
    // A child of the host that is not in the layout: deletion has to follow the layout's items,
    // not the host's children.
    QPointer<QWidget> outside = box(&host, { 10, 10 });

    layout->deleteAllWidgetsFromLayout();
    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0), spacer);
    // Checked without running the event loop, so the widgets have to be deleted at once and not
    // through deleteLater().
    for (const QPointer<QWidget>& widget : widgets)
        QVERIFY(widget.isNull());
    QVERIFY(!outside.isNull());
}

void TestFlowLayout::destructorDeletesItemsButNotWidgets()
{
    QWidget host;
    FlowLayout* layout = new FlowLayout(&host, 0, 0);
    QPointer<QWidget> widget = box(&host, { 10, 10 });
    bool itemDeleted = false;
    layout->addItem(new TrackedItem(widget, &itemDeleted));
    QPointer<QHBoxLayout> nested = new QHBoxLayout;
    layout->addItem(nested);

    // The host is still alive here, so whatever is gone afterwards was deleted by the layout and
    // not by the parent widget.
    delete layout;
    QVERIFY(itemDeleted);
    QVERIFY(nested.isNull());
    QVERIFY(!widget.isNull());
    QCOMPARE(widget->parentWidget(), &host);
}

QTEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
