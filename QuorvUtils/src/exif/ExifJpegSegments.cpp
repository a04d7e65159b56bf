/*
 * Walks a JPEG from segment to segment, noting where each lies and how its payload begins, and
 * stops at the first EXIF one. The device position carries the walk, so the bytes read and skipped
 * must add up to each segment's length.
 */
#include "exif/ExifJpegSegments.h"

#include <QIODevice>

namespace {

bool readByte(QIODevice* device, quint8* byte)
{
    char c;
    if (!device->getChar(&c))
        return false;
    *byte = static_cast<quint8>(c);
    return true;
}

bool skipBytes(QIODevice* device, qint64 count)
{
    if (!device->isSequential()) {
        // Seeking past the end can succeed on some devices, so the bounds are checked first.
        if (device->pos() + count > device->size())
            return false;
        return device->seek(device->pos() + count);
    }
    return device->skip(count) == count;
}

} // namespace

bool ExifJpegSegments::scan(QIODevice* device)
{
    segments.clear();
    exifIndex = -1;
    if (device->read(2) != QByteArray("\xFF\xD8", 2))
        return false;
    for (;;) {
        quint8 byte;
        if (!readByte(device, &byte))
            return true; // the data ends between segments
        if (byte != 0xFF)
            return false;
        quint8 marker = 0xFF;
        // Extra FF bytes may pad the space before a marker code. The segment's start is then the
        // last FF, directly before the code.
        while (marker == 0xFF) {
            if (!readByte(device, &marker))
                return false;
        }
        if (marker == 0xDA || marker == 0xD9)
            return true;
        // Markers without a length cannot stand before the start of scan.
        if (marker == 0x00 || marker == 0x01 || marker == 0xD8
            || (marker >= 0xD0 && marker <= 0xD7))
            return false;

        Segment segment;
        segment.marker = marker;
        segment.start = device->pos() - 2;
        quint8 high, low;
        if (!readByte(device, &high) || !readByte(device, &low))
            return false;
        // The length counts its own two bytes but not the marker: a length of 16 means a payload
        // of 14 and an end 18 bytes after the start.
        const qint64 length = (high << 8) | low;
        if (length < 2)
            return false;
        const qint64 payload = length - 2;
        if (!device->isSequential() && device->pos() + payload > device->size())
            return false;
        segment.head = device->read(qMin<qint64>(4, payload));
        if (segment.head.size() != qMin<qint64>(4, payload))
            return false;
        segment.end = segment.start + 2 + length;
        segments.append(segment);
        if (isExif(segments.size() - 1)) {
            // An EXIF payload opens with "Exif" and two more bytes, which the reader skips without
            // checking the segment's size again.
            if (payload < 6)
                return false;
            exifIndex = segments.size() - 1;
            return true;
        }
        if (!skipBytes(device, payload - segment.head.size()))
            return false;
    }
}

bool ExifJpegSegments::isExif(int index) const
{
    return segments.at(index).marker == 0xE1 && segments.at(index).head == "Exif";
}

bool ExifJpegSegments::isJfif(int index) const
{
    return segments.at(index).marker == 0xE0 && segments.at(index).head == "JFIF";
}
