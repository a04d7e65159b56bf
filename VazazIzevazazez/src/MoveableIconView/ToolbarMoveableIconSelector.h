#pragma once

#include "Widgets/Toolbar/FlatToolbar.h"

class SliderFlatWidget;

// The icon selector's toolbar: the thumbnail size slider at its right end.
class ToolbarMoveableIconSelector : public FlatToolbar {
    Q_OBJECT

public:
    static const int MINIMUM_THUMB_SIZE = 50;
    static const int MAXIMUM_THUMB_SIZE = 300;

    explicit ToolbarMoveableIconSelector(QWidget* parent = nullptr);

    SliderFlatWidget* slider() const;

private:
    SliderFlatWidget* mSlider = nullptr;
};
