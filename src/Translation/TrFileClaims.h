#pragma once

#include "PathResolver.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// Which files a run reads and which it writes, so that no job writes what another job reads or
// has written. Two paths name the same file when their keys are equal: the run and its
// validation both ask here.
class TrFileClaims {
public:
    enum Overlap {
        // The target is the job's, claimed now.
        NO_OVERLAP,
        // The job's own source, spelled as such: the run never writes it.
        OWN_SOURCE,
        // A job reads it.
        SOURCE_OF_A_JOB,
        // The same job claimed it already, for another language.
        CLAIMED_BY_ITS_JOB,
        // Another job claimed it already.
        CLAIMED_BY_ANOTHER_JOB,
    };

    TrFileClaims() = default;

    // Every job comes before the first claim; returns the job's index for claim().
    int addJob(const QString& source);
    Overlap claim(int job, const QString& target);

    // The file a path leads to, however it is spelled: the file a save of it replaces (see
    // PathResolver), with the case folded where the file system ignores it. The folders met
    // are resolved once for the life of the claims.
    QString key(const QString& path);

private:
    QList<QString> mJobSources;
    QSet<QString> mSources;
    QHash<QString, int> mClaims;
    PathResolver mResolver;
};
