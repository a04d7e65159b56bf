/*
 * Hands the caller an empty list, whatever translator, text or limit arrives.
 */
#include "SimilarTextCandidates.h"

QList<Candidate> similarTextHeuristicCandidates(
    const Translator* translator, const QString& text, int maxCandidates)
{
    Q_UNUSED(translator)
    Q_UNUSED(text)
    Q_UNUSED(maxCandidates)
    return {};
}
