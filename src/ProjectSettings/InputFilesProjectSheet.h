#pragma once

#include "ProjectSettings/BaseProjectSheet.h"

class WidgetInputFilesEdition;
class QWidget;

namespace Ui {
class InputFilesProjectSheet;
}

// The input files and folders of the project, and the project-wide output folder.
class InputFilesProjectSheet : public BaseProjectSheet {
    Q_OBJECT

public:
    InputFilesProjectSheet(const QString& title, ProjectData* data);
    ~InputFilesProjectSheet() override;

    // The reference-language chooser over the service's codes; on OK the chosen code (empty
    // when no row is current) becomes the reference language's code.
    static void chooseRefLang(QWidget* parent, ProjectData* data);

    bool validAndSave(SettingsSheetValidationStatus* status) override;
    bool checkInformationSettings(SettingsSheetCheckInfos* infos) override;

    WidgetInputFilesEdition* editor() const { return mEditor; }

public slots:
    void onCustomFolderChange();
    void onChooseRefLang();
    void updateGui();

private:
    Ui::InputFilesProjectSheet* mUi;
    WidgetInputFilesEdition* mEditor;
};
