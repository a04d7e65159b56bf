/*
 * Edits a copy of an output language entry. A change in the check box or the text fields runs
 * updateGui(), which brings the copy and the display up to date, and accept() writes the copy to
 * the caller's entry. The labels and the handling of the file code come from RefLangDialog's
 * static functions.
 */
#include "ProjectSettings/LangItemDialog.h"

#include "InputValidatorUtils.h"
#include "ProjectSettings/RefLangDialog.h"
#include "ui_LangItemDialog.h"

LangItemDialog::LangItemDialog(QWidget* parent, ProjectData*, LangOutputEntryData* entry)
    : Dialog(parent)
    , mWorkingCopy(*entry)
    , mEntry(entry)
    , mUi(new Ui::LangItemDialog)
{
    mUi->setupUi(this);
    RefLangDialog::setLanguageLabels(
        mUi->label_lang_iso, mUi->label_file_motif, mUi->label_description_lang_file_motif);
    mUi->gb_enabled_lang->setChecked(mWorkingCopy.enabled());
    // Connected after setChecked(): a toggle at that point would run updateGui() while the pattern
    // field is not yet filled, and the copy would lose its file code.
    connect(mUi->gb_enabled_lang, &QCheckBox::toggled, this, &LangItemDialog::updateGui);
    mUi->edit_iso->setText(mWorkingCopy.langIsoCode());
    mUi->edit_file_pattern->setText(mWorkingCopy.mLangFilePatternCode);
    connectDialogBox_OkCancel(mUi->buttonBox);
    connect(mUi->edit_iso, &QLineEdit::textChanged, this, &LangItemDialog::updateGui);
    connect(mUi->edit_file_pattern, &QLineEdit::textChanged, this, &LangItemDialog::updateGui);
    updateGui();
}

LangItemDialog::~LangItemDialog()
{
    delete mUi;
}

void LangItemDialog::updateGui()
{
    RefLangDialog::showLanguage(this, &mWorkingCopy, mUi->edit_file_pattern);
    mWorkingCopy.setEnabled(mUi->gb_enabled_lang->isChecked());
    mUi->widget_main->setEnabled(mWorkingCopy.enabled());
}

void LangItemDialog::accept()
{
    // When this check fails, the dialog stays open and the caller's entry is untouched.
    if (!InputValidatorUtils::validateNoEmpty(mUi->edit_iso, QString())) {
        return;
    }
    updateGui();
    *mEntry = mWorkingCopy;
    QDialog::accept();
}
