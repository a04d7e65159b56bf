#pragma once

#include "ProjectSettings/BaseProjectSheet.h"

class WidgetMultilangEdition;

namespace Ui {
class OutputLanguagesProjectSheet;
}

// The reference language and the output languages of the project; every change goes into
// the document at once.
class OutputLanguagesProjectSheet : public BaseProjectSheet {
    Q_OBJECT

public:
    OutputLanguagesProjectSheet(const QString& title, ProjectData* data);
    ~OutputLanguagesProjectSheet() override;

    bool validAndSave(SettingsSheetValidationStatus* status) override;
    bool checkInformationSettings(SettingsSheetCheckInfos* infos) override;

    WidgetMultilangEdition* editor() const { return mEditor; }

public slots:
    void onEditRefLang();
    void updateGui();
    void onChooseRefLang();

private:
    WidgetMultilangEdition* mEditor;
    Ui::OutputLanguagesProjectSheet* mUi;
};
