/*
 * Turns a single item flag on or off in place.
 */
#include "FlagsUtils.h"

void FlagsUtils::setFlag(QFlags<Qt::ItemFlag>& flags, Qt::ItemFlag flag, bool on)
{
    flags.setFlag(flag, on);
}
