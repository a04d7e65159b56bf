/*
 * Stores the data and state that the viewport and its delegate read back from a tile. The key
 * identifies it in lookups, the icon source links it to thumbnails that arrive later, and the
 * flags steer layout and painting. For its face the delegate tries the pixmap first, then the icon
 * source, then the text.
 */
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>

class MoveableIconView;
class MoveableIconViewport;

// One tile of a moveable icon view: the data of an entry, its hover, selection and drag
// state, the mouse handling; the viewport's delegate paints it.
class MoveableIconItem : public QWidget {
    Q_OBJECT

public:
    enum TypeLabel {
        LabelDefault = 0,
    };
    Q_ENUM(TypeLabel)

    explicit MoveableIconItem(QWidget* parent = nullptr);

    // Set it before MoveableIconViewport::addItem, which files the tile under the key it has at
    // that moment.
    void setKey(const QString& key);
    QString key() const;
    void setText(const QString& text);
    QString text() const;
    // The text as given, whatever the delegate shows.
    QString storedText() const;
    // The viewport maps this source to the tile in addItem and updateItem, so that a thumbnail
    // loaded for it repaints the right tile.
    void setIconSource(const QString& source);
    QString iconSource() const;
    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const;
    void setData(const QVariant& value);
    QVariant data() const;
    void setHasIcon(bool hasIcon);
    bool hasIcon() const;
    bool hasImage() const;
    void clearImage();

    void setSelected(bool selected);
    bool isSelected() const;
    void setOvered(bool overed);
    bool isOvered() const;
    // A dragged tile stays in the viewport's list, but the layout hides it and the drop search
    // skips it.
    void setDragged(bool dragged);
    bool isDragged() const;
    bool isTrashHovered() const;

    QRect rectContent() const;
    QRect rectImage() const;
    QRect rectInformation() const;
    QRect rectTrashButton() const;
    QRect rectEditButton() const;
    bool hitTrashButton(const QPoint& pos) const;
    void editItem();

    MoveableIconViewport* parentViewport() const;
    MoveableIconView* parentView() const;

signals:
    // Relayed by the viewport as its own modified signal once the tile has been added.
    void modified();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool hasOption(int option) const;
    void startDrag(const QPoint& pos);
    QPixmap dragPixmap() const;

    bool mSelected = false;
    bool mDragged = false;
    bool mOvered = false;
    QString mKey;
    QString mText;
    QString mIconSource;
    QPixmap mPixmap;
    QVariant mData;
    QPoint mPressPosition;
    bool mTrashHovered = false;
    bool mEditHovered = false;
    bool mHasIcon = false;
};
