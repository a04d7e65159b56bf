#include "exif/QExifImageHeader.h"

#include "exif/ExifIfdHeader.h"
#include "exif/ExifJpegSegments.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTransform>
#include <QtDebug>

#include <limits>

struct ExifHeaderData {
    QSysInfo::Endian byteOrder = QSysInfo::LittleEndian;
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
    if (available < 0 || offset > quint64(available) || needed > quint64(available) - offset)
        return false;
    return device->seek(startPos + qint64(offset));
}

template <typename T>
QVector<T> readElements(QDataStream& stream, qint64 startPos, const ExifIfdHeader& header,
    quint64 elementSize, bool* ok)
{
    QVector<T> elements;
    if (header.count == 0)
        return elements;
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
        clear();
        return false;
    }
    return loadFromJpeg(&file);
}

bool QExifImageHeader::loadFromJpeg(QIODevice* device)
{
    clear();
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
    const qint64 startPos = device->pos();
    QDataStream stream(device);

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
    if (stream.status() != QDataStream::Ok || magic != 42)
        return false;

    bool ok = seekInBlock(device, startPos, ifd0Offset, 0);
    QSet<quint32> visited { ifd0Offset };
    const QList<ExifIfdHeader> ifd0 = ok ? readIfdHeaders(stream, &ok) : QList<ExifIfdHeader>();
    quint32 ifd1Offset = 0;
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
    const auto pointer = [&follow](const QExifValue& value) {
        if (value.type() == QExifValue::Long && value.count() == 1)
            follow(value.toLong());
    };

    const QExifValue exifPointer = d->imageIfdValues.take(ExifIfdPointer);
    const QExifValue gpsPointer = d->imageIfdValues.take(GpsInfoIfdPointer);
    if (ok)
        pointer(exifPointer);
    if (ok)
        d->exifIfdValues = readIfdValues<ExifExtendedTag>(stream, startPos, exifPointer, &ok);
    if (ok)
        pointer(gpsPointer);
    if (ok)
        d->gpsIfdValues = readIfdValues<GpsTag>(stream, startPos, gpsPointer, &ok);
    d->exifIfdValues.remove(InteroperabilityIfdPointer);

    if (ok && ifd1Offset != 0 && follow(ifd1Offset)) {
        ok = seekInBlock(device, startPos, ifd1Offset, 0);
        const QList<ExifIfdHeader> ifd1 = ok ? readIfdHeaders(stream, &ok) : QList<ExifIfdHeader>();
        const QMap<quint16, QExifValue> values = ok
            ? readIfdValues<quint16>(stream, startPos, ifd1, &ok)
            : QMap<quint16, QExifValue>();
        const QExifValue offset = values.value(JpegInterchangeFormat);
        const QExifValue length = values.value(JpegInterchangeFormatLength);
        if (ok && offset.type() == QExifValue::Long && offset.count() == 1
            && length.type() == QExifValue::Long && length.count() == 1) {
            ok = seekInBlock(device, startPos, offset.toLong(), length.toLong());
            if (ok) {
                d->thumbnailData = device->read(length.toLong());
                ok = d->thumbnailData.size() == int(length.toLong());
            }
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
            const int element = int(header.offset);
            return QExifValue(inlineElements(&element, count));
        }
        return QExifValue(readElements<int>(stream, startPos, header, 4, ok));
    case QExifValue::SignedRational:
        return QExifValue(readElements<QPair<int, int>>(stream, startPos, header, 8, ok));
    default:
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
        values.insert(T(header.tag), readIfdValue(stream, startPos, header, ok));
        if (!*ok)
            break;
    }
    return values;
}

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
    return image.transformed(transform, Qt::FastTransformation);
}

void QExifImageHeader::setThumbnail(const QImage& image)
{
    d->size = -1;
    if (image.isNull()) {
        d->thumbnailData.clear();
        return;
    }
    QByteArray data;
    QBuffer buffer(&data);
    if (buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPG")) {
        d->thumbnailData = data;
        d->thumbnailOrientation = QExifValue();
    }
}
