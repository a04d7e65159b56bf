/*
 * Sums the counters of several jobs and derives from them the share of the work done over all
 * target languages.
 */
#include "TrCheckupInformation.h"

#include <QtGlobal>

void TrCheckupInformation::clearCounters()
{
    *this = TrCheckupInformation();
}

bool TrCheckupInformation::noExistingSynchronizedTranslation() const
{
    return mSynchronizedTranslations == 0;
}

TrCheckupInformation& TrCheckupInformation::operator+=(const TrCheckupInformation& other)
{
    mMessagesInSource += other.mMessagesInSource;
    mCharacterInSource += other.mCharacterInSource;
    mCharacterToTranslate += other.mCharacterToTranslate;
    mCharacterToTranslate_ToPaid += other.mCharacterToTranslate_ToPaid;
    mSynchronizedTranslations += other.mSynchronizedTranslations;
    mCharacterInUnreadableTargets += other.mCharacterInUnreadableTargets;
    mCharacterPendingUnsent += other.mCharacterPendingUnsent;
    return *this;
}

int TrCheckupInformation::charactersNotDone() const
{
    return mCharacterToTranslate + mCharacterInUnreadableTargets + mCharacterPendingUnsent;
}

int TrCheckupInformation::percentDone(int languageCount) const
{
    return percentDone(mCharacterInSource, languageCount, charactersNotDone());
}

// 1000 source characters in 3 languages make a total of 3000; with 750 left, 2250 are done and the
// result is 75.
int TrCheckupInformation::percentDone(
    qint64 sourceCharacters, int languageCount, qint64 toTranslate)
{
    const qint64 total = sourceCharacters * qMax(languageCount, 0);
    // No source text or no language counts as 0 percent, and the division below never meets a
    // zero.
    if (total <= 0) {
        return 0;
    }
    // More characters left than the total gives 0, not a negative share.
    const qint64 done = qBound(qint64(0), total - toTranslate, total);
    // Rounds down, so 100 appears only when nothing is left: 2999 of 3000 gives 99.
    return int(done * 100 / total);
}
