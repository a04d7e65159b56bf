#pragma once

#include "MoveableIconViewport.h"

#include <QColor>
#include <QPointer>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QStringList>

class ButtonCentralAddItemView;
class MoveableIconItem;
class MoveableIconViewDelegate;
class QMimeData;

// A scrollable grid of tiles, one per entry, each known by a text key. The user selects,
// removes, edits and reorders tiles, or moves them to another view by drag and drop; the
// view keeps no records of its own: its users follow the signals.
class MoveableIconView : public QScrollArea {
    Q_OBJECT

public:
    enum DisplayMode {
        IconMode = 0,
        ListMode = 1,
    };
    Q_ENUM(DisplayMode)

    explicit MoveableIconView(QWidget* parent = nullptr);

    void addItem(MoveableIconItem* item, int index = -1, bool silent = false);
    virtual bool removeItem(const QString& key);
    bool removeItemSilently(const QString& key);
    void updateItem(MoveableIconItem* item);
    void updateUnloadImage(MoveableIconItem* item);
    void clear();

    MoveableIconItem* findItem(const QString& key) const;
    bool containsKey(const QString& key) const;
    // Null for an index out of range.
    MoveableIconItem* itemAt(int index) const;
    int count() const;
    Q_INVOKABLE QStringList selectedKeys() const;

    void setMoveableItemOptions(MoveableIconViewport::ItemMoveableOptions options);
    void setMoveableItemOption(MoveableIconViewport::ItemMoveableOption option, bool on);
    MoveableIconViewport::ItemMoveableOptions moveableItemOptions() const;
    void setReadOnly(bool readOnly);
    bool readOnly() const;
    void setMargin(int margin);
    int margin() const;
    void setDisplayMode(const DisplayMode& mode);
    DisplayMode displayMode() const;
    void setItemSizeHint(const QSize& size);
    QSize itemSizeHint() const;
    void setGridSize(const QSize& size);
    void setBackgroundColor(const QColor& color);
    void setRenderImageAsSquare(bool square);
    bool renderImageAsSquare() const;
    // Null and the delegate already installed are ignored.
    void setItemDelegate(MoveableIconViewDelegate* delegate);
    void enabledDisplayMarker(const QString& text);
    void enabledViewAdjustToViewport(bool on);
    void adjustViewToViewport();
    void updateViewportGeometry();
    void updateVisibilityButtonAddItem();
    Q_INVOKABLE ButtonCentralAddItemView* newItemCentralButton() const;
    MoveableIconViewport* viewport() const;
    void emitModified();
    // Asks the user whether the given number of tiles may go.
    bool confirmRemoval(int count);

    // Painted after the viewport.
    virtual void paintCustomViewport(MoveableIconViewport* viewport);
    // May veto every removal.
    virtual bool confirmDeleteElement();
    virtual bool canDropData(const QMimeData* data);

signals:
    void modified();
    void selectionChanged(int count);
    void selectionChanged();
    void requestReorderItem(const QString& key, int n);
    void requestRemoveMoveableItem(const QString& key);
    void requestEditMoveableItem(const QString& key);

public slots:
    virtual bool onRemoveItem(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPointer<MoveableIconViewport> mViewport;
    int mMargin = 5;
    DisplayMode mDisplayMode = IconMode;
    QPointer<ButtonCentralAddItemView> mCentralButton;
    bool mFitHeightToContent = false;
    bool mRenderImageAsSquare = false;
};
