#pragma once

#include <QtGlobal>

class QDataStream;

// One 12-byte IFD entry as it stands in the file. The value field holds the value itself
// when it fits in four bytes, else the offset of its data.
struct ExifIfdHeader {
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    union {
        quint32 offset;
        quint16 offsetShorts[2];
        char offsetBytes[4];
    };

    ExifIfdHeader()
        : offset(0)
    {
    }
};

QDataStream& operator>>(QDataStream& stream, ExifIfdHeader& header);
