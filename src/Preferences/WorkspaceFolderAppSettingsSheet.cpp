/*
 * Edits the choice between the default projects folder and a custom one. The group box's tick says
 * which applies, and mWorkingFolder holds the custom path until validAndSave() stores it or resets
 * the choice to the default.
 */
#include "Preferences/WorkspaceFolderAppSettingsSheet.h"

#include "AppSettings.h"
#include "FileUtils.h"
#include "SettingsCategorized/SettingsSheetValidationStatus.h"
#include "WorkingProjectFolderHelper.h"
#include "ui_WorkspaceFolderAppSettingsSheet.h"

#include <QFileDialog>

WorkspaceFolderAppSettingsSheet::WorkspaceFolderAppSettingsSheet(
    const QString& title, UserApplicationSettings* settings)
    : BaseAppSettingSheet(title, settings)
    , mUi(new Ui::WorkspaceFolderAppSettingsSheet)
{
    mUi->setupUi(this);
    mUi->label_default_path->setText(WorkingProjectFolderHelper::pathDefaultProjects());
    mWorkingFolder = WorkingProjectFolderHelper::getCustomFolder(false);
    mUi->gb_use_custom_path->setChecked(WorkingProjectFolderHelper::hasCustomFolder());
    connect(mUi->gb_use_custom_path, &QGroupBox::toggled, this,
        &WorkspaceFolderAppSettingsSheet::updateLabel);
    connect(mUi->bt_choose, &QPushButton::clicked, this,
        &WorkspaceFolderAppSettingsSheet::onChooseFolder);
    // The tick was set before the signal was connected, so the label needs this first call.
    updateLabel();
}

WorkspaceFolderAppSettingsSheet::~WorkspaceFolderAppSettingsSheet()
{
    delete mUi;
}

void WorkspaceFolderAppSettingsSheet::updateLabel()
{
    // Unticking blanks only the label; the folder is kept and shows again when the box is ticked.
    mUi->label_path->setText(mUi->gb_use_custom_path->isChecked() ? mWorkingFolder : QString());
}

void WorkspaceFolderAppSettingsSheet::setWorkingFolder(const QString& folder)
{
    mWorkingFolder = folder;
    // The stored path ends with one slash: "/data/work" becomes "/data/work/", and a path that has
    // it already stays as it is. An empty string would become "/", so onChooseFolder() returns
    // before passing one on.
    if (!mWorkingFolder.endsWith(QLatin1Char('/'))) {
        mWorkingFolder += QLatin1Char('/');
    }
    updateLabel();
}

void WorkspaceFolderAppSettingsSheet::onChooseFolder()
{
    const QString start = mWorkingFolder.isEmpty() ? AppSettings::instance()->pathDefaultProjects()
                                                   : mWorkingFolder;
    const QString folder
        = QFileDialog::getExistingDirectory(this, QString(), start, QFileDialog::ShowDirsOnly);
    // An empty result means that the user cancelled, and the former folder stays.
    if (folder.isEmpty()) {
        return;
    }
    setWorkingFolder(folder);
}

bool WorkspaceFolderAppSettingsSheet::validate(SettingsSheetValidationStatus* status)
{
    // Without a custom folder there is nothing to test, even if an unusable path is still
    // remembered.
    if (!mUi->gb_use_custom_path->isChecked()) {
        return true;
    }
    QString error;
    if (FileUtils::checkWritingRightInFolder(mWorkingFolder, QString(), &error)) {
        return true;
    }
    // The status receives the reason for the refusal, so callers must pass one whenever a custom
    // folder is ticked.
    status->setErrorString(error);
    return false;
}

bool WorkspaceFolderAppSettingsSheet::validAndSave(SettingsSheetValidationStatus* status)
{
    if (!mUi->gb_use_custom_path->isChecked()) {
        WorkingProjectFolderHelper::setResetDefaultPathInRegistry();
        return true;
    }
    // The test is repeated at saving, so a folder that fails it is not stored even if validate()
    // was not called before.
    if (!validate(status)) {
        return false;
    }
    WorkingProjectFolderHelper::setCustomPathInRegistry(mWorkingFolder);
    return true;
}
