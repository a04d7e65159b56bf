#pragma once

#include <QList>
#include <QString>

class Translator;

// A message offered as similar to a text: its source text and its translation.
struct Candidate {
    Candidate() = default;
    Candidate(const QString& sourceText, const QString& targetText)
        : source(sourceText)
        , target(targetText)
    {
    }

    QString source;
    QString target;
};

// Candidate messages of a catalogue similar to a text. No catalogue search is made:
// the result is always empty.
QList<Candidate> similarTextHeuristicCandidates(
    const Translator* translator, const QString& text, int maxCandidates);
