/*
 * Writes headers to memory and into JPEG files, then examines the bytes, reads them back and hands
 * the saved files to outside programs. written produces the bare TIFF form, TiffView follows its
 * offsets without using the reader under test, and segments splits a JPEG so that everything
 * around the EXIF segment can be compared. Files are changed only as copies in one temporary
 * directory, under names that keep the tests apart. The last test needs exiftool, exiv2 and djpeg,
 * and fails without them.
 */
#include "ExifTestSupport.h"
#include "TestSupport.h"
#include "exif/QExifImageHeader.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using ExifTestSupport::describe;
using ExifTestSupport::SequentialBuffer;

namespace {

QString fixture(const QString& name)
{
    return TestSupport::dataPath(QStringLiteral("exif/") + name);
}

// An unreadable file gives an empty array, so comparisons with known, non-empty content fail as
// they should.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing empties an existing file, so a path can be used again for the next row. A
// partial write counts as failure.
bool putBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns the bytes only if write reports exactly as many as reached the buffer. On a mismatch or
// an error the result is empty, which then fails the caller's comparison.
QByteArray written(const QExifImageHeader& header)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const qint64 size = header.write(&buffer);
    return size == bytes.size() ? bytes : QByteArray();
}

// Reads the numbers of a written TIFF form in its own byte order.
class TiffView {
public:
    // Keeps its own copy of the array, so a view may be built on a temporary. Anything that does
    // not start with II is read as big-endian.
    explicit TiffView(const QByteArray& tiff)
        : bytes(tiff)
        , little(tiff.startsWith("II"))
    {
    }
    // The offset must lie inside the bytes, as it is used directly. The endian functions read from
    // any address, so odd offsets are allowed.
    quint16 u16(quint32 at) const
    {
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + at);
        return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
    }
    quint32 u32(quint32 at) const
    {
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + at);
        return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    }
    // An IFD is a two-byte count followed by 12-byte entries, each beginning with its tag. The
    // tags are returned in stored order, so that the order itself can be tested.
    QVector<quint16> tags(quint32 ifd) const
    {
        QVector<quint16> result;
        for (int i = 0; i < u16(ifd); ++i)
            result << u16(ifd + 2 + 12 * i);
        return result;
    }
    // Offset or inline value of the entry with this tag.
    quint32 field(quint32 ifd, quint16 tag) const
    {
        // The value field is 8 bytes into an entry, after tag, type and count. It is read as four
        // bytes, so an inline Short gives its plain number only in a little-endian form; in a
        // big-endian one a 6 would appear as 6 << 16.
        for (int i = 0; i < u16(ifd); ++i) {
            if (u16(ifd + 2 + 12 * i) == tag)
                return u32(ifd + 2 + 12 * i + 8);
        }
        // Marks a tag that is absent. As an offset it lies far outside any form written here, so
        // it must be compared before it is used.
        return 0xFFFFFFFF;
    }
    // The link stands directly after the last entry. From IFD0 it leads to the thumbnail's IFD,
    // and 0 means that there is none.
    quint32 next(quint32 ifd) const { return u32(ifd + 2 + 12 * u16(ifd)); }

    const QByteArray bytes;
    const bool little;
};

// The marker and payload of each segment before the start of scan.
QList<QPair<int, QByteArray>> segments(const QByteArray& jpeg)
{
    QList<QPair<int, QByteArray>> result;
    // The walk begins after the two bytes of the start-of-image marker.
    int pos = 2;
    // Four bytes are needed for a marker and its length. The walk ends at the start of scan,
    // because the compressed data after it is not divided into such segments.
    while (pos + 4 <= jpeg.size() && uchar(jpeg.at(pos + 1)) != 0xDA) {
        const int length = qFromBigEndian<quint16>(jpeg.constData() + pos + 2);
        // The length counts its own two bytes but not the marker. A length of 16 means 14 bytes of
        // payload and a step of 18 to the next marker.
        result << qMakePair(int(uchar(jpeg.at(pos + 1))), jpeg.mid(pos + 4, length - 2));
        pos += 2 + length;
    }
    return result;
}

int exifSegmentCount(const QByteArray& jpeg)
{
    int count = 0;
    // The same marker also introduces XMP data, so the beginning of the payload decides whether a
    // segment is EXIF.
    for (const auto& segment : segments(jpeg))
        count += segment.first == 0xE1 && segment.second.startsWith("Exif") ? 1 : 0;
    return count;
}

// Gives an empty string when the program is not on the search path.
QString tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Opens and reads like a normal buffer but refuses every write, so a failing device can be tried
// without one. The data it holds cannot change through writing.
class FailingBuffer : public QBuffer {
protected:
    qint64 writeData(const char*, qint64) override { return -1; }
};

// The type matters here: an unsigned short makes QExifValue store a Short, whereas a plain 1 would
// be stored as a SignedLong.
const unsigned short kUpright = 1;

} // namespace

// The slots run in the order of their declaration, after initTestCase. Those ending in _data
// supply the rows for the slot of the same name.
class TestExifWrite : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyHeaderWritesAMinimalTiff_data();
    void emptyHeaderWritesAMinimalTiff();
    void uprightOrientationIsWrittenAsShortOne();
    void everyIfdAscendsAndEndsWithItsLink();
    void valueDataFollowsItsIfdsLink();
    void thumbnailIfdUsesDefaultsForMissingAttributes();
    void sizeEqualsWhatWriteProduces_data();
    void sizeEqualsWhatWriteProduces();
    void gpsPointerIsKeptAfterWriteAndNotRepeated();
    void writtenFormReadsBackTheSameHeader_data();
    void writtenFormReadsBackTheSameHeader();
    void saveReplacesOrInsertsTheExifSegment_data();
    void saveReplacesOrInsertsTheExifSegment();
    void refusedSaveLeavesTheFileUntouched_data();
    void refusedSaveLeavesTheFileUntouched();
    void saveIntoDevices();
    void failedFileWriteKeepsTheOriginal();
    void clearingRotationKeepsTheRestOfACameraHeader();
    void savedFilesPassTheExternalCheckers();

private:
    QTemporaryDir mTemp;
};

void TestExifWrite::initTestCase()
{
    // A failure in initTestCase keeps the other tests from running, which would only fail one by
    // one without a directory to write to.
    QVERIFY(mTemp.isValid());
}

void TestExifWrite::emptyHeaderWritesAMinimalTiff_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<QByteArray>("expected");
    // Header, IFD0 holding the Exif pointer and its link, then the empty Exif IFD and its link.
    QTest::newRow("little-endian") << false
                                   << QByteArray::fromHex("49492A0008000000"
                                                          "0100"
                                                          "69870400010000001A000000"
                                                          "00000000"
                                                          "0000"
                                                          "00000000");
    QTest::newRow("big-endian") << true
                                << QByteArray::fromHex("4D4D002A00000008"
                                                       "0001"
                                                       "87690004000000010000001A"
                                                       "00000000"
                                                       "0000"
                                                       "00000000");
}

void TestExifWrite::emptyHeaderWritesAMinimalTiff()
{
    QFETCH(bool, bigEndian);
    QFETCH(QByteArray, expected);
    QExifImageHeader header;
    // The byte order is taken over from a loaded big-endian file. clear drops the values but keeps
    // the order, which gives an empty big-endian header.
    if (bigEndian)
        QVERIFY(header.loadFromJpeg(fixture("exif_be.jpg")));
    header.clear();
    // The 26 bytes up to the Exif IFD, and then its 2-byte count and 4-byte link, make 32.
    QCOMPARE(header.size(), 32);
    QCOMPARE(written(header).toHex(), expected.toHex());
}

void TestExifWrite::uprightOrientationIsWrittenAsShortOne()
{
    QExifImageHeader header;
    header.setValue(QExifImageHeader::Orientation, QExifValue(kUpright));
    // The first entry starts at 10, after the 8-byte header and the count. Orientation, 0x0112,
    // sorts before the Exif pointer, 0x8769, and is therefore that entry.
    QCOMPARE(written(header).mid(10, 12).toHex(), QByteArray("120103000100000001000000"));
}

void TestExifWrite::everyIfdAscendsAndEndsWithItsLink()
{
    QExifImageHeader header(fixture("exif_be_thumb_gps.jpg"));
    // Tags above both pointers, in the 0th and the GPS IFD.
    header.setValue(QExifImageHeader::ImageTag(0xC4A5), QExifValue(QByteArray("PrintIM0300")));
    header.setValue(QExifImageHeader::GpsDifferential, QExifValue(static_cast<unsigned short>(0)));
    const QByteArray tiff = written(header);
    const TiffView view(tiff);

    // The two pointers are entries of IFD0 like any others, so they have to be sorted in among the
    // values and not appended: the added tag 0xC4A5 belongs after both.
    const quint32 exifAt = view.field(8, QExifImageHeader::ExifIfdPointer);
    const quint32 gpsAt = view.field(8, QExifImageHeader::GpsInfoIfdPointer);
    const quint32 ifd1At = view.next(8);
    QVERIFY(ifd1At != 0);
    for (quint32 ifd : { 8u, exifAt, gpsAt, ifd1At }) {
        const QVector<quint16> tags = view.tags(ifd);
        QVERIFY(!tags.isEmpty());
        for (int i = 1; i < tags.size(); ++i)
            QVERIFY2(tags.at(i - 1) < tags.at(i), qPrintable(QString::number(ifd)));
        // Only IFD0 links onward, to the thumbnail's IFD. The Exif and GPS IFDs are reached
        // through pointers and end with a link of 0.
        if (ifd != 8)
            QCOMPARE(view.next(ifd), 0u);
    }
    QCOMPARE(view.tags(8).last(), quint16(0xC4A5));
    // The last two tags give the thumbnail's position and length. They are sorted in with its
    // other attributes.
    QCOMPARE(view.tags(ifd1At),
        QVector<quint16>({ 0x0103, 0x0112, 0x011A, 0x011B, 0x0128, 0x0201, 0x0202 }));
}

void TestExifWrite::valueDataFollowsItsIfdsLink()
{
    QExifImageHeader header;
    const QDateTime when(QDate(2021, 5, 6), QTime(7, 8, 9));
    header.setValue(QExifImageHeader::ExifVersion, QExifValue(QByteArray("0232")));
    header.setValue(QExifImageHeader::DateTimeOriginal, QExifValue(when));
    const QByteArray tiff = written(header);
    const TiffView view(tiff);
    const quint32 exifAt = view.field(8, QExifImageHeader::ExifIfdPointer);
    // With no values in IFD0 the Exif IFD starts at the same 26 as in the empty header.
    QCOMPARE(exifAt, 26u);
    // Two entries and the link, then the 20 bytes of the text.
    const quint32 textAt = view.field(exifAt, QExifImageHeader::DateTimeOriginal);
    // The IFD takes 2 + 24 + 4 = 30 bytes, so the text begins at 56. The four bytes of ExifVersion
    // fit in their entry and need no room after the link.
    QCOMPARE(textAt, exifAt + 2 + 2 * 12 + 4);
    QCOMPARE(tiff.mid(int(textAt), 20), QByteArray("2021:05:06 07:08:09\0", 20));
    // The text is the last thing written, so the form ends at 76 bytes with no padding after it.
    QCOMPARE(quint32(tiff.size()), textAt + 20);

    QBuffer buffer;
    buffer.setData(tiff);
    buffer.open(QIODevice::ReadOnly);
    QExifImageHeader back;
    // read takes the bare TIFF form, without the JPEG segments that loadFromJpeg expects around
    // it.
    QVERIFY(back.read(&buffer));
    QCOMPARE(back.value(QExifImageHeader::DateTimeOriginal).toDateTime(), when);
}

void TestExifWrite::thumbnailIfdUsesDefaultsForMissingAttributes()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    QExifImageHeader header;
    header.setThumbnail(image);
    // The size is asked for before writing, because a caller needs it in advance to know how much
    // room the form will take.
    const qint64 expectedSize = header.size();
    const QByteArray tiff = written(header);
    QCOMPARE(qint64(tiff.size()), expectedSize);
    const TiffView view(tiff);

    const quint32 ifd1At = view.next(8);
    QCOMPARE(ifd1At, 32u); // after the empty Exif IFD
    // Only an image was set, so these attributes come from the writer. A new header is
    // little-endian, which lets field return the inline Shorts as plain numbers.
    QCOMPARE(view.field(ifd1At, QExifImageHeader::Compression), 6u);
    QCOMPARE(view.field(ifd1At, QExifImageHeader::ResolutionUnit), 2u);
    QCOMPARE(view.field(ifd1At, QExifImageHeader::Orientation), 1u);
    const quint32 xAt = view.field(ifd1At, QExifImageHeader::XResolution);
    // Seven entries make the IFD 2 + 84 + 4 = 90 bytes long, and the first resolution follows at
    // 32 + 90 = 122.
    QCOMPARE(xAt, ifd1At + 2 + 7 * 12 + 4);
    QCOMPARE(view.u32(xAt), 72u);
    QCOMPARE(view.u32(xAt + 4), 1u);
    const quint32 thumbnailAt = view.field(ifd1At, QExifImageHeader::JpegInterchangeFormat);
    // Two resolutions of 8 bytes each come after the 90 bytes of the IFD: 90 + 16 = 106.
    QCOMPARE(thumbnailAt, ifd1At + 106);
    const quint32 length = view.field(ifd1At, QExifImageHeader::JpegInterchangeFormatLength);
    // The thumbnail is the last part, so its offset and length together must give the size of the
    // whole form.
    QCOMPARE(quint32(tiff.size()), thumbnailAt + length);
    QCOMPARE(QImage::fromData(tiff.mid(int(thumbnailAt)), "JPG").size(), QSize(6, 4));
}

void TestExifWrite::sizeEqualsWhatWriteProduces_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("withThumbnail");
    QTest::newRow("values") << "exif_le.jpg" << false;
    QTest::newRow("values, GPS and thumbnail") << "exif_be_thumb_gps.jpg" << false;
    QTest::newRow("new thumbnail") << "exif_le.jpg" << true;
    QTest::newRow("empty header with thumbnail") << "" << true;
}

void TestExifWrite::sizeEqualsWhatWriteProduces()
{
    QFETCH(QString, file);
    QFETCH(bool, withThumbnail);
    QExifImageHeader header;
    // An empty file name stands for a header that was not loaded from anything.
    if (!file.isEmpty())
        QVERIFY(header.loadFromJpeg(fixture(file)));
    if (withThumbnail)
        header.setThumbnail(QImage(fixture("orientation_1.jpg")));
    header.setValue(
        QExifImageHeader::Software, QExifValue(QStringLiteral("odd"), QExifValue::NoEncoding));
    const qint64 size = header.size();
    QCOMPARE(qint64(written(header).size()), size);
    // The size is compared again after writing, since a write can leave a GPS pointer in the
    // header and that pointer must not be counted as an additional entry.
    QCOMPARE(header.size(), size);
}

void TestExifWrite::gpsPointerIsKeptAfterWriteAndNotRepeated()
{
    QExifImageHeader header(fixture("exif_le_thumb_gps.jpg"));
    const QByteArray first = written(header);
    // Writing stores the position of the GPS IFD in the header, although written takes it as
    // const. Loading does not keep this tag, so the pointer seen here comes from the write.
    const QExifValue pointer = header.value(QExifImageHeader::GpsInfoIfdPointer);
    QCOMPARE(pointer.type(), int(QExifValue::Long));
    QCOMPARE(pointer.toLong(), TiffView(first).field(8, QExifImageHeader::GpsInfoIfdPointer));
    // A second write must not list the kept pointer as a value of its own.
    QCOMPARE(written(header).toHex(), first.toHex());
}

void TestExifWrite::writtenFormReadsBackTheSameHeader_data()
{
    QTest::addColumn<QString>("file");
    for (const char* name : { "exif_le.jpg", "exif_be.jpg", "exif_le_thumb_gps.jpg",
             "exif_be_thumb_gps.jpg", "jfif_then_exif.jpg", "xmp_then_exif.jpg" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestExifWrite::writtenFormReadsBackTheSameHeader()
{
    QFETCH(QString, file);
    QExifImageHeader header(fixture(file));
    // Values of every type and of counts on both sides of the four-byte limit.
    header.setValue(QExifImageHeader::ImageTag(0x9C9B), QExifValue());
    // Three Shorts take 6 bytes and go outside the entry, while the single -7 below takes 4 and
    // stays inside. The value with no elements and the one with five bytes cover a count of 0 and
    // an odd length.
    header.setValue(
        QExifImageHeader::SubjectArea, QExifValue(QVector<unsigned short>({ 1, 2, 3 })));
    header.setValue(QExifImageHeader::ImageTag(0x0150), QExifValue(QVector<int>({ -5, 6 })));
    header.setValue(QExifImageHeader::ImageTag(0x0151), QExifValue(-7));
    header.setValue(QExifImageHeader::ImageTag(0x0152), QExifValue(QVector<unsigned int>()));
    header.setValue(QExifImageHeader::GpsDestDistance, QExifValue(qMakePair(3u, 4u)));
    header.setValue(QExifImageHeader::ImageTag(0x0153),
        QExifValue(QVector<QPair<int, int>>({ { -1, 3 }, { 2, -9 } })));
    header.setValue(
        QExifImageHeader::ImageTag(0x0154), QExifValue(QVector<unsigned char>({ 1, 2, 3, 4, 5 })));
    // Described before the write, so that the list holds the values as they were set. It serves
    // below to make sure that the null value was really among them.
    const QStringList expected = describe(header);
    const QImage thumbnail = header.thumbnail();

    QBuffer buffer;
    buffer.setData(written(header));
    buffer.open(QIODevice::ReadOnly);
    QExifImageHeader back;
    QVERIFY(back.read(&buffer));
    QCOMPARE(back.byteOrder(), header.byteOrder());
    // The written header has kept its GPS pointer while the one read back need not have it, so the
    // tag is removed from both before they are compared. Removing an absent tag does nothing.
    back.remove(QExifImageHeader::GpsInfoIfdPointer);
    header.remove(QExifImageHeader::GpsInfoIfdPointer);
    QCOMPARE(describe(back), describe(header));
    // The line stands for type 1 and count 0, which is how a null value is described.
    QVERIFY(expected.contains(QStringLiteral("image 9c9b 1:0:")));
    QCOMPARE(back.thumbnail(), thumbnail);
}

void TestExifWrite::saveReplacesOrInsertsTheExifSegment_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("exifIndex"); // position of the EXIF segment after saving
    QTest::addColumn<bool>("replaces");
    // An existing EXIF segment stays at its place, so its index equals its position in the
    // original. A new one goes in front of the other segments, at index 0.
    QTest::newRow("EXIF first") << "exif_le.jpg" << 0 << true;
    QTest::newRow("JFIF then EXIF") << "jfif_then_exif.jpg" << 1 << true;
    QTest::newRow("XMP then EXIF") << "xmp_then_exif.jpg" << 1 << true;
    QTest::newRow("XMP without EXIF") << "xmp_only.jpg" << 0 << false;
    QTest::newRow("no metadata") << "bare.jpg" << 0 << false;
}

void TestExifWrite::saveReplacesOrInsertsTheExifSegment()
{
    QFETCH(QString, file);
    QFETCH(int, exifIndex);
    QFETCH(bool, replaces);
    const QString path = mTemp.filePath(QStringLiteral("replace_") + file);
    const QByteArray original = fileBytes(fixture(file));
    QVERIFY(putBytes(path, original));

    QExifImageHeader header;
    // The result is not tested, because two of the files have no EXIF data and return false; the
    // header is then simply empty.
    header.loadFromJpeg(path);
    header.remove(QExifImageHeader::UserComment); // the new header is smaller
    header.setValue(QExifImageHeader::Orientation, QExifValue(kUpright));
    QVERIFY(header.saveToJpeg(path));

    const QByteArray saved = fileBytes(path);
    const auto before = segments(original);
    const auto after = segments(saved);
    QCOMPARE(exifSegmentCount(saved), 1);
    QCOMPARE(after.at(exifIndex).first, 0xE1);
    QVERIFY(after.at(exifIndex).second.startsWith("Exif"));
    if (replaces) {
        // The smaller header is written into the old segment and the rest is filled up, so neither
        // the length of the file nor the number of segments changes.
        QCOMPARE(saved.size(), original.size());
        QCOMPARE(after.size(), before.size());
        const QByteArray payload = after.at(exifIndex).second;
        // The payload holds a six-byte identifier, then the TIFF form, then zeros up to the old
        // length.
        const int tiffEnd = 6 + int(header.size());
        QVERIFY(tiffEnd < payload.size());
        QCOMPARE(payload.mid(tiffEnd), QByteArray(payload.size() - tiffEnd, '\0'));
    } else {
        QCOMPARE(after.size(), before.size() + 1);
        // If the new segment takes n bytes, the saved data from n + 2 on must equal the original
        // from 2 on: everything after the start-of-image marker has only moved.
        QCOMPARE(saved.mid(saved.size() - original.size() + 2), original.mid(2));
    }
    // i walks the saved segments and j the original ones. The EXIF segment is skipped in the first
    // list, and in the second only if it was there before. With JFIF then EXIF, i = 0 meets j = 0,
    // i = 1 is skipped, and i = 2 meets j = 2.
    for (int i = 0, j = 0; i < after.size(); ++i) {
        if (i == exifIndex)
            continue;
        if (replaces && j == exifIndex)
            ++j;
        QCOMPARE(after.at(i), before.at(j++)); // the other segments stay as they were
    }

    QExifImageHeader back(path);
    QCOMPARE(back.value(QExifImageHeader::Orientation).toShort(), kUpright);
    QCOMPARE(QImage(path).size(), QSize(16, 16));
}

void TestExifWrite::refusedSaveLeavesTheFileUntouched_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("oversized");
    QByteArray avi = fileBytes(fixture("jfif_then_exif.jpg"));
    // The identifier of the first segment starts at byte 6, after the start-of-image marker, the
    // segment's own marker and its length.
    avi.replace(6, 4, "AVI1");
    QTest::newRow("APP0 that is not JFIF") << avi << false;
    QTest::newRow("not a JPEG") << QByteArray("GIF89a not a jpeg at all") << false;
    QByteArray cut = fileBytes(fixture("exif_le.jpg"));
    // Forty bytes end inside the EXIF segment, whose length then points past the end of the file.
    QTest::newRow("cut in a segment") << cut.left(40) << false;
    QTest::newRow("header too big for a segment") << fileBytes(fixture("exif_le.jpg")) << true;
}

void TestExifWrite::refusedSaveLeavesTheFileUntouched()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, oversized);
    const QString path = mTemp.filePath(QStringLiteral("refused.jpg"));
    QVERIFY(putBytes(path, content));
    QExifImageHeader header(fixture("exif_le.jpg"));
    // A segment's length is at most 65535. Taking off its own two bytes and the six of the
    // identifier leaves 65527 for the TIFF form, which this one value already exceeds.
    if (oversized)
        header.setValue(QExifImageHeader::MakerNote, QExifValue(QByteArray(65530, 'x')));
    QVERIFY(!header.saveToJpeg(path));
    QCOMPARE(fileBytes(path), content);
    // Saving needs an existing picture to put the header into, so a path without a file is refused
    // and no file appears there.
    QVERIFY(!header.saveToJpeg(mTemp.filePath(QStringLiteral("missing.jpg"))));
    QVERIFY(!QFile::exists(mTemp.filePath(QStringLiteral("missing.jpg"))));
}

void TestExifWrite::saveIntoDevices()
{
    const QByteArray original = fileBytes(fixture("exif_be.jpg"));
    QExifImageHeader header(fixture("exif_be.jpg"));
    header.setValue(QExifImageHeader::Orientation, QExifValue(kUpright));

    QBuffer buffer;
    buffer.setData(original);
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    QVERIFY(header.saveToJpeg(&buffer));
    // A header that fits into the old segment leaves the length of the buffer unchanged.
    QCOMPARE(buffer.data().size(), original.size());
    // A second buffer over the saved data starts reading at its beginning, wherever saving has
    // left the position of the first.
    QBuffer reread;
    reread.setData(buffer.data());
    reread.open(QIODevice::ReadOnly);
    QCOMPARE(QExifImageHeader(&reread).value(QExifImageHeader::Orientation).toShort(), kUpright);

    SequentialBuffer sequential(original);
    QVERIFY(sequential.open(QIODevice::ReadWrite));
    // The device is open for both reading and writing, yet saving into it is refused, although a
    // header can be loaded from such a device.
    QVERIFY(!header.saveToJpeg(&sequential));

    FailingBuffer failing;
    failing.setData(original);
    QVERIFY(failing.open(QIODevice::ReadWrite));
    QVERIFY(!header.saveToJpeg(&failing));
    QCOMPARE(failing.data(), original);
    // write reports a failed device as -1, not as the number of bytes that were accepted before
    // the failure.
    QCOMPARE(header.write(&failing), -1);
}

void TestExifWrite::failedFileWriteKeepsTheOriginal()
{
    const QString path = mTemp.filePath(QStringLiteral("full_disk.jpg"));
    const QByteArray original = fileBytes(fixture("exif_le_thumb_gps.jpg"));
    QVERIFY(putBytes(path, original));
    QExifImageHeader header(path);
    header.setValue(QExifImageHeader::Orientation, QExifValue(kUpright));

    // A file-size limit below the file's size makes every write past it fail, as a full disk.
    rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write itself fails and the code under test sees an ordinary error.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    small.rlim_cur = 256;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is stored and judged only after the limit and the signal handler have been put
    // back. A failing check returns at once and would leave the low limit in force for the tests
    // that follow.
    const bool result = header.saveToJpeg(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!result);
    QCOMPARE(fileBytes(path), original);
    // The name filter would also find a leftover temporary file beside the picture; only the
    // picture itself may remain.
    QCOMPARE(QDir(mTemp.path()).entryList(QStringList() << "full_disk*"),
        QStringList() << "full_disk.jpg");
}

void TestExifWrite::clearingRotationKeepsTheRestOfACameraHeader()
{
    const QString path = mTemp.filePath(QStringLiteral("camera.jpg"));
    QVERIFY(QFile::copy(fixture("exif_be_thumb_gps.jpg"), path));
    const QByteArray original = fileBytes(path);
    QExifImageHeader header;
    QVERIFY(header.loadFromJpeg(path));
    const QStringList before = describe(header);
    const QImage thumbnail = header.thumbnail();
    header.setValue(QExifImageHeader::Orientation, QExifValue(kUpright));
    QVERIFY(header.saveToJpeg(path));

    QExifImageHeader back(path);
    QCOMPARE(back.byteOrder(), QSysInfo::BigEndian);
    QStringList expected = before;
    // Exactly one line of the description may change, from 6 to 1. The new line goes in at index 2
    // because comparing the lists also compares their order.
    QVERIFY(expected.removeOne(QStringLiteral("image 0112 3:1:6")));
    expected.insert(2, QStringLiteral("image 0112 3:1:1"));
    QCOMPARE(describe(back), expected);
    QCOMPARE(back.thumbnail(), thumbnail); // still turned by its own orientation
    QVERIFY(fileBytes(path).size() >= original.size());
}

void TestExifWrite::savedFilesPassTheExternalCheckers()
{
    const QString exiftool = tool("exiftool");
    const QString exiv2 = tool("exiv2");
    const QString djpeg = tool("djpeg");
    // Absent programs fail the test and do not skip it, so a run cannot pass without the outside
    // checks.
    if (exiftool.isEmpty() || exiv2.isEmpty() || djpeg.isEmpty())
        QFAIL("exiftool, exiv2 and djpeg must be on PATH (scripts/install-deps.sh installs them)");

    const QStringList files { "exif_le.jpg", "exif_be.jpg", "exif_le_thumb_gps.jpg",
        "exif_be_thumb_gps.jpg", "jfif_then_exif.jpg", "xmp_then_exif.jpg", "xmp_only.jpg",
        "bare.jpg" };
    QStringList paths;
    for (const QString& file : files) {
        const QString path = mTemp.filePath(QStringLiteral("checked_") + file);
        // QFile::copy does not overwrite, so a file left under this name has to go first.
        QFile::remove(path);
        QVERIFY(QFile::copy(fixture(file), path));
        QExifImageHeader header;
        header.loadFromJpeg(path);
        // A header without a resolution is taken as one that lacks the basic tags, and it is given
        // a full set so that the validation has nothing to report. The pixel dimensions of 16
        // match the size of the prepared pictures.
        if (!header.contains(QExifImageHeader::XResolution)) {
            header.setValue(QExifImageHeader::XResolution, QExifValue(qMakePair(72u, 1u)));
            header.setValue(QExifImageHeader::YResolution, QExifValue(qMakePair(72u, 1u)));
            header.setValue(
                QExifImageHeader::ResolutionUnit, QExifValue(static_cast<unsigned short>(2)));
            header.setValue(
                QExifImageHeader::YCbCrPositioning, QExifValue(static_cast<unsigned short>(1)));
            header.setValue(QExifImageHeader::ExifVersion, QExifValue(QByteArray("0232")));
            header.setValue(
                QExifImageHeader::ComponentsConfiguration, QExifValue(QByteArray("\1\2\3\0", 4)));
            header.setValue(QExifImageHeader::FlashPixVersion, QExifValue(QByteArray("0100")));
            header.setValue(
                QExifImageHeader::ColorSpace, QExifValue(static_cast<unsigned short>(1)));
            header.setValue(
                QExifImageHeader::PixelXDimension, QExifValue(static_cast<unsigned short>(16)));
            header.setValue(
                QExifImageHeader::PixelYDimension, QExifValue(static_cast<unsigned short>(16)));
        }
        // One file also gets a newly made thumbnail, so that an IFD1 built by the writer is
        // examined as well as those carried over from files.
        if (file == "bare.jpg")
            header.setThumbnail(QImage(fixture("orientation_1.jpg")).scaled(8, 8));
        header.setValue(QExifImageHeader::Orientation, QExifValue(kUpright));
        header.setValue(QExifImageHeader::ImageDescription,
            QExifValue(QStringLiteral("Written by Verdanto"), QExifValue::NoEncoding));
        header.setValue(QExifImageHeader::DateTimeOriginal,
            QExifValue(QDateTime(QDate(2022, 11, 12), QTime(13, 14, 15))));
        QVERIFY2(header.saveToJpeg(path), qPrintable(file));
        paths << path;
    }

    QProcess process;
    // The options ask for JSON with the group in front of each name, plain numbers, and duplicate
    // tags listed too. All files go through one process, which gives one report for each.
    process.start(
        exiftool, QStringList { "-j", "-G1", "-n", "-a", "-all", "-validate", "-warning" } + paths);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QJsonArray reports = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    // Makes sure that no file was left out, since the loop below looks only at the reports that
    // exist.
    QCOMPARE(reports.size(), paths.size());
    for (const QJsonValue& item : reports) {
        const QJsonObject report = item.toObject();
        const QString name = report.value("SourceFile").toString();
        // The three numbers count errors, warnings and minor warnings. On failure the whole report
        // is printed, as the counts alone do not name the cause.
        QVERIFY2(report.value("ExifTool:Validate").toString() == "0 0 0",
            qPrintable(name + ": " + QJsonDocument(report).toJson()));
        QVERIFY2(!report.contains("ExifTool:Warning"), qPrintable(name));
        QCOMPARE(report.value("IFD0:Orientation").toInt(), 1);
        QCOMPARE(report.value("IFD0:ImageDescription").toString(),
            QStringLiteral("Written by Verdanto"));
        QCOMPARE(report.value("ExifIFD:DateTimeOriginal").toString(),
            QStringLiteral("2022:11:12 13:14:15"));
        QCOMPARE(report.value("ExifIFD:ExifVersion").toString(), QStringLiteral("0232"));
        if (name.contains("thumb_gps")) {
            QCOMPARE(report.value("GPS:GPSMapDatum").toString(), QStringLiteral("WGS-84"));
            // 48 + 51/60 + 23.76/3600 gives 48.8566, so the three fractions have passed through
            // loading and saving unchanged.
            QVERIFY(qAbs(report.value("GPS:GPSLatitude").toDouble() - 48.8566) < 1e-4);
            // The thumbnail has an orientation of its own. Setting the picture's orientation to 1
            // must leave this 3 as it is.
            QCOMPARE(report.value("IFD1:Orientation").toInt(), 3);
            QVERIFY(report.value("IFD1:ThumbnailLength").toInt() > 0);
        }
    }

    for (const QString& path : paths) {
        QProcess exiv;
        exiv.start(exiv2, QStringList { "-pv", path });
        QVERIFY(exiv.waitForFinished(30000));
        const QString errors = QString::fromLocal8Bit(exiv.readAllStandardError());
        // Some complaints only go to the error output while the exit code stays 0, so both are
        // examined.
        QVERIFY2(exiv.exitCode() == 0 && errors.isEmpty(), qPrintable(path + ": " + errors));
        const QStringList lines = QString::fromLocal8Bit(exiv.readAllStandardOutput()).split('\n');
        // The group name Image in the pattern leaves out the thumbnail's own Orientation line,
        // which has the same tag number.
        QStringList orientation = lines.filter(QRegularExpression("^0x0112 Image "));
        QCOMPARE(orientation.size(), 1);
        // exiv2 pads its columns with blanks; simplified reduces each run of them to one, so the
        // fields can be compared as plain text.
        QCOMPARE(
            orientation.first().simplified(), QStringLiteral("0x0112 Image Orientation Short 1 1"));
        // The count 20 is the 19 characters of the text and its NUL. value(0) gives an empty
        // string if no line matches, so that case fails the comparison without an invalid access.
        QCOMPARE(lines.filter(QRegularExpression("^0x010e Image ")).value(0).simplified(),
            QStringLiteral("0x010e Image ImageDescription Ascii 20 Written by Verdanto"));

        QProcess decoder;
        // Decoding the whole picture shows that the compressed data is still intact after saving.
        // The decoded picture is thrown away; only the exit code and the messages matter.
        decoder.start(djpeg, QStringList { "-outfile", "/dev/null", path });
        QVERIFY(decoder.waitForFinished(30000));
        QVERIFY2(
            decoder.exitCode() == 0 && decoder.readAllStandardError().isEmpty(), qPrintable(path));
    }
}

QTEST_MAIN(TestExifWrite)
#include "tst_exifwrite.moc"
