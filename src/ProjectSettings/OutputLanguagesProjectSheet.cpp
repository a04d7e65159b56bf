/*
 * Puts the reference language and the list of output languages on one settings page. The list
 * editor and the dialogs work on the project data given to the constructor, and changes in the
 * editor are passed on as the sheet's own modified(). checkInformationSettings() validates that
 * same data and shows what it finds, while updateGui() redraws the name of the reference language.
 */
#include "ProjectSettings/OutputLanguagesProjectSheet.h"

#include "ProjectData.h"
#include "ProjectSettings/InputFilesProjectSheet.h"
#include "ProjectSettings/RefLangDialog.h"
#include "ProjectSettings/WidgetMultilangEdition.h"
#include "TrValidation.h"
#include "ui_OutputLanguagesProjectSheet.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QVBoxLayout>
#include <QtMath>

OutputLanguagesProjectSheet::OutputLanguagesProjectSheet(const QString& title, ProjectData* data)
    : BaseProjectSheet(title, data)
    , mUi(new Ui::OutputLanguagesProjectSheet)
{
    mUi->setupUi(this);
    mUi->label_error_message->hide();
    auto* layout = new QVBoxLayout(mUi->widget_langs);
    mEditor = new WidgetMultilangEdition(this, data);
    layout->addWidget(mEditor);
    connect(mEditor, &WidgetMultilangEdition::modified, this, &BaseSettingsSheet::modified);
    connect(mUi->bt_choose_ref_lang, &QPushButton::clicked, this,
        &OutputLanguagesProjectSheet::onChooseRefLang);
    connect(mUi->bt_properties_ref_lang, &QPushButton::clicked, this,
        &OutputLanguagesProjectSheet::onEditRefLang);
    updateGui();
}

OutputLanguagesProjectSheet::~OutputLanguagesProjectSheet()
{
    delete mUi;
}

bool OutputLanguagesProjectSheet::validAndSave(SettingsSheetValidationStatus*)
{
    // There is nothing left to store or refuse: accepted changes are already in the project data.
    return true;
}

bool OutputLanguagesProjectSheet::checkInformationSettings(SettingsSheetCheckInfos* infos)
{
    // Hidden first, so that a message from an earlier check does not stay once its cause is gone.
    mUi->label_error_message->hide();
    TrValidation validation(&mProjectData->trConfig());
    // A new project gets no reference language until the service has listed its languages:
    // say so here rather than only when a run is refused.
    if (validation.validateLanguages() && validation.validateRefLang()) {
        // False means that nothing was reported; true, below, means that an error is shown. The
        // reference language is checked only when the output languages pass, so one error appears
        // at a time.
        return false;
    }
    showCheckError(
        infos, mUi->label_error_message, validation.errorString(), validation.errorString());
    return true;
}

void OutputLanguagesProjectSheet::updateGui()
{
    // The text width is rounded up before the margins are added: 120.3 pixels with margins of 2 on
    // both sides gives 121 + 4 = 125. Rounding down could leave too little room for the last
    // letter.
    QLabel* label = mUi->label_ref_lang;
    label->setText(mProjectData->trConfig().langRefItem().labelLanguage(true));
    // A word-wrapped label asks for a narrow block; the name keeps its one line instead.
    label->setMinimumWidth(qCeil(QFontMetricsF(label->font()).horizontalAdvance(label->text()))
        + label->contentsMargins().left() + label->contentsMargins().right());
}

void OutputLanguagesProjectSheet::onChooseRefLang()
{
    InputFilesProjectSheet::chooseRefLang(this, mProjectData);
    // chooseRefLang() does not tell whether the user cancelled, so the signal goes out either way.
    emit modified();
    updateGui();
}

void OutputLanguagesProjectSheet::onEditRefLang()
{
    LangReferenceData ref = mProjectData->trConfig().langRefItem();
    // Without a reference language there are no properties to edit, so the chooser opens instead.
    if (ref.langIsoCode().isEmpty()) {
        InputFilesProjectSheet::chooseRefLang(this, mProjectData);
        updateGui();
        return;
    }
    RefLangDialog dialog(this, mProjectData, &ref);
    if (dialog.exec() == QDialog::Accepted) {
        // The dialog wrote into the local copy; this is what brings the result into the project
        // data.
        mProjectData->langRefSettings().setRefLang(ref);
        updateGui();
    }
}
