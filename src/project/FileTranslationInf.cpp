/*
 * Renders a source and target pair as two lines of text.
 */
#include "FileTranslationInf.h"

QString FileTranslationInf::dump() const
{
    // Passing both values to one arg() call fills the places in a single pass, so a "%2" inside a
    // path stays as it is.
    return QStringLiteral("source : %1  %2").arg(mSourceFile, mSourceLang.langIsoCode())
        + QLatin1Char('\n')
        + QStringLiteral("target : %1  %2").arg(mTargetFile, mTargetLang.langIsoCode());
}
