#pragma once

#include <QByteArray>
#include <QVector>

class QIODevice;

// The marker segments at the head of a JPEG stream, from the start of image up to the first
// EXIF APP1 segment, the start of scan or the end of the data.
class ExifJpegSegments {
public:
    struct Segment {
        quint8 marker = 0;
        qint64 start = 0; // position of the marker's FF byte
        qint64 end = 0; // position after the segment's payload
        QByteArray head; // the first four payload bytes (fewer when the payload is shorter)
    };

    // False for data that does not begin with the start of image or whose segments are cut
    // off or malformed. When an EXIF segment is found the device is left after its head.
    bool scan(QIODevice* device);

    bool isExif(int index) const;
    bool isJfif(int index) const;

    QVector<Segment> segments;
    int exifIndex = -1;
};
