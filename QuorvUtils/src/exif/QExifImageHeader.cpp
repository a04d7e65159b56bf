/*
 * Turns the EXIF block of a JPEG into maps of tags and values, and back. Loading locates the EXIF
 * segment, cuts out its TIFF form and parses that into the maps behind d. Setters change only
 * those maps and drop the cached size. For saving, layout() first fixes the offset of each IFD,
 * write() then emits the blocks in that same order without seeking, and spliceExif() puts the
 * result into the picture. The size functions and the write functions must therefore agree to the
 * byte.
 */
#include "exif/QExifImageHeader.h"

#include "CheckedSaveFile.h"
#include "FileUtils.h"
#include "exif/ExifIfdHeader.h"
#include "exif/ExifJpegSegments.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTransform>
#include <QtDebug>

#include <limits>

// Where write() puts each IFD, with the entries it writes in them.
struct ExifLayout {
    // Keys are plain tag numbers here, since tags of several enumerations are mixed in one IFD on
    // writing.
    QMap<quint16, QExifValue> ifd0;
    QMap<quint16, QExifValue> exif;
    QMap<quint16, QExifValue> gps;
    QMap<quint16, QExifValue> ifd1;
    // Offsets count from the byte order mark. Without GPS values gpsAt equals ifd1At, as nothing
    // lies between them.
    quint32 exifAt = 0;
    quint32 gpsAt = 0;
    quint32 ifd1At = 0;
    quint32 end = 0;
};

// What a header holds between loading and saving. The thumbnail's resolution, unit and orientation
// are kept apart from the image's own; those left null get defaults in layout().
struct ExifHeaderData {
    QSysInfo::Endian byteOrder = QSysInfo::LittleEndian;
    // -1 means not yet computed. It is mutable because the const methods size() and write() fill
    // it in.
    mutable qint64 size = -1;
    QMap<QExifImageHeader::ImageTag, QExifValue> imageIfdValues;
    QMap<QExifImageHeader::ExifExtendedTag, QExifValue> exifIfdValues;
    QMap<QExifImageHeader::GpsTag, QExifValue> gpsIfdValues;
    QByteArray thumbnailData;
    QExifValue thumbnailXResolution;
    QExifValue thumbnailYResolution;
    QExifValue thumbnailResolutionUnit;
    QExifValue thumbnailOrientation;
};

namespace {

// Moves to startPos + offset when `needed` bytes are there: offsets and counts come from the
// file, so nothing is read or allocated beyond what the block holds.
bool seekInBlock(QIODevice* device, qint64 startPos, quint64 offset, quint64 needed)
{
    const qint64 available = device->size() - startPos;
    // The offset is checked first so that the subtraction cannot wrap, and no sum is formed that
    // could overflow. With 100 bytes available, offset 96 and 8 needed, 8 > 4 refuses the read.
    if (available < 0 || offset > quint64(available) || needed > quint64(available) - offset)
        return false;
    return device->seek(startPos + qint64(offset));
}

// Reads the elements through the stream, so that its byte order applies. elementSize is the size
// in the file. `ok` is only ever cleared, so a failure noted earlier survives.
template <typename T>
QVector<T> readElements(QDataStream& stream, qint64 startPos, const ExifIfdHeader& header,
    quint64 elementSize, bool* ok)
{
    QVector<T> elements;
    if (header.count == 0)
        return elements;
    // The first test keeps the count and the byte total within int: elements of 8 bytes may number
    // at most 268435455. It also stops a huge count before resize() allocates anything.
    if (header.count > quint64(std::numeric_limits<int>::max()) / elementSize
        || !seekInBlock(stream.device(), startPos, header.offset, header.count * elementSize)) {
        *ok = false;
        return elements;
    }
    elements.resize(int(header.count));
    for (T& element : elements)
        stream >> element;
    if (stream.status() != QDataStream::Ok)
        *ok = false;
    return elements;
}

// Bytes have no byte order, so they are taken from the device directly. A short read clears `ok`
// although the bytes that did arrive are returned.
QByteArray readBytes(QDataStream& stream, qint64 startPos, const ExifIfdHeader& header, bool* ok)
{
    if (header.count == 0)
        return QByteArray();
    if (header.count > quint32(std::numeric_limits<int>::max())
        || !seekInBlock(stream.device(), startPos, header.offset, header.count)) {
        *ok = false;
        return QByteArray();
    }
    const QByteArray bytes = stream.device()->read(header.count);
    if (bytes.size() != int(header.count))
        *ok = false;
    return bytes;
}

// Bytes of a value's data outside its 12-byte entry.
quint32 dataSize(const QExifValue& value)
{
    // Zero means that the value fits in the entry's own four bytes. Three shorts need 6 bytes
    // outside, two need none; a rational takes 8 bytes and so goes outside even when single.
    const quint32 count = quint32(value.count());
    switch (value.type()) {
    case QExifValue::Byte:
    case QExifValue::Ascii:
    case QExifValue::Undefined:
        return count <= 4 ? 0 : count;
    case QExifValue::Short:
        return count <= 2 ? 0 : 2 * count;
    case QExifValue::Long:
    case QExifValue::SignedLong:
        return count <= 1 ? 0 : 4 * count;
    default:
        return 8 * count;
    }
}

// TIFF wants every value's data on a word boundary, so odd-sized data gets a zero byte.
quint32 paddedSize(quint32 size)
{
    // 5 becomes 6, while 6 stays 6.
    return size + (size & 1);
}

QByteArray rawBytes(const QExifValue& value)
{
    // The length given here has to match value.count(), from which dataSize() reserves the space.
    // Text gets back the closing zero byte that readIfdValue() cut off.
    switch (value.type()) {
    case QExifValue::Byte: {
        const QVector<unsigned char> bytes = value.toByteVector();
        return QByteArray(reinterpret_cast<const char*>(bytes.constData()), bytes.size());
    }
    case QExifValue::Ascii:
        return value.toByteArray().append('\0');
    default:
        return value.toByteArray();
    }
}

template <typename T> QMap<quint16, QExifValue> byNumber(const QMap<T, QExifValue>& values)
{
    QMap<quint16, QExifValue> result;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        result.insert(quint16(it.key()), it.value());
    return result;
}

bool writeAll(QIODevice* device, const QByteArray& data)
{
    return device->write(data) == data.size();
}

// The segment's 16-bit length field reaches 65535 and counts its own two bytes, which leaves 65533
// for the payload.
const int kMaxPayload = 65533;

// The JPEG with the payload as its EXIF APP1 segment: the EXIF segment it has is replaced in
// place (padded to its old size, so a device is never left with stale bytes), else a new one
// goes right after the start of image or the leading JFIF segments.
bool spliceExif(const QByteArray& jpeg, QByteArray payload, QByteArray* result)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    ExifJpegSegments scan;
    if (!buffer.open(QIODevice::ReadOnly) || !scan.scan(&buffer))
        return false;
    const QVector<ExifJpegSegments::Segment>& segments = scan.segments;
    // A first APP0 segment that is not JFIF makes the call fail. APP0 segments further on are not
    // examined.
    if (!segments.isEmpty() && segments.first().marker == 0xE0 && !scan.isJfif(0))
        return false;

    // 2 is the position right after the start of image. Equal ends mean that the payload is
    // inserted and no byte of the picture is dropped.
    qint64 from = 2;
    qint64 to = 2;
    if (scan.exifIndex >= 0) {
        from = segments.at(scan.exifIndex).start;
        to = segments.at(scan.exifIndex).end;
        // The span includes two marker and two length bytes. A segment from 20 to 120 had a
        // payload of 96, so a new one of 80 gets 16 zero bytes.
        const int oldPayload = int(to - from - 4);
        if (payload.size() < oldPayload)
            payload.append(QByteArray(oldPayload - payload.size(), '\0'));
    } else {
        for (const ExifJpegSegments::Segment& segment : segments) {
            if (segment.marker != 0xE0)
                break;
            from = to = segment.end;
        }
    }
    // Checked before the length is formed, so that it fits the two bytes written below.
    if (payload.size() > kMaxPayload)
        return false;

    const int length = payload.size() + 2;
    *result = jpeg.left(int(from));
    // JPEG lengths are big-endian whatever byte order the EXIF block uses: 300 is written as 01
    // 2C.
    result->append("\xFF\xE1", 2).append(char(length >> 8)).append(char(length & 0xFF));
    result->append(payload).append(jpeg.mid(int(to)));
    return true;
}

// Copies from inside an entry, so the caller must have checked that count elements fit there.
template <typename T> QVector<T> inlineElements(const T* elements, quint32 count)
{
    return QVector<T>(elements, elements + count);
}

} // namespace

QExifImageHeader::QExifImageHeader()
    : d(new ExifHeaderData)
{
}

QExifImageHeader::QExifImageHeader(const QString& fileName)
    : QExifImageHeader()
{
    // The result is not passed on. After a failed load the header simply has no tags.
    loadFromJpeg(fileName);
}

QExifImageHeader::QExifImageHeader(QIODevice* device)
    : QExifImageHeader()
{
    loadFromJpeg(device);
}

QExifImageHeader::~QExifImageHeader()
{
    clear();
    delete d;
}

bool QExifImageHeader::loadFromJpeg(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // Without this, a failed open would leave the values of an earlier file in place.
        clear();
        return false;
    }
    return loadFromJpeg(&file);
}

bool QExifImageHeader::loadFromJpeg(QIODevice* device)
{
    clear();
    // The block gets a buffer of its own, so the bounds checks in read() end at the EXIF data and
    // not at the end of the picture.
    QByteArray exif = extractExif(device);
    if (exif.isEmpty())
        return false;
    QBuffer buffer(&exif);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    return read(&buffer);
}

QByteArray QExifImageHeader::extractExif(QIODevice* device) const
{
    ExifJpegSegments jpeg;
    if (!jpeg.scan(device) || jpeg.exifIndex < 0)
        return QByteArray();
    // The 10 bytes taken off are the marker, the length, "Exif" and the two bytes after it: a
    // segment spanning 110 bytes holds a TIFF form of 100.
    const ExifJpegSegments::Segment& segment = jpeg.segments.at(jpeg.exifIndex);
    // After "Exif" come two bytes (normally zero) and then the TIFF form.
    const qint64 tiffSize = segment.end - segment.start - 10;
    if (device->read(2).size() != 2)
        return QByteArray();
    const QByteArray tiff = device->read(tiffSize);
    if (tiff.size() != tiffSize)
        return QByteArray();
    return tiff;
}

bool QExifImageHeader::read(QIODevice* device)
{
    clear();
    // Offsets in the block count from here, so the block may start anywhere in the device.
    const qint64 startPos = device->pos();
    QDataStream stream(device);

    // QDataStream does no buffering of its own, so reads from the device and from the stream can
    // be mixed.
    const QByteArray order = device->read(2);
    if (order == "II") {
        d->byteOrder = QSysInfo::LittleEndian;
        stream.setByteOrder(QDataStream::LittleEndian);
    } else if (order == "MM") {
        d->byteOrder = QSysInfo::BigEndian;
        stream.setByteOrder(QDataStream::BigEndian);
    } else {
        return false;
    }

    quint16 magic = 0;
    quint32 ifd0Offset = 0;
    stream >> magic >> ifd0Offset;
    // The number is read in the byte order just declared, so a block whose mark and contents
    // disagree fails here.
    if (stream.status() != QDataStream::Ok || magic != 42)
        return false;

    bool ok = seekInBlock(device, startPos, ifd0Offset, 0);
    QSet<quint32> visited { ifd0Offset };
    // From here on a failure only clears `ok`. The later steps are then skipped, and the end of
    // the method empties the header, so a caller never sees half a block.
    const QList<ExifIfdHeader> ifd0 = ok ? readIfdHeaders(stream, &ok) : QList<ExifIfdHeader>();
    quint32 ifd1Offset = 0;
    // The link stands directly after the entries. It has to be read before readIfdValues() moves
    // the device to the values' data.
    stream >> ifd1Offset;
    ok = ok && stream.status() == QDataStream::Ok;
    if (ok)
        d->imageIfdValues = readIfdValues<ImageTag>(stream, startPos, ifd0, &ok);

    // Each IFD is read once: an offset met again is a loop in the file.
    const auto follow = [&visited, &ok](quint32 offset) {
        if (visited.contains(offset))
            ok = false;
        visited.insert(offset);
        return ok;
    };
    // A pointer that is absent or not a single Long is passed over here; readIfdValues() then
    // yields an empty map without failing.
    const auto pointer = [&follow](const QExifValue& value) {
        if (value.type() == QExifValue::Long && value.count() == 1)
            follow(value.toLong());
    };

    // take() removes the pointers from the tags, as they hold only for the file just read.
    const QExifValue exifPointer = d->imageIfdValues.take(ExifIfdPointer);
    const QExifValue gpsPointer = d->imageIfdValues.take(GpsInfoIfdPointer);
    // The offset is recorded before the IFD is read. An EXIF pointer equal to IFD0's own offset is
    // already in the set and fails the whole read.
    if (ok)
        pointer(exifPointer);
    if (ok)
        d->exifIfdValues = readIfdValues<ExifExtendedTag>(stream, startPos, exifPointer, &ok);
    if (ok)
        pointer(gpsPointer);
    if (ok)
        d->gpsIfdValues = readIfdValues<GpsTag>(stream, startPos, gpsPointer, &ok);
    // The IFD behind this pointer is not read, so the offset would lead nowhere once the block is
    // written anew.
    d->exifIfdValues.remove(InteroperabilityIfdPointer);

    // A link of 0 ends the chain. The link that follows IFD1 is not read.
    if (ok && ifd1Offset != 0 && follow(ifd1Offset)) {
        ok = seekInBlock(device, startPos, ifd1Offset, 0);
        const QList<ExifIfdHeader> ifd1 = ok ? readIfdHeaders(stream, &ok) : QList<ExifIfdHeader>();
        const QMap<quint16, QExifValue> values = ok
            ? readIfdValues<quint16>(stream, startPos, ifd1, &ok)
            : QMap<quint16, QExifValue>();
        const QExifValue offset = values.value(JpegInterchangeFormat);
        const QExifValue length = values.value(JpegInterchangeFormatLength);
        // An IFD1 lacking either value, or holding it in another form, is ignored and does not
        // fail the read.
        const bool hasThumbnail = offset.type() == QExifValue::Long && offset.count() == 1
            && length.type() == QExifValue::Long && length.count() == 1;
        if (ok && hasThumbnail) {
            // The length comes from the file, so it is checked against the block before read()
            // allocates for it.
            ok = seekInBlock(device, startPos, offset.toLong(), length.toLong());
            if (ok)
                d->thumbnailData = device->read(length.toLong());
            ok = ok && d->thumbnailData.size() == int(length.toLong());
        }
        if (ok && hasThumbnail) {
            d->thumbnailXResolution = values.value(XResolution);
            d->thumbnailYResolution = values.value(YResolution);
            d->thumbnailResolutionUnit = values.value(ResolutionUnit);
            d->thumbnailOrientation = values.value(Orientation);
        }
    }

    if (!ok) {
        clear();
        return false;
    }
    return true;
}

QList<ExifIfdHeader> QExifImageHeader::readIfdHeaders(QDataStream& stream, bool* ok) const
{
    QList<ExifIfdHeader> headers;
    quint16 count = 0;
    stream >> count;
    const qint64 available = stream.device()->size() - stream.device()->pos();
    // Each entry takes 12 bytes. A count of 10 with 100 bytes left needs 120 and is refused before
    // any memory is reserved.
    if (stream.status() != QDataStream::Ok || qint64(count) * 12 > available) {
        *ok = false;
        return headers;
    }
    headers.reserve(count);
    for (int i = 0; i < count; ++i) {
        ExifIfdHeader header;
        stream >> header;
        headers.append(header);
    }
    if (stream.status() != QDataStream::Ok)
        *ok = false;
    return headers;
}

// Takes small values from the entry and larger ones from the block. The latter moves the device,
// so all entries must have been read before. The count limits below must match those in the
// entry's operator>>, which decide the union member that was filled.
QExifValue QExifImageHeader::readIfdValue(
    QDataStream& stream, qint64 startPos, const ExifIfdHeader& header, bool* ok) const
{
    const quint32 count = header.count;
    switch (header.type) {
    case QExifValue::Byte:
        if (count <= 4)
            return QExifValue(
                inlineElements(reinterpret_cast<const unsigned char*>(header.offsetBytes), count));
        return QExifValue(readElements<unsigned char>(stream, startPos, header, 1, ok));
    case QExifValue::Ascii: {
        // The count includes the closing zero byte, which is cut off: "abc" has count 4 and yields
        // three characters. qMax() keeps a count of 0 from becoming -1.
        if (count <= 4)
            return QExifValue(QString::fromLatin1(header.offsetBytes, qMax<int>(int(count) - 1, 0)),
                QExifValue::NoEncoding);
        const QByteArray bytes = readBytes(stream, startPos, header, ok);
        return QExifValue(
            QString::fromLatin1(bytes.left(bytes.size() - 1)), QExifValue::NoEncoding);
    }
    case QExifValue::Short:
        if (count <= 2)
            return QExifValue(inlineElements(header.offsetShorts, count));
        return QExifValue(readElements<unsigned short>(stream, startPos, header, 2, ok));
    case QExifValue::Long:
        if (count <= 1)
            return QExifValue(inlineElements(&header.offset, count));
        return QExifValue(readElements<unsigned int>(stream, startPos, header, 4, ok));
    case QExifValue::Rational:
        return QExifValue(
            readElements<QPair<unsigned int, unsigned int>>(stream, startPos, header, 8, ok));
    case QExifValue::Undefined:
        if (count <= 4)
            return QExifValue(QByteArray(header.offsetBytes, int(count)));
        return QExifValue(readBytes(stream, startPos, header, ok));
    case QExifValue::SignedLong:
        if (count <= 1) {
            // The same 32 bits are taken as signed, so FFFFFFFF becomes -1.
            const int element = int(header.offset);
            return QExifValue(inlineElements(&element, count));
        }
        return QExifValue(readElements<int>(stream, startPos, header, 4, ok));
    case QExifValue::SignedRational:
        return QExifValue(readElements<QPair<int, int>>(stream, startPos, header, 8, ok));
    default:
        // An unknown type gives a null value but leaves `ok` alone, so one odd entry does not cost
        // the others.
        qWarning() << "Invalid Ifd Type" << header.type;
        return QExifValue();
    }
}

template <typename T>
QMap<T, QExifValue> QExifImageHeader::readIfdValues(
    QDataStream& stream, qint64 startPos, const QList<ExifIfdHeader>& headers, bool* ok) const
{
    QMap<T, QExifValue> values;
    for (const ExifIfdHeader& header : headers) {
        // When a tag occurs twice, the later entry wins.
        values.insert(T(header.tag), readIfdValue(stream, startPos, header, ok));
        if (!*ok)
            break;
    }
    return values;
}

// Follows a pointer value to its IFD. Without a usable pointer the map is empty and `ok` is
// untouched, whereas an offset outside the block is a failure.
template <typename T>
QMap<T, QExifValue> QExifImageHeader::readIfdValues(
    QDataStream& stream, qint64 startPos, const QExifValue& pointer, bool* ok) const
{
    if (pointer.type() != QExifValue::Long || pointer.count() != 1)
        return QMap<T, QExifValue>();
    if (!seekInBlock(stream.device(), startPos, pointer.toLong(), 0)) {
        *ok = false;
        return QMap<T, QExifValue>();
    }
    const QList<ExifIfdHeader> headers = readIfdHeaders(stream, ok);
    if (!*ok)
        return QMap<T, QExifValue>();
    return readIfdValues<T>(stream, startPos, headers, ok);
}

void QExifImageHeader::clear()
{
    d->imageIfdValues.clear();
    d->exifIfdValues.clear();
    d->gpsIfdValues.clear();
    d->thumbnailData.clear();
    d->size = -1;
}

QSysInfo::Endian QExifImageHeader::byteOrder() const
{
    return d->byteOrder;
}

QList<QExifImageHeader::ImageTag> QExifImageHeader::imageTags() const
{
    return d->imageIfdValues.keys();
}

QList<QExifImageHeader::ExifExtendedTag> QExifImageHeader::extendedTags() const
{
    return d->exifIfdValues.keys();
}

QList<QExifImageHeader::GpsTag> QExifImageHeader::gpsTags() const
{
    return d->gpsIfdValues.keys();
}

bool QExifImageHeader::contains(ImageTag tag) const
{
    return d->imageIfdValues.contains(tag);
}

bool QExifImageHeader::contains(ExifExtendedTag tag) const
{
    return d->exifIfdValues.contains(tag);
}

bool QExifImageHeader::contains(GpsTag tag) const
{
    return d->gpsIfdValues.contains(tag);
}

QExifValue QExifImageHeader::value(ImageTag tag) const
{
    // An absent tag gives a default-constructed value; contains() tells the two cases apart.
    return d->imageIfdValues.value(tag);
}

QExifValue QExifImageHeader::value(ExifExtendedTag tag) const
{
    return d->exifIfdValues.value(tag);
}

QExifValue QExifImageHeader::value(GpsTag tag) const
{
    return d->gpsIfdValues.value(tag);
}

void QExifImageHeader::setValue(ImageTag tag, const QExifValue& value)
{
    // Adds the tag or replaces its value. The other setters and removers follow the same pattern,
    // and each must reset the size, or size() would go on returning the old one.
    d->imageIfdValues[tag] = value;
    d->size = -1;
}

void QExifImageHeader::setValue(ExifExtendedTag tag, const QExifValue& value)
{
    d->exifIfdValues[tag] = value;
    d->size = -1;
}

void QExifImageHeader::setValue(GpsTag tag, const QExifValue& value)
{
    d->gpsIfdValues[tag] = value;
    d->size = -1;
}

void QExifImageHeader::remove(ImageTag tag)
{
    d->imageIfdValues.remove(tag);
    d->size = -1;
}

void QExifImageHeader::remove(ExifExtendedTag tag)
{
    d->exifIfdValues.remove(tag);
    d->size = -1;
}

void QExifImageHeader::remove(GpsTag tag)
{
    d->gpsIfdValues.remove(tag);
    d->size = -1;
}

QImage QExifImageHeader::thumbnail() const
{
    QImage image = QImage::fromData(d->thumbnailData, "JPG");
    // Data that cannot be decoded yields a null image, and without a stored orientation the
    // picture is returned as it is.
    if (image.isNull() || d->thumbnailOrientation.isNull())
        return image;

    QTransform transform;
    switch (d->thumbnailOrientation.toShort()) {
    case 2:
        transform.rotate(180, Qt::YAxis);
        break;
    case 3:
        transform.rotate(180, Qt::ZAxis);
        break;
    case 4:
        transform.rotate(180, Qt::XAxis);
        break;
    case 5:
        // Each rotate() acts before the ones called earlier. The quarter turn takes (x, y) to (-y,
        // x), and the half turn about the vertical axis then mirrors that to (y, x), which swaps
        // rows and columns.
        transform.rotate(180, Qt::YAxis);
        transform.rotate(90, Qt::ZAxis);
        break;
    case 6:
        transform.rotate(90, Qt::ZAxis);
        break;
    case 7:
        transform.rotate(180, Qt::XAxis);
        transform.rotate(90, Qt::ZAxis);
        break;
    case 8:
        transform.rotate(270, Qt::ZAxis);
        break;
    default:
        break;
    }
    // transformed() moves the result back into view, so the negative coordinates of the turns need
    // no translation.
    return image.transformed(transform, Qt::FastTransformation);
}

void QExifImageHeader::setThumbnail(const QImage& image)
{
    d->size = -1;
    // A null image removes the thumbnail.
    if (image.isNull()) {
        d->thumbnailData.clear();
        return;
    }
    QByteArray data;
    QBuffer buffer(&data);
    // The data is encoded aside and taken over only on success, so a failed encoding keeps the
    // previous thumbnail.
    if (buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPG")) {
        d->thumbnailData = data;
        // The orientation belonged to the old picture; if kept, thumbnail() would turn the new
        // one.
        d->thumbnailOrientation = QExifValue();
    }
}

quint32 QExifImageHeader::sizeOf(const QExifValue& value) const
{
    // Three shorts cost 12 + 6 = 18 bytes, while a single Long stays within its 12.
    return 12 + paddedSize(dataSize(value));
}

template <typename T>
quint32 QExifImageHeader::calculateSize(const QMap<T, QExifValue>& values) const
{
    // Entry count, entries with their data, and the link to the next IFD.
    quint32 size = 2 + 4;
    for (const QExifValue& value : values)
        size += sizeOf(value);
    return size;
}

ExifLayout QExifImageHeader::layout() const
{
    ExifLayout layout;
    // The pointers are made here from the layout, never taken from the stored values.
    layout.ifd0 = byNumber(d->imageIfdValues);
    // Pointers may still be among the stored values, through setValue() or an earlier write().
    layout.ifd0.remove(ExifIfdPointer);
    layout.ifd0.remove(GpsInfoIfdPointer);
    // The pointers go in as placeholders before anything is measured, so their entries are
    // counted. Setting the real offsets later changes no size, since a single Long stays inside
    // its entry. The EXIF IFD gets a pointer even when it has no values.
    layout.ifd0.insert(ExifIfdPointer, QExifValue(0u));
    const bool hasGps = !d->gpsIfdValues.isEmpty();
    if (hasGps)
        layout.ifd0.insert(GpsInfoIfdPointer, QExifValue(0u));
    layout.exif = byNumber(d->exifIfdValues);
    layout.gps = byNumber(d->gpsIfdValues);

    // The 8 bytes are the order mark, the number 42 and the offset of IFD0. With nothing stored,
    // IFD0 holds one pointer and takes 6 + 12 = 18 bytes, so the EXIF IFD starts at 26 and, being
    // empty, ends at 32.
    layout.exifAt = 8 + calculateSize(layout.ifd0);
    layout.gpsAt = layout.exifAt + calculateSize(layout.exif);
    layout.ifd1At = hasGps ? layout.gpsAt + calculateSize(layout.gps) : layout.gpsAt;
    layout.end = layout.ifd1At;
    layout.ifd0[ExifIfdPointer] = QExifValue(layout.exifAt);
    if (hasGps)
        layout.ifd0[GpsInfoIfdPointer] = QExifValue(layout.gpsAt);

    if (!d->thumbnailData.isEmpty()) {
        const QExifValue defaultResolution(qMakePair(72u, 1u));
        // A thumbnail set on a header that was never loaded has none of these values.
        const auto orDefault = [](const QExifValue& value, const QExifValue& fallback) {
            return value.isNull() ? fallback : value;
        };
        QMap<quint16, QExifValue>& ifd1 = layout.ifd1;
        ifd1.insert(Compression, QExifValue(static_cast<unsigned short>(6)));
        ifd1.insert(XResolution, orDefault(d->thumbnailXResolution, defaultResolution));
        ifd1.insert(YResolution, orDefault(d->thumbnailYResolution, defaultResolution));
        ifd1.insert(ResolutionUnit,
            orDefault(d->thumbnailResolutionUnit, QExifValue(static_cast<unsigned short>(2))));
        // EXIF orientations run from 1 to 8; 1 is the picture as stored.
        ifd1.insert(Orientation,
            orDefault(d->thumbnailOrientation, QExifValue(static_cast<unsigned short>(1))));
        // Again a placeholder: the thumbnail follows IFD1 and its data, so its offset is known
        // only once the IFD is complete and measured.
        ifd1.insert(JpegInterchangeFormat, QExifValue(0u));
        ifd1.insert(JpegInterchangeFormatLength, QExifValue(quint32(d->thumbnailData.size())));
        const quint32 thumbnailAt = layout.ifd1At + calculateSize(ifd1);
        ifd1[JpegInterchangeFormat] = QExifValue(thumbnailAt);
        layout.end = thumbnailAt + quint32(d->thumbnailData.size());
    }
    return layout;
}

// Writes one 12-byte entry and returns the place for the next value's data. Three shorts at offset
// 100 store 100 in the entry and return 106; a value that fits inside returns the offset
// unchanged.
quint32 QExifImageHeader::writeExifHeader(
    QDataStream& stream, quint16 tag, const QExifValue& value, quint32 offset) const
{
    stream << tag << quint16(value.type()) << quint32(value.count());
    const quint32 size = dataSize(value);
    if (size > 0) {
        stream << offset;
        return offset + paddedSize(size);
    }
    switch (value.type()) {
    case QExifValue::Byte:
    case QExifValue::Ascii:
    case QExifValue::Undefined: {
        QByteArray bytes = rawBytes(value);
        // Short values stand at the front of the field and zero bytes fill the rest, whatever the
        // byte order.
        bytes.append(QByteArray(4 - bytes.size(), '\0'));
        stream.writeRawData(bytes.constData(), 4);
        break;
    }
    case QExifValue::Short: {
        QVector<unsigned short> shorts = value.toShortVector();
        // resize() adds zeros, so a single short fills the first half of the field and 0 the
        // second.
        shorts.resize(2);
        stream << shorts.at(0) << shorts.at(1);
        break;
    }
    default:
        // A single Long or SignedLong, or an empty value of any of the 32-bit types.
        stream << value.toLong();
        break;
    }
    return offset;
}

void QExifImageHeader::writeExifValue(QDataStream& stream, const QExifValue& value) const
{
    // Such a value already stands in its entry. Writing it again would shift all the data after
    // it.
    if (dataSize(value) == 0)
        return;
    switch (value.type()) {
    case QExifValue::Short:
        for (unsigned short element : value.toShortVector())
            stream << element;
        break;
    case QExifValue::Long:
        for (unsigned int element : value.toLongVector())
            stream << element;
        break;
    case QExifValue::Rational:
        for (const auto& element : value.toRationalVector())
            stream << element.first << element.second;
        break;
    case QExifValue::SignedLong:
        for (int element : value.toSignedLongVector())
            stream << element;
        break;
    case QExifValue::SignedRational:
        for (const auto& element : value.toSignedRationalVector())
            stream << element.first << element.second;
        break;
    default: {
        QByteArray bytes = rawBytes(value);
        // The zero byte is the one paddedSize() counted. Without it, later offsets would be one
        // too low.
        if (bytes.size() & 1)
            bytes.append('\0');
        stream.writeRawData(bytes.constData(), bytes.size());
        break;
    }
    }
}

template <typename T>
quint32 QExifImageHeader::writeExifHeaders(
    QDataStream& stream, const QMap<T, QExifValue>& values, quint32 offset) const
{
    // The data begins after all the entries. For an IFD at 8 with two entries the caller passes
    // 14, and 14 + 24 = 38 is where the first data goes.
    offset += 12 * quint32(values.size());
    // QMap iterates in ascending key order, which gives the entries sorted by tag, as TIFF
    // requires.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        offset = writeExifHeader(stream, quint16(it.key()), it.value(), offset);
    return offset;
}

template <typename T>
void QExifImageHeader::writeExifValues(QDataStream& stream, const QMap<T, QExifValue>& values) const
{
    // The same map is walked in the same order as for the entries, so each value lands at the
    // offset its entry names.
    for (const QExifValue& value : values)
        writeExifValue(stream, value);
}

// `offset` is where this IFD itself starts, and the stream must already stand there. The result is
// the offset just past the IFD's data.
template <typename T>
quint32 QExifImageHeader::writeIfd(
    QDataStream& stream, const QMap<T, QExifValue>& values, quint32 offset, quint32 nextIfd) const
{
    stream << quint16(values.size());
    // The data follows the entries and the 4-byte link to the next IFD.
    const quint32 end = writeExifHeaders(stream, values, offset + 2 + 4);
    stream << nextIfd;
    writeExifValues(stream, values);
    return end;
}

qint64 QExifImageHeader::write(QIODevice* device) const
{
    const ExifLayout layout = this->layout();
    QDataStream stream(device);
    if (d->byteOrder == QSysInfo::LittleEndian) {
        stream.setByteOrder(QDataStream::LittleEndian);
        stream.writeRawData("II", 2);
    } else {
        stream.setByteOrder(QDataStream::BigEndian);
        stream.writeRawData("MM", 2);
    }
    // IFD0 follows directly, at offset 8.
    stream << quint16(42) << quint32(8);

    // The link names IFD1 when there is a thumbnail, else 0 ends the chain. The EXIF and GPS IFDs
    // are reached through their pointers and not through links.
    writeIfd(stream, layout.ifd0, 8, layout.ifd1.isEmpty() ? 0 : layout.ifd1At);
    writeIfd(stream, layout.exif, layout.exifAt, 0);
    if (!layout.gps.isEmpty()) {
        writeIfd(stream, layout.gps, layout.gpsAt, 0);
        // Possible in a const method because d is only a pointer. Later layouts are not disturbed,
        // as they replace this entry with their own.
        d->imageIfdValues[GpsInfoIfdPointer] = layout.ifd0.value(GpsInfoIfdPointer);
    }
    if (!layout.ifd1.isEmpty()) {
        writeIfd(stream, layout.ifd1, layout.ifd1At, 0);
        stream.writeRawData(d->thumbnailData.constData(), d->thumbnailData.size());
    }

    d->size = layout.end;
    // The stream keeps its first error, so one check at the end covers all the writes above.
    if (stream.status() != QDataStream::Ok)
        return -1;
    return layout.end;
}

qint64 QExifImageHeader::size() const
{
    // Computed from the layout without writing anything, then kept until a value changes.
    if (d->size == -1)
        d->size = layout().end;
    return d->size;
}

bool QExifImageHeader::exifPayload(QByteArray* payload) const
{
    QByteArray tiff;
    QBuffer buffer(&tiff);
    if (!buffer.open(QIODevice::WriteOnly) || write(&buffer) < 0)
        return false;
    *payload = QByteArray("Exif\0\0", 6) + tiff;
    // False when the block would not fit in one segment; the payload has been filled in all the
    // same.
    return payload->size() <= kMaxPayload;
}

bool QExifImageHeader::saveToJpeg(const QString& fileName) const
{
    QFile file(fileName);
    // The file is opened for reading only, so its write permission needs a check of its own.
    if (!file.open(QIODevice::ReadOnly) || !QFileInfo(file).isWritable())
        return false;
    QByteArray payload;
    QByteArray updated;
    if (!exifPayload(&payload))
        return false;
    const QByteArray original = file.readAll();
    // readAll() has no other way to report a failure. Without the check, a picture read only in
    // part could be written back as the whole.
    if (file.error() != QFileDevice::NoError || !spliceExif(original, payload, &updated))
        return false;
    // Some platforms refuse to replace a file that is still open.
    file.close();

    // The new file replaces the old one only once it is completely written.
    CheckedSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!writeAll(&out, updated)) {
        out.cancelWriting();
        return false;
    }
    return FileUtils::commitSaveFile(out);
}

bool QExifImageHeader::saveToJpeg(QIODevice* device) const
{
    // The device is read to its end and then written from the same start, which needs seeking.
    if (!device || device->isSequential())
        return false;
    QByteArray payload;
    QByteArray updated;
    // The JPEG is expected from the current position on; anything before it is left untouched.
    const qint64 start = device->pos();
    if (!exifPayload(&payload))
        return false;
    const QByteArray original = device->readAll();
    if (!spliceExif(original, payload, &updated))
        return false;
    // The updated data is at least as long as the original, so it covers all of it and no
    // truncation is needed.
    if (!device->seek(start) || !writeAll(device, updated))
        return false;
    // Files buffer their writes, so an error may show up only when the buffer is flushed.
    if (QFileDevice* file = qobject_cast<QFileDevice*>(device))
        return file->flush();
    return true;
}
