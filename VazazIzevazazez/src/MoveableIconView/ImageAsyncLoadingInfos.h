#pragma once

#include <QMetaType>
#include <QSize>
#include <QString>

// One thumbnail request: which view item asks, where the image lies, at which size, and
// whether it is cropped to a square. hash() is the cache key of the thumbnail.
class ImageAsyncLoadingInfos {
public:
    ImageAsyncLoadingInfos() = default;
    ImageAsyncLoadingInfos(
        const QString& internalUuid, const QString& source, const QSize& size, bool square);

    bool isValid() const;
    // Same item, size and square flag; the source and the upscale flag do not count.
    bool isEquals(const ImageAsyncLoadingInfos& other) const;
    // Begins with the internal uuid and "_", so an item's keys can be found by that prefix.
    QString hash() const;

    QString internalUuid() const;
    QString source() const;
    QSize size() const;
    bool isSquare() const;
    bool canUpscaleToFitRequestSize() const;
    void setCanUpscaleToFitRequestSize(bool canUpscale);

private:
    QString mInternalUuid;
    QString mSource;
    QSize mSize;
    bool mSquare = false;
    bool mCanUpscale = false;
};

Q_DECLARE_METATYPE(ImageAsyncLoadingInfos)
