#pragma once

#include <QMetaType>
#include <QtGlobal>

// The seven counts of a run: the five that every check-up reports since the first version, and
// two for what is not done although a run sends nothing for it.
class TrCheckupInformation {
public:
    TrCheckupInformation() = default;

    void clearCounters();
    bool noExistingSynchronizedTranslation() const;
    TrCheckupInformation& operator+=(const TrCheckupInformation& other);
    // Characters over every target that are not translated: those a run would send, those of
    // targets that cannot be read, for which a run sends nothing, and those its messages need
    // not send.
    int charactersNotDone() const;
    // Share of the work already done, in whole percent (rounded down) over every enabled
    // output language; 0 when there is nothing to measure (no character or no language).
    int percentDone(int languageCount) const;
    static int percentDone(qint64 sourceCharacters, int languageCount, qint64 toTranslate);

    int mMessagesInSource = 0;
    int mCharacterInSource = 0;
    int mCharacterToTranslate = 0;
    int mCharacterToTranslate_ToPaid = 0;
    int mSynchronizedTranslations = 0;
    // Characters of the source messages whose existing target cannot be read: the run leaves
    // such a target as it is, so they are neither sent nor done.
    int mCharacterInUnreadableTargets = 0;
    // Characters of the messages a run sends that their target needs no translation of (a
    // one-form language takes only the plural text of a gettext plural): not sent, and not
    // done until their message is.
    int mCharacterPendingUnsent = 0;
};

Q_DECLARE_METATYPE(TrCheckupInformation)
