/*
 * Stores one EXIF value in a private object made for its element type, and reads it back as C++
 * types. The constructor chosen fixes the type number, and the readers test that number before
 * they cast to the matching private class, since the cast itself checks nothing. A reader asked
 * for a type the value does not have returns zero, an empty container or a null string instead of
 * an error. Default-constructed values all point to one shared object, which isNull recognises by
 * its address.
 */
#include "exif/QExifValue.h"

#include <QSharedData>

#include <type_traits>

namespace {

// The prefixes fill exactly 8 bytes and contain zeros, so they must be used with an explicit
// length and not as C strings.
const char kAsciiPrefix[8] = { 'A', 'S', 'C', 'I', 'I', 0, 0, 0 };
const char kJisPrefix[8] = { 'J', 'I', 'S', 0, 0, 0, 0, 0 };
const char kUnicodePrefix[8] = { 'U', 'N', 'I', 'C', 'O', 'D', 'E', 0 };
const char kUndefinedPrefix[8] = { 0, 0, 0, 0, 0, 0, 0, 0 };

// Filled in, this gives 10 characters of date, a space and 8 of time: 19 in all, or 20 with the
// terminating zero that an Ascii count includes.
const QString kDateTimeFormat = QStringLiteral("yyyy:MM:dd HH:mm:ss");

} // namespace

// Type and count sit in the base class, so type() and count() work without knowing which subclass
// is behind the pointer.
class QExifValuePrivate : public QSharedData {
public:
    QExifValuePrivate(quint16 t, qint32 c)
        : type(t)
        , count(c)
    {
    }
    // Must stay virtual: the shared pointer deletes the object through this base class, and the
    // subclasses own containers.
    virtual ~QExifValuePrivate() = default;

    const quint16 type;
    // Counts elements and not bytes: one Rational counts 1 although it is a pair of 32-bit
    // numbers.
    const qint32 count;
};

// One private class per element type; the elements never change after construction.
template <typename T, quint16 TypeNumber> class QExifVectorValuePrivate : public QExifValuePrivate {
public:
    explicit QExifVectorValuePrivate(const QVector<T>& v)
        : QExifValuePrivate(TypeNumber, v.size())
        , value(v)
    {
    }
    const QVector<T> value;
};

using QExifByteValuePrivate = QExifVectorValuePrivate<unsigned char, QExifValue::Byte>;
using QExifShortValuePrivate = QExifVectorValuePrivate<unsigned short, QExifValue::Short>;
using QExifLongValuePrivate = QExifVectorValuePrivate<unsigned int, QExifValue::Long>;
using QExifRationalValuePrivate
    = QExifVectorValuePrivate<QPair<unsigned int, unsigned int>, QExifValue::Rational>;
using QExifSignedLongValuePrivate = QExifVectorValuePrivate<int, QExifValue::SignedLong>;
using QExifSignedRationalValuePrivate
    = QExifVectorValuePrivate<QPair<int, int>, QExifValue::SignedRational>;

class QExifAsciiValuePrivate : public QExifValuePrivate {
public:
    // The extra 1 is the terminating zero, which TIFF counts but the QString does not hold: "abc"
    // has count 4 and an empty string count 1.
    explicit QExifAsciiValuePrivate(const QString& v)
        : QExifValuePrivate(QExifValue::Ascii, v.size() + 1)
        , value(v)
    {
    }
    const QString value;
};

class QExifUndefinedValuePrivate : public QExifValuePrivate {
public:
    // Here an element is one byte and no terminator is added, so an encoding prefix is part of the
    // count.
    explicit QExifUndefinedValuePrivate(const QByteArray& v)
        : QExifValuePrivate(QExifValue::Undefined, v.size())
        , value(v)
    {
    }
    const QByteArray value;
};

namespace {

// Holds one extra reference so that no value ever releases the shared null; freed at exit.
struct SharedNullHolder {
    SharedNullHolder()
        : value(new QExifByteValuePrivate(QVector<unsigned char>()))
    {
        // QSharedData starts at 0, so the holder's reference makes it 1. A first null value raises
        // it to 2, and its destruction brings it back to 1, short of the 0 that would delete the
        // object.
        value->ref.ref();
    }
    ~SharedNullHolder() { delete value; }
    QExifValuePrivate* const value;
};

QExifValuePrivate* sharedNullExifValue()
{
    // A function-local static is built once even when several threads get here together.
    static SharedNullHolder holder;
    return holder.value;
}

// An unchecked downcast: the caller must have compared d->type with the number that belongs to P,
// or the object is read as the wrong class.
template <typename P> const P* as(const QExplicitlySharedDataPointer<QExifValuePrivate>& d)
{
    return static_cast<const P*>(d.constData());
}

// The elements of a value of the given type; none for a value of another type.
template <typename P>
std::decay_t<decltype(P::value)> elementsIf(
    const QExplicitlySharedDataPointer<QExifValuePrivate>& d, int type)
{
    // The decay in the return type drops the const of the member, so a plain container is
    // returned. Qt containers share their data, so this copies no elements.
    if (d->type == type)
        return as<P>(d)->value;
    return {};
}

// The single integer of a Byte, Short, Long or SignedLong value as 32 bits; else 0.
quint32 integerBits(const QExplicitlySharedDataPointer<QExifValuePrivate>& d)
{
    // Also protects the at(0) calls below, which need an element to exist. Several elements are
    // not reduced to the first: the Shorts 8, 8, 8 give 0.
    if (d->count != 1)
        return 0;
    switch (d->type) {
    case QExifValue::Byte:
        return as<QExifByteValuePrivate>(d)->value.at(0);
    case QExifValue::Short:
        return as<QExifShortValuePrivate>(d)->value.at(0);
    case QExifValue::Long:
        return as<QExifLongValuePrivate>(d)->value.at(0);
    case QExifValue::SignedLong:
        // The bits are kept: -1 becomes 4294967295, which toSignedLong turns back into -1.
        return static_cast<quint32>(as<QExifSignedLongValuePrivate>(d)->value.at(0));
    default:
        return 0;
    }
}

} // namespace

// The shared null is a Byte value with count 0, so type() answers Byte here; only isNull tells it
// from a real value.
QExifValue::QExifValue()
    : d(sharedNullExifValue())
{
}

QExifValue::QExifValue(unsigned char value)
    : d(new QExifByteValuePrivate(QVector<unsigned char>(1, value)))
{
}

// An empty vector gives count 0 but still an object of its own, so isNull is false for it. The
// same holds for the other vector constructors.
QExifValue::QExifValue(const QVector<unsigned char>& value)
    : d(new QExifByteValuePrivate(value))
{
}

QExifValue::QExifValue(unsigned short value)
    : d(new QExifShortValuePrivate(QVector<unsigned short>(1, value)))
{
}

QExifValue::QExifValue(const QVector<unsigned short>& value)
    : d(new QExifShortValuePrivate(value))
{
}

QExifValue::QExifValue(unsigned int value)
    : d(new QExifLongValuePrivate(QVector<unsigned int>(1, value)))
{
}

QExifValue::QExifValue(const QVector<unsigned int>& value)
    : d(new QExifLongValuePrivate(value))
{
}

QExifValue::QExifValue(const QPair<unsigned int, unsigned int>& value)
    : d(new QExifRationalValuePrivate(QVector<QPair<unsigned int, unsigned int>>(1, value)))
{
}

QExifValue::QExifValue(const QVector<QPair<unsigned int, unsigned int>>& value)
    : d(new QExifRationalValuePrivate(value))
{
}

// The bytes are kept as given. If they start with one of the 8-byte prefixes and go on after it,
// encoding() will recognise them as text.
QExifValue::QExifValue(const QByteArray& value)
    : d(new QExifUndefinedValuePrivate(value))
{
}

QExifValue::QExifValue(int value)
    : d(new QExifSignedLongValuePrivate(QVector<int>(1, value)))
{
}

QExifValue::QExifValue(const QVector<int>& value)
    : d(new QExifSignedLongValuePrivate(value))
{
}

QExifValue::QExifValue(const QPair<int, int>& value)
    : d(new QExifSignedRationalValuePrivate(QVector<QPair<int, int>>(1, value)))
{
}

QExifValue::QExifValue(const QVector<QPair<int, int>>& value)
    : d(new QExifSignedRationalValuePrivate(value))
{
}

// The shared null is only a starting point, since each branch below replaces it. Assigning to d
// releases that reference and takes one on the new object.
QExifValue::QExifValue(const QString& value, TextEncoding encoding)
    : d(sharedNullExifValue())
{
    switch (encoding) {
    case AsciiEncoding:
        // "Hi" becomes 10 bytes, 8 of prefix and 2 of text. Characters outside Latin-1 do not
        // survive.
        d = new QExifUndefinedValuePrivate(QByteArray(kAsciiPrefix, 8) + value.toLatin1());
        break;
    case UndefinedEncoding:
        d = new QExifUndefinedValuePrivate(QByteArray(kUndefinedPrefix, 8) + value.toLocal8Bit());
        break;
    default:
        // JIS and Unicode texts are never produced from a QString: they come as plain text.
        d = new QExifAsciiValuePrivate(value);
        break;
    }
}

// Milliseconds and time zone are not stored. An invalid date gives an empty text, so the value has
// count 1 and toDateTime returns an invalid date again.
QExifValue::QExifValue(const QDateTime& value)
    : d(new QExifAsciiValuePrivate(value.toString(kDateTimeFormat)))
{
}

QExifValue::QExifValue(const QExifValue& other) = default;

QExifValue& QExifValue::operator=(const QExifValue& other) = default;

QExifValue::~QExifValue() = default;

bool QExifValue::operator==(const QExifValue& other) const
{
    // Compares identity and not content: a copy equals its source, but two values built separately
    // from the same number are different.
    return d.constData() == other.d.constData();
}

bool QExifValue::isNull() const
{
    return d.constData() == sharedNullExifValue();
}

int QExifValue::type() const
{
    return d->type;
}

int QExifValue::count() const
{
    return d->count;
}

QExifValue::TextEncoding QExifValue::encoding() const
{
    // The type test must come before the cast below. A bare prefix with no text after it, count 8,
    // is reported as no encoding.
    if (d->type != Undefined || d->count <= 8)
        return NoEncoding;
    const QByteArray& bytes = as<QExifUndefinedValuePrivate>(d)->value;
    // fromRawData wraps the array without copying it, and the explicit 8 makes the zeros part of
    // the comparison.
    if (bytes.startsWith(QByteArray::fromRawData(kAsciiPrefix, 8)))
        return AsciiEncoding;
    if (bytes.startsWith(QByteArray::fromRawData(kJisPrefix, 8)))
        return JisEncoding;
    if (bytes.startsWith(QByteArray::fromRawData(kUnicodePrefix, 8)))
        return UnicodeEncoding;
    if (bytes.startsWith(QByteArray::fromRawData(kUndefinedPrefix, 8)))
        return UndefinedEncoding;
    return NoEncoding;
}

unsigned char QExifValue::toByte() const
{
    return d->count == 1 ? elementsIf<QExifByteValuePrivate>(d, Byte).value(0) : 0;
}

QVector<unsigned char> QExifValue::toByteVector() const
{
    return elementsIf<QExifByteValuePrivate>(d, Byte);
}

unsigned short QExifValue::toShort() const
{
    // A Byte widens without loss, but a Long is refused whatever its size: 70000 gives 0 and not
    // the truncated 4464.
    if (d->type != Byte && d->type != Short)
        return 0;
    return static_cast<unsigned short>(integerBits(d));
}

QVector<unsigned short> QExifValue::toShortVector() const
{
    return elementsIf<QExifShortValuePrivate>(d, Short);
}

unsigned int QExifValue::toLong() const
{
    // Accepts the four integer types, so a field may be stored as Short or Long and be read the
    // same way. A negative SignedLong comes out as a large number.
    return integerBits(d);
}

QVector<unsigned int> QExifValue::toLongVector() const
{
    return elementsIf<QExifLongValuePrivate>(d, Long);
}

QPair<unsigned int, unsigned int> QExifValue::toRational() const
{
    // A missing or mismatched value comes back as 0/0, so check the second number before dividing.
    return d->count == 1 ? elementsIf<QExifRationalValuePrivate>(d, Rational).value(0)
                         : qMakePair(0u, 0u);
}

QVector<QPair<unsigned int, unsigned int>> QExifValue::toRationalVector() const
{
    return elementsIf<QExifRationalValuePrivate>(d, Rational);
}

int QExifValue::toSignedLong() const
{
    // A Long above 2147483647 comes out negative, as the 32 bits are only reinterpreted.
    return static_cast<int>(integerBits(d));
}

QVector<int> QExifValue::toSignedLongVector() const
{
    return elementsIf<QExifSignedLongValuePrivate>(d, SignedLong);
}

QPair<int, int> QExifValue::toSignedRational() const
{
    return d->count == 1 ? elementsIf<QExifSignedRationalValuePrivate>(d, SignedRational).value(0)
                         : qMakePair(0, 0);
}

QVector<QPair<int, int>> QExifValue::toSignedRationalVector() const
{
    return elementsIf<QExifSignedRationalValuePrivate>(d, SignedRational);
}

QByteArray QExifValue::toByteArray() const
{
    switch (d->type) {
    case Ascii:
        // The terminating zero is not included, so the array is one byte shorter than count().
        return as<QExifAsciiValuePrivate>(d)->value.toLatin1();
    case Undefined:
        // The whole content, with any encoding prefix still in front; toString is the one that
        // strips it.
        return as<QExifUndefinedValuePrivate>(d)->value;
    default:
        return QByteArray();
    }
}

QString QExifValue::toString() const
{
    switch (d->type) {
    case Ascii:
        return as<QExifAsciiValuePrivate>(d)->value;
    case Undefined: {
        // For fewer than 8 bytes mid gives an empty array, and encoding() then reports no
        // encoding, so the default branch is taken.
        const QByteArray text = as<QExifUndefinedValuePrivate>(d)->value.mid(8);
        switch (encoding()) {
        case AsciiEncoding:
            return QString::fromLatin1(text);
        case UnicodeEncoding:
        case UndefinedEncoding:
            return QString::fromLocal8Bit(text);
        // JIS text and bytes without a known prefix end here; toByteArray still returns them in
        // full.
        default:
            return QString();
        }
    }
    default:
        return QString();
    }
}

QDateTime QExifValue::toDateTime() const
{
    // 20 is the 19 characters of the format plus the terminator, so other lengths are dropped
    // before parsing. Text of the right length that is no date still gives an invalid QDateTime.
    if (d->type == Ascii && d->count == 20)
        return QDateTime::fromString(as<QExifAsciiValuePrivate>(d)->value, kDateTimeFormat);
    return QDateTime();
}
