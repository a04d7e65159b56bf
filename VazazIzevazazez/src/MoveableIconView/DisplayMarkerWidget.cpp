/*
 * Builds the strip from nested layouts: a column with the caption label and the bar, then a
 * stretch, so both stay at the left however wide the strip is. Setting the text or the width leads
 * to the same fitting step, which tries font sizes from large to small and shows the text only if
 * it fits uncut. The strip starts hidden, and updateVisibility decides from the active flag and
 * the item count whether it shows.
 */
#include "DisplayMarkerWidget.h"

#include "MoveableIconViewport.h"

#include "DrawUtils.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const int MINIMUM_HEIGHT = 40;
const int SPACE = 5;
const int BAR_HEIGHT = 3;
const int ELIDE_ALLOWANCE = 8;
const int PIXEL_SIZES[] = { 13, 11, 9, 7 };

} // namespace

DisplayMarkerWidget::DisplayMarkerWidget(MoveableIconViewport* parent)
    : QWidget(parent)
{
    setMinimumHeight(MINIMUM_HEIGHT);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    row->addLayout(column);
    row->addStretch();

    mLabel = new QLabel(mText, this);
    mLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    mBar = new QLabel(this);
    mBar->setFixedHeight(BAR_HEIGHT);
    DrawUtils::setWidgetColorBackground(mBar, Qt::black);

    auto* barLayout = new QVBoxLayout();
    barLayout->setContentsMargins(mSideMargin, 0, mSideMargin, 0);
    barLayout->setSpacing(0);
    barLayout->addWidget(mBar);

    column->addSpacing(SPACE);
    column->addWidget(mLabel);
    column->addSpacing(SPACE);
    column->addLayout(barLayout);
    column->addSpacing(SPACE);
    hide();
}

void DisplayMarkerWidget::setActiveMarker(bool active)
{
    // Only stored: the strip appears or disappears at the next updateVisibility call.
    mActive = active;
}

bool DisplayMarkerWidget::isActiveMarker() const
{
    return mActive;
}

void DisplayMarkerWidget::setTextMarker(const QString& text)
{
    mText = text;
    updateTextMarker();
}

void DisplayMarkerWidget::setWidthMarker(int width)
{
    mLabel->setFixedWidth(width);
    // With the side margin of 5, a width of 100 gives a bar of 90; a width below 10 gives 0
    // instead of a negative size.
    mBar->setFixedWidth(std::max(width - 2 * mSideMargin, 0));
    updateTextMarker();
}

void DisplayMarkerWidget::updateVisibility(int count)
{
    setVisible(mActive && count > 0);
}

void DisplayMarkerWidget::updateTextMarker()
{
    for (int pixelSize : PIXEL_SIZES) {
        if (checkTextMarker(pixelSize)) {
            mLabel->setText(mText);
            return;
        }
    }
    // Even the smallest size is too wide, so the caption stays empty rather than cut.
    mLabel->setText(QString());
}

// Leaves the tried size set on the label, so the first size that fits is also the one the caption
// is drawn with.
bool DisplayMarkerWidget::checkTextMarker(int pixelSize)
{
    QFont font = mLabel->font();
    font.setPixelSize(pixelSize);
    mLabel->setFont(font);
    const QFontMetrics metrics(font);
    return metrics.elidedText(mText, Qt::ElideRight, mLabel->width() - ELIDE_ALLOWANCE) == mText;
}

QLabel* DisplayMarkerWidget::captionLabel() const
{
    return mLabel;
}
