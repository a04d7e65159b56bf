/*
 * Joins the collected error texts into one report and shortens what they quote of a file.
 */
#include "ConversionData.h"

ConversionData::ConversionData()
    : mSortContexts(false)
{
}

QString ConversionData::error() const
{
    if (mErrors.isEmpty())
        return QString();
    return mErrors.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString ConversionData::quoted(const QString& text, bool cut)
{
    if (text.size() <= QUOTE_LENGTH && !cut)
        return text;
    // A high surrogate at index 29 brings a longer text down to 29 characters before the mark.
    int length = qMin(text.size(), QUOTE_LENGTH);
    // Never half a surrogate pair.
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length) + QLatin1String("[...]");
}
