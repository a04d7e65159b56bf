#pragma once

#include "exif/QExifImageHeader.h"

#include <QIODevice>
#include <QStringList>
#include <QtEndian>

// Helpers of the EXIF tests: comparable descriptions of values and headers, and the
// wrapping of a TIFF block into a minimal JPEG stream.
namespace ExifTestSupport {

template <typename T> QString joinElements(const QVector<T>& elements)
{
    QStringList parts;
    for (const T& e : elements)
        parts << QString::number(e);
    return parts.join(QLatin1Char(','));
}

template <typename T> QString joinPairs(const QVector<QPair<T, T>>& elements)
{
    QStringList parts;
    for (const auto& e : elements)
        parts << QStringLiteral("%1/%2").arg(e.first).arg(e.second);
    return parts.join(QLatin1Char(','));
}

// Type, count and elements, e.g. "3:1:6" or "7:4:30323332".
inline QString describe(const QExifValue& value)
{
    QString elements;
    switch (value.type()) {
    case QExifValue::Byte:
        elements = joinElements(value.toByteVector());
        break;
    case QExifValue::Ascii:
        elements = value.toString();
        break;
    case QExifValue::Short:
        elements = joinElements(value.toShortVector());
        break;
    case QExifValue::Long:
        elements = joinElements(value.toLongVector());
        break;
    case QExifValue::Rational:
        elements = joinPairs(value.toRationalVector());
        break;
    case QExifValue::Undefined:
        elements = QString::fromLatin1(value.toByteArray().toHex());
        break;
    case QExifValue::SignedLong:
        elements = joinElements(value.toSignedLongVector());
        break;
    case QExifValue::SignedRational:
        elements = joinPairs(value.toSignedRationalVector());
        break;
    }
    return QStringLiteral("%1:%2:%3").arg(value.type()).arg(value.count()).arg(elements);
}

// One line per value of the three IFDs, in tag order.
inline QStringList describe(const QExifImageHeader& header)
{
    QStringList lines;
    const auto line = [&lines](const char* ifd, int tag, const QExifValue& value) {
        lines << QStringLiteral("%1 %2 %3")
                     .arg(QLatin1String(ifd))
                     .arg(tag, 4, 16, QLatin1Char('0'))
                     .arg(describe(value));
    };
    for (auto tag : header.imageTags())
        line("image", tag, header.value(tag));
    for (auto tag : header.extendedTags())
        line("exif", tag, header.value(tag));
    for (auto tag : header.gpsTags())
        line("gps", tag, header.value(tag));
    return lines;
}

// FF D8, an APP1 "Exif" segment holding the block, and the end of image.
inline QByteArray jpegWithExif(const QByteArray& tiff)
{
    QByteArray jpeg("\xFF\xD8\xFF\xE1", 4);
    const quint16 length = quint16(2 + 6 + tiff.size());
    jpeg.append(char(length >> 8)).append(char(length & 0xFF));
    jpeg.append("Exif\0\0", 6).append(tiff).append("\xFF\xD9", 2);
    return jpeg;
}

// An in-memory device that behaves as a pipe: bytes come once, in order, with no seeking.
class SequentialBuffer : public QIODevice {
public:
    explicit SequentialBuffer(const QByteArray& data)
        : mData(data)
    {
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return mData.size() - mAt + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, mData.size() - mAt);
        memcpy(data, mData.constData() + mAt, size_t(n));
        mAt += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray mData;
    qint64 mAt = 0;
};

} // namespace ExifTestSupport
