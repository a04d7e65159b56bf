/*
 * Reads a picture in a worker thread, turns it by its EXIF rotation, crops it when filling and
 * emits the result. load() prepares the reader on the calling thread and then starts run(), which
 * gives up without a signal if an interruption is requested between its steps.
 */
#include "widgets/ImageLoader.h"

#include "ExifUtils.h"

#include <QMutexLocker>
#include <QTransform>

ImageLoader::ImageLoader(QObject* parent)
    : QThread(parent)
{
}

ImageLoader::~ImageLoader()
{
    // A decode cannot be interrupted; give it a generous bound, as the other worker threads
    // get, rather than hang the window on a huge or stuck file.
    if (isRunning()) {
        requestInterruption();
        if (!wait(10000)) {
            // The second wait is needed because terminate() may return before the thread has
            // ended, and a running QThread must not be destroyed.
            terminate();
            wait();
        }
    }
}

bool ImageLoader::load(const QString& path, const QSize& size, bool fill)
{
    if (path.isEmpty())
        return false;
    // run() uses the path, the fill flag and the reader without a lock, so the previous run must
    // have ended before they change.
    stopAndWait();

    mPath = path;
    mReader.setFileName(path);
    {
        QMutexLocker lock(&mMutex);
        mSize = size;
    }
    mFill = fill;
    // For a picture of 400 by 200 and a size of 100 by 100, filling decodes 200 by 100, fitting
    // 100 by 50.
    const QSize scaled
        = mReader.size().scaled(size, fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    mReader.setScaledSize(scaled);
    start(QThread::InheritPriority);
    return true;
}

void ImageLoader::stopAndWait()
{
    if (isRunning()) {
        requestInterruption();
        wait();
    }
}

QSize ImageLoader::sizeOutput()
{
    QMutexLocker lock(&mMutex);
    return mSize;
}

QSize ImageLoader::originalSizeImage(const QString& path)
{
    if (path.isEmpty())
        return QSize();
    return QImageReader(path).size();
}

void ImageLoader::run()
{
    if (isInterruptionRequested())
        return;
    QImage picture = mReader.read();
    if (isInterruptionRequested())
        return;
    const int rotation = ExifUtils::imageExifRotation(mPath);
    if (rotation != 0 && !picture.isNull())
        picture = picture.transformed(QTransform().rotate(rotation), Qt::SmoothTransformation);
    if (mFill && !picture.isNull()) {
        // Cutting 100 by 100 from the middle of 200 by 100 keeps columns 50 to 149.
        QRect crop(QPoint(0, 0), sizeOutput());
        crop.moveCenter(picture.rect().center());
        picture = picture.copy(crop);
    }
    if (isInterruptionRequested())
        return;
    mReader.setFileName(QString());
    emit imageLoaded(picture);
}
