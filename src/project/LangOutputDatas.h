/*
 * Holds the language choices of a project as values, with the reference language kept apart from
 * the output list. Methods that take a code look it up among the output languages only.
 */
#pragma once

#include "LangOutputEntryData.h"
#include "LangReferenceData.h"

#include <QList>
#include <QStringList>

// The reference language and the output languages of a project, in user order.
class LangOutputDatas : public Serializable {
public:
    LangOutputDatas();

    void sync() override;

    LangReferenceData refLang() const { return mRefLng; }
    void setRefLang(const LangReferenceData& lang) { mRefLng = lang; }
    const QList<LangOutputEntryData>& entries() const { return mEntries; }
    // Edits through this reference skip the empty-code and duplicate handling of insertItem, so
    // the caller must keep codes unique and non-empty.
    QList<LangOutputEntryData>& entries() { return mEntries; }
    bool isEmpty() const { return mEntries.isEmpty(); }
    QStringList langIsoCodes() const;
    bool isLangConfigured(const QString& code) const;
    LangOutputEntryData item(const QString& code) const;
    int indexOf(const QString& code) const;
    void insertItem(const LangOutputEntryData& entry);
    void remove(const QString& code);
    bool upItem(const QString& code);
    bool downItem(const QString& code);

private:
    LangReferenceData mRefLng;
    QList<LangOutputEntryData> mEntries;
};
