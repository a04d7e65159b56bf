/*
 * Puts a ListWidgetRemovableItem over each row added through addRemovableItem() and passes the
 * rows' signals on as its own. Edit and remove requests for the current row are handed to that
 * row's widget, which does the work. Selection changes come back the other way and refresh the
 * open buttons. Double click and Return both report the chosen path through itemSelected, leaving
 * the opening to the listener.
 */
#include "ProjectManager/ListWithRemovableItemWidget.h"

#include "ProjectManager/ListWidgetRemovableItem.h"

#include <QKeyEvent>

ListWithRemovableItemWidget::ListWithRemovableItemWidget(QWidget* parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::itemSelectionChanged, this,
        &ListWithRemovableItemWidget::onSelectionChange);
    connect(this, &QListWidget::itemDoubleClicked, this,
        &ListWithRemovableItemWidget::onItemDoubleClicked);
}

void ListWithRemovableItemWidget::addRemovableItem(QListWidgetItem* item)
{
    // The width of 1 leaves the row as wide as the view, so a long name is elided instead of
    // widening the list.
    item->setSizeHint(QSize(1, 25));
    // The item goes in before its widget is made: the row's constructor asks the item for its
    // list, and setItemWidget() works only on an item of this list.
    addItem(item);
    auto* row = new ListWidgetRemovableItem(item);
    connect(row, &ListWidgetRemovableItem::itemRemoved, this,
        &ListWithRemovableItemWidget::onItemRemoved);
    connect(row, &ListWidgetRemovableItem::itemButtonClicked, this,
        &ListWithRemovableItemWidget::onItemButtonClicked);
    setItemWidget(item, row);
}

QString ListWithRemovableItemWidget::currentItemData() const
{
    // With no current row the result is an empty text.
    const QListWidgetItem* item = currentItem();
    return item ? item->data(ROLE_PATH).toString() : QString();
}

bool ListWithRemovableItemWidget::currentItemDamaged() const
{
    const QListWidgetItem* item = currentItem();
    return item && item->data(ROLE_DAMAGED).toBool();
}

// The loop does not stop at a match, so with duplicate paths the last one becomes current. Without
// a match the current row stays as it was.
void ListWithRemovableItemWidget::setCurrentItemAccordingData(const QString& text)
{
    for (int i = 0; i < count(); ++i) {
        if (item(i)->data(ROLE_PATH).toString() == text) {
            setCurrentRow(i);
        }
    }
}

void ListWithRemovableItemWidget::onRemoveCurrent()
{
    if (QListWidgetItem* current = currentItem()) {
        if (auto* row = qobject_cast<ListWidgetRemovableItem*>(itemWidget(current))) {
            // This may delete the current item, so neither pointer may be used after the call.
            row->onRemoveItem();
        }
    }
}

void ListWithRemovableItemWidget::onEditCurrent()
{
    if (QListWidgetItem* current = currentItem()) {
        if (auto* row = qobject_cast<ListWidgetRemovableItem*>(itemWidget(current))) {
            row->onEditNameItem();
        }
    }
}

void ListWithRemovableItemWidget::onItemButtonClicked(const QString& text)
{
    emit itemButtonClicked(text);
}

void ListWithRemovableItemWidget::onSelectionChange()
{
    // The signal does not say which row lost the selection, so every row is refreshed. A row whose
    // widget is not set yet casts to null and is skipped.
    for (int i = 0; i < count(); ++i) {
        if (auto* row = qobject_cast<ListWidgetRemovableItem*>(itemWidget(item(i)))) {
            row->updateVisibilityOpenButton();
        }
    }
}

void ListWithRemovableItemWidget::onItemClicked(QListWidgetItem* item)
{
    Q_UNUSED(item)
}

// Both signals go out before the row is deleted: when one of three rows is removed, a directly
// connected listener still sees count() as 3.
void ListWithRemovableItemWidget::onItemRemoved(const QString& text)
{
    emit itemRemoved(text);
    emit listItemsChanged();
}

void ListWithRemovableItemWidget::onItemDoubleClicked(QListWidgetItem* item)
{
    if (!item) {
        return;
    }
    if (auto* row = qobject_cast<ListWidgetRemovableItem*>(itemWidget(item))) {
        row->setOvered(true);
        row->updateVisibilityOpenButton();
    }
    emit itemSelected(item->data(ROLE_PATH).toString());
}

void ListWithRemovableItemWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return) {
        // The text is empty when no row is current, so listeners have to accept that.
        emit itemSelected(currentItemData());
        // Passed on, the key would reach the dialog's default button and open a second time.
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
