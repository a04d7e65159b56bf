#pragma once

#include "ImageAsyncLoadingInfos.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QPixmap>
#include <QString>
#include <QThread>

#include <atomic>

// Loads thumbnails on a worker thread: local files, resources and HTTPS addresses, turned
// upright from their EXIF orientation, decoded at the size asked. The newest request is served
// first. The worker makes images only; the pixmaps (and file-type icons for files that are no
// image) are made on the thread that owns this object, which emits imageLoaded.
class ImageIconViewThread : public QThread {
    Q_OBJECT

public:
    static const int DEFAULT_DOWNLOAD_TIMEOUT_MS = 30000;
    // Larger downloads and pictures are skipped: they would only be shrunk to a thumbnail.
    static const qint64 MAX_DOWNLOAD_BYTES = 32 * 1024 * 1024;
    static const qint64 MAX_IMAGE_PIXELS = 64 * 1024 * 1024;

    explicit ImageIconViewThread(QObject* parent = nullptr);
    ~ImageIconViewThread() override;

    void setFolderImages(const QString& folder);
    QString rootPathImages() const;
    void stopAndWait();
    bool isDistantSource(const QString& source) const;
    // Where the worker reads a source: web addresses, resources and absolute paths as they
    // are, relative paths under the images folder.
    QString pathOfSource(const QString& source) const;
    static QString sourcePath(const QString& source, const QString& folder);

    // Longest time one download may take before it is given up.
    int downloadTimeout() const;
    void setDownloadTimeout(int milliseconds);

    bool isEmpty() const;
    void addInList(const ImageAsyncLoadingInfos& request);
    ImageAsyncLoadingInfos takeNext();

signals:
    void imageLoaded(const ImageAsyncLoadingInfos& request, const QPixmap& pixmap);

public slots:
    void requestImage(const ImageAsyncLoadingInfos& request);

protected:
    void run() override;

private:
    // A request with the folder it was taken under.
    struct Job {
        ImageAsyncLoadingInfos request;
        QString folder;
        quint64 generation = 0;
    };

    bool takeNextJob(Job* job);
    ImageAsyncLoadingInfos takeNextLocked();
    void process(const Job& job);
    bool download(const QString& url, QByteArray* body);
    void deliver(const Job& job, const QImage& image, const QString& iconPath);
    void onWorkerFinished();
    static bool isDistant(const QString& source, const QString& folder);
    static bool isRelative(const QString& source);

    mutable QMutex mMutex;
    QString mRootPathImages;
    QList<ImageAsyncLoadingInfos> mPending;
    // Counts the folder changes, so that a result taken before one is dropped.
    quint64 mGeneration = 0;
    std::atomic<int> mDownloadTimeout { DEFAULT_DOWNLOAD_TIMEOUT_MS };
    // Set by stopAndWait: the worker is not started again by itself until the next request.
    bool mHalted = false;
};
