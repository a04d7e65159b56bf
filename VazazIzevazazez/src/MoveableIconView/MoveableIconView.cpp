/*
 * Puts a MoveableIconViewport into a scroll area and offers its operations to the outside. Calls
 * that change tiles are forwarded, then followed by a new layout, the optional height fit and an
 * update of the central add button, in that order, because each step reads the result of the one
 * before. Removal passes through onRemoveItem, with or without a question first, and the viewport
 * sends the resulting signals through this view. Both children are held by QPointer, so most
 * methods check for null before using them.
 */
#include "MoveableIconView.h"

#include "DisplayMarkerWidget.h"
#include "MoveableIconItem.h"
#include "MoveableIconViewDelegate.h"

#include "DrawUtils.h"
#include "MessageBoxQuorv.h"
#include "Widgets/Button/ButtonCentralAddItemView.h"

#include <QKeySequence>
#include <QMimeData>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>

namespace {

const int MINIMUM_FITTED_HEIGHT = 40;
const int FITTED_HEIGHT_EXTRA = 10;

} // namespace

MoveableIconView::MoveableIconView(QWidget* parent)
    : QScrollArea(parent)
{
    mViewport = new MoveableIconViewport(this);
    mViewport->show();
    setAlignment(Qt::AlignHCenter);
    setWidgetResizable(true);
    mViewport->updateLayoutMoveableItems();
    setWidget(mViewport);
    // The layout fits the number of columns to the width, so scrolling is meant to be vertical.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // selectionChanged also has an overload with a count, so the one without arguments must be
    // named.
    connect(mViewport, &MoveableIconViewport::selectionChanged, this,
        QOverload<>::of(&MoveableIconView::selectionChanged));
    connect(mViewport, &MoveableIconViewport::requestReorderItem, this,
        &MoveableIconView::requestReorderItem);
    connect(mViewport, &MoveableIconViewport::modified, this, &MoveableIconView::modified);

    DrawUtils::setWidgetColorBackground(this, Qt::white);
    DrawUtils::setWidgetColorBackground(mViewport, Qt::white);

    auto* shortcut = new QShortcut(QKeySequence::Delete, this);
    // Delete works only while this view itself has the focus, so that several views in one window
    // don't compete for the key.
    shortcut->setContext(Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, mViewport, &MoveableIconViewport::removeSelectedItems);

    mMargin = 5;
    // The default lets tiles be reordered inside the view but not exchanged with another one,
    // which takes ItemDraggableOut and ItemAcceptDrops.
    setMoveableItemOptions(MoveableIconViewport::ItemRemovable | MoveableIconViewport::ItemEditable
        | MoveableIconViewport::ItemMoveable | MoveableIconViewport::ItemConfirmRemove);
    setBackgroundColor(Qt::white);
    mCentralButton = new ButtonCentralAddItemView(this);
}

void MoveableIconView::addItem(MoveableIconItem* item, int index, bool silent)
{
    if (!mViewport) {
        return;
    }
    mViewport->addItem(item, index, silent);
    // The layout sets the viewport's minimum height, which adjustViewToViewport reads, so it has
    // to come first.
    mViewport->updateLayoutMoveableItems();
    mViewport->update();
    adjustViewToViewport();
    updateVisibilityButtonAddItem();
}

bool MoveableIconView::confirmRemoval(int count)
{
    const QString text = count > 1 ? tr("Are you sure you want to remove these items ?")
                                   : tr("Are you sure you want to remove this item ?");
    // Any answer other than Yes counts as a refusal.
    return MessageBoxQuorv::question(
               this, QString(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

// Returns false if the user refuses or the viewport removes nothing. A transfer between views
// relies on this result: it creates the tile in the target only after true.
bool MoveableIconView::removeItem(const QString& key)
{
    if (moveableItemOptions().testFlag(MoveableIconViewport::ItemConfirmRemove)
        && !confirmRemoval(1)) {
        return false;
    }
    return onRemoveItem(key);
}

// Removes without asking. removeItem, removeItemSilently and the viewport's removeSelectedItems
// all end here, so an override affects each of them.
bool MoveableIconView::onRemoveItem(const QString& key)
{
    if (!mViewport) {
        return false;
    }
    // The viewport announces the removal once it knows that it will happen.
    const bool removed = mViewport->removeItem(key);
    mViewport->updateLayoutMoveableItems();
    mViewport->update();
    adjustViewToViewport();
    updateVisibilityButtonAddItem();
    return removed;
}

// Skips just the question to the user: confirmDeleteElement can still refuse, and the removal
// signals are still sent.
bool MoveableIconView::removeItemSilently(const QString& key)
{
    return onRemoveItem(key);
}

void MoveableIconView::updateItem(MoveableIconItem* item)
{
    if (!mViewport || !item) {
        return;
    }
    mViewport->updateItem(item);
    adjustViewToViewport();
    updateVisibilityButtonAddItem();
    // Unselecting first leaves the updated tile as the only selected one.
    mViewport->unselectAll();
    item->setSelected(true);
}

void MoveableIconView::updateUnloadImage(MoveableIconItem* item)
{
    if (mViewport) {
        mViewport->updateUnloadImage(item);
    }
}

void MoveableIconView::clear()
{
    if (mViewport) {
        mViewport->clear();
    }
    updateVisibilityButtonAddItem();
}

// Searches the tiles in order and returns null if none has the key. The viewport keeps ownership,
// and a removed tile is deleted later, so don't store the pointer.
MoveableIconItem* MoveableIconView::findItem(const QString& key) const
{
    if (!mViewport) {
        return nullptr;
    }
    const QList<MoveableIconItem*> items = mViewport->items();
    for (MoveableIconItem* item : items) {
        if (item->key() == key) {
            return item;
        }
    }
    return nullptr;
}

bool MoveableIconView::containsKey(const QString& key) const
{
    return findItem(key) != nullptr;
}

MoveableIconItem* MoveableIconView::itemAt(int index) const
{
    if (!mViewport || index < 0 || index >= mViewport->count()) {
        return nullptr;
    }
    return mViewport->items().at(index);
}

int MoveableIconView::count() const
{
    return mViewport ? mViewport->count() : 0;
}

QStringList MoveableIconView::selectedKeys() const
{
    return mViewport ? mViewport->selectedKeys() : QStringList();
}

void MoveableIconView::setMoveableItemOptions(MoveableIconViewport::ItemMoveableOptions options)
{
    if (mViewport) {
        mViewport->setMoveableItemOptions(options);
    }
}

void MoveableIconView::setMoveableItemOption(
    MoveableIconViewport::ItemMoveableOption option, bool on)
{
    if (mViewport) {
        mViewport->setMoveableItemOption(option, on);
    }
}

MoveableIconViewport::ItemMoveableOptions MoveableIconView::moveableItemOptions() const
{
    return mViewport ? mViewport->moveableItemOptions()
                     : MoveableIconViewport::ItemMoveableOptions();
}

void MoveableIconView::setReadOnly(bool readOnly)
{
    if (mViewport) {
        mViewport->setReadOnly(readOnly);
    }
}

bool MoveableIconView::readOnly() const
{
    return mViewport && mViewport->readOnly();
}

void MoveableIconView::setMargin(int margin)
{
    mMargin = margin;
}

int MoveableIconView::margin() const
{
    return mMargin;
}

// Only stored here; the viewport reads it at its next layout, where ListMode gives one column of
// full-width tiles.
void MoveableIconView::setDisplayMode(const DisplayMode& mode)
{
    mDisplayMode = mode;
}

MoveableIconView::DisplayMode MoveableIconView::displayMode() const
{
    return mDisplayMode;
}

void MoveableIconView::setItemSizeHint(const QSize& size)
{
    if (mViewport) {
        mViewport->setItemSizeHint(size);
        // The viewport's setter leaves the tiles where they are, so the new size needs a layout to
        // show.
        mViewport->updateLayoutMoveableItems();
    }
}

QSize MoveableIconView::itemSizeHint() const
{
    return mViewport ? mViewport->itemSizeHint() : QSize();
}

void MoveableIconView::setGridSize(const QSize& size)
{
    Q_UNUSED(size)
    updateViewportGeometry();
}

void MoveableIconView::setBackgroundColor(const QColor& color)
{
    DrawUtils::setWidgetColorBackground(this, color);
    if (mViewport) {
        DrawUtils::setWidgetColorBackground(mViewport, color);
    }
}

void MoveableIconView::setRenderImageAsSquare(bool square)
{
    // Kept here as well as in the delegate, so that setItemDelegate can pass it on to a delegate
    // installed later.
    mRenderImageAsSquare = square;
    if (mViewport && mViewport->viewDelegate()) {
        mViewport->viewDelegate()->setRenderImageAsSquare(square);
    }
}

bool MoveableIconView::renderImageAsSquare() const
{
    return mRenderImageAsSquare;
}

void MoveableIconView::setItemDelegate(MoveableIconViewDelegate* delegate)
{
    if (!mViewport || !delegate || delegate == mViewport->viewDelegate()) {
        return;
    }
    // The viewport deletes the delegate it had, so pointers to the former one are invalid
    // afterwards.
    mViewport->setViewDelegate(delegate);
    delegate->setRenderImageAsSquare(mRenderImageAsSquare);
}

void MoveableIconView::enabledDisplayMarker(const QString& text)
{
    if (!mViewport) {
        return;
    }
    DisplayMarkerWidget* marker = mViewport->marker();
    marker->setTextMarker(text);
    // Must precede the layout, which updates the marker's visibility and starts the tiles below it
    // if it is shown.
    marker->setActiveMarker(true);
    mViewport->updateLayoutMoveableItems();
}

void MoveableIconView::enabledViewAdjustToViewport(bool on)
{
    mFitHeightToContent = on;
    if (on) {
        // The view is to grow with its content instead of scrolling. The height itself changes at
        // the next adjustViewToViewport.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void MoveableIconView::adjustViewToViewport()
{
    if (mFitHeightToContent && mViewport) {
        // A viewport with a minimum height of 400 gives a view of 410; an empty one gives 0 + 10,
        // which is raised to 40.
        setFixedHeight(
            std::max(MINIMUM_FITTED_HEIGHT, mViewport->minimumHeight() + FITTED_HEIGHT_EXTRA));
    }
}

void MoveableIconView::updateViewportGeometry()
{
    if (mViewport) {
        mViewport->updateLayoutMoveableItems();
    }
}

void MoveableIconView::updateVisibilityButtonAddItem()
{
    if (!mCentralButton) {
        return;
    }
    // The button invites the user to add a first tile, so it needs an empty, editable view. It
    // stays away where tiles come by drop and where the height follows the content.
    mCentralButton->setVisible(!mFitHeightToContent && count() == 0
        && !moveableItemOptions().testFlag(MoveableIconViewport::ItemAcceptDrops) && !readOnly());
}

ButtonCentralAddItemView* MoveableIconView::newItemCentralButton() const
{
    return mCentralButton;
}

MoveableIconViewport* MoveableIconView::viewport() const
{
    return mViewport;
}

void MoveableIconView::emitModified()
{
    emit modified();
}

void MoveableIconView::paintCustomViewport(MoveableIconViewport* viewport)
{
    Q_UNUSED(viewport)
}

bool MoveableIconView::confirmDeleteElement()
{
    return true;
}

bool MoveableIconView::canDropData(const QMimeData* data)
{
    // The format is named after the view's class, so by default a view takes tiles from views of
    // the same class.
    return data && mViewport && data->hasFormat(mViewport->mimeTypeSonnevald());
}

void MoveableIconView::resizeEvent(QResizeEvent* event)
{
    // The base class resizes the viewport to the new width first; the column count computed next
    // depends on that width.
    QScrollArea::resizeEvent(event);
    updateViewportGeometry();
    if (mCentralButton) {
        mCentralButton->putInViewCenter(this);
    }
}

void MoveableIconView::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // Tiles added while the view was hidden were laid out for the width of that time, so the grid
    // is computed again.
    updateViewportGeometry();
}
