#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// What a run achieved and what went wrong, for the user: the counts of messages translated
// and not translated, and each file that could not be read or written with its reason.
class TrRunOutcome {
public:
    TrRunOutcome() = default;

    // A message failed, with the service's (or the check's) reason.
    void addFailure(const QString& reason, bool sent);
    void addUnreadable(const QString& file, const QString& reason);
    void addUnwritable(const QString& file, const QString& reason);

    bool hasFailures() const;
    bool started() const { return mCouldNotStart.isEmpty(); }

    // The run reached the service at all (a translation, not a check-up).
    bool mTranslationRun = false;
    bool mCancelled = false;
    // Why the run ended before reading anything; empty when it started.
    QString mCouldNotStart;
    int mTranslated = 0;
    int mFailed = 0;
    // Of the failed ones, those never sent (the run was halted or cancelled first).
    int mNotSent = 0;
    QString mFirstFailure;
    // The files, and the reason of each in the same order.
    QStringList mUnreadableFiles;
    QStringList mReadErrors;
    QStringList mUnwritableFiles;
    QStringList mWriteErrors;
};

Q_DECLARE_METATYPE(TrRunOutcome)
