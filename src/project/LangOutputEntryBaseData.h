#pragma once

#include "Serializable.h"

#include <QString>

// One language of a project: its ISO code and the code written into file names.
class LangOutputEntryBaseData : public Serializable {
public:
    LangOutputEntryBaseData();

    void sync() override;
    // The pattern code when set, else the ISO code.
    virtual QString langPatternFile() const;

    QString langIsoCode() const { return mIsoCode; }
    void setLangIsoCode(const QString& code) { mIsoCode = code; }
    bool matchIso(const QString& code) const;
    bool isValid() const;
    QString labelLanguage(bool withCode) const;

    // A code pasted into a target path must stay one path component.
    static bool isSafeFileCode(const QString& code);

    QString mIsoCode;
    QString mLangFilePatternCode;
};
