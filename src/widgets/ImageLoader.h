#pragma once

#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QSize>
#include <QThread>

// Decodes one picture file at the size asked for, on its own thread.
class ImageLoader : public QThread {
    Q_OBJECT
public:
    explicit ImageLoader(QObject* parent = nullptr);
    ~ImageLoader() override;

    bool load(const QString& path, const QSize& size, bool fill);
    void stopAndWait();
    QSize sizeOutput();

    static QSize originalSizeImage(const QString& path);

signals:
    // An image, not a pixmap: pixmaps may only be made on the graphical thread.
    void imageLoaded(const QImage& image);

protected:
    void run() override;

private:
    QSize mSize;
    QString mPath;
    bool mFill = true;
    QImageReader mReader;
    QMutex mMutex;
};
