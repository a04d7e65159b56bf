/*
 * Carries one source and target pair by value, and its setters store what they are given without
 * checking it. InputAbstractEntryData::appendTarget() compares the two paths before a record joins
 * a list.
 */
#pragma once

#include "LangOutputEntryData.h"
#include "LangReferenceData.h"

#include <QString>

// One source catalogue and the target catalogue it produces for one output language.
class FileTranslationInf {
public:
    FileTranslationInf() = default;

    QString sourceFile() const { return mSourceFile; }
    void setSourceFile(const QString& path) { mSourceFile = path; }
    QString targetFile() const { return mTargetFile; }
    void setTargetFile(const QString& path) { mTargetFile = path; }
    LangReferenceData sourceLang() const { return mSourceLang; }
    void setSourceLang(const LangReferenceData& lang) { mSourceLang = lang; }
    // Gives the stored language itself, so a caller can change it in place; sourceLang() returns a
    // copy.
    LangOutputEntryData& targetLang() { return mTargetLang; }
    const LangOutputEntryData& targetLang() const { return mTargetLang; }
    void setTargetLang(const LangOutputEntryData& lang) { mTargetLang = lang; }

    QString dump() const;

private:
    QString mSourceFile;
    QString mTargetFile;
    LangReferenceData mSourceLang;
    LangOutputEntryData mTargetLang;
};
