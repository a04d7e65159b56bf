#pragma once

#include "CoreApplicationUtils.h"

namespace TestSupport {

// The identity main() gives the application, for tests that need folders or languages
// named as the real application's.
inline void setVerdantoIdentity()
{
    CoreApplicationUtils::setApplicationCode(CoreApplicationUtils::CodeVerdanto);
    CoreApplicationUtils::setApplicationCompanyName(QStringLiteral("Quorvane"));
    CoreApplicationUtils::setApplicationName(QStringLiteral("Verdanto"));
    CoreApplicationUtils::setApplicationVersion(QStringLiteral("1.0.8"));
}

} // namespace TestSupport
