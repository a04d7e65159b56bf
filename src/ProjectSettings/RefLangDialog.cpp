/*
 * Edits a copy of the reference language and writes it back on OK. It also holds, as static
 * functions, the labels and the preview that LangItemDialog uses, so both dialogs treat a file
 * code alike.
 */
#include "ProjectSettings/RefLangDialog.h"

#include "InputValidatorUtils.h"
#include "ui_RefLangDialog.h"

#include <QLabel>
#include <QLineEdit>

RefLangDialog::RefLangDialog(QWidget* parent, ProjectData*, LangReferenceData* entry)
    : Dialog(parent)
    , mWorkingCopy(*entry)
    , mEntry(entry)
    , mUi(new Ui::RefLangDialog)
{
    mUi->setupUi(this);
    setLanguageLabels(
        mUi->label_lang_iso, mUi->label_file_motif, mUi->label_description_lang_file_motif);
    mUi->edit_iso->setText(mWorkingCopy.langIsoCode());
    mUi->edit_file_pattern->setText(mWorkingCopy.mLangFilePatternCode);
    connectDialogBox_OkCancel(mUi->buttonBox);
    // Connected only after both fields are filled. updateGui() copies the pattern field into the
    // working copy, so a signal from edit_iso before the pattern was set would overwrite the
    // stored file code.
    connect(mUi->edit_iso, &QLineEdit::textChanged, this, &RefLangDialog::updateGui);
    connect(mUi->edit_file_pattern, &QLineEdit::textChanged, this, &RefLangDialog::updateGui);
    updateGui();
}

RefLangDialog::~RefLangDialog()
{
    delete mUi;
}

QString RefLangDialog::label_LangIsoTitle()
{
    return tr("label LangIsoTitle");
}

QString RefLangDialog::label_LangFileMotifTitle()
{
    return tr("label Lang file motif");
}

QString RefLangDialog::description_LangFileMotifTitle()
{
    return tr("Description Lang file motif");
}

void RefLangDialog::setLanguageLabels(QLabel* iso, QLabel* pattern, QLabel* description)
{
    iso->setText(label_LangIsoTitle());
    pattern->setText(label_LangFileMotifTitle());
    description->setText(description_LangFileMotifTitle());
}

void RefLangDialog::showLanguage(QDialog* dialog, LangOutputEntryBaseData* lang, QLineEdit* pattern)
{
    dialog->setWindowTitle(lang->labelLanguage(true));
    // Stored before the placeholder is requested, because that text is derived from the entry.
    // Outer blanks go and inner runs shrink to one, so "  fr   FR " is stored as "fr FR"; the
    // field itself keeps what was typed.
    lang->mLangFilePatternCode = pattern->text().simplified();
    // An empty field shows the code that file names then get.
    pattern->setPlaceholderText(lang->langPatternFile());
}

void RefLangDialog::updateGui()
{
    showLanguage(this, &mWorkingCopy, mUi->edit_file_pattern);
}

void RefLangDialog::accept()
{
    if (!InputValidatorUtils::validateNoEmpty(mUi->edit_iso, QString())) {
        return;
    }
    // Brings the copy in line with the field one last time before it is handed over.
    updateGui();
    *mEntry = mWorkingCopy;
    QDialog::accept();
}
