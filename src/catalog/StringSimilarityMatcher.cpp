/*
 * Turns what two texts' pair matrices share, and their length difference, into a score.
 */
#include "StringSimilarityMatcher.h"

#include <cstdlib>

StringSimilarityMatcher::StringSimilarityMatcher(const QString& text)
    : mMatrix(text)
    , mLength(text.size())
{
}

int StringSimilarityMatcher::getSimilarityScore(const QString& candidate) const
{
    const CoMatrix matrix(candidate);
    const int common = mMatrix.intersection(matrix).weight();
    const int all = mMatrix.reunion(matrix).weight();
    const int delta = std::abs(mLength - candidate.size());
    // Weights 3 and 7 with lengths 2 apart give 4096 / 12 = 341.
    return ((common + 1) << 10) / (all + 2 * delta + 1);
}
