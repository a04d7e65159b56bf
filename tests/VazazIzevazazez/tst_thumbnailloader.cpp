/*
 * Exercises the background loading of thumbnails: the request values, the queue, the decoding of
 * local files and downloads, and the delegate that asks for pictures and paints them.
 * requestImage() queues a request, a worker thread serves it, and the result comes back through
 * the imageLoaded signal, which is delivered only while this thread's event loop turns. load()
 * wraps that path for a single request, while the queue tests call addInList() and takeNext()
 * without a worker. Pictures are written below one folder shared by all tests or served by a
 * loopback server. For HTTPS a certificate is made on the spot, and it must be trusted before a
 * download starts.
 */
#include "MoveableIconView/ImageAsyncLoadingInfos.h"
#include "MoveableIconView/ImageIconViewThread.h"
#include "MoveableIconView/ImageLoaderDelegate.h"

#include "FileUtils.h"
#include "LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Response = LoopbackHttpServer::Response;

namespace {

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so the array is complete once save() returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage filled(const QSize& size, const QColor& color)
{
    // A format with an alpha channel, as one test fills the picture with a transparent colour.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Left half red, right half blue: where red ends up shows how the picture was turned.
QImage halves(const QSize& size)
{
    QImage image = filled(size, Qt::blue);
    QPainter painter(&image);
    // For a width of 40, columns 0 to 19 become red and 20 to 39 stay blue.
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    return image;
}

bool isReddish(const QColor& color)
{
    // Bounds instead of an exact colour, because JPEG compression shifts the values a little.
    return color.red() > 180 && color.blue() < 80;
}

// The worker has ended and every result it posted has been handed out.
bool settled(ImageIconViewThread& thread)
{
    QElapsedTimer clock;
    clock.start();
    // Waits by turning the event loop, so results are handed out meanwhile, and gives up after 10
    // seconds.
    while (thread.isRunning() && clock.elapsed() < 10000)
        QTest::qWait(20);
    // A result posted just before the worker ended still sits in this thread's event queue;
    // turning the loop once more delivers it.
    QTest::qWait(50);
    return !thread.isRunning();
}

// A self-signed certificate for 127.0.0.1 made for this run and trusted by this process only
// while the object lives.
class TrustedCertificate {
public:
    bool make(const QString& folder, QString* error)
    {
        mCertificate = folder + "/loopback.crt";
        mKey = folder + "/loopback.key";
        QProcess openssl;
        openssl.start("openssl",
            { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", mKey, "-out",
                mCertificate });
        // Also true when the program could not be started at all; its standard error is empty
        // then, so the message adds the text of QProcess.
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            *error = "openssl failed: " + QString::fromLocal8Bit(openssl.readAllStandardError())
                + openssl.errorString();
            return false;
        }
        // Kept before anything changes, because the default configuration is shared by the whole
        // process and the destructor has to put it back.
        mOriginal = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = mOriginal;
        if (!trusting.addCaCertificates(mCertificate)) {
            *error = "cannot trust " + mCertificate;
            return false;
        }
        QSslConfiguration::setDefaultConfiguration(trusting);
        // Set only after the default has been replaced, so an object whose make() failed restores
        // nothing.
        mTrusting = true;
        return true;
    }
    ~TrustedCertificate()
    {
        // Without this check, an object that never got as far as keeping the original would
        // install an empty configuration for the whole process.
        if (mTrusting)
            QSslConfiguration::setDefaultConfiguration(mOriginal);
    }
    QString certificate() const { return mCertificate; }
    QString key() const { return mKey; }

private:
    QString mCertificate;
    QString mKey;
    QSslConfiguration mOriginal;
    bool mTrusting = false;
};

} // namespace

class TestThumbnailLoader : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test class, so files stay from one test to the next and write()
    // replaces a file of the same name.
    QTemporaryDir mFolder;
    QString mImages; // the images folder, ending with "/"

    QString write(const QString& relative, const QByteArray& content)
    {
        const QString path = mImages + relative;
        // Creates missing parents, such as "photos/" for "photos/a.png".
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A short write counts as a failure too; the empty path lets the caller notice it.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return path;
    }

    // Served results of one request: empty when none came.
    QList<QPixmap> load(ImageIconViewThread& thread, const ImageAsyncLoadingInfos& request)
    {
        // Listens before the request is made, so that no result can be missed.
        QSignalSpy loaded(&thread, &ImageIconViewThread::imageLoaded);
        thread.requestImage(request);
        settled(thread);
        QList<QPixmap> pixmaps;
        // The signal carries the request first and the picture second.
        for (const QList<QVariant>& arguments : loaded)
            pixmaps << arguments.at(1).value<QPixmap>();
        return pixmaps;
    }

private:
    // A loopback HTTPS server whose certificate this test made and trusts while it runs.
    bool startHttps(TrustedCertificate& certificate, LoopbackHttpServer& server)
    {
        QString error;
        // The order matters: the server loads the certificate and key files that make() has just
        // written.
        if (certificate.make(mFolder.path(), &error)
            && server.startTls(certificate.certificate(), certificate.key(), &error))
            return true;
        qWarning() << error;
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mFolder.isValid());
        // The slash at the end is needed because write() simply appends the relative name.
        mImages = mFolder.path() + "/images/";
        QVERIFY(QDir().mkpath(mImages));
    }

    void requestKeys()
    {
        const ImageAsyncLoadingInfos request("item7", "photos/a.jpg", QSize(40, 30), true);
        QVERIFY(request.isValid());
        QVERIFY(!ImageAsyncLoadingInfos().isValid());
        // The parts are the item, the source, the width, the height and 1 or 0 for square.
        QCOMPARE(request.hash(), QString("item7_photos/a.jpg-40_30_1"));
        // An unset QSize is -1 by -1, so the first of the two dashes separates and the second is a
        // minus sign.
        QCOMPARE(ImageAsyncLoadingInfos("x", "", QSize(), false).hash(), QString("x_--1_-1_0"));

        ImageAsyncLoadingInfos otherSource("item7", "b.png", QSize(40, 30), true);
        otherSource.setCanUpscaleToFitRequestSize(true);
        // Equality looks at the item, the size and the square flag, not at the source or the
        // upscale flag. The hash does contain the source, so two equal requests can have different
        // hashes.
        QVERIFY(request.isEquals(otherSource));
        QVERIFY(!request.isEquals(
            ImageAsyncLoadingInfos("item7", "photos/a.jpg", QSize(40, 31), true)));
        QVERIFY(!request.isEquals(
            ImageAsyncLoadingInfos("item7", "photos/a.jpg", QSize(40, 30), false)));
    }

    void queueKeepsOneRequestPerItem()
    {
        // No worker is started here, so nothing but the test takes requests out and the order is
        // certain.
        ImageIconViewThread thread;
        thread.addInList(ImageAsyncLoadingInfos("a", "first.png", QSize(10, 10), false));
        thread.addInList(ImageAsyncLoadingInfos("b", "b.png", QSize(10, 10), false));
        // Same item, size and square: the pending one serves.
        thread.addInList(ImageAsyncLoadingInfos("b", "other.png", QSize(10, 10), false));
        // Same item, new size: replaces its request, queued last.
        thread.addInList(ImageAsyncLoadingInfos("a", "first.png", QSize(20, 20), false));

        // The queue now holds b at 10 x 10 and then a at 20 x 20. It is served from its newest
        // end, so a comes first.
        const ImageAsyncLoadingInfos newest = thread.takeNext();
        QCOMPARE(newest.internalUuid(), QString("a"));
        QCOMPARE(newest.size(), QSize(20, 20));
        const ImageAsyncLoadingInfos next = thread.takeNext();
        // The source shows that the first request for b was kept and the later one ignored.
        QCOMPARE(next.source(), QString("b.png"));
        QVERIFY(thread.isEmpty());
        // Taking from an empty queue is allowed and gives an invalid request.
        QVERIFY(!thread.takeNext().isValid());
    }

    void longQueueDropsTheOldest()
    {
        ImageIconViewThread thread;
        for (int i = 0; i < 150; ++i)
            thread.addInList(
                ImageAsyncLoadingInfos(QString::number(i), "x.png", QSize(8, 8), false));
        // The request added last is served first.
        QCOMPARE(thread.takeNext().internalUuid(), QString("149"));
        QStringList served;
        while (!thread.isEmpty())
            served << thread.takeNext().internalUuid();
        QVERIFY(!served.contains("0"));
        QCOMPARE(served.first(), QString("148"));
        // One old request dropped per take while 100 or more wait.
        QCOMPARE(served.size() + 1, 150 - 26);
    }

    void decodedSizes_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<bool>("square");
        QTest::addColumn<bool>("upscale");
        QTest::addColumn<QSize>("expected");
        const QSize wide(100, 50);
        QTest::newRow("no upscale") << wide << QSize(400, 400) << false << false << wide;
        // The aspect ratio is kept: 100 x 50 grows fourfold to 400 x 200, when the width reaches
        // the limit.
        QTest::newRow("upscale") << wide << QSize(400, 400) << false << true << QSize(400, 200);
        QTest::newRow("square, upscale")
            << wide << QSize(400, 400) << true << true << QSize(400, 400);
        // A square result has the full requested size even when upscaling is off.
        QTest::newRow("square, no upscale")
            << wide << QSize(400, 400) << true << false << QSize(400, 400);
        QTest::newRow("smaller") << wide << QSize(50, 50) << false << false << QSize(50, 25);
        // Without a requested size, 200 x 200 takes its place. Where scaling happens the result
        // has exactly that size, whatever the aspect ratio; a smaller picture stays as it is
        // unless upscaling is on.
        QTest::newRow("empty size, upscale") << wide << QSize() << false << true << QSize(200, 200);
        QTest::newRow("empty size, small image") << wide << QSize() << false << false << wide;
        QTest::newRow("empty size, large image")
            << QSize(300, 250) << QSize() << false << false << QSize(200, 200);
    }

    void decodedSizes()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, requested);
        QFETCH(bool, square);
        QFETCH(bool, upscale);
        QFETCH(QSize, expected);
        // Rows with the same natural size share a file name, which does no harm as they write the
        // same picture.
        const QString name = QString("sized_%1x%2.png").arg(natural.width()).arg(natural.height());
        QVERIFY(!write(name, pngBytes(filled(natural, Qt::green))).isEmpty());
        ImageIconViewThread thread;
        thread.setFolderImages(mImages);
        ImageAsyncLoadingInfos request("item", name, requested, square);
        request.setCanUpscaleToFitRequestSize(upscale);
        const QList<QPixmap> pixmaps = load(thread, request);
        QCOMPARE(pixmaps.size(), 1);
        QCOMPARE(pixmaps.first().size(), expected);
    }

    void jpegTurnedByItsExifOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("red"); // a point that must be red
        // The stored picture is 40 x 20 with red on the left. Half a turn brings red to the right,
        // at x = 35; a clockwise quarter turn brings it to the top, at y = 5, and the opposite
        // turn to the bottom, at y = 35. Both quarter turns swap width and height.
        QTest::newRow("1: upright") << 1 << QSize(40, 20) << QPoint(5, 10);
        QTest::newRow("3: 180") << 3 << QSize(40, 20) << QPoint(35, 10);
        QTest::newRow("6: 90 clockwise") << 6 << QSize(20, 40) << QPoint(10, 5);
        QTest::newRow("8: 90 counter-clockwise") << 8 << QSize(20, 40) << QPoint(10, 35);
        QTest::newRow("2: mirrored, left as is") << 2 << QSize(40, 20) << QPoint(5, 10);
    }

    void jpegTurnedByItsExifOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        QFETCH(QPoint, red);
        const QString path = mImages + QString("orientation_%1.jpg").arg(orientation);
        QVERIFY(halves(QSize(40, 20)).save(path, "JPEG", 95));
        QProcess exiftool;
        // -n makes exiftool take the orientation as a number, and -overwrite_original keeps it
        // from leaving a backup copy beside the picture.
        exiftool.start("exiftool",
            { "-q", "-q", "-overwrite_original", "-n", QString("-Orientation=%1").arg(orientation),
                path });
        QVERIFY2(exiftool.waitForFinished(30000) && exiftool.exitCode() == 0,
            "exiftool must be installed and write the orientation");

        ImageIconViewThread thread;
        // The request is larger than the picture and does not allow upscaling, so the result keeps
        // its natural size and the swapped sides can be compared exactly.
        ImageAsyncLoadingInfos request("jpeg", path, QSize(400, 400), false);
        const QList<QPixmap> pixmaps = load(thread, request);
        QCOMPARE(pixmaps.size(), 1);
        const QImage image = pixmaps.first().toImage();
        QCOMPARE(image.size(), size);
        QVERIFY2(isReddish(image.pixelColor(red)), qPrintable(image.pixelColor(red).name()));
    }

    void transparentPngAreasTurnWhite()
    {
        QImage picture = filled(QSize(20, 20), Qt::transparent);
        // One opaque pixel shows that white fills only the transparent parts. The request has the
        // size of the picture, so no scaling mixes this pixel with its neighbours.
        picture.setPixelColor(0, 0, Qt::black);
        const QString path = write("transparent.png", pngBytes(picture));
        ImageIconViewThread thread;
        const QList<QPixmap> pixmaps
            = load(thread, ImageAsyncLoadingInfos("t", path, QSize(20, 20), false));
        QCOMPARE(pixmaps.size(), 1);
        const QImage image = pixmaps.first().toImage();
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    }

    void sourcesResolve_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("served");
        QTest::newRow("relative, in the folder") << "images"
                                                 << "photos/a.png" << true;
        QTest::newRow("absolute ignores the folder") << "elsewhere"
                                                     << "ABSOLUTE" << true;
        QTest::newRow("resource ignores the folder") << "elsewhere"
                                                     << ":/guiutils/calendar/next.png" << true;
        QTest::newRow("relative, missing") << "images"
                                           << "photos/missing.png" << false;
        QTest::newRow("relative, leaving the folder") << "images"
                                                      << "photos/../../outside.png" << false;
        QTest::newRow("relative, parent first") << "images"
                                                << "../outside.png" << false;
        QTest::newRow("address under a folder is a path") << "images"
                                                          << "https://127.0.0.1/a.png" << false;
    }

    void sourcesResolve()
    {
        QFETCH(QString, folder);
        QFETCH(QString, source);
        QFETCH(bool, served);
        const QString absolute = write("photos/a.png", pngBytes(filled(QSize(16, 16), Qt::red)));
        QVERIFY(!absolute.isEmpty());
        // A real picture just outside the images folder: the rows that climb out of the folder
        // would find it, so getting no result means that the path was refused and not that the
        // file was missing.
        QFile outside(mFolder.path() + "/outside.png");
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write(pngBytes(filled(QSize(16, 16), Qt::red)));
        outside.close();
        // The data row cannot know this path, so it holds a marker that is exchanged here.
        if (source == "ABSOLUTE")
            source = absolute;

        ImageIconViewThread thread;
        thread.setFolderImages(mFolder.path() + "/" + folder + "/");
        QCOMPARE(thread.rootPathImages(), mFolder.path() + "/" + folder + "/");
        // With a folder set, even a web address is taken as a path below it. Without a folder an
        // address counts as distant, which the download tests rely on.
        QVERIFY(!thread.isDistantSource("https://127.0.0.1/a.png"));
        const QList<QPixmap> pixmaps
            = load(thread, ImageAsyncLoadingInfos("s", source, QSize(16, 16), false));
        QCOMPARE(pixmaps.size(), served ? 1 : 0);
        if (served)
            QVERIFY(!pixmaps.first().isNull());
    }

    void fileThatIsNoImageShowsItsFileIcon()
    {
        const QString path = write("notes.txt", "plain words, no picture");
        ImageIconViewThread thread;
        thread.setFolderImages(mImages);
        const QList<QPixmap> pixmaps
            = load(thread, ImageAsyncLoadingInfos("n", "notes.txt", QSize(32, 32), false));
        QCOMPARE(pixmaps.size(), 1);
        // Drawn at the requested size, so that the two images can be compared pixel by pixel.
        const QImage expected = FileUtils::iconFromFilename(path).pixmap(QSize(32, 32)).toImage();
        QVERIFY(!expected.isNull());
        QCOMPARE(pixmaps.first().toImage(), expected);
    }

    void hugeImagesAreSkipped_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("requested");
        QTest::addColumn<bool>("upscale");
        QTest::addColumn<bool>("served");
        QTest::newRow("small picture") << 200 << 64 << false << true;
        // 20000 x 20000 is 400 million pixels. The request is only 64 wide, so it is the natural
        // size that rules this picture out.
        QTest::newRow("picture of 400 megapixels") << 20000 << 64 << false << false;
        // Here the file is harmlessly small and the result is what counts: 10000 x 10000 is 100
        // million pixels, against 1 million in the next row, which is served.
        QTest::newRow("small picture, blown up to 100 megapixels") << 200 << 10000 << true << false;
        QTest::newRow("small picture, blown up a little") << 200 << 1000 << true << true;
    }

    void hugeImagesAreSkipped()
    {
        QFETCH(int, side);
        QFETCH(int, requested);
        QFETCH(bool, upscale);
        QFETCH(bool, served);
        // A vector picture tells its size without any pixel being made.
        const QString name = QString("square_%1.svg").arg(side);
        write(name,
            QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\">"
                    "<rect width=\"%1\" height=\"%1\" fill=\"red\"/></svg>")
                .arg(side)
                .toUtf8());
        ImageIconViewThread thread;
        thread.setFolderImages(mImages);
        ImageAsyncLoadingInfos request("h", name, QSize(requested, requested), false);
        request.setCanUpscaleToFitRequestSize(upscale);
        QCOMPARE(load(thread, request).size(), served ? 1 : 0);
    }

    void resultsBeforeAFolderChangeAreDropped()
    {
        const QString path = write("kept.png", pngBytes(filled(QSize(8, 8), Qt::red)));
        ImageIconViewThread thread;
        QSignalSpy loaded(&thread, &ImageIconViewThread::imageLoaded);
        thread.requestImage(ImageAsyncLoadingInfos("k", path, QSize(8, 8), false));
        // The worker's result is posted but not yet handed out when the folder changes.
        QVERIFY(thread.wait(10000));
        thread.setFolderImages(mImages);
        // Gives an outdated result the time to show up if it had not been dropped.
        QTest::qWait(100);
        QCOMPARE(loaded.count(), 0);

        // The same request again: the change drops old results but leaves the object usable, and a
        // worker that has ended is started anew.
        thread.requestImage(ImageAsyncLoadingInfos("k", path, QSize(8, 8), false));
        QVERIFY(thread.wait(10000));
        QTRY_COMPARE(loaded.count(), 1);
    }

    void downloadsOverTrustedHttps()
    {
        // Declared before the server and so destroyed after it, which keeps the certificate
        // trusted for as long as the server lives.
        TrustedCertificate certificate;
        LoopbackHttpServer server;
        QVERIFY(startHttps(certificate, server));
        server.setResponse(
            "/pic.png", Response::ok(pngBytes(filled(QSize(30, 20), Qt::blue)), "image/png"));
        server.setResponse("/notes.txt", Response::ok("no picture"));

        // No folder is set on this thread, as the addresses would otherwise be taken for paths.
        ImageIconViewThread thread;
        QVERIFY(thread.isDistantSource(server.url("/pic.png")));
        const QList<QPixmap> pixmaps = load(
            thread, ImageAsyncLoadingInfos("d", server.url("/pic.png"), QSize(300, 300), false));
        QCOMPARE(pixmaps.size(), 1);
        QCOMPARE(pixmaps.first().size(), QSize(30, 20));
        QCOMPARE(server.lastRequest().path(), QByteArray("/pic.png"));

        // Distant content that is no picture gets no icon.
        QCOMPARE(load(thread,
                     ImageAsyncLoadingInfos("e", server.url("/notes.txt"), QSize(30, 30), false))
                     .size(),
            0);
        // Both addresses were really fetched, so the text file was turned down for its content and
        // not left unasked.
        QCOMPARE(server.requestCount(), 2);
    }

    void oversizedDownloadIsSkipped()
    {
        TrustedCertificate certificate;
        LoopbackHttpServer server;
        QVERIFY(startHttps(certificate, server));
        // Starts with a readable picture and goes past the limit by the length of that picture, so
        // only the size can be the reason for skipping it.
        QByteArray body = pngBytes(filled(QSize(4, 4), Qt::blue));
        body.append(QByteArray(int(ImageIconViewThread::MAX_DOWNLOAD_BYTES), '\0'));
        server.setDefaultResponse(Response::ok(body, "image/png"));
        ImageIconViewThread thread;
        QCOMPARE(
            load(thread, ImageAsyncLoadingInfos("big", server.url("/big.png"), QSize(8, 8), false))
                .size(),
            0);
        QCOMPARE(server.requestCount(), 1);
    }

    void plainHttpIsNeverAsked()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.setDefaultResponse(
            Response::ok(pngBytes(filled(QSize(4, 4), Qt::blue)), "image/png"));
        ImageIconViewThread thread;
        // The address does count as distant, so it is refused for its plain HTTP and not because
        // it was taken for a path.
        QVERIFY(thread.isDistantSource(server.url("/pic.png")));
        QCOMPARE(
            load(thread, ImageAsyncLoadingInfos("p", server.url("/pic.png"), QSize(8, 8), false))
                .size(),
            0);
        QCOMPARE(server.requestCount(), 0);
    }

    void stalledDownloadEnds()
    {
        TrustedCertificate certificate;
        LoopbackHttpServer server;
        QVERIFY(startHttps(certificate, server));
        server.setDefaultResponse(Response::stalled(10));
        // An absolute path, so this picture can be loaded without a folder being set.
        const QString local = write("after.png", pngBytes(filled(QSize(6, 6), Qt::red)));

        // By its time-out.
        {
            ImageIconViewThread thread;
            QCOMPARE(thread.downloadTimeout(), 30000);
            // Replaces the default of 30 seconds; the bound of 5 seconds below shows that the new
            // value is the one in force.
            thread.setDownloadTimeout(300);
            QSignalSpy loaded(&thread, &ImageIconViewThread::imageLoaded);
            QElapsedTimer clock;
            clock.start();
            thread.requestImage(
                ImageAsyncLoadingInfos("s", server.url("/slow.png"), QSize(8, 8), false));
            // The time-out, the folder change or the destruction must hit a download under way, so
            // each case first waits until the server has received the request.
            QVERIFY(server.waitForRequestCount(1));
            QVERIFY(thread.wait(10000));
            QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
            QTest::qWait(50);
            QCOMPARE(loaded.count(), 0);
        }
        // By a folder change, after which a pending request is still served.
        server.clearRequests();
        {
            ImageIconViewThread thread;
            QSignalSpy loaded(&thread, &ImageIconViewThread::imageLoaded);
            thread.requestImage(
                ImageAsyncLoadingInfos("s", server.url("/slow.png"), QSize(8, 8), false));
            QVERIFY(server.waitForRequestCount(1));
            // The empty folder leaves addresses distant; what matters here is that the call breaks
            // off the running download.
            thread.setFolderImages(QString());
            thread.requestImage(ImageAsyncLoadingInfos("l", local, QSize(6, 6), false));
            // Far below the default time-out, so the local picture cannot have waited for the
            // stalled download to run out.
            QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 5000);
            QCOMPARE(loaded.first().first().value<ImageAsyncLoadingInfos>().internalUuid(),
                QString("l"));
        }
        // By its owner, without waiting for the 30 s time-out.
        server.clearRequests();
        {
            auto thread = std::make_unique<ImageIconViewThread>();
            thread->requestImage(
                ImageAsyncLoadingInfos("s", server.url("/slow.png"), QSize(8, 8), false));
            QVERIFY(server.waitForRequestCount(1));
            QElapsedTimer clock;
            clock.start();
            // The destructor runs inside the measured time, so it has to end the download itself.
            thread.reset();
            QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        }
    }

    void delegatePaintsWhatArrived()
    {
        const QString path = write("delegate.png", pngBytes(filled(QSize(40, 20), Qt::red)));
        ImageLoaderDelegate delegate;
        QCOMPARE(delegate.sizeMaxImage(), QSize(256, 256));
        QSignalSpy repaint(&delegate, &ImageLoaderDelegate::requestRepaintItem);
        QImage canvas = filled(QSize(40, 40), Qt::black);
        QPainter painter(&canvas);

        // An empty source asks for nothing: no request is queued and no worker starts.
        delegate.paint(&painter, "i", QString(), QRect(0, 0, 40, 40));
        QVERIFY(delegate.loaderThread()->isEmpty());
        QVERIFY(!delegate.loaderThread()->isRunning());

        // Nothing is cached yet, so this paint only places the request; the repaint signal tells
        // when painting again is worthwhile.
        delegate.paint(&painter, "i", path, QRect(0, 0, 40, 40));
        QTRY_COMPARE(repaint.count(), 1);
        QCOMPARE(repaint.first().first().toString(), QString("i"));
        // Must equal the request the delegate made for itself, or the lookup finds nothing: it
        // asks for twice the 40 x 40 of the rectangle.
        const ImageAsyncLoadingInfos asked("i", path, QSize(80, 80), false);
        QPixmap* cached = delegate.getImage(asked);
        QVERIFY(cached);
        QCOMPARE(cached->size(), QSize(40, 20));

        // Fitted and centred: a 40 x 20 band in the middle of the square.
        delegate.paint(&painter, "i", path, QRect(0, 0, 40, 40));
        painter.end();
        // The band covers rows 10 to 29, so row 20 is red while row 2 keeps the black of the
        // canvas.
        QCOMPARE(canvas.pixelColor(20, 20), QColor(Qt::red));
        QCOMPARE(canvas.pixelColor(20, 2), QColor(Qt::black));

        // Results are handed in directly, without any loading, to fill the cache for two items.
        delegate.onImageLoaded(
            ImageAsyncLoadingInfos("ab", "x", QSize(1, 1), false), QPixmap(1, 1));
        delegate.onImageLoaded(ImageAsyncLoadingInfos("i", "y", QSize(1, 1), false), QPixmap(1, 1));
        delegate.refreshKey("i");
        QVERIFY(!delegate.getImage(asked));
        // Refreshing "i" must leave the pictures of other items in the cache.
        QVERIFY(delegate.getImage(ImageAsyncLoadingInfos("ab", "x", QSize(1, 1), false)));
        // Lets a worker that may still be running finish before the delegate is destroyed.
        settled(*delegate.loaderThread());
    }
};

QTEST_MAIN(TestThumbnailLoader)
#include "tst_thumbnailloader.moc"
