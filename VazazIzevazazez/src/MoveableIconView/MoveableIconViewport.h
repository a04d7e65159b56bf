/*
 * Declares the widget that holds the icon items, arranges them in columns and handles drags and
 * drops over them. The items sit in one ordered list with two string-keyed maps beside it; these
 * hold plain pointers, so an item that goes away has to leave the list and both maps, or a later
 * lookup returns a dangling pointer. Thumbnails arrive later through onImageLoaded and are read
 * back by hash. A drop enters at dropEvent, and handleDrop also takes the view it came from, which
 * lets a reorder be told from a transfer.
 */
#pragma once

#include "ImageAsyncLoadingInfos.h"

#include <QCache>
#include <QFlags>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Forward declarations are enough here because these classes are used through pointers; code that
// calls their members needs the full headers.
class DisplayMarkerWidget;
class ImageIconViewThread;
class MoveableIconItem;
class MoveableIconView;
class MoveableIconViewDelegate;
class QDropEvent;
class QMimeData;
class QScrollArea;

// The scrolled widget of a moveable icon view: lays the tiles out row by row, keeps their
// thumbnails and takes the drags. Its users talk to the view.
class MoveableIconViewport : public QWidget {
    Q_OBJECT

public:
    // Each option has its own bit, so options combine with |: ItemRemovable | ItemMoveable is
    // 0x05, and masking that with ItemEditable (0x02) gives 0. A new option needs a bit that no
    // other one uses.
    enum ItemMoveableOption {
        ItemRemovable = 0x01,
        ItemEditable = 0x02,
        ItemMoveable = 0x04,
        ItemDraggableOut = 0x08,
        ItemAcceptDrops = 0x10,
        ItemConfirmRemove = 0x40,
    };
    Q_DECLARE_FLAGS(ItemMoveableOptions, ItemMoveableOption)
    Q_FLAG(ItemMoveableOptions)

    explicit MoveableIconViewport(QWidget* parent);

    void addItem(MoveableIconItem* item, int index = -1, bool silent = false);
    bool removeItem(const QString& key);
    void updateItem(MoveableIconItem* item);
    void updateUnloadImage(MoveableIconItem* item);
    void clear();

    int count() const;
    QList<MoveableIconItem*> items() const;
    QList<MoveableIconItem*> selectedItems() const;
    QStringList selectedKeys() const;
    QList<MoveableIconItem*> draggedItems() const;
    void unselectAll();
    void clearOveredItems();
    // The side result is optional: callers that need just the item leave the pointer null.
    MoveableIconItem* detectItem(const QPoint& pos, int* side = nullptr) const;
    int detectItemIndex(const QPoint& pos) const;
    void clearDrag();

    void setItemSizeHint(const QSize& size);
    QSize itemSizeHint() const;
    void setItemFixedSize(const QSize& size);
    QSize itemFixedSize() const;
    void setMessageNoItems(const QString& message);
    void setFolder(const QString& folder);
    void setReadOnly(bool readOnly);
    bool readOnly() const;
    void setMoveableItemOptions(ItemMoveableOptions options);
    void setMoveableItemOption(ItemMoveableOption option, bool on);
    ItemMoveableOptions moveableItemOptions() const;

    MoveableIconViewDelegate* viewDelegate() const;
    void setViewDelegate(MoveableIconViewDelegate* delegate);
    MoveableIconView* parentView() const;
    DisplayMarkerWidget* marker() const;
    ImageIconViewThread* thumbnailThread() const;
    // Null while the thumbnail has not arrived.
    QPixmap* cachedThumbnail(const QString& hash) const;
    const QPixmap& removeIcon(bool hovered) const;
    int columns() const;
    int dropIndex() const;

    void updateLayoutMoveableItems();
    void sortingPosition();
    void ensureVisible(MoveableIconItem* item);

    QString mimeTypeSonnevald() const;
    // The drop as dropEvent runs it, with the view the drag came from (null when unknown).
    void handleDrop(QDropEvent* event, MoveableIconView* sourceView);

signals:
    void modified();
    void selectionChanged();
    void requestReorderItem(const QString& key, int n);

public slots:
    void removeSelectedItems();
    void onAutoScrollEvent();
    // The request comes back together with its pixmap, so a result can be matched without relying
    // on the order of arrival.
    void onImageLoaded(const ImageAsyncLoadingInfos& request, const QPixmap& pixmap);

protected:
    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool canDrop(const QMimeData* data) const;
    bool reorderDragged();
    void transferFrom(MoveableIconView* sourceView, const QString& key, QDropEvent* event);
    void emitReorder(const QList<MoveableIconItem*>& before);
    void dropSourcesOf(MoveableIconItem* item);

    QSize mItemSizeHint { 20, 20 };
    // A default QSize is invalid (-1 x -1), which keeps "no fixed size" distinct from a real one,
    // while the hint above starts at a usable 20 x 20.
    QSize mItemFixedSize;
    // -1 is no position in the list, whereas 0 is a real one, before the first item.
    int mDropIndex = -1;
    QList<MoveableIconItem*> mItems;
    // QPointer turns null when the thread object is destroyed, so test it before use.
    QPointer<ImageIconViewThread> mThread;
    // Mutable because a QCache lookup also updates the order of use, even from the const
    // cachedThumbnail. The cache owns its pixmaps and may delete one on a later insert, so don't
    // keep the returned pointer.
    mutable QCache<QString, QPixmap> mCache;
    QTimer mAutoScrollTimer;
    QPointF mLastDragPosition;
    QMap<QString, MoveableIconItem*> mWidgetByKey;
    // One item may stand under several strings, but a string leads to one item: inserting it again
    // replaces the earlier entry.
    QMap<QString, MoveableIconItem*> mItemsBySource;
    QPixmap mRemoveIcon;
    QPixmap mRemoveIconHovered;
    bool mReadOnly = false;
    QScrollArea* mScrollArea = nullptr;
    DisplayMarkerWidget* mMarker = nullptr;
    MoveableIconViewDelegate* mDelegate = nullptr;
    ItemMoveableOptions mOptions;
    // Starts at 1, not 0, so that dividing an index by the column count is defined before the
    // first layout.
    int mColumns = 1;
    QString mMessageNoItems;
};

// Lets | on two enumerators yield ItemMoveableOptions instead of a plain int, which would not
// convert back to the flags type.
Q_DECLARE_OPERATORS_FOR_FLAGS(MoveableIconViewport::ItemMoveableOptions)
