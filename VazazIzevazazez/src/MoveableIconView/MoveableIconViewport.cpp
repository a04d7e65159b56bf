/*
 * Owns the tiles of a view in display order, places them in a grid and carries out removal, drag
 * and drop, and thumbnail caching. mItems decides the order, while mWidgetByKey and mItemsBySource
 * are indexes that must change together with it. While a drag hovers, mDropIndex names the tile
 * before which a gap is opened; -1 means no gap, and a drop then goes to the end. Changes to the
 * list don't move tiles by themselves: updateLayoutMoveableItems does that. Signals for the
 * outside go through the parent view, which is null if the viewport sits in something else.
 */
#include "MoveableIconViewport.h"

#include "DisplayMarkerWidget.h"
#include "ImageIconViewThread.h"
#include "MoveableIconItem.h"
#include "MoveableIconView.h"
#include "MoveableIconViewDelegate.h"

#include "DrawUtils.h"
#include "ImageUtils.h"
#include "LogUtils.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>

namespace {

// Holds until the first addItem, which sets the limit to the number of tiles.
const int CACHE_FIRST_COST = 100;
const int AUTO_SCROLL_MS = 100;
const int AUTO_SCROLL_MARGIN = 50;
const char* const REMOVE_ICON = ":/guiutils/item_view/remove_icon.png";

void initPixmapIconAction(const QString& path, QPixmap& normal, QPixmap& hovered)
{
    normal = QPixmap(path);
    // Copied before either pixmap is coloured: the hovered icon becomes solid black, the normal
    // one half transparent.
    hovered = normal;
    ImageUtils::colorize(hovered, QColor(0, 0, 0));
    QColor faded(0, 0, 0);
    faded.setAlphaF(0.5);
    ImageUtils::colorize(normal, faded);
}

} // namespace

MoveableIconViewport::MoveableIconViewport(QWidget* parent)
    : QWidget(parent)
    , mCache(CACHE_FIRST_COST)
{
    mDelegate = new MoveableIconViewDelegate(this);
    mScrollArea = qobject_cast<QScrollArea*>(parent);
    mAutoScrollTimer.setInterval(AUTO_SCROLL_MS);
    // Fires once per start; onAutoScrollEvent starts it again, so scrolling goes on until a drop
    // or a leave stops it.
    mAutoScrollTimer.setSingleShot(true);
    connect(&mAutoScrollTimer, &QTimer::timeout, this, &MoveableIconViewport::onAutoScrollEvent);

    setAutoFillBackground(true);
    setAcceptDrops(true);

    mThread = new ImageIconViewThread(this);
    // Queued, so a thumbnail is handled from the event loop and not in the middle of the thread
    // object's emit.
    connect(mThread, &ImageIconViewThread::imageLoaded, this, &MoveableIconViewport::onImageLoaded,
        Qt::QueuedConnection);

    initPixmapIconAction(QString::fromLatin1(REMOVE_ICON), mRemoveIcon, mRemoveIconHovered);

    mMarker = new DisplayMarkerWidget(this);
    mMarker->hide();
}

void MoveableIconViewport::addItem(MoveableIconItem* item, int index, bool silent)
{
    if (!item) {
        return;
    }
    // The viewport becomes the owner, whatever parent the tile was created with.
    item->setParent(this);
    // Adding a tile again to move it must not relay its signal twice.
    connect(item, &MoveableIconItem::modified, this, &MoveableIconViewport::modified,
        Qt::UniqueConnection);
    // -1 and indexes past the end append; other negative values mean the front.
    int at = index == -1 || index >= mItems.size() ? mItems.size() : std::max(index, 0);
    // A key is held once: an earlier tile with it would be left out of mWidgetByKey and could
    // never be removed, so it gives way. The index still names a place among the tiles as they
    // stood, the earlier one included.
    for (int i = mItems.size() - 1; i >= 0; --i) {
        MoveableIconItem* other = mItems.at(i);
        if (other != item && other->key() != item->key()) {
            continue;
        }
        mItems.removeAt(i);
        if (i < at) {
            // Taking out a tile before the target shifts the target left. In a, b, c, adding a new
            // b at 3 removes the old one at 1, lowers the target to 2 and gives a, c, b.
            --at;
        }
        // The same tile added again is merely moved, so it must not be deleted.
        if (other != item) {
            dropSourcesOf(other);
            other->hide();
            other->deleteLater();
        }
    }
    mItems.insert(at, item);
    mWidgetByKey.insert(item->key(), item);
    mItemsBySource.insert(item->iconSource(), item);
    // Each thumbnail costs 1, so the cache has room for one per tile. The lower bound keeps the
    // limit above zero.
    mCache.setMaxCost(std::max(mItems.size(), 1));
    item->show();
    update();
    if (!silent) {
        if (MoveableIconView* view = parentView()) {
            view->emitModified();
        }
    }
}

// Returns false if the view vetoes the removal or the key is unknown; no signal is sent in either
// case.
bool MoveableIconViewport::removeItem(const QString& key)
{
    MoveableIconView* view = parentView();
    if (view && !view->confirmDeleteElement()) {
        return false;
    }
    MoveableIconItem* item = mWidgetByKey.value(key);
    if (!item) {
        LOG_WARN_DEV << "can t remove MoveableIconViewport key=" << key
                     << " mWidgetByKey=" << QStringList(mWidgetByKey.keys()).join(", ");
        return false;
    }
    // Announced while the tile is still there: a listener may read it.
    if (view) {
        emit view->requestRemoveMoveableItem(key);
    }
    // The old order is kept so that emitReorder can tell which of the remaining tiles have
    // shifted.
    const QList<MoveableIconItem*> before = mItems;
    mItems.removeAll(item);
    mWidgetByKey.remove(key);
    dropSourcesOf(item);
    // Hidden at once, because deleteLater leaves the tile alive until control returns to the event
    // loop.
    item->hide();
    item->deleteLater();
    emitReorder(before);
    if (view) {
        view->emitModified();
    }
    update();
    return true;
}

void MoveableIconViewport::dropSourcesOf(MoveableIconItem* item)
{
    // Every entry, so that a late thumbnail never reaches a tile that is gone.
    for (auto it = mItemsBySource.begin(); it != mItemsBySource.end();) {
        if (it.value() == item) {
            it = mItemsBySource.erase(it);
        } else {
            ++it;
        }
    }
}

// Reports the tiles whose index differs from the one in the old list. Removing b from a, b, c, d
// reports c at 1 and d at 2, but not a.
void MoveableIconViewport::emitReorder(const QList<MoveableIconItem*>& before)
{
    for (int i = 0; i < mItems.size(); ++i) {
        MoveableIconItem* item = mItems.at(i);
        if (before.indexOf(item) != i) {
            emit requestReorderItem(item->key(), i);
        }
    }
}

void MoveableIconViewport::updateItem(MoveableIconItem* item)
{
    if (!item) {
        return;
    }
    // Files the tile under its current icon source, so that a thumbnail requested for it finds the
    // tile.
    mItemsBySource.insert(item->iconSource(), item);
    item->show();
    update();
    updateLayoutMoveableItems();
    update();
}

// Empties the whole cache, so other tiles request their thumbnails again when painted. This tile
// is no longer repainted by arriving thumbnails until updateItem or addItem files it again.
void MoveableIconViewport::updateUnloadImage(MoveableIconItem* item)
{
    mCache.clear();
    dropSourcesOf(item);
}

void MoveableIconViewport::clear()
{
    // Deletes the tiles immediately, unlike removeItem, and sends no removal signals. The list and
    // indexes are emptied before the layout, which would otherwise touch deleted tiles.
    qDeleteAll(mItems);
    mItems.clear();
    mCache.clear();
    mWidgetByKey.clear();
    mItemsBySource.clear();
    if (mThread) {
        mThread->setFolderImages(QString());
    }
    updateLayoutMoveableItems();
    update();
}

int MoveableIconViewport::count() const
{
    return mItems.size();
}

// Returns a copy, so a caller can loop over it while tiles are added or removed.
QList<MoveableIconItem*> MoveableIconViewport::items() const
{
    return mItems;
}

QList<MoveableIconItem*> MoveableIconViewport::selectedItems() const
{
    QList<MoveableIconItem*> result;
    for (MoveableIconItem* item : mItems) {
        if (item->isSelected()) {
            result.append(item);
        }
    }
    return result;
}

QStringList MoveableIconViewport::selectedKeys() const
{
    QStringList keys;
    for (MoveableIconItem* item : selectedItems()) {
        keys.append(item->key());
    }
    return keys;
}

QList<MoveableIconItem*> MoveableIconViewport::draggedItems() const
{
    QList<MoveableIconItem*> result;
    for (MoveableIconItem* item : mItems) {
        if (item->isDragged()) {
            result.append(item);
        }
    }
    return result;
}

void MoveableIconViewport::unselectAll()
{
    for (MoveableIconItem* item : mItems) {
        item->setSelected(false);
    }
}

void MoveableIconViewport::clearOveredItems()
{
    for (MoveableIconItem* item : mItems) {
        item->setOvered(false);
    }
}

// Goes by the tiles' real geometry. If asked for, the side is 0 for the left half, 1 for the right
// half and -1 if there is no tile: on a tile at x 200 with width 200, position 299 gives 0 and 300
// gives 1.
MoveableIconItem* MoveableIconViewport::detectItem(const QPoint& pos, int* side) const
{
    if (side) {
        *side = -1;
    }
    for (MoveableIconItem* item : mItems) {
        if (item->geometry().contains(pos)) {
            if (side) {
                *side = pos.x() - item->x() < item->width() / 2 ? 0 : 1;
            }
            return item;
        }
    }
    return nullptr;
}

// Computes the grid as if no gap were open, instead of using the real geometry: the gap moves the
// tiles, and the result would change under a resting pointer. The index refers to mItems, dragged
// tiles included. With a dragged out of a, b, c, the first cell gives 1, the index of b. Past the
// last tile the result is -1.
int MoveableIconViewport::detectItemIndex(const QPoint& pos) const
{
    int x = 0;
    // The grid starts where the tiles do, below a shown caption.
    int y = mMarker && !mMarker->isHidden() ? mMarker->height() : 0;
    int cell = 0;
    for (int i = 0; i < mItems.size(); ++i) {
        MoveableIconItem* item = mItems.at(i);
        if (item->isDragged()) {
            continue;
        }
        if (QRect(x, y, item->width(), item->height()).contains(pos)) {
            return i;
        }
        x += item->width();
        ++cell;
        // The layout keeps mColumns at 1 or more, so the modulo is valid.
        if (cell % mColumns == 0) {
            x = 0;
            y += item->height();
        }
    }
    return -1;
}

// Closes the gap and lets the layout show the dragged tiles again.
void MoveableIconViewport::clearDrag()
{
    mDropIndex = -1;
    for (MoveableIconItem* item : mItems) {
        item->setDragged(false);
    }
    updateLayoutMoveableItems();
}

void MoveableIconViewport::setItemSizeHint(const QSize& size)
{
    mItemSizeHint = size;
    if (mMarker) {
        mMarker->setWidthMarker(size.width());
    }
}

QSize MoveableIconViewport::itemSizeHint() const
{
    MoveableIconView* view = parentView();
    if (view && view->displayMode() == MoveableIconView::ListMode) {
        // In list mode a tile is as wide as the viewport, and just the height of the hint counts.
        return QSize(width(), mItemSizeHint.height());
    }
    return mItemSizeHint;
}

void MoveableIconViewport::setItemFixedSize(const QSize& size)
{
    mItemFixedSize = size;
}

QSize MoveableIconViewport::itemFixedSize() const
{
    return mItemFixedSize;
}

void MoveableIconViewport::setMessageNoItems(const QString& message)
{
    mMessageNoItems = message;
    update();
}

void MoveableIconViewport::setFolder(const QString& folder)
{
    if (mThread) {
        mThread->setFolderImages(folder);
    }
}

void MoveableIconViewport::setReadOnly(bool readOnly)
{
    mReadOnly = readOnly;
}

bool MoveableIconViewport::readOnly() const
{
    return mReadOnly;
}

void MoveableIconViewport::setMoveableItemOptions(ItemMoveableOptions options)
{
    mOptions = options;
}

void MoveableIconViewport::setMoveableItemOption(ItemMoveableOption option, bool on)
{
    mOptions.setFlag(option, on);
}

MoveableIconViewport::ItemMoveableOptions MoveableIconViewport::moveableItemOptions() const
{
    return mOptions;
}

MoveableIconViewDelegate* MoveableIconViewport::viewDelegate() const
{
    return mDelegate;
}

void MoveableIconViewport::setViewDelegate(MoveableIconViewDelegate* delegate)
{
    if (!delegate || delegate == mDelegate) {
        return;
    }
    // The viewport deletes the delegate it replaces, so one delegate must not be shared between
    // viewports.
    delete mDelegate;
    mDelegate = delegate;
    update();
}

MoveableIconView* MoveableIconViewport::parentView() const
{
    return qobject_cast<MoveableIconView*>(mScrollArea);
}

DisplayMarkerWidget* MoveableIconViewport::marker() const
{
    return mMarker;
}

ImageIconViewThread* MoveableIconViewport::thumbnailThread() const
{
    return mThread;
}

// The cache keeps ownership: the pointer may become invalid with the next insertion, limit change
// or clear. Null means that the thumbnail isn't there yet.
QPixmap* MoveableIconViewport::cachedThumbnail(const QString& hash) const
{
    return mCache.object(hash);
}

const QPixmap& MoveableIconViewport::removeIcon(bool hovered) const
{
    return hovered ? mRemoveIconHovered : mRemoveIcon;
}

int MoveableIconViewport::columns() const
{
    return mColumns;
}

int MoveableIconViewport::dropIndex() const
{
    return mDropIndex;
}

// Works in two passes: the first collects the cells to place, leaving out dragged tiles and adding
// the gap for a drop; the second places them row by row. The resulting minimum height lets the
// scroll area know how far to scroll.
void MoveableIconViewport::updateLayoutMoveableItems()
{
    MoveableIconView* view = parentView();
    const bool listMode = view && view->displayMode() == MoveableIconView::ListMode;
    const QSize hint = itemSizeHint();
    const int w = width();
    int x = 0;
    int y = 0;
    mColumns = 1;
    if (!listMode) {
        // A width of 650 with tiles of 200 gives 3 columns. The checks prevent a division by zero
        // and keep one column when a tile is wider than the viewport.
        mColumns = hint.width() >= 1 ? std::max(w / hint.width(), 1) : 1;
    }
    if (mMarker) {
        mMarker->updateVisibility(mItems.size());
        if (!mMarker->isHidden()) {
            mMarker->resize(w, mMarker->height());
            y = mMarker->height();
        }
    }

    // A null entry stands for the placeholder of a drop.
    QList<MoveableIconItem*> entries;
    const bool moveable = mOptions.testFlag(ItemMoveable);
    for (int i = 0; i < mItems.size(); ++i) {
        MoveableIconItem* item = mItems.at(i);
        if (listMode) {
            item->setFixedWidth(w);
        } else if (hint.isValid()) {
            item->setFixedSize(hint);
        }
        // Tested before the dragged check, so the gap appears even if the tile at that index is
        // itself hidden by the drag.
        if (moveable && mDropIndex != -1 && mDropIndex == i) {
            entries.append(nullptr);
        }
        if (item->isDragged()) {
            item->hide();
            continue;
        }
        entries.append(item);
        item->show();
    }

    QSize average = hint;
    int real = 0;
    int sumW = 0;
    int sumH = 0;
    for (MoveableIconItem* item : qAsConst(entries)) {
        if (item) {
            ++real;
            sumW += item->width();
            sumH += item->height();
        }
    }
    if (real > 0) {
        // The gap has no widget to measure, so it takes the mean size of the visible tiles, or the
        // hint when there are none.
        average = QSize(sumW / real, sumH / real);
    }

    int bottom = 0;
    for (int i = 0; i < entries.size();) {
        MoveableIconItem* item = entries.at(i);
        QSize cell = average;
        if (item) {
            if (hint.isValid()) {
                item->setFixedSize(hint);
            }
            cell = item->size();
            item->move(x, y);
            bottom = std::max(bottom, y + cell.height());
        }
        x += cell.width();
        ++i;
        // The index has already advanced, so with 3 columns the row ends after the third cell. The
        // last cell of a row sets the step down to the next one.
        if (i % mColumns == 0) {
            x = 0;
            y += cell.height();
        }
    }
    // During a drag whose remaining tiles exactly fill their rows, a strip below leaves room to
    // drop at the end. With 3 columns of 200 by 200 tiles and one of 4 tiles dragged, the bottom
    // goes from 200 to 250.
    if (entries.size() < mItems.size() && x == 0) {
        bottom = std::max(bottom, y + 50);
    }
    setMinimumHeight(mItems.isEmpty() ? 0 : bottom);
}

// Expects the caller to have set the "position" property; a tile without it counts as 0. Equal
// positions keep their order. Only the list changes here, and the tiles move at the next layout.
void MoveableIconViewport::sortingPosition()
{
    std::stable_sort(mItems.begin(), mItems.end(), [](MoveableIconItem* a, MoveableIconItem* b) {
        return a->property("position").toInt() < b->property("position").toInt();
    });
}

void MoveableIconViewport::ensureVisible(MoveableIconItem* item)
{
    Q_UNUSED(item)
}

QString MoveableIconViewport::mimeTypeSonnevald() const
{
    MoveableIconView* view = parentView();
    // The class name comes from the meta object, so a view subclass with its own Q_OBJECT gets its
    // own format and by default doesn't exchange tiles with other classes.
    return QString::fromLatin1(
        view ? view->metaObject()->className() : MoveableIconView::staticMetaObject.className());
}

void MoveableIconViewport::removeSelectedItems()
{
    MoveableIconView* view = parentView();
    if (!view || mReadOnly || !mOptions.testFlag(ItemRemovable)) {
        return;
    }
    // The keys are collected first, because each removal changes the list of tiles.
    const QStringList keys = selectedKeys();
    if (keys.isEmpty()) {
        return;
    }
    if (mOptions.testFlag(ItemConfirmRemove) && !view->confirmRemoval(keys.size())) {
        return;
    }
    for (const QString& key : keys) {
        // Calls onRemoveItem and not removeItem, which would ask again for each tile after the
        // common question.
        view->onRemoveItem(key);
    }
}

void MoveableIconViewport::onAutoScrollEvent()
{
    if (mScrollArea) {
        // The drag position is in viewport coordinates, which ensureVisible expects. The margin
        // makes the area scroll before the pointer reaches the edge.
        mScrollArea->ensureVisible(int(mLastDragPosition.x()), int(mLastDragPosition.y()),
            AUTO_SCROLL_MARGIN, AUTO_SCROLL_MARGIN);
    }
    mAutoScrollTimer.start();
}

void MoveableIconViewport::onImageLoaded(
    const ImageAsyncLoadingInfos& request, const QPixmap& pixmap)
{
    // The cache takes ownership of the copy. It is kept even if no tile is filed under the source
    // any more; then nothing is repainted.
    mCache.insert(request.hash(), new QPixmap(pixmap), 1);
    if (MoveableIconItem* item = mItemsBySource.value(request.internalUuid())) {
        item->update();
    }
}

void MoveableIconViewport::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (mItems.isEmpty() && !mMessageNoItems.isEmpty()) {
        // This painter ends with its block, so that paintCustomViewport can open its own on the
        // same widget.
        QPainter painter(this);
        DrawUtils::drawInformativeMessage(&painter, this, mMessageNoItems, rect());
    }
    if (MoveableIconView* view = parentView()) {
        view->paintCustomViewport(this);
    }
}

void MoveableIconViewport::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    mAutoScrollTimer.stop();
}

bool MoveableIconViewport::canDrop(const QMimeData* data) const
{
    MoveableIconView* view = parentView();
    return view && data && view->canDropData(data);
}

void MoveableIconViewport::dragEnterEvent(QDragEnterEvent* event)
{
    if (canDrop(event->mimeData())) {
        event->acceptProposedAction();
    }
    mLastDragPosition = event->pos();
    // Started for drags that can't be dropped here too, so they also scroll the area.
    mAutoScrollTimer.start();
}

void MoveableIconViewport::dragMoveEvent(QDragMoveEvent* event)
{
    mLastDragPosition = event->pos();
    if (!canDrop(event->mimeData())) {
        return;
    }
    const int index = detectItemIndex(event->pos());
    // Move events arrive in quick succession; a layout is needed only when the gap changes place.
    if (index != mDropIndex) {
        mDropIndex = index;
        updateLayoutMoveableItems();
    }
}

void MoveableIconViewport::dragLeaveEvent(QDragLeaveEvent* event)
{
    QWidget::dragLeaveEvent(event);
    mDropIndex = -1;
    updateLayoutMoveableItems();
    mAutoScrollTimer.stop();
}

void MoveableIconViewport::dropEvent(QDropEvent* event)
{
    // A source that isn't a MoveableIconView gives null, which handleDrop treats like a drop from
    // this same view.
    handleDrop(event, qobject_cast<MoveableIconView*>(event->source()));
}

void MoveableIconViewport::handleDrop(QDropEvent* event, MoveableIconView* sourceView)
{
    mAutoScrollTimer.stop();
    const QMimeData* data = event->mimeData();
    const QString format = mimeTypeSonnevald();
    // canDropData can be overridden to accept other formats, so the format read below is checked
    // separately.
    if (!canDrop(data) || !data->hasFormat(format)) {
        return;
    }
    MoveableIconView* target = parentView();
    if (!target || !sourceView || sourceView == target) {
        // The event is accepted only if the order really changed.
        if (mOptions.testFlag(ItemMoveable) && reorderDragged()) {
            event->acceptProposedAction();
        }
    } else {
        // The payload under this format is the key of the dragged tile in UTF-8.
        transferFrom(sourceView, QString::fromUtf8(data->data(format)), event);
    }
    // Whatever happened, no placeholder outlives the drop.
    if (mDropIndex != -1) {
        mDropIndex = -1;
        updateLayoutMoveableItems();
    }
}

// Takes the dragged tiles out and puts them back at the gap, or at the end if there is none.
// Returns false, without signals, if nothing was dragged or the order stays the same.
bool MoveableIconViewport::reorderDragged()
{
    const QList<MoveableIconItem*> dragged = draggedItems();
    const QList<MoveableIconItem*> before = mItems;
    int lastIndex = -1;
    for (MoveableIconItem* item : dragged) {
        lastIndex = mItems.indexOf(item);
        mItems.removeAll(item);
    }
    int putBack = 0;
    for (MoveableIconItem* item : dragged) {
        if (mDropIndex == -1) {
            mItems.append(item);
        } else {
            // Removing a tile before the gap shifts the gap left. In a, b, c, d, dragging a to
            // index 2 lowers the index to 1 and gives b, a, c, d; dragging d to 1 needs no
            // correction and gives a, d, b, c.
            if (lastIndex < mDropIndex) {
                --mDropIndex;
            }
            mItems.insert(std::clamp(mDropIndex, 0, int(mItems.size())), item);
        }
        ++putBack;
    }
    if (putBack == 0 || before == mItems) {
        return false;
    }
    emitReorder(before);
    emit modified();
    return true;
}

// Handles both directions between a view that gives tiles out and one that accepts them. Towards
// the accepting view the tile is rebuilt here; on the way back it is merely removed from the
// source.
void MoveableIconViewport::transferFrom(
    MoveableIconView* sourceView, const QString& key, QDropEvent* event)
{
    MoveableIconView* target = parentView();
    const auto sourceOptions = sourceView->moveableItemOptions();
    const auto targetOptions = target->moveableItemOptions();
    if (sourceOptions.testFlag(ItemDraggableOut) && targetOptions.testFlag(ItemAcceptDrops)) {
        if (MoveableIconItem* origin = sourceView->findItem(key)) {
            // Copied before the removal, after which the original tile is scheduled for deletion.
            const QString iconSource = origin->iconSource();
            const QPixmap pixmap = origin->pixmap();
            // Added here only once it has really left the source (the user may refuse).
            if (sourceView->removeItem(key)) {
                event->acceptProposedAction();
                auto* item = new MoveableIconItem(this);
                item->setIconSource(iconSource);
                item->setPixmap(pixmap);
                item->setKey(key);
                // Added silently, so the target sends no modified signal; the source has already
                // sent its own for the removal.
                target->addItem(item, mDropIndex, true);
                clearDrag();
            }
        }
    }
    if (sourceOptions.testFlag(ItemAcceptDrops) && targetOptions.testFlag(ItemDraggableOut)) {
        // No tile is created here: the source's requestRemoveMoveableItem signal lets a listener
        // restore the entry, as the selector dialog does.
        if (sourceView->removeItem(key)) {
            event->acceptProposedAction();
        }
    }
}
