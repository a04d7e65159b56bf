/*
 * Keeps an ordered list of languages looked up by ISO code. Searches go through indexOf, which
 * ignores case and takes the first hit, so editing, moving and removing work on that same entry.
 */
#include "LangOutputDatas.h"

LangOutputDatas::LangOutputDatas()
    : Serializable(false)
{
}

void LangOutputDatas::sync()
{
    syncMember(QStringLiteral("ref_lng"), mRefLng);
    syncMember(QStringLiteral("entries"), mEntries);
}

QStringList LangOutputDatas::langIsoCodes() const
{
    QStringList codes;
    for (const LangOutputEntryData& entry : mEntries) {
        codes.append(entry.langIsoCode());
    }
    return codes;
}

bool LangOutputDatas::isLangConfigured(const QString& code) const
{
    return indexOf(code) >= 0;
}

LangOutputEntryData LangOutputDatas::item(const QString& code) const
{
    const int index = indexOf(code);
    // An unknown code gives a default entry, whose empty ISO code makes isValid() false.
    return index >= 0 ? mEntries.at(index) : LangOutputEntryData();
}

int LangOutputDatas::indexOf(const QString& code) const
{
    for (int i = 0; i < mEntries.size(); ++i) {
        if (mEntries.at(i).matchIso(code)) {
            return i;
        }
    }
    return -1;
}

void LangOutputDatas::insertItem(const LangOutputEntryData& entry)
{
    // The ISO code is the lookup key, so an entry without one is dropped.
    if (entry.langIsoCode().isEmpty()) {
        return;
    }
    const int index = indexOf(entry.langIsoCode());
    if (index < 0) {
        mEntries.append(entry);
        return;
    }
    // Updating in place lets the language keep its position in the user's order.
    LangOutputEntryData& existing = mEntries[index];
    existing.mIsoCode = entry.mIsoCode;
    existing.mLangFilePatternCode = entry.mLangFilePatternCode;
    existing.mEnabled = entry.mEnabled;
}

void LangOutputDatas::remove(const QString& code)
{
    const int index = indexOf(code);
    if (index >= 0) {
        mEntries.removeAt(index);
    }
}

bool LangOutputDatas::upItem(const QString& code)
{
    const int index = indexOf(code);
    // The first entry and an unknown code (index -1) stay put; the result is true all the same.
    if (index > 0 && index < mEntries.size()) {
        mEntries.swapItemsAt(index, index - 1);
    }
    return true;
}

bool LangOutputDatas::downItem(const QString& code)
{
    const int index = indexOf(code);
    if (index >= 0 && index < mEntries.size() - 1) {
        mEntries.swapItemsAt(index, index + 1);
    }
    return true;
}
