#pragma once

#include <QString>

class QExifImageHeader;
class QIODevice;

// The rotation recorded in a JPEG file's EXIF header: read it as an angle, or clear it.
class ExifUtils {
public:
    ExifUtils() = delete;

    // Degrees to turn the picture clockwise to see it upright: 0, 90, 180 or -90.
    static int imageExifRotation(const QString& path);
    static int imageExifRotation(QIODevice* device);
    static int imageExifRotation(const QExifImageHeader& header);

    // Marks the picture as upright; false when the file has no readable EXIF header
    // (none is ever created) or it cannot be written back.
    static bool clearRotation(const QString& path);
};
