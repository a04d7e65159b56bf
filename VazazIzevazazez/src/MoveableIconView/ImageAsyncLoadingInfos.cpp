/*
 * Holds the values of one thumbnail request and gives it two identities: isEquals compares fields,
 * while hash builds a string that also contains the source.
 */
#include "ImageAsyncLoadingInfos.h"

ImageAsyncLoadingInfos::ImageAsyncLoadingInfos(
    const QString& internalUuid, const QString& source, const QSize& size, bool square)
    : mInternalUuid(internalUuid)
    , mSource(source)
    , mSize(size)
    , mSquare(square)
{
}

bool ImageAsyncLoadingInfos::isValid() const
{
    // A default-constructed request has no uuid; the loader's takeNext returns such a one when
    // nothing is waiting.
    return !mInternalUuid.isEmpty();
}

bool ImageAsyncLoadingInfos::isEquals(const ImageAsyncLoadingInfos& other) const
{
    return mInternalUuid == other.mInternalUuid && mSize == other.mSize && mSquare == other.mSquare;
}

QString ImageAsyncLoadingInfos::hash() const
{
    // Uuid "7", source "a.png", 200 by 100 and square give "7_a.png-200_100_1". The upscale flag
    // is not part of the key.
    return mInternalUuid + "_" + mSource + "-" + QString::number(mSize.width()) + "_"
        + QString::number(mSize.height()) + "_" + (mSquare ? "1" : "0");
}

QString ImageAsyncLoadingInfos::internalUuid() const
{
    return mInternalUuid;
}

QString ImageAsyncLoadingInfos::source() const
{
    return mSource;
}

QSize ImageAsyncLoadingInfos::size() const
{
    return mSize;
}

bool ImageAsyncLoadingInfos::isSquare() const
{
    return mSquare;
}

bool ImageAsyncLoadingInfos::canUpscaleToFitRequestSize() const
{
    return mCanUpscale;
}

void ImageAsyncLoadingInfos::setCanUpscaleToFitRequestSize(bool canUpscale)
{
    mCanUpscale = canUpscale;
}
