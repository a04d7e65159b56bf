/*
 * Declares an editable in-memory form of the EXIF header, whose fields are kept as QExifValue
 * objects and reached by tag. Three separate enums name the tags, and the enum type of the
 * argument alone selects the directory that contains, value, setValue and remove work on. Data
 * comes in through the load and read methods and leaves through write and saveToJpeg. The private
 * helpers split both ways into directory entries and values, because TIFF keeps an entry apart
 * from any value too long to fit in it.
 */
#pragma once

#include "exif/QExifValue.h"

#include <QList>
#include <QMap>
#include <QSysInfo>

class QDataStream;
class QIODevice;
class QImage;
struct ExifIfdHeader;
struct ExifHeaderData;
struct ExifLayout;

// The EXIF header of a JPEG image: the values of the 0th, Exif and GPS IFDs, and the JPEG
// thumbnail of the 1st IFD with its resolution, unit and orientation.
class QExifImageHeader {
public:
    // The numbers are the 16-bit tags of an IFD entry, so the underlying type matches the stored
    // width. The enums are unscoped, so their names share the class scope and no name may occur in
    // two of them.
    enum ImageTag : quint16 {
        ImageWidth = 0x0100,
        ImageLength = 0x0101,
        BitsPerSample = 0x0102,
        Compression = 0x0103,
        PhotometricInterpretation = 0x0106,
        ImageDescription = 0x010E,
        Make = 0x010F,
        Model = 0x0110,
        StripOffsets = 0x0111,
        Orientation = 0x0112,
        SamplesPerPixel = 0x0115,
        RowsPerStrip = 0x0116,
        StripByteCounts = 0x0117,
        XResolution = 0x011A,
        YResolution = 0x011B,
        PlanarConfiguration = 0x011C,
        ResolutionUnit = 0x0128,
        TransferFunction = 0x012D,
        Software = 0x0131,
        DateTime = 0x0132,
        Artist = 0x013B,
        WhitePoint = 0x013E,
        PrimaryChromaticities = 0x013F,
        // This tag and the next belong together: the offset and the byte length of the JPEG
        // thumbnail in the 1st IFD.
        JpegInterchangeFormat = 0x0201,
        JpegInterchangeFormatLength = 0x0202,
        YCbCrCoefficients = 0x0211,
        YCbCrSubSampling = 0x0212,
        YCbCrPositioning = 0x0213,
        ReferenceBlackWhite = 0x0214,
        Copyright = 0x8298,
        // The two pointer tags hold the offset of another IFD instead of picture data, so their
        // right value depends on where that IFD is placed in the written header.
        ExifIfdPointer = 0x8769,
        GpsInfoIfdPointer = 0x8825
    };

    enum ExifExtendedTag : quint16 {
        ExposureTime = 0x829A,
        FNumber = 0x829D,
        ExposureProgram = 0x8822,
        SpectralSensitivity = 0x8824,
        ISOSpeedRatings = 0x8827,
        Oecf = 0x8828,
        ExifVersion = 0x9000,
        DateTimeOriginal = 0x9003,
        DateTimeDigitized = 0x9004,
        ComponentsConfiguration = 0x9101,
        CompressedBitsPerPixel = 0x9102,
        ShutterSpeedValue = 0x9201,
        ApertureValue = 0x9202,
        BrightnessValue = 0x9203,
        ExposureBiasValue = 0x9204,
        MaxApertureValue = 0x9205,
        SubjectDistance = 0x9206,
        MeteringMode = 0x9207,
        LightSource = 0x9208,
        Flash = 0x9209,
        FocalLength = 0x920A,
        SubjectArea = 0x9214,
        MakerNote = 0x927C,
        UserComment = 0x9286,
        SubSecTime = 0x9290,
        SubSecTimeOriginal = 0x9291,
        SubSecTimeDigitized = 0x9292,
        FlashPixVersion = 0xA000,
        ColorSpace = 0xA001,
        PixelXDimension = 0xA002,
        PixelYDimension = 0xA003,
        RelatedSoundFile = 0xA004,
        InteroperabilityIfdPointer = 0xA005,
        FlashEnergy = 0xA20B,
        SpatialFrequencyResponse = 0xA20C,
        FocalPlaneXResolution = 0xA20E,
        FocalPlaneYResolution = 0xA20F,
        FocalPlaneResolutionUnit = 0xA210,
        SubjectLocation = 0xA214,
        ExposureIndex = 0xA215,
        SensingMethod = 0xA217,
        FileSource = 0xA300,
        SceneType = 0xA301,
        CfaPattern = 0xA302,
        CustomRendered = 0xA401,
        ExposureMode = 0xA402,
        WhiteBalance = 0xA403,
        DigitalZoomRatio = 0xA404,
        FocalLengthIn35mmFilm = 0xA405,
        SceneCaptureType = 0xA406,
        GainControl = 0xA407,
        Contrast = 0xA408,
        Saturation = 0xA409,
        Sharpness = 0xA40A,
        DeviceSettingDescription = 0xA40B,
        SubjectDistanceRange = 0xA40C,
        ImageUniqueId = 0xA420
    };

    // These numbers have a meaning only inside the GPS IFD. Zero is a real tag here, GpsVersionId,
    // so it cannot serve as a mark for "no tag".
    enum GpsTag : quint16 {
        GpsVersionId = 0x0000,
        // EXIF coordinates are unsigned, and the Ref field gives the side: 51/1, 30/1, 0/1 with
        // "S" means -51.5 degrees. Change a coordinate and its Ref together.
        GpsLatitudeRef = 0x0001,
        GpsLatitude = 0x0002,
        GpsLongitudeRef = 0x0003,
        GpsLongitude = 0x0004,
        GpsAltitudeRef = 0x0005,
        GpsAltitude = 0x0006,
        GpsTimeStamp = 0x0007,
        GpsSatellites = 0x0008,
        GpsStatus = 0x0009,
        GpsMeasureMode = 0x000A,
        GpsDop = 0x000B,
        GpsSpeedRef = 0x000C,
        GpsSpeed = 0x000D,
        GpsTrackRef = 0x000E,
        GpsTrack = 0x000F,
        GpsImageDirectionRef = 0x0010,
        GpsImageDirection = 0x0011,
        GpsMapDatum = 0x0012,
        GpsDestLatitudeRef = 0x0013,
        GpsDestLatitude = 0x0014,
        GpsDestLongitudeRef = 0x0015,
        GpsDestLongitude = 0x0016,
        GpsDestBearingRef = 0x0017,
        GpsDestBearing = 0x0018,
        GpsDestDistanceRef = 0x0019,
        GpsDestDistance = 0x001A,
        GpsProcessingMethod = 0x001B,
        GpsAreaInformation = 0x001C,
        GpsDateStamp = 0x001D,
        GpsDifferential = 0x001E
    };

    QExifImageHeader();
    // A constructor has no result to report failure with. A caller who must know whether loading
    // worked can default-construct the header and check what loadFromJpeg returns.
    explicit QExifImageHeader(const QString& fileName);
    explicit QExifImageHeader(QIODevice* device);
    ~QExifImageHeader();

    bool loadFromJpeg(const QString& fileName);
    bool loadFromJpeg(QIODevice* device);
    bool read(QIODevice* device);

    void clear();

    QSysInfo::Endian byteOrder() const;

    QList<ImageTag> imageTags() const;
    QList<ExifExtendedTag> extendedTags() const;
    QList<GpsTag> gpsTags() const;

    // An integer does not convert to an enum by itself, so a raw tag number needs a cast, such as
    // static_cast<ImageTag>(0x0112), and the cast decides which directory is asked.
    bool contains(ImageTag tag) const;
    bool contains(ExifExtendedTag tag) const;
    bool contains(GpsTag tag) const;

    QExifValue value(ImageTag tag) const;
    QExifValue value(ExifExtendedTag tag) const;
    QExifValue value(GpsTag tag) const;

    // QExifValue converts implicitly, so the C++ type of the argument fixes the stored field type:
    // quint16(1) becomes a Short, while a plain 1 is an int and becomes a SignedLong.
    void setValue(ImageTag tag, const QExifValue& value);
    void setValue(ExifExtendedTag tag, const QExifValue& value);
    void setValue(GpsTag tag, const QExifValue& value);

    void remove(ImageTag tag);
    void remove(ExifExtendedTag tag);
    void remove(GpsTag tag);

    QImage thumbnail() const;
    void setThumbnail(const QImage& image);

    // The header in TIFF form; -1 when the device refuses a write.
    qint64 write(QIODevice* device) const;
    qint64 size() const;

    // Puts the header into a JPEG as its EXIF APP1 segment, replacing the one it has.
    bool saveToJpeg(const QString& fileName) const;
    bool saveToJpeg(QIODevice* device) const;

private:
    QByteArray extractExif(QIODevice* device) const;

    QList<ExifIfdHeader> readIfdHeaders(QDataStream& stream, bool* ok) const;
    // Offsets inside a TIFF structure count from its first byte and not from the start of the
    // device, so the start position has to travel along with the stream.
    QExifValue readIfdValue(
        QDataStream& stream, qint64 startPos, const ExifIfdHeader& header, bool* ok) const;
    template <typename T>
    QMap<T, QExifValue> readIfdValues(
        QDataStream& stream, qint64 startPos, const QList<ExifIfdHeader>& headers, bool* ok) const;
    template <typename T>
    QMap<T, QExifValue> readIfdValues(
        QDataStream& stream, qint64 startPos, const QExifValue& pointer, bool* ok) const;

    ExifLayout layout() const;
    // The 16-bit length of a JPEG segment counts its own two bytes, so at most 65533 bytes can
    // follow it in one APP1 segment.
    bool exifPayload(QByteArray* payload) const;
    // A TIFF entry takes 12 bytes: tag 2, type 2, count 4, and 4 for the value or its offset. Two
    // Shorts fill those 4 bytes; three need 6 and have to be stored elsewhere.
    quint32 writeExifHeader(
        QDataStream& stream, quint16 tag, const QExifValue& value, quint32 offset) const;
    void writeExifValue(QDataStream& stream, const QExifValue& value) const;
    // QMap iterates in ascending key order, which is the order TIFF demands of the entries in an
    // IFD. The offsets put into the entries must agree with the order and sizes in which the
    // values are written.
    template <typename T>
    quint32 writeExifHeaders(
        QDataStream& stream, const QMap<T, QExifValue>& values, quint32 offset) const;
    template <typename T>
    void writeExifValues(QDataStream& stream, const QMap<T, QExifValue>& values) const;
    template <typename T>
    quint32 writeIfd(QDataStream& stream, const QMap<T, QExifValue>& values, quint32 offset,
        quint32 nextIfd) const;
    quint32 sizeOf(const QExifValue& value) const;
    template <typename T> quint32 calculateSize(const QMap<T, QExifValue>& values) const;

    // The type is incomplete here, so its contents can change without touching this header.
    // Constness stops at the pointer: the compiler lets a const method alter what it points to.
    ExifHeaderData* d;

    // A memberwise copy would leave two headers with the same data pointer.
    Q_DISABLE_COPY(QExifImageHeader)
};
