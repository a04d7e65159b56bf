/*
 * Implements one tile: it keeps the item's data and state flags, works out the areas inside the
 * tile, and turns mouse events into selection, removal, editing and drags. Options and the
 * read-only state come from the viewport that is its parent widget, drawing is left to the
 * viewport's delegate, and the view sends the signals for editing and selection. These are looked
 * up through the parent at each use, so a tile without a viewport holds its data but neither
 * paints nor reacts to presses. A drag needs a press first, which selects the tile and records
 * where it began.
 */
#include "MoveableIconItem.h"

#include "MoveableIconView.h"
#include "MoveableIconViewDelegate.h"
#include "MoveableIconViewport.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

const int IMAGE_INSET = 3;
const int INFORMATION_HEIGHT = 30;
const int TRASH_SIZE = 16;
const int TRASH_OFFSET = 3;

} // namespace

MoveableIconItem::MoveableIconItem(QWidget* parent)
    : QWidget(parent)
{
    // The address serves as a first key, different from that of other tiles alive at the same
    // time, until setKey replaces it.
    mKey = QString::number(reinterpret_cast<quintptr>(this));
    setMouseTracking(true);
}

void MoveableIconItem::setKey(const QString& key)
{
    mKey = key;
}

QString MoveableIconItem::key() const
{
    return mKey;
}

void MoveableIconItem::setText(const QString& text)
{
    mText = text;
    setToolTip(text);
    update();
}

QString MoveableIconItem::text() const
{
    // A delegate's label takes precedence over mText. A delegate that wants the raw text must use
    // storedText, since calling text() from label() would lead back here without end.
    MoveableIconViewport* viewport = parentViewport();
    if (viewport && viewport->viewDelegate()) {
        return viewport->viewDelegate()->label(
            const_cast<MoveableIconItem*>(this), MoveableIconItem::LabelDefault);
    }
    return mText;
}

QString MoveableIconItem::storedText() const
{
    return mText;
}

void MoveableIconItem::setIconSource(const QString& source)
{
    mIconSource = source;
    update();
}

QString MoveableIconItem::iconSource() const
{
    return mIconSource;
}

void MoveableIconItem::setPixmap(const QPixmap& pixmap)
{
    mPixmap = pixmap;
    update();
}

QPixmap MoveableIconItem::pixmap() const
{
    return mPixmap;
}

void MoveableIconItem::setData(const QVariant& value)
{
    mData = value;
}

QVariant MoveableIconItem::data() const
{
    return mData;
}

void MoveableIconItem::setHasIcon(bool hasIcon)
{
    mHasIcon = hasIcon;
}

bool MoveableIconItem::hasIcon() const
{
    return mHasIcon;
}

bool MoveableIconItem::hasImage() const
{
    return !mIconSource.isEmpty() || !mPixmap.isNull();
}

void MoveableIconItem::clearImage()
{
    // Resets the flags directly instead of through the setters, so no repaint and no
    // selectionChanged signal follows from here.
    mIconSource.clear();
    mPixmap = QPixmap();
    mHasIcon = false;
    mSelected = false;
    mDragged = false;
    mOvered = false;
}

void MoveableIconItem::setSelected(bool selected)
{
    // Stops here when nothing changes, so that selectionChanged is not emitted for a tile already
    // in the wanted state.
    if (mSelected == selected) {
        return;
    }
    mSelected = selected;
    update();
    if (MoveableIconView* view = parentView()) {
        emit view->selectionChanged();
    }
}

bool MoveableIconItem::isSelected() const
{
    return mSelected;
}

void MoveableIconItem::setOvered(bool overed)
{
    if (mOvered == overed) {
        return;
    }
    mOvered = overed;
    if (MoveableIconViewport* viewport = parentViewport()) {
        // Set on the viewport; a tile without a cursor of its own takes over the one of its
        // parent.
        viewport->setCursor(
            overed && !viewport->readOnly() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    update();
}

bool MoveableIconItem::isOvered() const
{
    return mOvered;
}

void MoveableIconItem::setDragged(bool dragged)
{
    if (mDragged == dragged) {
        return;
    }
    mDragged = dragged;
    update();
}

bool MoveableIconItem::isDragged() const
{
    return mDragged;
}

bool MoveableIconItem::isTrashHovered() const
{
    return mTrashHovered;
}

QRect MoveableIconItem::rectContent() const
{
    MoveableIconView* view = parentView();
    const int margin = view ? view->margin() : 5;
    // A tile of 100 by 100 with a margin of 5 has its content at (5, 5), 90 by 90.
    return rect().adjusted(margin, margin, -margin, -margin);
}

QRect MoveableIconItem::rectImage() const
{
    return rectContent().adjusted(IMAGE_INSET, IMAGE_INSET, -IMAGE_INSET, -IMAGE_INSET);
}

QRect MoveableIconItem::rectInformation() const
{
    const QRect content = rectContent();
    if (hasImage()) {
        // QRect::bottom is the last row inside, hence the + 1: with content from row 5 to row 94
        // the strip starts at 65 and ends at 94. Without an image it moves to the top.
        return QRect(content.left(), content.bottom() + 1 - INFORMATION_HEIGHT, content.width(),
            INFORMATION_HEIGHT);
    }
    return QRect(content.left(), content.top(), content.width(), INFORMATION_HEIGHT);
}

QRect MoveableIconItem::rectTrashButton() const
{
    const QRect content = rectContent();
    // For content at (5, 5) and 90 wide, the button lies at x = 5 + 90 - 3 - 16 = 76 and y = 8.
    return QRect(content.x() + content.width() - TRASH_OFFSET - TRASH_SIZE,
        content.y() + TRASH_OFFSET, TRASH_SIZE, TRASH_SIZE);
}

QRect MoveableIconItem::rectEditButton() const
{
    return QRect();
}

bool MoveableIconItem::hitTrashButton(const QPoint& pos) const
{
    // The button only counts while the tile is marked as hovered.
    return mOvered && rectTrashButton().contains(pos);
}

void MoveableIconItem::editItem()
{
    MoveableIconView* view = parentView();
    if (view && hasOption(MoveableIconViewport::ItemEditable)) {
        emit view->requestEditMoveableItem(mKey);
    }
}

MoveableIconViewport* MoveableIconItem::parentViewport() const
{
    // Null when the parent is missing or of another type, which the callers check for.
    return qobject_cast<MoveableIconViewport*>(parentWidget());
}

MoveableIconView* MoveableIconItem::parentView() const
{
    MoveableIconViewport* viewport = parentViewport();
    return viewport ? viewport->parentView() : nullptr;
}

bool MoveableIconItem::hasOption(int option) const
{
    MoveableIconViewport* viewport = parentViewport();
    return viewport && (viewport->moveableItemOptions() & option);
}

void MoveableIconItem::enterEvent(QEvent* event)
{
    Q_UNUSED(event)
    setOvered(true);
}

void MoveableIconItem::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setOvered(false);
}

void MoveableIconItem::mousePressEvent(QMouseEvent* event)
{
    MoveableIconViewport* viewport = parentViewport();
    if (!viewport || viewport->readOnly() || event->button() != Qt::LeftButton) {
        return;
    }
    MoveableIconView* view = parentView();
    if (!view) {
        return;
    }
    // Tested before the selection, so a press on the trash button does not select the tile.
    // Nothing of the tile is used after removeItem, so it need not outlive that call.
    if (hasOption(MoveableIconViewport::ItemRemovable) && hitTrashButton(event->pos())) {
        view->removeItem(mKey);
        return;
    }
    if (hasOption(MoveableIconViewport::ItemEditable) && rectEditButton().contains(event->pos())) {
        editItem();
        return;
    }
    // The start point from which startDrag measures how far the mouse has moved.
    mPressPosition = event->pos();
    // The old selection is cleared first, so that this tile is selected last and stays so.
    viewport->unselectAll();
    setSelected(true);
    emit view->selectionChanged(view->selectedKeys().size());
    emit viewport->selectionChanged();
}

void MoveableIconItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // The first press on the trash button has already asked for the removal, so the second click
    // must not open the editor.
    if (hasOption(MoveableIconViewport::ItemRemovable) && hitTrashButton(event->pos())) {
        return;
    }
    editItem();
}

void MoveableIconItem::mouseMoveEvent(QMouseEvent* event)
{
    MoveableIconViewport* viewport = parentViewport();
    if (!viewport || viewport->readOnly()) {
        return;
    }
    if (hasOption(MoveableIconViewport::ItemRemovable)) {
        const bool over = hitTrashButton(event->pos());
        // Move events come in quick succession, so the tile is repainted only when the state
        // flips.
        if (over != mTrashHovered) {
            mTrashHovered = over;
            update();
        }
    }
    if (hasOption(MoveableIconViewport::ItemEditable)) {
        const bool over = rectEditButton().contains(event->pos());
        if (over != mEditHovered) {
            mEditHovered = over;
            update();
        }
    }
    // button() is always NoButton in a move event; buttons() tells what is held down.
    if (event->buttons() & Qt::LeftButton) {
        startDrag(event->pos());
    }
}

void MoveableIconItem::startDrag(const QPoint& pos)
{
    // Keeps a slightly shaky click from becoming a drag. Moving 6 right and 5 down counts as 11,
    // enough for a start distance of 10.
    if ((pos - mPressPosition).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    // Either option is enough to begin a drag.
    if (!hasOption(MoveableIconViewport::ItemMoveable)
        && !hasOption(MoveableIconViewport::ItemDraggableOut)) {
        return;
    }
    if (!mSelected) {
        return;
    }
    MoveableIconView* view = parentView();
    if (!view) {
        return;
    }
    // Kept across exec(): the drop may delete this tile (a move to another view).
    QPointer<MoveableIconViewport> viewport = parentViewport();
    // From here on paintEvent draws nothing, so the tile's place looks empty while it is carried.
    setDragged(true);

    // The view is the parent, not the tile, so the drag object does not go down with a tile
    // deleted during the drop.
    auto* drag = new QDrag(view);
    const QPixmap picture = dragPixmap();
    drag->setPixmap(picture);
    QPoint hotSpot = pos;
    // With the button held, moves are also reported from outside the tile. A point beyond the
    // right or lower edge is replaced by the centre: (50, 40) for a picture of 100 by 80.
    if (pos.x() > picture.width() || pos.y() > picture.height()) {
        hotSpot = QPoint(picture.width() / 2, picture.height() / 2);
    }
    drag->setHotSpot(hotSpot);
    auto* data = new QMimeData;
    // Only the key travels with the drag, so the receiver has to find the item by it.
    data->setData(viewport->mimeTypeSonnevald(), mKey.toUtf8());
    drag->setMimeData(data);
    // Blocks until the drag has ended. After it only the local guard may be used, not the members
    // of this tile.
    drag->exec(Qt::MoveAction);

    if (viewport) {
        viewport->clearDrag();
    }
}

QPixmap MoveableIconItem::dragPixmap() const
{
    QPixmap picture(size());
    picture.fill(Qt::white);
    MoveableIconViewport* viewport = parentViewport();
    if (hasImage()) {
        QPixmap image = mPixmap;
        if (viewport) {
            const bool square
                = viewport->viewDelegate() && viewport->viewDelegate()->renderImageAsSquare();
            const ImageAsyncLoadingInfos request = MoveableIconViewDelegate::thumbnailRequest(
                const_cast<MoveableIconItem*>(this), square);
            // A cached thumbnail wins over the pixmap set on the item. The lookup asks for no
            // loading, so with neither at hand the picture stays white.
            if (QPixmap* cached = viewport->cachedThumbnail(request.hash())) {
                image = *cached;
            }
        }
        if (!image.isNull()) {
            const QPixmap scaled
                = image.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QPainter painter(&picture);
            painter.drawPixmap(
                (width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
        }
    } else {
        // The tile is already marked as dragged and paints no face: the picture stays white.
        const_cast<MoveableIconItem*>(this)->render(&picture);
    }
    return picture;
}

void MoveableIconItem::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (!isEnabled() || mDragged) {
        return;
    }
    MoveableIconViewport* viewport = parentViewport();
    // The tile has no look of its own: without a delegate it draws nothing.
    if (!viewport || !viewport->viewDelegate()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    viewport->viewDelegate()->paint(&painter, this, rect());
}
