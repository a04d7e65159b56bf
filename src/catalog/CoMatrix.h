#pragma once

#include <QString>
#include <QtGlobal>

// Which character classes directly follow each other in a text: a 20 x 20 bit matrix,
// bit a + 20 * b set when a byte of class a is followed by one of class b (UTF-8 bytes).
class CoMatrix {
public:
    explicit CoMatrix(const QString& text);

    CoMatrix intersection(const CoMatrix& other) const;
    CoMatrix reunion(const CoMatrix& other) const;
    // Number of set bits.
    int weight() const;

private:
    CoMatrix() = default;
    void setBit(int bit);

    static constexpr int WordCount = 13;
    quint32 mWords[WordCount] = {};
};
