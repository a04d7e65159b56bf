/*
 * Builds a toolbar with one slider for the thumbnail size, which other code reaches through
 * slider().
 */
#include "ToolbarMoveableIconSelector.h"

#include "Widgets/Controls/SliderFlatWidget.h"

namespace {

const int SLIDER_WIDTH = 150;

} // namespace

ToolbarMoveableIconSelector::ToolbarMoveableIconSelector(QWidget* parent)
    : FlatToolbar(parent)
{
    // The stretch goes in before the slider and so pushes it to the right.
    addStretch();
    mSlider = new SliderFlatWidget(this, false);
    // The range is set first, so the starting value of 300 already lies within it.
    mSlider->setRange(MINIMUM_THUMB_SIZE, MAXIMUM_THUMB_SIZE);
    mSlider->setMutedValue(MAXIMUM_THUMB_SIZE);
    mSlider->setFixedWidth(SLIDER_WIDTH);
    addWidget(mSlider);
}

SliderFlatWidget* ToolbarMoveableIconSelector::slider() const
{
    return mSlider;
}
