/*
 * Feeds a queue of thumbnail requests through one worker thread. run takes the requests one at a
 * time as jobs that carry their own copy of the folder and its generation number, process turns a
 * job into an image, and deliver posts the result back to the thread the object lives in. The
 * generation is compared there, so a folder change also discards results already under way. The
 * worker ends when the queue is empty or it is interrupted; requestImage or the finished handler
 * starts it again.
 */
#include "ImageIconViewThread.h"

#include "ExifUtils.h"
#include "FileUtils.h"
#include "ImageUtils.h"
#include "http/QtHttp.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMutexLocker>
#include <QPainter>
#include <QTimer>
#include <QTransform>

namespace {

// At this many pending requests each take drops the oldest one.
const int PENDING_LIMIT = 100;
// How often a download looks for an interruption or its deadline.
const int DOWNLOAD_POLL_MS = 50;

// Compares whole path parts: "a/../b" matches, "a..b/c" does not.
bool leavesFolder(const QString& relative)
{
    return relative.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// Widens to 64 bits before multiplying, so large sizes do not overflow an int. Negative sides, as
// in an invalid QSize, count as 0.
qint64 pixels(const QSize& size)
{
    return qint64(qMax(size.width(), 0)) * qint64(qMax(size.height(), 0));
}

} // namespace

ImageIconViewThread::ImageIconViewThread(QObject* parent)
    : QThread(parent)
{
    qRegisterMetaType<ImageAsyncLoadingInfos>("ImageAsyncLoadingInfos");
    // QThread emits finished from the worker itself. With this object as the receiver the handler
    // is queued to the thread the object lives in.
    connect(this, &QThread::finished, this, &ImageIconViewThread::onWorkerFinished);
}

ImageIconViewThread::~ImageIconViewThread()
{
    // Destroying a QThread that still runs is fatal, and the worker uses members of this object,
    // so it has to end first.
    stopAndWait();
}

void ImageIconViewThread::requestImage(const ImageAsyncLoadingInfos& request)
{
    // Queued before the running check: a busy worker finds the request by itself, and one that is
    // just ending leaves it to onWorkerFinished, which needs mHalted to be false.
    addInList(request);
    mHalted = false;
    if (!isRunning())
        start();
}

void ImageIconViewThread::onWorkerFinished()
{
    // Requests that came while the worker was stopping, or after its last look at the queue.
    if (!mHalted && !isEmpty())
        start();
}

void ImageIconViewThread::setFolderImages(const QString& folder)
{
    // Cuts the current job short. The worker then ends, and the finished handler starts it again
    // if requests for the new folder have come in.
    requestInterruption();
    QMutexLocker locker(&mMutex);
    mRootPathImages = folder;
    mPending.clear();
    ++mGeneration;
}

QString ImageIconViewThread::rootPathImages() const
{
    QMutexLocker locker(&mMutex);
    return mRootPathImages;
}

void ImageIconViewThread::stopAndWait()
{
    // Set before waiting, so that the finished handler does not restart the worker for requests
    // still in the queue. Those are kept until the next requestImage.
    mHalted = true;
    requestInterruption();
    wait();
}

bool ImageIconViewThread::isDistantSource(const QString& source) const
{
    return isDistant(source, rootPathImages());
}

bool ImageIconViewThread::isDistant(const QString& source, const QString& folder)
{
    // Once a folder is set no source counts as distant; a web address is then treated as a path
    // under that folder.
    return folder.isEmpty() && QtHttp::isDistantUrl(source);
}

bool ImageIconViewThread::isRelative(const QString& source)
{
    return !source.startsWith(QLatin1String(":/")) && !source.startsWith(QLatin1Char('/'));
}

QString ImageIconViewThread::sourcePath(const QString& source, const QString& folder)
{
    if (isDistant(source, folder) || !isRelative(source))
        return source;
    // Joined without a separator, so the folder must end with a slash: "/img/" and "a.png" give
    // "/img/a.png".
    return folder + source;
}

QString ImageIconViewThread::pathOfSource(const QString& source) const
{
    return sourcePath(source, rootPathImages());
}

int ImageIconViewThread::downloadTimeout() const
{
    return mDownloadTimeout;
}

void ImageIconViewThread::setDownloadTimeout(int milliseconds)
{
    mDownloadTimeout = milliseconds > 0 ? milliseconds : DEFAULT_DOWNLOAD_TIMEOUT_MS;
}

bool ImageIconViewThread::isEmpty() const
{
    QMutexLocker locker(&mMutex);
    return mPending.isEmpty();
}

void ImageIconViewThread::addInList(const ImageAsyncLoadingInfos& request)
{
    QMutexLocker locker(&mMutex);
    for (const ImageAsyncLoadingInfos& pending : qAsConst(mPending)) {
        if (pending.isEquals(request))
            return;
    }
    // Keeps one entry per item: an older request for another size or square flag gives way to this
    // one. Going backwards keeps the indexes still to be visited valid after a removal.
    for (int i = mPending.size() - 1; i >= 0; --i) {
        if (mPending.at(i).internalUuid() == request.internalUuid())
            mPending.removeAt(i);
    }
    mPending.append(request);
}

ImageAsyncLoadingInfos ImageIconViewThread::takeNext()
{
    QMutexLocker locker(&mMutex);
    return takeNextLocked();
}

// The caller must hold mMutex; it is not recursive, so it cannot be locked again here.
ImageAsyncLoadingInfos ImageIconViewThread::takeNextLocked()
{
    if (mPending.isEmpty())
        return ImageAsyncLoadingInfos();
    // With 100 requests waiting, the oldest is dropped and the newest returned, which leaves 98.
    if (mPending.size() >= PENDING_LIMIT)
        mPending.removeFirst();
    return mPending.takeLast();
}

// Reads request, folder and generation under one lock, so that they belong together even when
// setFolderImages is called at the same moment.
bool ImageIconViewThread::takeNextJob(Job* job)
{
    QMutexLocker locker(&mMutex);
    if (mPending.isEmpty())
        return false;
    job->request = takeNextLocked();
    job->folder = mRootPathImages;
    job->generation = mGeneration;
    return true;
}

void ImageIconViewThread::run()
{
    while (!isInterruptionRequested()) {
        Job job;
        if (!takeNextJob(&job) || isInterruptionRequested())
            return;
        process(job);
    }
}

void ImageIconViewThread::process(const Job& job)
{
    const QString source = job.request.source();
    const bool distant = isDistant(source, job.folder);
    // A relative source with a ".." part ends here without an imageLoaded signal, and so does a
    // missing file below.
    if (!distant && isRelative(source) && leavesFolder(source))
        return;
    const QString path = sourcePath(source, job.folder);
    if (!distant && !QFileInfo(path).isFile())
        return;
    if (isInterruptionRequested())
        return;

    QImageReader reader;
    QBuffer buffer;
    if (distant) {
        // Pictures are only fetched over a verified connection.
        if (!source.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
            return;
        QByteArray body;
        if (!download(path, &body))
            return;
        // QBuffer ignores setData once it is open, so the data goes in first.
        buffer.setData(body);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
    } else {
        reader.setFileName(path);
    }
    // The EXIF orientation is applied below, once.
    reader.setAutoTransform(false);

    // A local file that is no readable image still gets its file-type icon, while such a download
    // gives no result. Names ending in "svg" go on to the read even if canRead refuses them.
    if (!reader.canRead() && !path.endsWith(QLatin1String("svg"), Qt::CaseInsensitive)) {
        if (!distant)
            deliver(job, QImage(), path);
        return;
    }

    const int rotation = distant ? 0 : ExifUtils::imageExifRotation(path);
    const QString format = QString::fromLatin1(reader.format()).toLower();
    const QSize natural = reader.size();
    // Checked on the size the reader reports, before the pixels are decoded. The limit equals 8192
    // by 8192, which still passes.
    if (pixels(natural) > MAX_IMAGE_PIXELS)
        return;
    const ImageAsyncLoadingInfos& request = job.request;
    // A picture of 4000 by 3000 asked at 200 by 200 becomes 200 by 150, or 266 by 200 for a
    // square, so that the shorter side still fills it.
    QSize target = natural.scaled(
        request.size(), request.isSquare() ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // A very flat picture can lose a side to rounding: 4000 by 10 at 200 by 200 gives 200 by 0.
    // The replacement is then higher than the natural 10, so without upscaling the picture keeps
    // its natural size.
    if (target.isEmpty())
        target = QSize(200, 200);
    if (!request.canUpscaleToFitRequestSize()
        && (target.width() > natural.width() || target.height() > natural.height()))
        target = natural;
    // Expanding or upscaling can make the target larger than the picture itself, so the limit is
    // checked again.
    if (pixels(target) > MAX_IMAGE_PIXELS)
        return;

    // Has to be set before read, which then returns the image already scaled.
    reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull() || isInterruptionRequested())
        return;
    if (rotation != 0)
        image = image.transformed(QTransform().rotate(rotation, Qt::ZAxis), Qt::FastTransformation);
    if (format == QLatin1String("png") || format == QLatin1String("svg")) {
        // Transparent areas become white.
        QImage white(image.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QPainter painter(&white);
        painter.drawImage(0, 0, image);
        painter.end();
        image = white;
    }
    if (request.isSquare()) {
        ImageUtils::resizeImageToSquare(image, QSize());
        if (!request.size().isEmpty())
            image = image.scaled(request.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // The empty path tells deliver to use the image rather than a file icon.
    deliver(job, image, QString());
}

bool ImageIconViewThread::download(const QString& url, QByteArray* body)
{
    // Read once, so a changed time-out applies from the next download on.
    const int timeout = mDownloadTimeout;
    QtHttp http;
    http.setTransferTimeout(timeout);
    http.setMaximumResponseSize(MAX_DOWNLOAD_BYTES);
    // The client only knows a time-out between two packets; this bounds the whole download
    // and ends it when the owner stops the worker.
    QElapsedTimer clock;
    clock.start();
    QTimer watch;
    watch.setInterval(DOWNLOAD_POLL_MS);
    connect(&watch, &QTimer::timeout, &http, [this, &http, &clock, timeout] {
        if (isInterruptionRequested() || clock.elapsed() >= timeout)
            http.interrupt();
    });
    watch.start();
    return http.getQtDatas(url, *body);
}

void ImageIconViewThread::deliver(const Job& job, const QImage& image, const QString& iconPath)
{
    // Pixmaps and file icons belong to the graphical thread: the result goes there first.
    QMetaObject::invokeMethod(
        this,
        [this, job, image, iconPath] {
            {
                // Locked in a scope of its own: the mutex must be free again before the signal, as
                // a connected slot may call requestImage, which locks it too.
                QMutexLocker locker(&mMutex);
                if (job.generation != mGeneration)
                    return;
            }
            const QPixmap pixmap = iconPath.isEmpty()
                ? QPixmap::fromImage(image)
                : FileUtils::iconFromFilename(iconPath).pixmap(
                    job.request.size(), QIcon::Normal, QIcon::Off);
            emit imageLoaded(job.request, pixmap);
        },
        Qt::QueuedConnection);
}
