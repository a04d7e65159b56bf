#pragma once

#include "DialogGeometry/Dialog.h"
#include "LangOutputEntryData.h"

class ProjectData;

namespace Ui {
class LangItemDialog;
}

// Edits one output language: enabled or not, and its file code. The ISO code is shown, not
// edited. The caller's entry changes only on OK.
class LangItemDialog : public Dialog {
    Q_OBJECT

public:
    LangItemDialog(QWidget* parent, ProjectData* data, LangOutputEntryData* entry);
    ~LangItemDialog() override;

public slots:
    void accept() override;
    void updateGui();

private:
    LangOutputEntryData mWorkingCopy;
    LangOutputEntryData* mEntry;
    Ui::LangItemDialog* mUi;
};
