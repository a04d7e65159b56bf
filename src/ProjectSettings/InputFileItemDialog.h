#pragma once

#include "DialogGeometry/Dialog.h"

class InputFileEntryData;
class ProjectData;

namespace Ui {
class InputFileItemDialog;
}

// Edits the output pattern and the output type of one input file entry; the caller's entry
// changes only on an accepted OK.
class InputFileItemDialog : public Dialog {
    Q_OBJECT

public:
    InputFileItemDialog(QWidget* parent, ProjectData* data, InputFileEntryData* entry);
    ~InputFileItemDialog() override;

    // The file name with "{{lang}}" in place of a trailing language code.
    static QString possiblePatterns(const InputFileEntryData* entry);

    // The reason OK refuses the working values; empty when they are accepted.
    QString refusal();

public slots:
    void accept() override;

private:
    Ui::InputFileItemDialog* mUi;
    ProjectData* mProjectData;
    InputFileEntryData* mEntry;
    InputFileEntryData* mWorkingCopy;
};
