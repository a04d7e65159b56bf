/*
 * Runs the project settings on a copy of the project data. Both sheets are bound to that copy, so
 * even the edits they write at once reach the project only through accept(), which also saves it.
 * openProjectSettings() is the way in: it does nothing without a project and requests a checkup
 * once the dialog has been accepted.
 */
#include "ProjectSettings/SettingsProjectDialog.h"

#include "GuiEditorSignalConnector.h"
#include "MessageBoxQuorv.h"
#include "Project.h"
#include "ProjectProxyGlobal.h"
#include "ProjectSettings/InputFilesProjectSheet.h"
#include "ProjectSettings/OutputLanguagesProjectSheet.h"
#include "SettingsCategorized/SettingsSheetValidationStatus.h"

const QString SettingsProjectDialog::SHORTCUT_SHEET_INPUT_FILES
    = QStringLiteral("sheet_input_files");
const QString SettingsProjectDialog::SHORTCUT_SHEET_REF_LANG = QStringLiteral("sheet_ref_lang");
const QString SettingsProjectDialog::SHORTCUT_SHEET_OUTPUT_LANGUAGES
    = QStringLiteral("sheet_output_languages");

void SettingsProjectDialog::openProjectSettings(QWidget* parent, const QString& sheetShortcut)
{
    if (!ProjectProxyGlobal::instance()->project()) {
        return;
    }
    SettingsProjectDialog dialog(parent);
    dialog.setCurrentSheetShortcut(sheetShortcut);
    if (dialog.exec() == QDialog::Accepted) {
        GuiEditorSignalConnector::instance()->requestCheckup();
    }
}

QString SettingsProjectDialog::label_ProjectSettings()
{
    return tr("Global project settings");
}

SettingsProjectDialog::SettingsProjectDialog(QWidget* parent)
    : SettingsCategorizedDialog(parent)
{
    setWindowTitle(label_ProjectSettings());
    mProject = ProjectProxyGlobal::instance()->project();
    if (mProject) {
        mProjectData = mProject->projectData();
        // Filled before the sheets are created, because they take its address and the languages
        // sheet already reads it in its constructor. Without a project the copy keeps its default
        // content.
        mWorkingCopy = *mProjectData;
    }

    auto* inputSheet = new InputFilesProjectSheet(tr("Input files features"), &mWorkingCopy);
    inputSheet->setSheetSubTitle(tr("Set translation input files"));
    addSheet(inputSheet, SHORTCUT_SHEET_INPUT_FILES);
    // A change on the input sheet goes out as oneSheetModified and refreshes both sheets, since
    // the reference language can be chosen from either one. updateGui() of the input sheet must
    // not emit modified(), or the two would call each other without end.
    connect(
        inputSheet, &BaseSettingsSheet::modified, this, &SettingsProjectDialog::oneSheetModified);
    connect(this, &SettingsProjectDialog::oneSheetModified, inputSheet,
        &InputFilesProjectSheet::updateGui);

    auto* outputSheet = new OutputLanguagesProjectSheet(tr("Output languages"), &mWorkingCopy);
    outputSheet->setSheetSubTitle(tr("Set output languages"));
    addSheet(outputSheet, SHORTCUT_SHEET_OUTPUT_LANGUAGES);
    connect(this, &SettingsProjectDialog::oneSheetModified, outputSheet,
        &OutputLanguagesProjectSheet::updateGui);
}

void SettingsProjectDialog::accept()
{
    // When a sheet refuses its values the dialog stays open, and the project has not been touched
    // yet.
    if (!validAndSaveSheets()) {
        return;
    }
    // With no project there is nothing to write, so OK simply closes the dialog.
    if (!mProject || !mProjectData) {
        QDialog::accept();
        return;
    }
    // A failed write must not leave changes in memory that the file does not hold: the
    // document goes back as it was and the dialog stays open with the user's values.
    const ProjectData previous = *mProjectData;
    *mProjectData = mWorkingCopy;
    QString error;
    // save() is given no data, only a place for the error text, so the edited values have to be in
    // the project before this call.
    if (!mProject->save(&error)) {
        *mProjectData = previous;
        MessageBoxQuorv::warning(
            this, QString(), tr("The project could not be saved !") + QLatin1Char('\n') + error);
        return;
    }
    QDialog::accept();
}
