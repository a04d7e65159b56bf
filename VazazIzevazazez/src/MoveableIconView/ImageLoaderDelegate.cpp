/*
 * Serves painting from a cache of pixmaps keyed by the request's hash. A paint that misses the
 * cache draws nothing and hands the request to the loader; onImageLoaded later stores the result
 * under the same key and asks for a repaint, which then finds it. The cache has no lock, so these
 * methods belong on one thread.
 */
#include "ImageLoaderDelegate.h"

#include "ImageIconViewThread.h"

#include <QPainter>

namespace {

const int CACHE_MAXIMUM_COST = 1000;

} // namespace

ImageLoaderDelegate::ImageLoaderDelegate(QObject* parent)
    : QObject(parent)
    , mThread(new ImageIconViewThread(this))
    , mCache(CACHE_MAXIMUM_COST)
{
    connect(mThread, &ImageIconViewThread::imageLoaded, this, &ImageLoaderDelegate::onImageLoaded);
}

ImageIconViewThread* ImageLoaderDelegate::loaderThread() const
{
    return mThread;
}

void ImageLoaderDelegate::paint(
    QPainter* painter, const QString& internalUuid, const QString& source, const QRectF& rect)
{
    if (source.isEmpty())
        return;
    // Twice the painted size, so that thumbnails stay sharp on high-density screens.
    const ImageAsyncLoadingInfos request(
        internalUuid, source, rect.size().toSize() * 2, mRenderAsSquare);
    // An item painted at 100 by 80 asks for 200 by 160. The size is part of the key, so a resized
    // item loads anew.
    QPixmap* pixmap = mCache.object(request.hash());
    if (!pixmap) {
        if (mThread)
            mThread->requestImage(request);
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (mRenderAsSquare) {
        painter->drawPixmap(rect, *pixmap, QRectF(pixmap->rect()));
        return;
    }
    // A pixmap of 200 by 100 in a rectangle of 100 by 100 is drawn at 100 by 50, centred.
    QRectF target(QPointF(), QSizeF(pixmap->size()).scaled(rect.size(), Qt::KeepAspectRatio));
    target.moveCenter(rect.center());
    painter->drawPixmap(target, *pixmap, QRectF(pixmap->rect()));
}

void ImageLoaderDelegate::paint(
    QPainter* painter, const QString& internalUuid, const QString& source, const QRect& rect)
{
    paint(painter, internalUuid, source, QRectF(rect));
}

void ImageLoaderDelegate::paint(QPainter* painter, const QString& key, const QRect& rect)
{
    // The source doubles as the item's uuid, so requestRepaintItem will carry the source.
    paint(painter, key, key, QRectF(rect));
}

QPixmap* ImageLoaderDelegate::getImage(const ImageAsyncLoadingInfos& request)
{
    QPixmap* pixmap = mCache.object(request.hash());
    if (!pixmap && mThread)
        mThread->requestImage(request);
    return pixmap;
}

void ImageLoaderDelegate::refreshKey(const QString& internalUuid)
{
    // The underscore keeps item "1" from also losing the entries of item "12".
    const QString prefix = internalUuid + "_";
    const QList<QString> keys = mCache.keys();
    for (const QString& key : keys) {
        if (key.startsWith(prefix, Qt::CaseSensitive))
            mCache.remove(key);
    }
}

void ImageLoaderDelegate::clear()
{
    mCache.clear();
}

void ImageLoaderDelegate::setCacheSize(int maximumCost)
{
    mCache.setMaxCost(maximumCost);
}

void ImageLoaderDelegate::setFolderImages(const QString& folder)
{
    // The key does not contain the folder, so old thumbnails would otherwise be shown for equal
    // relative sources in the new one.
    mCache.clear();
    if (mThread)
        mThread->setFolderImages(folder);
    mFolderImages = folder;
}

void ImageLoaderDelegate::setRenderImageAsSquare(bool square)
{
    // The flag is part of the key, so cached thumbnails of the other shape are not mixed up with
    // the new ones.
    mRenderAsSquare = square;
}

QSize ImageLoaderDelegate::sizeMaxImage() const
{
    return QSize(256, 256);
}

void ImageLoaderDelegate::onImageLoaded(
    const ImageAsyncLoadingInfos& request, const QPixmap& pixmap)
{
    // Each thumbnail costs 1, which makes the maximum cost a count. The cache owns the copy and
    // may delete it to make room. It is stored before the signal so that the repaint finds it.
    mCache.insert(request.hash(), new QPixmap(pixmap), 1);
    emit requestRepaintItem(request.internalUuid());
}
