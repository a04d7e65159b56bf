/*
 * Fills a generated form with the local change log once, at construction, and has nothing to save.
 */
#include "Preferences/ChangeLogAppSettingSheet.h"

#include "TextDialogs/TextDialog.h"
#include "Updater/ApplicationVersionChecker.h"
#include "ui_ChangeLogAppSettingSheet.h"

ChangeLogAppSettingSheet::ChangeLogAppSettingSheet(
    const QString& title, UserApplicationSettings* settings)
    : BaseAppSettingSheet(title, settings)
    , mUi(new Ui_ChangeLogAppSettingSheet())
{
    mUi->setupUi(this);
    mUi->textBrowser->setFrameStyle(QFrame::NoFrame);
    mUi->textBrowser->setHtml(
        TextDialog::htmlWithLineBreaks(ApplicationVersionChecker::instance()->localChangelog()));
}

ChangeLogAppSettingSheet::~ChangeLogAppSettingSheet()
{
    // The form object is not a QWidget, so no Qt parent frees it; the widgets it created are
    // children of the sheet.
    delete mUi;
}

bool ChangeLogAppSettingSheet::validAndSave(SettingsSheetValidationStatus*)
{
    return true;
}
