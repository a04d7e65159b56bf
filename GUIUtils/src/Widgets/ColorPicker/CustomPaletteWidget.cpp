/*
 * Builds the grid of palette cells under a caption and uses the caption for passing hints.
 * flashInformation() swaps in a text and a colour and starts a timer, whose timeout puts the
 * default text and colour back. The cells get this widget as their parent, and an empty one calls
 * flashInformation() when the pointer moves over it.
 */
#include "CustomPaletteWidget.h"

#include "ColorCtrlFrame.h"
#include "ColorUtils.h"
#include "CustomPaletteEntryWidget.h"
#include "DrawUtils.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace {

const int kColumns = 12;
const int kRows = 2;
const int kInfoDurationMs = 1500;
const int kFontPixelSize = 11;

} // namespace

CustomPaletteWidget::CustomPaletteWidget(ColorCtrlFrame* frame)
    : QWidget(frame)
    , mFrame(frame)
    , mDefaultText(tr("Custom palette"))
    , mDefaultColor(Qt::darkGray)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    mInfoLabel = new QLabel(mDefaultText, this);
    mInfoLabel->setWordWrap(true);
    mInfoLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    DrawUtils::setWidgetColorText(mInfoLabel, mDefaultColor);
    DrawUtils::setWidgetTextPixelSize(mInfoLabel, kFontPixelSize);
    layout->addWidget(mInfoLabel);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 2, 2, 2);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    // Indexes run down each column first.
    for (int column = 0; column < kColumns; ++column) {
        // Column 3 and row 1 give index 2 * 3 + 1 = 7; another kRows would move stored colours to
        // other cells.
        for (int r = 0; r < kRows; ++r)
            grid->addWidget(
                new CustomPaletteEntryWidget(this, kRows * column + r, frame), r, column);
    }
    row->addLayout(grid);
    // The stretch takes the spare width, so the cells stay close together.
    row->addStretch();
    layout->addLayout(row);

    mInfoTimer.setInterval(kInfoDurationMs);
    mInfoTimer.setSingleShot(true);
    connect(&mInfoTimer, &QTimer::timeout, this, &CustomPaletteWidget::onTimeoutInfos);
}

void CustomPaletteWidget::flashInformation(const QString& text)
{
    mInfoLabel->setText(text);
    DrawUtils::setWidgetColorText(
        mInfoLabel, ColorUtils::bootstrapColorText(ColorUtils::NotificationSuccess));
    // Starting a running timer restarts it, so a hint repeated on each mouse move does not flicker
    // back to the default.
    mInfoTimer.start();
}

QString CustomPaletteWidget::informationText() const
{
    return mInfoLabel->text();
}

void CustomPaletteWidget::onTimeoutInfos()
{
    mInfoLabel->setText(mDefaultText);
    DrawUtils::setWidgetColorText(mInfoLabel, mDefaultColor);
}
