/*
 * Edits a folder entry through a private copy. The constructor fills the fields from the copy, a
 * change of output type goes into the copy at once so that updateGui() can show or hide the target
 * folder, and accept() reads the folder fields before writing the whole copy back. The caller's
 * entry must outlive the dialog, because accept() writes through the pointer.
 */
#include "ProjectSettings/InputFolderItemDialog.h"

#include "InputFolderEntryData.h"
#include "ui_InputFolderItemDialog.h"

#include <QCoreApplication>

InputFolderItemDialog::InputFolderItemDialog(
    QWidget* parent, ProjectData*, InputFolderEntryData* entry)
    : Dialog(parent)
    , mUi(new Ui::InputFolderItemDialog)
    , mEntry(entry)
    , mWorkingCopy(new InputFolderEntryData)
{
    mUi->setupUi(this);
    setWindowTitle(tr("Item folder input title"));
    enableAutoSaveGeometry(QString());
    *mWorkingCopy = *entry;

    mUi->edit_folder->setText(mWorkingCopy->sourceFolder());
    // One wording for the project-wide folder in both entry dialogs.
    mUi->cb_type_output->addItem(
        QCoreApplication::translate("InputFileItemDialog", "OUTPUT_CUSTOM_GLOBAL_FOLDER"),
        InputFolderEntryData::OUTPUT_CUSTOM_GLOBAL_FOLDER);
    mUi->cb_type_output->addItem(
        tr("OUTPUT_CUSTOM_FOLDER"), InputFolderEntryData::OUTPUT_CUSTOM_FOLDER);
    // The items carry the output type as their data, so the current one is found by value and does
    // not depend on the order in which they were added.
    mUi->cb_type_output->setCurrentIndex(mUi->cb_type_output->findData(mWorkingCopy->typeOutput()));
    connect(mUi->cb_type_output, QOverload<int>::of(&QComboBox::activated), this,
        &InputFolderItemDialog::onTypeOutputChange);

    mUi->edit_folder_target->setText(mWorkingCopy->outputFolder());
    connectDialogBox_OkCancel(mUi->buttonBox);
    updateGui();
}

InputFolderItemDialog::~InputFolderItemDialog()
{
    delete mWorkingCopy;
    delete mUi;
}

QSize InputFolderItemDialog::firstSize() const
{
    return QSize(647, 318);
}

void InputFolderItemDialog::updateGui()
{
    // Hiding the field does not clear it: accept() stores its text whichever output type is
    // chosen.
    mUi->edit_folder_target->setVisible(
        mWorkingCopy->typeOutput() == InputFolderEntryData::OUTPUT_CUSTOM_FOLDER);
}

void InputFolderItemDialog::onTypeOutputChange()
{
    mWorkingCopy->setTypeOutput(mUi->cb_type_output->currentData().toInt());
    updateGui();
}

void InputFolderItemDialog::accept()
{
    mWorkingCopy->setTypeOutput(mUi->cb_type_output->currentData().toInt());
    // Only the ends are trimmed: blanks inside a folder name are part of it.
    mWorkingCopy->setSourceFolder(mUi->edit_folder->text().trimmed());
    mWorkingCopy->setCustomOutPutFolder(mUi->edit_folder_target->text().trimmed());
    *mEntry = *mWorkingCopy;
    QDialog::accept();
}
