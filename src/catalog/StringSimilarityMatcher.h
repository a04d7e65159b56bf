#pragma once

#include "CoMatrix.h"

#include <QString>

// Scores candidate texts against one fixed text by their character-class pairs and lengths.
class StringSimilarityMatcher {
public:
    explicit StringSimilarityMatcher(const QString& text);

    // From 0 up to 1024 (identical texts).
    int getSimilarityScore(const QString& candidate) const;

private:
    CoMatrix mMatrix;
    int mLength;
};
