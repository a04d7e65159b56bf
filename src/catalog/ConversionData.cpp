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
