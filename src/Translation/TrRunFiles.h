#pragma once

#include "FileTranslationInf.h"

#include <QList>
#include <QString>
#include <QStringList>

class TrConfigProject;

// The files of a run as it works them out from the project: one job per input entry and source
// file, in the order the run takes them, with the targets each writes; and the source files of
// every entry. The run and its validation both take them from here.
class TrRunFiles {
public:
    class Job {
    public:
        QString mSource;
        QList<FileTranslationInf> mTargets;
    };

    TrRunFiles() = default;

    // Lists each entry's files once; targets the listing refused are described in problems.
    static TrRunFiles of(const TrConfigProject& config, QStringList* problems = nullptr);

    const QList<Job>& jobs() const { return mJobs; }
    // Per entry, in the project's order, as its filesToTranslate() gives them.
    const QList<QStringList>& entrySources() const { return mEntrySources; }

private:
    QList<Job> mJobs;
    QList<QStringList> mEntrySources;
};
