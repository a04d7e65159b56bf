/*
 * Declares the value type that carries a single EXIF field between C++ code and the header class.
 * A value gets its type and count from the constructor used and offers no setters, so a change
 * means assigning a new value. Each reader suits certain types and returns an empty or zero result
 * for the others.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QPair>
#include <QString>
#include <QVector>

class QExifValuePrivate;

// The value of one EXIF field: a typed, counted sequence of elements. Immutable; copies
// share one reference-counted private object.
class QExifValue {
public:
    // TIFF 6.0 field type numbers.
    enum Type : quint16 {
        Byte = 1,
        Ascii = 2,
        Short = 3,
        Long = 4,
        Rational = 5,
        // The numbers are those stored in the entries, so they must not be renumbered. The gaps at
        // 6 and 8 are TIFF types that have no counterpart here.
        Undefined = 7,
        SignedLong = 9,
        SignedRational = 10
    };

    // Applies to Undefined values, whose first 8 bytes name the encoding. Plain Ascii values
    // report NoEncoding.
    enum TextEncoding {
        NoEncoding = 0,
        AsciiEncoding = 1,
        JisEncoding = 2,
        UnicodeEncoding = 3,
        UndefinedEncoding = 4
    };

    QExifValue();
    // Left implicit, so a bare number can be passed where a value is expected; its exact C++ type
    // then selects the field type.
    QExifValue(unsigned char value);
    QExifValue(const QVector<unsigned char>& value);
    QExifValue(unsigned short value);
    QExifValue(const QVector<unsigned short>& value);
    QExifValue(unsigned int value);
    QExifValue(const QVector<unsigned int>& value);
    QExifValue(const QPair<unsigned int, unsigned int>& value);
    QExifValue(const QVector<QPair<unsigned int, unsigned int>>& value);
    QExifValue(const QByteArray& value);
    QExifValue(int value);
    QExifValue(const QVector<int>& value);
    QExifValue(const QPair<int, int>& value);
    QExifValue(const QVector<QPair<int, int>>& value);
    QExifValue(const QString& value, TextEncoding encoding);
    QExifValue(const QDateTime& value);
    QExifValue(const QExifValue& other);
    QExifValue& operator=(const QExifValue& other);
    ~QExifValue();

    bool operator==(const QExifValue& other) const;

    bool isNull() const;
    int type() const;
    int count() const;
    TextEncoding encoding() const;

    unsigned char toByte() const;
    QVector<unsigned char> toByteVector() const;
    unsigned short toShort() const;
    QVector<unsigned short> toShortVector() const;
    unsigned int toLong() const;
    QVector<unsigned int> toLongVector() const;
    QPair<unsigned int, unsigned int> toRational() const;
    QVector<QPair<unsigned int, unsigned int>> toRationalVector() const;
    int toSignedLong() const;
    QVector<int> toSignedLongVector() const;
    QPair<int, int> toSignedRational() const;
    QVector<QPair<int, int>> toSignedRationalVector() const;
    QByteArray toByteArray() const;
    QString toString() const;
    QDateTime toDateTime() const;

private:
    // Explicit sharing never detaches on access, which is harmless only while the private object
    // stays unchanged after construction.
    QExplicitlySharedDataPointer<QExifValuePrivate> d;
};
