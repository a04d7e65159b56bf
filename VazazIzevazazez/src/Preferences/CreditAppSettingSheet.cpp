/*
 * Shows the credits text in a generated form, read once when the sheet is built; saving succeeds
 * without storing anything.
 */
#include "Preferences/CreditAppSettingSheet.h"

#include "TextDialogs/CreditsDialog.h"
#include "TextDialogs/TextDialog.h"
#include "ui_CreditAppSettingSheet.h"

CreditAppSettingSheet::CreditAppSettingSheet(
    const QString& title, UserApplicationSettings* settings)
    : BaseAppSettingSheet(title, settings)
    , mUi(new Ui_CreditAppSettingSheet())
{
    // Creates textEdit, so it must run before the lines below use it.
    mUi->setupUi(this);
    mUi->textEdit->setFrameStyle(QFrame::NoFrame);
    mUi->textEdit->setHtml(TextDialog::htmlWithLineBreaks(CreditsDialog::creditsText()));
}

CreditAppSettingSheet::~CreditAppSettingSheet()
{
    delete mUi;
}

bool CreditAppSettingSheet::validAndSave(SettingsSheetValidationStatus*)
{
    return true;
}
