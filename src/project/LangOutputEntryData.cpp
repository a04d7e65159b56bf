/*
 * Adds the enabled flag to the fields the base class syncs.
 */
#include "LangOutputEntryData.h"

void LangOutputEntryData::sync()
{
    LangOutputEntryBaseData::sync();
    syncMember(QStringLiteral("Enabled"), mEnabled);
}

QString LangOutputEntryData::langPatternFile() const
{
    return LangOutputEntryBaseData::langPatternFile();
}
