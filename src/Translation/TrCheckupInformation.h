#pragma once

#include <QMetaType>

// The five counts of a run.
class TrCheckupInformation {
public:
    TrCheckupInformation() = default;

    void clearCounters();
    bool noExistingSynchronizedTranslation() const;
    TrCheckupInformation& operator+=(const TrCheckupInformation& other);
    // Share of the work already done, in whole percent (rounded down) over every enabled
    // output language; a project with nothing to translate counts as done.
    int percentDone(int languageCount) const;

    int mMessagesInSource = 0;
    int mCharacterInSource = 0;
    int mCharacterToTranslate = 0;
    int mCharacterToTranslate_ToPaid = 0;
    int mSynchronizedTranslations = 0;
};

Q_DECLARE_METATYPE(TrCheckupInformation)
