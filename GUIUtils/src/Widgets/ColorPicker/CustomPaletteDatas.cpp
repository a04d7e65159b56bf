/*
 * Holds a list of colours and hands it to the serialiser under the key "colors" when sync() runs.
 */
#include "CustomPaletteDatas.h"

#include <utility>

CustomPaletteDatas::CustomPaletteDatas()
    : Serializable(false)
{
}

CustomPaletteDatas& CustomPaletteDatas::operator=(CustomPaletteDatas&& other)
{
    Serializable::operator=(other);
    mColors = std::move(other.mColors);
    return *this;
}

void CustomPaletteDatas::sync()
{
    syncMember(QStringLiteral("colors"), mColors);
}
