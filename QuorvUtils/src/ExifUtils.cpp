/*
 * Translates the EXIF orientation tag into a rotation angle and resets it. The path and device
 * overloads only build a header and pass it to the header overload.
 */
#include "ExifUtils.h"

#include "exif/QExifImageHeader.h"
#include "exif/QExifValue.h"

int ExifUtils::imageExifRotation(const QString& path)
{
    return imageExifRotation(QExifImageHeader(path));
}

int ExifUtils::imageExifRotation(QIODevice* device)
{
    return imageExifRotation(QExifImageHeader(device));
}

int ExifUtils::imageExifRotation(const QExifImageHeader& header)
{
    switch (header.value(QExifImageHeader::Orientation).toShort()) {
    // The mirrored orientations 2, 4, 5 and 7 have no case here and give 0.
    case 3:
        return 180;
    case 6:
        return 90;
    case 8:
        return -90;
    default:
        return 0;
    }
}

bool ExifUtils::clearRotation(const QString& path)
{
    QExifImageHeader header;
    // Loading first means the save starts from the file's existing header.
    if (!header.loadFromJpeg(path)) {
        return false;
    }
    // EXIF defines orientations 1 to 8; 1 is "upright", so that is what clearing writes.
    header.setValue(QExifImageHeader::Orientation, QExifValue(static_cast<unsigned short>(1)));
    return header.saveToJpeg(path);
}
