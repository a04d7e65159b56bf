#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// Options and collected error texts of one catalogue load or save.
class ConversionData {
public:
    ConversionData();

    void appendError(const QString& error) { mErrors.append(error); }
    QStringList errors() const { return mErrors; }
    // The texts, each followed by a line feed; empty when there is none.
    QString error() const;
    QStringList& dropTags() { return mDropTags; }
    const QStringList& dropTags() const { return mDropTags; }
    bool sortContexts() const { return mSortContexts; }

    // What an error text quotes of the file: at most QUOTE_LENGTH characters, "[...]" marking
    // a cut, also one made before (`cut`), so that a huge line never becomes a huge text.
    static QString quoted(const QString& text, bool cut = false);
    static constexpr int QUOTE_LENGTH = 30;

    // Set by Translator::load before the loader runs.
    QString mSourceFileName;
    // Set by Translator::save; location file names are written relative to it.
    QDir mTargetFolder;
    // Patterns of extras keys the writers leave out.
    QStringList mDropTags;
    bool mSortContexts;
    QStringList mErrors;
};
