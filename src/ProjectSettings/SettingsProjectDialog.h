#pragma once

#include "ProjectData.h"
#include "SettingsCategorized/SettingsCategorizedDialog.h"

class Project;

// The settings of the open project. The sheets edit a working copy of its document; only an
// accepted OK puts the copy into the project and saves it.
class SettingsProjectDialog : public SettingsCategorizedDialog {
    Q_OBJECT

public:
    static const QString SHORTCUT_SHEET_INPUT_FILES;
    static const QString SHORTCUT_SHEET_REF_LANG;
    static const QString SHORTCUT_SHEET_OUTPUT_LANGUAGES;

    // Runs the dialog on the sheet of the shortcut (the first sheet when none matches) and
    // asks for a check-up when it is accepted. Nothing happens while no project is open.
    static void openProjectSettings(QWidget* parent, const QString& sheetShortcut);
    static QString label_ProjectSettings();

    // Needs an open project.
    explicit SettingsProjectDialog(QWidget* parent = nullptr);

    ProjectData* workingCopy() { return &mWorkingCopy; }

public slots:
    void accept() override;

signals:
    void oneSheetModified();

private:
    Project* mProject = nullptr;
    ProjectData* mProjectData = nullptr;
    ProjectData mWorkingCopy;
};
