#pragma once

#include "CustomPaletteDatas.h"

#include <functional>

// What every colour picker button shares: where the host keeps the custom palette, and
// whether the popups show it. The host application sets the fields directly.
struct ColorPickerGlobalOptions {
    std::function<CustomPaletteDatas()> customPaletteLoad;
    std::function<void(const CustomPaletteDatas&)> customPaletteChanged;
    bool enabledCustomPalette = false;
};
