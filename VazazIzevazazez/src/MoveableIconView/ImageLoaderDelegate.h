#pragma once

#include "ImageAsyncLoadingInfos.h"

#include <QCache>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class ImageIconViewThread;
class QPainter;

// Draws an item's thumbnail into a rectangle: from its cache when the thumbnail is there,
// otherwise it asks its loader thread and signals the item to repaint once it has arrived.
class ImageLoaderDelegate : public QObject {
    Q_OBJECT

public:
    explicit ImageLoaderDelegate(QObject* parent = nullptr);

    void paint(
        QPainter* painter, const QString& internalUuid, const QString& source, const QRectF& rect);
    void paint(
        QPainter* painter, const QString& internalUuid, const QString& source, const QRect& rect);
    void paint(QPainter* painter, const QString& key, const QRect& rect);

    // Owned by the cache; null when the thumbnail is still on its way (it is then asked for).
    QPixmap* getImage(const ImageAsyncLoadingInfos& request);
    void refreshKey(const QString& internalUuid);
    void clear();
    void setCacheSize(int maximumCost);
    void setFolderImages(const QString& folder);
    void setRenderImageAsSquare(bool square);
    QSize sizeMaxImage() const;
    ImageIconViewThread* loaderThread() const;

signals:
    void requestRepaintItem(const QString& internalUuid);

public slots:
    void onImageLoaded(const ImageAsyncLoadingInfos& request, const QPixmap& pixmap);

private:
    QPointer<ImageIconViewThread> mThread;
    QCache<QString, QPixmap> mCache;
    bool mRenderAsSquare = false;
    QString mFolderImages;
};
