#include "TmpTranslatorFileContext.h"

#include "PoFormat.h"

PoPluralRule TmpTranslatorFileContext::poPluralRule() const
{
    // The writer picks the format by the name's ending, as here.
    const bool po = mFileInf.targetFile().endsWith(QLatin1String(".po"), Qt::CaseInsensitive);
    return po ? ::poPluralRule(mTranslator) : PoPluralRule();
}
