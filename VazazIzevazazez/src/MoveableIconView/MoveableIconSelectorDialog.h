#pragma once

#include "DialogGeometry/Dialog.h"

#include <QMap>
#include <QString>
#include <QStringList>

class MoveableIconView;
class QSplitter;
class ToolbarMoveableIconSelector;

// Picks an ordered subset of images: the library of the images not chosen at the left, the
// chosen ones in their order at the right, moved between them by drag and drop. An image given
// back returns to its first place in the library.
class MoveableIconSelectorDialog : public Dialog {
    Q_OBJECT

public:
    explicit MoveableIconSelectorDialog(QWidget* parent = nullptr);

    // A key already offered is ignored.
    void addItem(const QString& key, const QString& source);
    void setSelection(const QStringList& selection);
    int exec() override;
    void initializeItems();
    QStringList selection() const;
    void setMessageNoSelection(const QString& message);
    void enabledDisplayMarker(const QString& text);

    QSplitter* splitter() const;
    MoveableIconView* libraryView() const;
    MoveableIconView* selectionView() const;
    ToolbarMoveableIconSelector* toolbar() const;

public slots:
    void onRefreshThumbnailSize();
    void onRemoveMoveableItem(const QString& key);

private:
    QSplitter* mSplitter = nullptr;
    MoveableIconView* mLibraryView = nullptr;
    MoveableIconView* mSelectionView = nullptr;
    QMap<QString, int> mPositions;
    QStringList mKeys;
    QMap<QString, QString> mSources;
    QStringList mSelection;
    ToolbarMoveableIconSelector* mToolbar = nullptr;
};
