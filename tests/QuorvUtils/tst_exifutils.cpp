/*
 * Calls the ExifUtils functions on prepared pictures and on copies in a temporary directory, and
 * compares the rotation angle and the files they leave behind. Reading uses the prepared files
 * directly, while clearing works on copies because it rewrites the file. The copies share one
 * directory, so each test needs file names of its own: QFile::copy does not overwrite.
 */
#include "ExifUtils.h"
#include "exif/QExifImageHeader.h"
#include "exif/QExifValue.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(TEST_DATA_DIR "/exif/") + name;
}

// Lets a file be compared before and after a call by its content. An unreadable file gives an
// empty array, so two failed reads would compare equal.
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5);
}

} // namespace

class TestExifUtils : public QObject {
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void angleFromOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("angle");
        // The entry for orientation o is at index o - 1: 3 gives 180, 6 gives 90 and 8 gives -90.
        // The mirrored orientations 2, 4, 5 and 7 give 0, just like the upright 1.
        const int angles[] = { 0, 0, 180, 0, 0, 90, 0, -90 };
        for (int o = 1; o <= 8; ++o) {
            QTest::newRow(qPrintable(QString::number(o))) << o << angles[o - 1];
        }
    }
    void angleFromOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(int, angle);
        const QString path = fixture(QStringLiteral("orientation_%1.jpg").arg(orientation));
        QCOMPARE(ExifUtils::imageExifRotation(path), angle);
        // The same picture goes through three overloads: path, open device and loaded header. The
        // device is opened afresh, so reading starts at its beginning.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(ExifUtils::imageExifRotation(&file), angle);
        QCOMPARE(ExifUtils::imageExifRotation(QExifImageHeader(path)), angle);
    }

    void picturesWithoutExifAreUpright()
    {
        const QString png = mDir.filePath("p.png");
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(png));
        // An angle of 0 also covers a picture in another format, a file that does not exist and a
        // JPEG without EXIF, so callers cannot tell these from an upright picture.
        QCOMPARE(ExifUtils::imageExifRotation(png), 0);
        QCOMPARE(ExifUtils::imageExifRotation(mDir.filePath("missing.jpg")), 0);
        QCOMPARE(ExifUtils::imageExifRotation(fixture("bare.jpg")), 0);
    }

    void clearingWritesUprightAndKeepsThePicture()
    {
        const QString path = mDir.filePath("turned.jpg");
        QVERIFY(QFile::copy(fixture("orientation_6.jpg"), path));
        QVERIFY(ExifUtils::clearRotation(path));
        QCOMPARE(ExifUtils::imageExifRotation(path), 0);
        const QExifImageHeader header(path);
        const QExifValue value = header.value(QExifImageHeader::Orientation);
        // Clearing keeps the tag and sets it to 1 as a Short; it does not remove the entry.
        QCOMPARE(int(value.type()), int(QExifValue::Short));
        QCOMPARE(int(value.toShort()), 1);
        QVERIFY(!QImage(path).isNull());

        QProcess exiftool;
        // With -n and -s3 exiftool prints bare numeric values, one to a line, so the output can be
        // compared as a short list.
        exiftool.start("exiftool", { "-n", "-s3", "-Orientation", "-validate", "-warning", path });
        // waitForFinished also returns false when the program could not be started, hence the
        // wording of the message.
        QVERIFY2(exiftool.waitForFinished(30000), "exiftool must be installed");
        const QStringList lines
            = QString::fromUtf8(exiftool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(!lines.isEmpty(), "exiftool printed nothing");
        // The orientation, then the validation counts: errors, warnings, minor warnings.
        QCOMPARE(lines, QStringList({ "1", "0 0 0" }));
    }

    void clearingNeverCreatesAHeader()
    {
        const QString path = mDir.filePath("bare.jpg");
        QVERIFY(QFile::copy(fixture("bare.jpg"), path));
        const QByteArray before = digest(path);
        // Without an EXIF header there is nothing to clear: the call returns false and the bytes
        // stay the same. The path that does not exist must not be created either.
        QVERIFY(!ExifUtils::clearRotation(path));
        QCOMPARE(digest(path), before);
        QVERIFY(!ExifUtils::clearRotation(mDir.filePath("missing.jpg")));
        QVERIFY(!QFile::exists(mDir.filePath("missing.jpg")));
    }
};

// Images are only saved and loaded here, which works without a GUI application object.
QTEST_GUILESS_MAIN(TestExifUtils)
#include "tst_exifutils.moc"
