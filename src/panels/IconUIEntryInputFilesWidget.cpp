/*
 * Builds the input-files tile from the open project's configuration and the latest check-up
 * counts. A report is stored and then triggers a redraw, which validates the project, fills the
 * container with either one error or the counts, and loads it into the text block. File and folder
 * counts come from the validation, and only the character count comes from the report.
 */
#include "panels/IconUIEntryInputFilesWidget.h"

#include "panels/BlocHtmlWidget.h"
#include "panels/OpenProjectConfig.h"
#include "theme/ThemeApplication.h"
#include "widgets/ImageDisplayWidget.h"

#include "InputFolderEntryData.h"
#include "TrValidation.h"
#include "Widgets/Button/Button.h"

namespace {

BlocHtmlItem item(const QString& text, int size, ThemeApplication::ColorRole role)
{
    return BlocHtmlItem::create(text, size, ThemeApplication::color(role));
}

} // namespace

IconUIEntryInputFilesWidget::IconUIEntryInputFilesWidget(QWidget* parent)
    : IconUIEntryWidget(parent)
{
    mImage->load(QStringLiteral(":/gui_panel/icon_folders.png"));
    ButtonStyle style;
    style.setPadding(0);
    style.mColorBackground = Qt::transparent;
    style.mImage = QStringLiteral(":/gui_panel/settings_files.png");
    style.mKeepImageColors = true;
    mButton->applyStyle(style);
}

void IconUIEntryInputFilesWidget::onRetrieveCheckupInfos(TrCheckupInformation information)
{
    mInfos = information;
    redraw();
}

void IconUIEntryInputFilesWidget::clearCounts()
{
    mInfos = TrCheckupInformation();
    mContainer.items.clear();
    mText->clear();
}

void IconUIEntryInputFilesWidget::redraw()
{
    const TrConfigProject* config = openProjectConfig();
    // With no open project the tile keeps what it showed.
    if (!config)
        return;
    mContainer.items.clear();
    TrValidation validation(config);
    // The first failing check gives the sole message; the counts appear only when both pass.
    if (!validation.validateHasInputFiles()) {
        mContainer.items << item(
            tr("Please fill input files !"), mTextSize, ThemeApplication::COLOR_ERROR_TEXT);
    } else if (!validation.validateInputFiles()) {
        mContainer.items << item(
            tr("Error settings please check !"), mTextSize, ThemeApplication::COLOR_ERROR_TEXT);
    } else {
        // From the validation's listing: a folder of many files is listed once.
        const QList<QStringList>& sources = validation.runFiles().entrySources();
        const QList<InputAbstractEntryData*> entries = config->inputFilesData().entries();
        int files = 0;
        int folders = 0;
        for (int e = 0; e < entries.size(); ++e) {
            // Sources are matched to entries by position; value() returns an empty list past the
            // end, so an entry without sources counts zero files.
            const int count = sources.value(e).size();
            files += count;
            // Only a folder that yields files is counted: a file entry with 1 source and two
            // folders with 4 and 0 give 5 input files and 1 input folder.
            if (count > 0 && dynamic_cast<const InputFolderEntryData*>(entries.at(e)))
                ++folders;
        }
        mContainer.items << item(
            tr("%1 input files").arg(files), mTitleSize, ThemeApplication::COLOR_SUCCESS_TEXT);
        if (folders > 0)
            mContainer.items << item(tr("%1 input folders").arg(folders), mTextSize,
                ThemeApplication::COLOR_SUCCESS_TEXT);
        if (mInfos.mCharacterInSource > 0)
            mContainer.items << item(tr("%1 characters").arg(mInfos.mCharacterInSource), mTextSize,
                ThemeApplication::COLOR_BLOCK_TEXT);
    }
    mText->load(mContainer);
}
