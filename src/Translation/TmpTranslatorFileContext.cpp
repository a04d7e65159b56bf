#include "TmpTranslatorFileContext.h"

#include "PoFormat.h"

PoPluralRule TmpTranslatorFileContext::poPluralRule() const
{
    return writesPo() ? ::poPluralRule(mTranslator) : PoPluralRule();
}

bool TmpTranslatorFileContext::writesPo() const
{
    // The writer picks the format by the name's ending, as here.
    return mFileInf.targetFile().endsWith(QLatin1String(".po"), Qt::CaseInsensitive);
}
