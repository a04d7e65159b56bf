/*
 * Defines the language placeholder and ties an entry's error text to its error flag.
 */
#include "TrInputFileInfos.h"

const QString TrInputFileInfos::PATTERN_LANG = QStringLiteral("{{lang}}");

TrInputFileInfos::TrInputFileInfos(const QString& path, bool isFolder)
    : mBrutSource(path)
    , mIsFolder(isFolder)
{
}

void TrInputFileInfos::setError(const QString& error)
{
    mErrorString = error;
    // Set even when the text is empty.
    mErrorOccured = true;
}
