/*
 * Places items line by line and computes the height they need for a given width. doLayout() does
 * both jobs: heightForWidth() runs it dry, setGeometry() runs it to move the items, so measured
 * and real heights agree. A negative spacing means "not set" and is resolved in steps, first
 * through the parent in smartSpacing(), then item by item in itemSpacing(). The layout owns its
 * items but not the widgets in them, which is why resetLayout() and deleteAllWidgetsFromLayout()
 * are separate.
 */
#include "FlowLayout.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int margin, int spacing)
    : QLayout(parent)
    , mHorizontalSpacing(spacing)
    , mVerticalSpacing(spacing)
{
    setContentsMargins(margin, margin, margin, margin);
    QLayout::setSpacing(spacing);
}

FlowLayout::FlowLayout(int margin, int spacing)
    : mHorizontalSpacing(spacing)
    , mVerticalSpacing(spacing)
{
    setContentsMargins(margin, margin, margin, margin);
    QLayout::setSpacing(spacing);
}

FlowLayout::~FlowLayout()
{
    // takeAt() returns null once the list is empty, which ends the loop. Deleting a widget's item
    // leaves the widget itself alive.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::setSpacing(int spacing)
{
    mHorizontalSpacing = spacing;
    mVerticalSpacing = spacing;
    QLayout::setSpacing(spacing);
}

int FlowLayout::spacing() const
{
    // The raw value, which may be negative; horizontalSpacing() and verticalSpacing() are the ones
    // that resolve it.
    return mHorizontalSpacing;
}

int FlowLayout::horizontalSpacing() const
{
    if (mHorizontalSpacing >= 0)
        return mHorizontalSpacing;
    return smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    if (mVerticalSpacing >= 0)
        return mVerticalSpacing;
    return smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

// A layout's parent is a widget when it is the top layout and another layout when it is nested.
// The result may still be -1, and doLayout() then asks itemSpacing() for each item.
int FlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject* owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    // Tried before the general case, which a FlowLayout would match as well.
    if (auto* flow = qobject_cast<FlowLayout*>(owner))
        return flow->spacing();
    if (auto* layout = qobject_cast<QLayout*>(owner))
        return layout->spacing();
    return -1;
}

// The spacing of one item when neither the layout nor its owner gives one: its widget's
// style; a spacer or a nested layout has no widget, so the nearest style there is.
int FlowLayout::itemSpacing(QLayoutItem* item, Qt::Orientation orientation) const
{
    const auto askStyle = [orientation](const QStyle* style) {
        // The style wants to know which kinds of control meet; every item is treated as a push
        // button.
        return style
            ? style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation)
            : -1;
    };
    if (QWidget* widget = item->widget())
        return askStyle(widget->style());

    if (QWidget* owner = parentWidget()) {
        const int spacing = askStyle(owner->style());
        if (spacing >= 0)
            return spacing;
    }
    // QApplication::style() needs a real QApplication; under a plainer application object the
    // spacing ends up as 0.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        const int spacing = askStyle(QApplication::style());
        if (spacing >= 0)
            return spacing;
    }
    return 0;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    mItems.append(item);
}

int FlowLayout::count() const
{
    return mItems.size();
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // Null for an index out of range, as Qt expects when it walks a layout until no item is left.
    return mItems.value(index, nullptr);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= mItems.size())
        return nullptr;
    QLayoutItem* item = mItems.takeAt(index);
    // A nested layout taken out belongs to the caller now, not to this layout's children.
    if (QLayout* layout = item->layout()) {
        if (layout->parent() == this)
            layout->setParent(nullptr);
    }
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The rectangle's height of 0 does not matter, since lines break on the width alone.
    return doLayout(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize size(0, 0);
    // The narrowest useful layout has one item per line, so the largest item decides. Items with
    // minimum sizes of 50x20 and 80x15 give 80x20, and 104x44 with the extra 24.
    for (const QLayoutItem* item : mItems)
        size = size.expandedTo(item->minimumSize());
    return size + QSize(24, 24);
}

void FlowLayout::insertWidget(int index, QWidget* widget)
{
    // addWidget() appends, so the new item is then moved from the end to its place: index 1 in A B
    // C gives A D B C. An index out of range is clamped to the nearest end.
    addWidget(widget);
    const int target = std::clamp(index, 0, mItems.size() - 1);
    mItems.move(mItems.size() - 1, target);
    invalidate();
}

QList<QWidget*> FlowLayout::allWidgets() const
{
    // The cast is harmless, as the static overload just reads the layout.
    return allWidgets(const_cast<FlowLayout*>(this));
}

QList<QWidget*> FlowLayout::allWidgets(QLayout* layout)
{
    QList<QWidget*> widgets;
    if (!layout)
        return widgets;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* widget = item->widget())
            widgets.append(widget);
        if (QLayout* nested = item->layout())
            widgets.append(allWidgets(nested));
    }
    return widgets;
}

void FlowLayout::resetLayout()
{
    // Runs backwards so that a removal does not shift the indexes still to be visited. Spacers
    // stay, and the widgets live on without a place in the layout.
    for (int i = mItems.size() - 1; i >= 0; --i) {
        QLayoutItem* item = mItems.at(i);
        if (item->widget() || item->layout())
            delete takeAt(i);
    }
    invalidate();
}

void FlowLayout::deleteAllWidgetsFromLayout()
{
    // Guarded, so that a widget already gone with an earlier one is not deleted twice.
    QList<QPointer<QWidget>> widgets;
    // Collected before the reset, after which the layout no longer leads to its widgets. They are
    // deleted at once, so this must not be called from a signal of one of them.
    for (QWidget* widget : allWidgets())
        widgets.append(widget);
    resetLayout();
    for (const QPointer<QWidget>& widget : widgets)
        delete widget.data();
}

// With a width of 100, no margins and a spacing of 10, three 40x20 items give two lines: the first
// two start at x 0 and 50, the third would end at 140 and moves to x 0, y 30. The height returned
// is 50.
int FlowLayout::doLayout(const QRect& rect, bool testOnly) const
{
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect area = rect.adjusted(left, top, -right, -bottom);
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;

    const int horizontal = horizontalSpacing();
    const int vertical = verticalSpacing();
    for (QLayoutItem* item : mItems) {
        const int spaceX = horizontal == -1 ? itemSpacing(item, Qt::Horizontal) : horizontal;
        const int spaceY = vertical == -1 ? itemSpacing(item, Qt::Vertical) : vertical;
        const QSize hint = item->sizeHint();

        int nextX = x + hint.width() + spaceX;
        // The spacing behind the item is taken off again, because the last item of a line needs
        // none. A line height of 0 marks an empty line: an item wider than the area stays there
        // instead of wrapping for ever.
        if (nextX - spaceX > area.right() && lineHeight > 0) {
            x = area.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = std::max(lineHeight, hint.height());
    }
    // The top margin is already part of y; the rectangle's own offset is removed so that a height
    // and not a position is returned.
    return y + lineHeight - rect.y() + bottom;
}
