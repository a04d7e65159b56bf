#pragma once

#include "MoveableIconItem.h"

#include <QObject>
#include <QRect>
#include <QString>

class ImageAsyncLoadingInfos;
class QPainter;
class QPixmap;

// Paints the face of a tile: a framed light cell, the image fitted into it (or the file-type
// icon, or the text), a light blue overlay while hovered or selected, and the trash button.
class MoveableIconViewDelegate : public QObject {
    Q_OBJECT

public:
    explicit MoveableIconViewDelegate(QObject* parent = nullptr);

    virtual void paint(QPainter* painter, MoveableIconItem* item, const QRect& rect);
    virtual QString label(MoveableIconItem* item, MoveableIconItem::TypeLabel type) const;
    // Painted over the image.
    virtual void paintContentZone(QPainter* painter, MoveableIconItem* item, const QRect& rect);

    void paintTrashButton(QPainter* painter, MoveableIconItem* item);
    void setRenderImageAsSquare(bool square);
    bool renderImageAsSquare() const;

    // The request the painter makes for a tile's thumbnail.
    static ImageAsyncLoadingInfos thumbnailRequest(MoveableIconItem* item, bool square);

private:
    QRect drawPixmap(
        QPainter* painter, MoveableIconItem* item, const QRect& cell, const QPixmap& pixmap) const;
    QPixmap fileIcon(MoveableIconItem* item, const QString& name) const;

    bool mRenderImageAsSquare = false;
};
