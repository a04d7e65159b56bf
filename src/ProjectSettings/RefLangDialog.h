#pragma once

#include "DialogGeometry/Dialog.h"
#include "LangReferenceData.h"

class ProjectData;
class QLabel;
class QLineEdit;

namespace Ui {
class RefLangDialog;
}

// Edits the file code of the reference language; its ISO code is shown, not edited. The
// caller's entry changes only on OK.
class RefLangDialog : public Dialog {
    Q_OBJECT

public:
    RefLangDialog(QWidget* parent, ProjectData* data, LangReferenceData* entry);
    ~RefLangDialog() override;

    static QString label_LangIsoTitle();
    static QString label_LangFileMotifTitle();
    static QString description_LangFileMotifTitle();

    // The texts and the file-code preview shared by both language dialogs.
    static void setLanguageLabels(QLabel* iso, QLabel* pattern, QLabel* description);
    static void showLanguage(QDialog* dialog, LangOutputEntryBaseData* lang, QLineEdit* pattern);

public slots:
    void accept() override;
    void updateGui();

private:
    LangReferenceData mWorkingCopy;
    LangReferenceData* mEntry;
    Ui::RefLangDialog* mUi;
};
