#include "CoMatrix.h"

#include <QByteArray>
#include <QtAlgorithms>

namespace {

// Classes of the bytes 0-127; bytes 128-255 take the class of their value minus 128.
// Letters of both cases share a class, so case differences do not count.
const quint8 charClasses[128] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    0, 2, 6, 7, 10, 12, 15, 19, 2, 6, 7, 10, 12, 15, 19, 0, //
    1, 3, 4, 5, 8, 9, 11, 13, 14, 16, 2, 6, 7, 10, 12, 15, //
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 6, 10, 11, 12, 13, 14, //
    15, 12, 16, 17, 18, 19, 2, 10, 15, 7, 19, 2, 6, 7, 10, 0, //
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 6, 10, 11, 12, 13, 14, //
    15, 12, 16, 17, 18, 19, 2, 10, 15, 7, 19, 2, 6, 7, 10, 0, //
};

inline int classOf(uchar byte)
{
    return charClasses[byte & 0x7F];
}

// Only the first 50 bytes can hold set bits (400 bits).
constexpr int UsedBytes = 50;

} // namespace

CoMatrix::CoMatrix(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    uchar previous = 0;
    for (char c : utf8) {
        const uchar byte = static_cast<uchar>(c);
        setBit(classOf(previous) + 20 * classOf(byte));
        previous = byte;
    }
}

void CoMatrix::setBit(int bit)
{
    reinterpret_cast<uchar*>(mWords)[bit / 8] |= uchar(1u << (bit % 8));
}

CoMatrix CoMatrix::intersection(const CoMatrix& other) const
{
    CoMatrix result;
    for (int i = 0; i < WordCount; ++i)
        result.mWords[i] = mWords[i] & other.mWords[i];
    return result;
}

CoMatrix CoMatrix::reunion(const CoMatrix& other) const
{
    CoMatrix result;
    for (int i = 0; i < WordCount; ++i)
        result.mWords[i] = mWords[i] | other.mWords[i];
    return result;
}

int CoMatrix::weight() const
{
    const uchar* bytes = reinterpret_cast<const uchar*>(mWords);
    int count = 0;
    for (int i = 0; i < UsedBytes; ++i)
        count += int(qPopulationCount(quint8(bytes[i])));
    return count;
}
