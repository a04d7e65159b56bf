/*
 * Paints a tile in layers: cell and frame, picture or text, the content zone that subclasses may
 * fill, the tint for hover or selection, and last the trash button. A picture comes from the
 * tile's pixmap, from the viewport's thumbnail cache or from a file-type icon. A thumbnail missing
 * from the cache is requested from the loading thread, and the tile is painted without it until
 * the viewport repaints it on arrival.
 */
#include "MoveableIconViewDelegate.h"

#include "ImageAsyncLoadingInfos.h"
#include "ImageIconViewThread.h"
#include "MoveableIconView.h"
#include "MoveableIconViewport.h"

#include "FileUtils.h"

#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>

namespace {

const int CELL_INSET = 5;
const int TRASH_ICON_SIZE = 10;
const char* const CELL_COLOR = "#eff1f2";
const char* const FRAME_COLOR = "#d3d8db";

} // namespace

MoveableIconViewDelegate::MoveableIconViewDelegate(QObject* parent)
    : QObject(parent)
{
}

// The icon source is passed twice, and the viewport later looks the tile up by the request's
// internalUuid() in a map keyed by icon source.
ImageAsyncLoadingInfos MoveableIconViewDelegate::thumbnailRequest(
    MoveableIconItem* item, bool square)
{
    // Twice the painted size, so that thumbnails stay sharp on high-density screens.
    return ImageAsyncLoadingInfos(
        item->iconSource(), item->iconSource(), item->rectImage().size() * 2, square);
}

QPixmap MoveableIconViewDelegate::fileIcon(MoveableIconItem* item, const QString& name) const
{
    return FileUtils::iconFromFilename(name).pixmap(
        item->rectImage().size() * 2, QIcon::Normal, QIcon::Off);
}

// Returns the rectangle really covered, so that the tint can be limited to the image.
QRect MoveableIconViewDelegate::drawPixmap(
    QPainter* painter, MoveableIconItem* item, const QRect& cell, const QPixmap& pixmap) const
{
    QRect target;
    if (mRenderImageAsSquare) {
        target = item->rectImage();
        target.moveCenter(cell.center());
    } else {
        // Keeps the proportions and one pixel free for the frame. In a cell of 190 by 190, a
        // pixmap of 400 by 200 becomes 188 by 94; a smaller pixmap is enlarged.
        const QSize fitted
            = pixmap.size().scaled(cell.adjusted(1, 1, -1, -1).size(), Qt::KeepAspectRatio);
        target = QRect(QPoint(0, 0), fitted);
        target.moveCenter(cell.center());
    }
    painter->drawPixmap(target, pixmap);
    return target;
}

void MoveableIconViewDelegate::paint(QPainter* painter, MoveableIconItem* item, const QRect& rect)
{
    const QRect cell = rect.adjusted(CELL_INSET, CELL_INSET, -CELL_INSET, -CELL_INSET);
    // With a one-pixel pen, drawRect covers one pixel more than the rectangle's width and height,
    // so the frame is shrunk to stay inside the cell.
    const QRect frame = cell.adjusted(0, 0, -1, -1);
    const QColor cellColor(CELL_COLOR);
    painter->fillRect(cell, item->isSelected() ? cellColor.darker(105) : cellColor);
    QPen pen { QColor(FRAME_COLOR) };
    // Width 0 is a cosmetic pen: one pixel wide under any scaling of the painter.
    pen.setWidth(0);
    painter->setPen(pen);
    painter->drawRect(frame);

    // Without an image the tint covers the whole cell.
    QRect imageArea = cell;
    MoveableIconViewport* viewport = item->parentViewport();
    if (!item->pixmap().isNull()) {
        imageArea = drawPixmap(painter, item, cell, item->pixmap());
    } else if (!item->iconSource().isEmpty()) {
        ImageIconViewThread* thread = viewport ? viewport->thumbnailThread() : nullptr;
        const QString source = item->iconSource();
        QPixmap image;
        const bool distant = thread && thread->isDistantSource(source);
        const QString path = thread ? thread->pathOfSource(source) : source;
        // A missing local file gets the icon for its name instead of a request. A distant source
        // can't be checked on disk and goes on to the cache.
        if (!distant && !QFileInfo::exists(path)) {
            image = fileIcon(item, source);
        } else if (viewport) {
            const ImageAsyncLoadingInfos request = thumbnailRequest(item, mRenderImageAsSquare);
            if (QPixmap* cached = viewport->cachedThumbnail(request.hash())) {
                // Copied at once, because the cache owns the object and may delete it when another
                // thumbnail is inserted.
                image = *cached;
            } else if (thread) {
                // Painted again once it has arrived.
                thread->requestImage(request);
            }
        }
        if (!image.isNull()) {
            imageArea = drawPixmap(painter, item, cell, image);
        }
    } else if (!item->hasIcon()) {
        painter->setPen(Qt::black);
        painter->drawText(item->rectContent(), Qt::AlignCenter | Qt::TextWordWrap, item->text());
    } else {
        // Here the text serves as the file name that selects the icon.
        const QPixmap icon = fileIcon(item, item->text());
        if (!icon.isNull()) {
            imageArea = drawPixmap(painter, item, cell, icon);
        }
    }

    paintContentZone(painter, item, item->rectContent());

    if (item->isOvered() || item->isSelected()) {
        QColor overlay(Qt::blue);
        overlay.setAlphaF(0.1);
        painter->fillRect(imageArea, overlay);
    }
    paintTrashButton(painter, item);
}

QString MoveableIconViewDelegate::label(
    MoveableIconItem* item, MoveableIconItem::TypeLabel type) const
{
    Q_UNUSED(type)
    return item->storedText();
}

void MoveableIconViewDelegate::paintContentZone(
    QPainter* painter, MoveableIconItem* item, const QRect& rect)
{
    Q_UNUSED(painter)
    Q_UNUSED(item)
    Q_UNUSED(rect)
}

void MoveableIconViewDelegate::paintTrashButton(QPainter* painter, MoveableIconItem* item)
{
    MoveableIconViewport* viewport = item->parentViewport();
    // Shown when tiles are removable, the viewport isn't read-only, and the tile is hovered or
    // selected.
    if (!viewport || !viewport->moveableItemOptions().testFlag(MoveableIconViewport::ItemRemovable)
        || viewport->readOnly() || !(item->isOvered() || item->isSelected())) {
        return;
    }
    const QRect button = item->rectTrashButton();
    QColor fill(Qt::white);
    fill.setAlphaF(item->isTrashHovered() ? 0.8 : 0.5);
    // Saved and restored so that the antialiasing, pen and brush don't leak into later painting.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawEllipse(button);
    QRect icon(0, 0, TRASH_ICON_SIZE, TRASH_ICON_SIZE);
    icon.moveCenter(button.center());
    painter->drawPixmap(icon, viewport->removeIcon(item->isTrashHovered()));
    painter->restore();
}

void MoveableIconViewDelegate::setRenderImageAsSquare(bool square)
{
    mRenderImageAsSquare = square;
}

bool MoveableIconViewDelegate::renderImageAsSquare() const
{
    return mRenderImageAsSquare;
}
