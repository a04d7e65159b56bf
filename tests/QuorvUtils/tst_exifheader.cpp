/*
 * Builds small JPEG and TIFF byte blocks, loads them and prepared picture files through
 * QExifImageHeader, and compares the values read with known ones. BlockWriter assembles one
 * well-formed block in validBlock, the patched helpers then spoil a single field of a copy, and
 * jpegWithExif wraps the result as a picture that loadBytes reads from memory. Failure cases start
 * from a header that already holds a value, so that a failed load has to be seen emptying it. The
 * field offsets, the order of the writes in validBlock and the literal offsets 2, 12 and 36 used
 * further down describe one layout and must change together.
 */
#include "ExifTestSupport.h"
#include "TestSupport.h"
#include "exif/QExifImageHeader.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

using ExifTestSupport::describe;
using ExifTestSupport::jpegWithExif;

namespace {

QString fixture(const QString& name)
{
    return TestSupport::dataPath(QStringLiteral("exif/") + name);
}

// A little-endian TIFF block with an IFD0 (Orientation, Make, Exif pointer), an Exif IFD
// (ExifVersion) and an IFD1 with a four-byte "thumbnail". The offsets below name its fields,
// so that each malformed case can patch one of them.
enum BlockField {
    // The offsets add up from the layout: 8 header bytes, a 2-byte count at 8, then 12-byte
    // entries at 10, 22 and 34. Inside an entry the type sits at +2, the count at +4 and the value
    // or offset at +8, so the entry at 22 gives 24, 26 and 30.
    Ifd0OffsetAt = 4,
    Ifd0CountAt = 8,
    MakeTypeAt = 24,
    MakeCountAt = 26,
    MakeOffsetAt = 30,
    ExifPointerAt = 42,
    // The three entries end at 10 + 3 * 12 = 46, where the 4-byte link to the next IFD stands. The
    // text data fills 50 to 59, which puts the Exif IFD at 60.
    Ifd1OffsetAt = 46,
    ExifIfdAt = 60,
    Ifd1At = 78,
    // IFD1 starts at 78, so its entries are at 80 and 92 and their value fields at 88 and 100. Its
    // link fills 104 to 107 and the four thumbnail bytes fill 108 to 111, which gives the total of
    // 112.
    ThumbnailOffsetAt = 88,
    ThumbnailLengthAt = 100,
    BlockSize = 112
};

// Appends little-endian numbers to a growing byte array. Each call returns the writer itself, so a
// chain of calls reads in the order of the bytes in the block.
class BlockWriter {
public:
    QByteArray bytes;
    BlockWriter& u16(quint16 v)
    {
        // The low byte goes first whatever the host's byte order, so 0x0112 is stored as 12 01.
        bytes.append(char(v & 0xFF)).append(char(v >> 8));
        return *this;
    }
    BlockWriter& u32(quint32 v) { return u16(quint16(v & 0xFFFF)).u16(quint16(v >> 16)); }
    BlockWriter& raw(const QByteArray& v)
    {
        bytes.append(v);
        return *this;
    }
    // Writes one 12-byte IFD entry. The value is always stored as four little-endian bytes, which
    // also suits a single Short: its two bytes come first and zeros fill the rest.
    BlockWriter& entry(quint16 tag, quint16 type, quint32 count, quint32 value)
    {
        return u16(tag).u16(type).u32(count).u32(value);
    }
};

// Writes the block in the order that BlockField describes. Any byte added or dropped here shifts
// the later offsets, both those in the enum and the literal 50 and 108 below.
QByteArray validBlock()
{
    BlockWriter w;
    w.raw("II").u16(42).u32(8);
    w.u16(3)
        .entry(0x0112, 3, 1, 6)
        .entry(0x010F, 2, 9, 50)
        .entry(0x8769, 4, 1, ExifIfdAt)
        .u32(Ifd1At);
    // Eight letters and their NUL make the count of 9 in the entry; the tenth byte only pads, so
    // that the Exif IFD starts at the even offset 60.
    w.raw(QByteArray("Verdanto\0\0", 10));
    // This entry is spelled out as raw bytes because its value is four characters held inline, not
    // a number: tag 0x9000, type 7, count 4, then the text itself.
    w.u16(1).raw(QByteArray("\x00\x90\x07\x00\x04\x00\x00\x00", 8)).raw("0232").u32(0);
    w.u16(2).entry(0x0201, 4, 1, 108).entry(0x0202, 4, 1, 4).u32(0);
    w.raw(QByteArray("\xFF\xD8\xFF\xD9", 4));
    // The size check catches a block that has drifted from the enum, but only in builds where
    // Q_ASSERT is active.
    Q_ASSERT(w.bytes.size() == BlockSize);
    return w.bytes;
}

// Takes the block by value, so the write detaches a private copy and one valid block can serve
// many malformed cases. The four bytes from the given offset must lie inside the block.
QByteArray patched32(QByteArray block, int at, quint32 value)
{
    qToLittleEndian<quint32>(value, block.data() + at);
    return block;
}

// Same as patched32 for a two-byte field, such as a type or an entry count; the neighbouring bytes
// keep their values.
QByteArray patched16(QByteArray block, int at, quint16 value)
{
    qToLittleEndian<quint16>(value, block.data() + at);
    return block;
}

// A file that cannot be opened gives the same empty array as an empty file, so a caller learns of
// the failure only from its own later comparison.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Loads the bytes as a JPEG file read from an in-memory device.
bool loadBytes(QExifImageHeader& header, QByteArray bytes)
{
    // QBuffer works on the array it is given by pointer. The by-value parameter supplies a
    // modifiable array that outlives the buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return header.loadFromJpeg(&buffer);
}

// Looks at the three tag groups and the thumbnail, but not at the byte order, which an emptied
// header still has.
bool isEmpty(const QExifImageHeader& header)
{
    return header.imageTags().isEmpty() && header.extendedTags().isEmpty()
        && header.gpsTags().isEmpty() && header.thumbnail().isNull();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills a table first, and the slot of the same name without that ending then runs once for
// each row.
class TestExifHeader : public QObject {
    Q_OBJECT

private slots:
    void bigAndLittleEndianFilesLoadTheSameValues();
    void subIfdPointersAreNotKeptAsValues();
    void gpsValuesAndThumbnailLoad_data();
    void gpsValuesAndThumbnailLoad();
    void everyOrientationReads_data();
    void everyOrientationReads();
    void exifIsFoundAfterOtherLeadingSegments_data();
    void exifIsFoundAfterOtherLeadingSegments();
    void jpegWithoutExifLoadsNothing_data();
    void jpegWithoutExifLoadsNothing();
    void constructorsLoadFromFileAndDevice();
    void orientationStoredAsLongIsNotAShort();
    void laterEntryOfTheSameTagWins();
    void unknownFieldTypeReadsAsNullWithWarning();
    void subIfdPointerOfAnotherTypeIsNotFollowed();
    void malformedInputFailsCleanly_data();
    void malformedInputFailsCleanly();
    void thumbnailCanBeReplacedAndRemoved();
    void absentTagsGiveNullValues();
    void headersLoadOnSeveralThreadsAtOnce();
};

void TestExifHeader::bigAndLittleEndianFilesLoadTheSameValues()
{
    QExifImageHeader little;
    QExifImageHeader big;
    // Both files hold the same values in opposite byte orders. Comparing the two descriptions
    // covers every value that describe lists, and the single checks below then need to look at one
    // header only.
    QVERIFY(little.loadFromJpeg(fixture("exif_le.jpg")));
    QVERIFY(big.loadFromJpeg(fixture("exif_be.jpg")));
    QCOMPARE(little.byteOrder(), QSysInfo::LittleEndian);
    QCOMPARE(big.byteOrder(), QSysInfo::BigEndian);
    QCOMPARE(describe(big), describe(little));

    QCOMPARE(big.value(QExifImageHeader::Orientation).toShort(), 6);
    QCOMPARE(big.value(QExifImageHeader::Make).toString(), QStringLiteral("Verdanto"));
    // The count includes the terminating NUL: eight letters and one more byte, although toString
    // leaves the NUL out.
    QCOMPARE(big.value(QExifImageHeader::Make).count(), 9);
    QCOMPARE(big.value(QExifImageHeader::XResolution).toRational(), qMakePair(72u, 1u));
    // Four inline bytes keep their file order whatever the byte order.
    QCOMPARE(big.value(QExifImageHeader::ExifVersion).toByteArray(), QByteArray("0232"));
    // The length 4 is given explicitly because the last byte is zero, and a plain literal would
    // end before it.
    QCOMPARE(big.value(QExifImageHeader::ComponentsConfiguration).toByteArray(),
        QByteArray("\1\2\3\0", 4));
    QCOMPARE(big.value(QExifImageHeader::DateTimeOriginal).toDateTime(),
        QDateTime(QDate(2020, 3, 4), QTime(5, 6, 7)));
    QCOMPARE(big.value(QExifImageHeader::FNumber).toRational(), qMakePair(14u, 5u));
    QCOMPARE(big.value(QExifImageHeader::ExposureBiasValue).toSignedRational(), qMakePair(-1, 2));
    // The comment is stored with a character code in front of its text. encoding reports that
    // code, and toString returns only what follows it.
    QCOMPARE(big.value(QExifImageHeader::UserComment).encoding(), QExifValue::AsciiEncoding);
    QCOMPARE(big.value(QExifImageHeader::UserComment).toString(), QStringLiteral("Hello"));
    QVERIFY(big.gpsTags().isEmpty());
    QVERIFY(big.thumbnail().isNull());
}

void TestExifHeader::subIfdPointersAreNotKeptAsValues()
{
    // The pointers serve to find the Exif and GPS IFDs and are then dropped. ColorSpace and
    // GpsLatitude show that the IFDs behind them were read all the same.
    QExifImageHeader header(fixture("exif_le_thumb_gps.jpg"));
    QVERIFY(!header.contains(QExifImageHeader::ExifIfdPointer));
    QVERIFY(!header.contains(QExifImageHeader::GpsInfoIfdPointer));
    QVERIFY(header.contains(QExifImageHeader::ColorSpace));
    QVERIFY(header.contains(QExifImageHeader::GpsLatitude));
}

void TestExifHeader::gpsValuesAndThumbnailLoad_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("little-endian") << "exif_le_thumb_gps.jpg";
    QTest::newRow("big-endian") << "exif_be_thumb_gps.jpg";
}

void TestExifHeader::gpsValuesAndThumbnailLoad()
{
    QFETCH(QString, file);
    QExifImageHeader header(fixture(file));
    QCOMPARE(header.value(QExifImageHeader::GpsVersionId).toByteVector(),
        QVector<unsigned char>({ 2, 3, 0, 0 }));
    QCOMPARE(header.value(QExifImageHeader::GpsLatitudeRef).toString(), QStringLiteral("N"));
    // The expected text reads as type 5, count 3, then the three fractions: 48 degrees, 51 minutes
    // and 594/25 = 23.76 seconds.
    QCOMPARE(describe(header.value(QExifImageHeader::GpsLatitude)),
        QStringLiteral("5:3:48/1,51/1,594/25"));
    QCOMPARE(header.value(QExifImageHeader::GpsMapDatum).toString(), QStringLiteral("WGS-84"));

    // The thumbnail's top-left quarter is red; its orientation 3 turns it by 180 degrees.
    const QImage thumbnail = header.thumbnail();
    QCOMPARE(thumbnail.size(), QSize(8, 8));
    // Turning an 8 by 8 picture by 180 degrees moves the stored pixel (1, 1) to (6, 6), so red is
    // looked for there. The limits are loose because JPEG does not keep colours exactly.
    QVERIFY(qRed(thumbnail.pixel(6, 6)) > 200 && qGreen(thumbnail.pixel(6, 6)) < 80);
    QVERIFY(qGreen(thumbnail.pixel(1, 1)) > 200);
}

void TestExifHeader::everyOrientationReads_data()
{
    QTest::addColumn<int>("orientation");
    for (int o = 1; o <= 8; ++o)
        QTest::addRow("%d", o) << o;
}

void TestExifHeader::everyOrientationReads()
{
    QFETCH(int, orientation);
    QExifImageHeader header(fixture(QStringLiteral("orientation_%1.jpg").arg(orientation)));
    const QExifValue value = header.value(QExifImageHeader::Orientation);
    // The type is compared as well, since toShort also accepts a Byte and the number alone would
    // not show how the value was stored.
    QCOMPARE(value.type(), int(QExifValue::Short));
    QCOMPARE(int(value.toShort()), orientation);
}

void TestExifHeader::exifIsFoundAfterOtherLeadingSegments_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("orientation");
    // The two files carry different orientations, 8 and 6, so a result belonging to the other file
    // would be noticed.
    QTest::newRow("JFIF before EXIF") << "jfif_then_exif.jpg" << 8;
    QTest::newRow("XMP before EXIF") << "xmp_then_exif.jpg" << 6;
}

void TestExifHeader::exifIsFoundAfterOtherLeadingSegments()
{
    QFETCH(QString, file);
    QExifImageHeader header;
    QVERIFY(header.loadFromJpeg(fixture(file)));
    // QTEST takes the expected number from the named column of the current row, which is why the
    // orientation is not fetched above.
    QTEST(int(header.value(QExifImageHeader::Orientation).toShort()), "orientation");
    QCOMPARE(header.value(QExifImageHeader::Model).toString(), QStringLiteral("Fixture"));
}

void TestExifHeader::jpegWithoutExifLoadsNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("XMP only") << "xmp_only.jpg";
    QTest::newRow("no metadata") << "bare.jpg";
    // A file that does not exist and a shell script must end the same way as a picture without
    // EXIF: false, and an empty header.
    QTest::newRow("missing file") << "no_such_file.jpg";
    QTest::newRow("not a JPEG") << "make-fixtures.sh";
}

void TestExifHeader::jpegWithoutExifLoadsNothing()
{
    QFETCH(QString, file);
    QExifImageHeader header;
    // Without this value the header would be empty from the start, and the last check could not
    // tell a cleared header from an untouched one.
    header.setValue(QExifImageHeader::Orientation, QExifValue(static_cast<unsigned short>(3)));
    QVERIFY(!header.loadFromJpeg(fixture(file)));
    QVERIFY(isEmpty(header));
}

void TestExifHeader::constructorsLoadFromFileAndDevice()
{
    const QExifImageHeader fromName(fixture("exif_le.jpg"));
    QFile file(fixture("exif_le.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QExifImageHeader fromDevice(&file);
    // Guards the comparison below: two headers that both failed to load would have equal, empty
    // descriptions.
    QVERIFY(!describe(fromName).isEmpty());
    QCOMPARE(describe(fromDevice), describe(fromName));
    ExifTestSupport::SequentialBuffer pipe(fileBytes(fixture("jfif_then_exif.jpg")));
    QVERIFY(pipe.open(QIODevice::ReadOnly));
    const QExifImageHeader fromPipe(&pipe);
    QCOMPARE(fromPipe.value(QExifImageHeader::Orientation).toShort(), 8);
    // A constructor returns no result, so an empty header is the sign that nothing was loaded.
    const QExifImageHeader failed(fixture("bare.jpg"));
    QVERIFY(isEmpty(failed));
}

void TestExifHeader::orientationStoredAsLongIsNotAShort()
{
    // Orientation's entry retyped from Short to Long: same value, no longer a Short.
    QByteArray block = patched16(validBlock(), 12, 4);
    QExifImageHeader header;
    QVERIFY(loadBytes(header, jpegWithExif(block)));
    // toShort does not narrow a Long, even when the number would fit, and gives 0 instead.
    QCOMPARE(header.value(QExifImageHeader::Orientation).toShort(), 0);
    QCOMPARE(header.value(QExifImageHeader::Orientation).toLong(), 6u);
}

void TestExifHeader::laterEntryOfTheSameTagWins()
{
    // Make's entry becomes a second Orientation entry, holding 3.
    BlockWriter w;
    w.raw("II").u16(42).u32(8);
    // Two entries share one tag and hold 6 and then 3. The link of 0 ends the chain, so there is
    // no IFD1 to read.
    w.u16(2).entry(0x0112, 3, 1, 6).entry(0x0112, 3, 1, 3).u32(0);
    QExifImageHeader header;
    QVERIFY(loadBytes(header, jpegWithExif(w.bytes)));
    QCOMPARE(header.value(QExifImageHeader::Orientation).toShort(), 3);
}

void TestExifHeader::unknownFieldTypeReadsAsNullWithWarning()
{
    BlockWriter w;
    w.raw("II").u16(42).u32(8);
    w.u16(2).entry(0x0112, 3, 1, 6).entry(0x9C9B, 11, 1, 0).u32(0); // a float
    QExifImageHeader header;
    // The message has to be announced before the load that prints it. Qt Test also fails the
    // function if the announced warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "Invalid Ifd Type 11");
    QVERIFY(loadBytes(header, jpegWithExif(w.bytes)));
    // The entry is kept under its tag with a null value, so contains and isNull are both true for
    // it. The entry before it is unaffected.
    QVERIFY(header.contains(QExifImageHeader::ImageTag(0x9C9B)));
    QVERIFY(header.value(QExifImageHeader::ImageTag(0x9C9B)).isNull());
    QCOMPARE(header.value(QExifImageHeader::Orientation).toShort(), 6);
}

void TestExifHeader::subIfdPointerOfAnotherTypeIsNotFollowed()
{
    // The Exif pointer typed as IFD (13) instead of Long.
    QExifImageHeader header;
    QTest::ignoreMessage(QtWarningMsg, "Invalid Ifd Type 13");
    // Offset 36 is the type field of the third entry, which starts at 34. With an unexpected type
    // the pointer is not followed, yet the load succeeds and the other IFD0 values remain.
    QVERIFY(loadBytes(header, jpegWithExif(patched16(validBlock(), 36, 13))));
    QVERIFY(header.extendedTags().isEmpty());
    QCOMPARE(header.value(QExifImageHeader::Make).toString(), QStringLiteral("Verdanto"));
}

void TestExifHeader::malformedInputFailsCleanly_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("loads");

    const QByteArray block = validBlock();
    const QByteArray good = jpegWithExif(block);
    // The untouched block comes first as the control. If it did not load, the failures expected
    // below would prove nothing about the single field that each row changes.
    QTest::newRow("intact block loads") << good << true;

    // The JPEG segments around the block.
    QTest::newRow("empty data") << QByteArray() << false;
    QTest::newRow("start of image only") << QByteArray("\xFF\xD8", 2) << false;
    QTest::newRow("no start of image") << good.mid(2) << false;
    // Only the first of the two length bytes is present.
    QTest::newRow("segment cut in its length") << QByteArray("\xFF\xD8\xFF\xE0\x00", 5) << false;
    // A segment's length counts its own two bytes, so 2 is the smallest possible value and 1
    // cannot describe a segment.
    QTest::newRow("segment length below 2") << QByteArray("\xFF\xD8\xFF\xE0\x00\x01", 6) << false;
    // The length 0x4000 claims 16384 bytes, far more than follow. The good EXIF segment lies
    // inside that claimed range and must not be picked up.
    QTest::newRow("segment longer than the file")
        << QByteArray("\xFF\xD8\xFF\xE0\x40\x00JFIF\0", 11) + good.mid(2) << false;
    QTest::newRow("APP1 longer than the file") << good.left(good.size() - 20) << false;
    // The length 6 leaves four bytes after itself, enough for the letters but not for the two zero
    // bytes that complete the identifier. The literal is split because the E would otherwise be
    // read as another digit of \x06.
    QTest::newRow("APP1 too short for its identifier") << QByteArray("\xFF\xD8\xFF\xE1\x00\x06"
                                                                     "Exif\xFF\xD9",
        12) << false;
    QTest::newRow("garbage where a marker belongs")
        << QByteArray("\xFF\xD8\x12\x34", 4) + good.mid(2) << false;
    // A restart marker has no length field, so the walk from segment to segment cannot step over
    // it.
    QTest::newRow("restart marker before the EXIF")
        << QByteArray("\xFF\xD8\xFF\xD0", 4) + good.mid(2) << false;

    // The TIFF block itself.
    QTest::newRow("cut in the TIFF header") << jpegWithExif(block.left(6)) << false;
    // The first two bytes choose how every later number is read; anything but the two known marks
    // leaves the block unreadable.
    QTest::newRow("unknown byte order") << jpegWithExif("XX" + block.mid(2)) << false;
    QTest::newRow("magic 43") << jpegWithExif(patched16(block, 2, 43)) << false;
    QTest::newRow("IFD0 outside the block")
        << jpegWithExif(patched32(block, Ifd0OffsetAt, 0x10000)) << false;
    // 0x7FFF entries of 12 bytes would need 393204 bytes, while the whole block has 112.
    QTest::newRow("IFD0 entries past the end")
        << jpegWithExif(patched16(block, Ifd0CountAt, 0x7FFF)) << false;
    // The link fills bytes 46 to 49, so cutting at 48 keeps the three entries and only half of the
    // link.
    QTest::newRow("IFD0 cut before its link") << jpegWithExif(block.left(48)) << false;
    QTest::newRow("value outside the block")
        << jpegWithExif(patched32(block, MakeOffsetAt, 0xFFFFFF00)) << false;
    // The text starts at 50, and 100 bytes from there would end at 150, past the block's 112.
    QTest::newRow("value running past the end")
        << jpegWithExif(patched32(block, MakeCountAt, 100)) << false;
    // In 32-bit arithmetic 50 + 0xFFFFFFFF wraps round to 49, which looks like an end inside the
    // block. A range check that adds offset and length has to allow for that.
    QTest::newRow("huge count of bytes")
        << jpegWithExif(patched32(block, MakeCountAt, 0xFFFFFFFF)) << false;
    // A rational takes eight bytes, so the size is 0x7FFFFFFF * 8, which is cut to 0xFFFFFFF8 in
    // 32 bits; adding the offset 50 then wraps to 42.
    QTest::newRow("huge count of rationals")
        << jpegWithExif(patched32(patched16(block, MakeTypeAt, 5), MakeCountAt, 0x7FFFFFFF))
        << false;
    QTest::newRow("Exif IFD outside the block")
        << jpegWithExif(patched32(block, ExifPointerAt, 0xFFFF)) << false;
    // Eight bytes of the Exif IFD remain: its count and the first six bytes of its only entry.
    QTest::newRow("Exif IFD cut off") << jpegWithExif(block.left(ExifIfdAt + 8)) << false;
    // This row and the two link rows below point at an IFD that has already been read. Following
    // such a link would read the same entries again, so the load is refused.
    QTest::newRow("Exif pointer back to IFD0")
        << jpegWithExif(patched32(block, ExifPointerAt, 8)) << false;
    QTest::newRow("IFD1 link back to IFD0")
        << jpegWithExif(patched32(block, Ifd1OffsetAt, 8)) << false;
    QTest::newRow("IFD1 link to the Exif IFD")
        << jpegWithExif(patched32(block, Ifd1OffsetAt, ExifIfdAt)) << false;
    QTest::newRow("IFD1 outside the block")
        << jpegWithExif(patched32(block, Ifd1OffsetAt, 0x20000)) << false;
    QTest::newRow("thumbnail outside the block")
        << jpegWithExif(patched32(block, ThumbnailOffsetAt, 0xFFFF)) << false;
    // The thumbnail starts at 108, and 108 + 0xFFFFFFFF wraps to 107 in 32 bits, the same trap as
    // with the huge count above.
    QTest::newRow("thumbnail longer than the block")
        << jpegWithExif(patched32(block, ThumbnailLengthAt, 0xFFFFFFFF)) << false;
}

void TestExifHeader::malformedInputFailsCleanly()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, loads);
    QExifImageHeader header;
    // This earlier value must be gone after a failed load, including one that fails only after
    // some IFD0 entries could be read.
    header.setValue(
        QExifImageHeader::Artist, QExifValue(QStringLiteral("x"), QExifValue::NoEncoding));
    QCOMPARE(loadBytes(header, jpeg), loads);
    if (loads) {
        // One value from each storage form is looked at: an inline number, text at an offset, and
        // four inline bytes reached through the Exif pointer.
        QCOMPARE(header.value(QExifImageHeader::Orientation).toShort(), 6);
        QCOMPARE(header.value(QExifImageHeader::Make).toString(), QStringLiteral("Verdanto"));
        QCOMPARE(header.value(QExifImageHeader::ExifVersion).toByteArray(), QByteArray("0232"));
    } else {
        QVERIFY(isEmpty(header));
    }
}

void TestExifHeader::thumbnailCanBeReplacedAndRemoved()
{
    QExifImageHeader header(fixture("exif_le_thumb_gps.jpg"));
    QVERIFY(!header.thumbnail().isNull());

    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    header.setThumbnail(image);
    // The stored orientation no longer applies to the new picture.
    QCOMPARE(header.thumbnail().size(), QSize(4, 2));

    // A null image stands for having no thumbnail and removes the one set above.
    header.setThumbnail(QImage());
    QVERIFY(header.thumbnail().isNull());
}

void TestExifHeader::absentTagsGiveNullValues()
{
    QExifImageHeader header(fixture("exif_le.jpg"));
    QVERIFY(header.value(QExifImageHeader::Copyright).isNull());
    QVERIFY(header.value(QExifImageHeader::GpsAltitude).isNull());
    // Removing a tag that is not there must leave the other values alone, which the descriptions
    // before and after show.
    const QStringList before = describe(header);
    header.remove(QExifImageHeader::Copyright);
    QCOMPARE(describe(header), before);

    // The literal 1 is an int, so it is stored as a SignedLong. setValue keeps the type it is
    // given, even for a tag that files usually store as a Short.
    header.setValue(QExifImageHeader::Orientation, QExifValue(1));
    QCOMPARE(header.value(QExifImageHeader::Orientation).type(), int(QExifValue::SignedLong));
    header.remove(QExifImageHeader::Orientation);
    QVERIFY(!header.contains(QExifImageHeader::Orientation));

    header.clear();
    QVERIFY(isEmpty(header));
    QCOMPARE(header.byteOrder(), QSysInfo::LittleEndian);
}

void TestExifHeader::headersLoadOnSeveralThreadsAtOnce()
{
    // The expected description is made before any thread starts and is only read afterwards, so
    // the threads need no lock for it.
    const QStringList expected = describe(QExifImageHeader(fixture("exif_be_thumb_gps.jpg")));
    QAtomicInt mismatches;
    QVector<QThread*> threads;
    for (int i = 0; i < 4; ++i) {
        // The lambda captures the locals by reference. They stay valid because the function waits
        // for every thread before it returns.
        threads << QThread::create([&] {
            for (int n = 0; n < 50; ++n) {
                QExifImageHeader header(fixture("exif_be_thumb_gps.jpg"));
                // Differences are counted in an atomic and compared on the main thread, since a
                // failing QCOMPARE only returns from the function it stands in and would not stop
                // the test from here.
                if (describe(header) != expected)
                    mismatches.ref();
            }
        });
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        // A QThread must have finished before it is deleted, so each one is waited for first.
        thread->wait();
        delete thread;
    }
    QCOMPARE(mismatches.loadRelaxed(), 0);
}

// The moc file is included at the end because the class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(TestExifHeader)
#include "tst_exifheader.moc"
