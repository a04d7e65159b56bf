/*
 * Reads an entry's four value bytes in units that suit its type and count, so that the stream's
 * byte order applies to shorts and longs but leaves single bytes in file order.
 */
#include "exif/ExifIfdHeader.h"

#include "exif/QExifValue.h"

#include <QDataStream>

QDataStream& operator>>(QDataStream& stream, ExifIfdHeader& header)
{
    stream >> header.tag >> header.type >> header.count;
    const bool rawBytes = header.type == QExifValue::Byte || header.type == QExifValue::Ascii
        || header.type == QExifValue::Undefined;
    if (rawBytes && header.count <= 4) {
        if (stream.readRawData(header.offsetBytes, 4) != 4)
            stream.setStatus(QDataStream::ReadPastEnd);
    } else if (header.type == QExifValue::Short && header.count <= 2) {
        // Both shorts are read even for a count of 1, so that the entry still takes up 12 bytes.
        stream >> header.offsetShorts[0] >> header.offsetShorts[1];
    } else {
        stream >> header.offset;
    }
    return stream;
}
