/*
 * Records the outcome flags with their text; no setter clears what an earlier one set.
 */
#include "TrOutputItem.h"

void TrOutputItem::setError(const QString& error)
{
    mErrorString = error;
    mErrorOccured = true;
}

void TrOutputItem::setTranslation(const QString& text)
{
    mText = text;
    mSuccess = true;
}

void TrOutputItem::setNotSent(const QString& reason)
{
    setError(reason);
    mNotSent = true;
}
