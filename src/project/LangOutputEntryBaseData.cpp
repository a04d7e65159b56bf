/*
 * Stores a language's two codes and answers comparison, label and file-name questions from them.
 */
#include "LangOutputEntryBaseData.h"

#include "LocalizationUtils.h"

LangOutputEntryBaseData::LangOutputEntryBaseData()
    : Serializable(false)
{
}

void LangOutputEntryBaseData::sync()
{
    syncMember(QStringLiteral("iso_code"), mIsoCode);
    syncMember(QStringLiteral("LangFilePatternCode"), mLangFilePatternCode);
}

QString LangOutputEntryBaseData::langPatternFile() const
{
    return mLangFilePatternCode.isEmpty() ? mIsoCode : mLangFilePatternCode;
}

bool LangOutputEntryBaseData::matchIso(const QString& code) const
{
    // "pt-BR" matches "pt-br", but "pt_BR" does not, as separators are compared literally.
    return mIsoCode.compare(code, Qt::CaseInsensitive) == 0;
}

bool LangOutputEntryBaseData::isValid() const
{
    return !mIsoCode.isEmpty();
}

QString LangOutputEntryBaseData::labelLanguage(bool withCode) const
{
    return LocalizationUtils::labelLanguage(mIsoCode, withCode);
}

bool LangOutputEntryBaseData::isSafeFileCode(const QString& code)
{
    // Two dots in a row are refused anywhere, not just as a whole component: "fr..x" fails, while
    // "pt_BR" and an empty code pass.
    return !code.contains(QLatin1Char('/')) && !code.contains(QLatin1Char('\\'))
        && !code.contains(QLatin1String(".."));
}
