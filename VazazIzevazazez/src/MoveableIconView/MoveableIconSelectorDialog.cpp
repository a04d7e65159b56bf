/*
 * Fills two side-by-side views from one list of offered keys and one list of chosen keys. addItem
 * and setSelection merely record; exec builds the tiles through initializeItems before the dialog
 * runs, so both must be called first. From then on the selection view's tiles hold the result, and
 * selection() reads their current order. A tile removed from the selection is built anew in the
 * library and sorted back by the position noted when the library was filled.
 */
#include "MoveableIconSelectorDialog.h"

#include "MoveableIconItem.h"
#include "MoveableIconView.h"
#include "ToolbarMoveableIconSelector.h"
#include "UserCustomSettingsMoveableIconSelector.h"

#include "Widgets/Controls/SliderFlatWidget.h"

#include <QSplitter>
#include <QVBoxLayout>

namespace {

const QSize LIBRARY_TILE(200, 200);
const QSize SELECTION_TILE(250, 250);
const QSize MINIMUM_SIZE(900, 600);

} // namespace

MoveableIconSelectorDialog::MoveableIconSelectorDialog(QWidget* parent)
    : Dialog(parent)
{
    enableAutoSaveGeometry(new UserCustomSettingsMoveableIconSelector(), QString());

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    mToolbar = new ToolbarMoveableIconSelector(this);
    layout->addWidget(mToolbar);
    mSplitter = new QSplitter(Qt::Horizontal, this);
    mLibraryView = new MoveableIconView(mSplitter);
    mSelectionView = new MoveableIconView(mSplitter);
    mSplitter->addWidget(mLibraryView);
    mSplitter->addWidget(mSelectionView);
    layout->addWidget(mSplitter, 1);
    addDialogBox_OkCancel(layout);

    // A drop is allowed from a view with ItemDraggableOut to one with ItemAcceptDrops; the way
    // back merely removes the tile from the accepting view. Neither view has ItemConfirmRemove, so
    // moving a tile asks no question.
    mLibraryView->setMoveableItemOptions(MoveableIconViewport::ItemDraggableOut);
    mLibraryView->setItemSizeHint(LIBRARY_TILE);
    mSelectionView->setMoveableItemOptions(MoveableIconViewport::ItemMoveable
        | MoveableIconViewport::ItemAcceptDrops | MoveableIconViewport::ItemRemovable);
    mSelectionView->setItemSizeHint(SELECTION_TILE);

    // Also the way back to the library: a tile dropped there is removed from the selection view,
    // and this signal lets the slot rebuild it.
    connect(mSelectionView, &MoveableIconView::requestRemoveMoveableItem, this,
        &MoveableIconSelectorDialog::onRemoveMoveableItem);
    connect(mToolbar->slider(), &SliderFlatWidget::valueChanged, this,
        &MoveableIconSelectorDialog::onRefreshThumbnailSize);
    setMinimumSize(MINIMUM_SIZE);
}

void MoveableIconSelectorDialog::addItem(const QString& key, const QString& source)
{
    if (mKeys.contains(key)) {
        return;
    }
    // The list keeps the order of the offers, which the map, sorted by key, would lose.
    mKeys.append(key);
    mSources.insert(key, source);
}

void MoveableIconSelectorDialog::setSelection(const QStringList& selection)
{
    mSelection = selection;
    // A key is chosen once, at its first place: a view holds one tile per key.
    mSelection.removeDuplicates();
}

int MoveableIconSelectorDialog::exec()
{
    initializeItems();
    return Dialog::exec();
}

void MoveableIconSelectorDialog::initializeItems()
{
    // A second run starts from the keys and the selection again, not from the last run's tiles.
    // Only views that hold tiles: clearing shows an empty view's add button.
    for (MoveableIconView* view : { mLibraryView, mSelectionView }) {
        if (view->count() > 0) {
            view->clear();
        }
    }
    mPositions.clear();

    for (const QString& key : qAsConst(mKeys)) {
        if (mSelection.contains(key)) {
            continue;
        }
        auto* item = new MoveableIconItem(mLibraryView->viewport());
        item->setIconSource(mSources.value(key));
        item->setKey(key);
        mLibraryView->addItem(item, -1, false);
        // Positions count library tiles alone. With a, b, c, d offered and b selected, a gets 0, c
        // gets 1 and d gets 2.
        mPositions.insert(key, mPositions.size());
    }
    for (const QString& key : qAsConst(mSelection)) {
        // A selected key that was not offered has no source to show and is skipped.
        if (!mKeys.contains(key)) {
            continue;
        }
        auto* item = new MoveableIconItem(mSelectionView->viewport());
        item->setIconSource(mSources.value(key));
        item->setKey(key);
        mSelectionView->addItem(item, -1, true);
    }
}

QStringList MoveableIconSelectorDialog::selection() const
{
    // Read from the tiles rather than from mSelection, so drags and removals count. Before
    // initializeItems has filled the view, the list is empty.
    QStringList keys;
    const QList<MoveableIconItem*> items = mSelectionView->viewport()->items();
    for (MoveableIconItem* item : items) {
        keys.append(item->key());
    }
    return keys;
}

void MoveableIconSelectorDialog::setMessageNoSelection(const QString& message)
{
    mSelectionView->viewport()->setMessageNoItems(message);
}

void MoveableIconSelectorDialog::enabledDisplayMarker(const QString& text)
{
    mSelectionView->enabledDisplayMarker(text);
}

QSplitter* MoveableIconSelectorDialog::splitter() const
{
    return mSplitter;
}

MoveableIconView* MoveableIconSelectorDialog::libraryView() const
{
    return mLibraryView;
}

MoveableIconView* MoveableIconSelectorDialog::selectionView() const
{
    return mSelectionView;
}

ToolbarMoveableIconSelector* MoveableIconSelectorDialog::toolbar() const
{
    return mToolbar;
}

void MoveableIconSelectorDialog::onRefreshThumbnailSize()
{
    // One square size for both views, replacing the different sizes set in the constructor.
    const int size = mToolbar->slider()->value();
    mLibraryView->setItemSizeHint(QSize(size, size));
    mSelectionView->setItemSizeHint(QSize(size, size));
}

void MoveableIconSelectorDialog::onRemoveMoveableItem(const QString& key)
{
    // The chosen tile can still be read here, because the viewport sends the request before it
    // takes the tile out.
    if (MoveableIconItem* chosen = mSelectionView->findItem(key)) {
        auto* item = new MoveableIconItem(mLibraryView->viewport());
        item->setIconSource(chosen->iconSource());
        item->setKey(key);
        // The position is only a first guess at the index, since other library tiles may be away.
        // With c at 1 and d at 2, giving c back to a library holding just d appends it; the sort
        // below puts it before d.
        mLibraryView->addItem(item, mPositions.value(key, -1), true);
    }
    const QList<MoveableIconItem*> items = mLibraryView->viewport()->items();
    for (MoveableIconItem* item : items) {
        // Written to all library tiles before the sort, which compares this property.
        item->setProperty("position", mPositions.value(item->key(), -1));
    }
    mLibraryView->viewport()->sortingPosition();
}
