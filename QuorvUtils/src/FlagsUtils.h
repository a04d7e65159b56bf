/*
 * Declares a stateless helper that edits one Qt item flag.
 */
#pragma once

#include <Qt>

// Item-flag helpers.
class FlagsUtils {
public:
    FlagsUtils() = default;

    static void setFlag(QFlags<Qt::ItemFlag>& flags, Qt::ItemFlag flag, bool on);
};
