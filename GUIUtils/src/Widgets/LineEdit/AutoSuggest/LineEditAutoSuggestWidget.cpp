/*
 * Shows the suggestions in a separate popup window placed below the line edit. Adding a row and
 * showing the window are separate steps: the controller adds suggestions as they arrive, moves the
 * popup each time, and sizes it once the search has ended.
 */
#include "LineEditAutoSuggestWidget.h"

#include <QHeaderView>
#include <QLineEdit>

namespace {
const int MAX_VISIBLE_ROWS = 5;
const int HEIGHT_PADDING = 3;
} // namespace

LineEditAutoSuggestWidget::LineEditAutoSuggestWidget(QLineEdit* edit)
    : QTreeWidget(edit)
    , mLineEdit(edit)
{
    // Makes the list a window of its own, so it can reach beyond the form, while the line edit
    // still owns it.
    setWindowFlags(Qt::Popup);
    setFocusPolicy(Qt::NoFocus);
    // With the proxy, a setFocus() on the popup goes to the line edit.
    setFocusProxy(edit);
    // Hovering makes the item under the mouse current.
    setMouseTracking(true);
    setColumnCount(2);
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->hide();
}

void LineEditAutoSuggestWidget::addSuggest(const QString& text)
{
    setUpdatesEnabled(false);
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, text);
    setCurrentItem(topLevelItem(0));
    // No item may stay current, or Enter would take a suggestion that the user never picked.
    setCurrentItem(nullptr);
    setUpdatesEnabled(true);
}

void LineEditAutoSuggestWidget::clearSuggests()
{
    clear();
}

int LineEditAutoSuggestWidget::suggestCount() const
{
    return topLevelItemCount();
}

QString LineEditAutoSuggestWidget::currentSuggest() const
{
    const QTreeWidgetItem* item = currentItem();
    return item ? item->text(0) : QString();
}

void LineEditAutoSuggestWidget::updateSuggestGeometry()
{
    const int rows = qMin(suggestCount(), MAX_VISIBLE_ROWS);
    // Rows have uniform heights, so the first one stands for all. With rows of 20 pixels, eight
    // suggestions give 20 * 5 + 3 = 103, and the rest is reached by scrolling.
    setFixedHeight(sizeHintForRow(0) * rows + HEIGHT_PADDING);
    setMinimumWidth(mLineEdit->width());
    resizeColumnToContents(0);
    resizeColumnToContents(1);
    updatePosition();
}

void LineEditAutoSuggestWidget::updatePosition()
{
    // A window is positioned in screen coordinates, hence the mapping of the field's lower left
    // corner.
    move(mLineEdit->mapToGlobal(QPoint(0, mLineEdit->height())));
    setFocus();
    show();
}
