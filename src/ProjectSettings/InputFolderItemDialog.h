#pragma once

#include "DialogGeometry/Dialog.h"

class InputFolderEntryData;
class ProjectData;

namespace Ui {
class InputFolderItemDialog;
}

// Edits where the targets of one input folder entry go; the caller's entry changes only on
// OK. Folder entries are checked later, by the sheet and by the runs.
class InputFolderItemDialog : public Dialog {
    Q_OBJECT

public:
    InputFolderItemDialog(QWidget* parent, ProjectData* data, InputFolderEntryData* entry);
    ~InputFolderItemDialog() override;

    QSize firstSize() const override;

public slots:
    void onTypeOutputChange();
    void accept() override;
    void updateGui();

private:
    Ui::InputFolderItemDialog* mUi;
    InputFolderEntryData* mEntry;
    InputFolderEntryData* mWorkingCopy;
};
