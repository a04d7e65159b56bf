/*
 * Edits the input files of the project and their custom output folder. Typing in the folder field
 * writes straight to the project data and refreshes the file lines, so the page and the data stay
 * in step; validAndSave later puts the path into its final form. The reference language chooser
 * writes to the same data, and checkInformationSettings reports what TrValidation finds there.
 */
#include "ProjectSettings/InputFilesProjectSheet.h"

#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "LocaleChoosers/LangChooserDialog.h"
#include "ProjectData.h"
#include "ProjectSettings/WidgetInputFilesEdition.h"
#include "TrApiModule_Base.h"
#include "TrInputFileInfos.h"
#include "TrValidation.h"
#include "ui_InputFilesProjectSheet.h"

#include <QVBoxLayout>

InputFilesProjectSheet::InputFilesProjectSheet(const QString& title, ProjectData* data)
    : BaseProjectSheet(title, data)
    , mUi(new Ui::InputFilesProjectSheet)
{
    mUi->setupUi(this);
    mUi->label_error_message->hide();

    auto* layout = new QVBoxLayout(mUi->widget_input_files);
    mEditor = new WidgetInputFilesEdition(this, data);
    connect(mEditor, &WidgetInputFilesEdition::modified, this, &BaseSettingsSheet::modified);
    layout->addWidget(mEditor);

    mUi->label_description_folder_output->setText(
        tr("customized folder description  pattern=%1").arg(TrInputFileInfos::PATTERN_LANG));
    connect(mUi->edit_custom_path, &QLineEdit::textChanged, this,
        &InputFilesProjectSheet::onCustomFolderChange);
    updateGui();
}

InputFilesProjectSheet::~InputFilesProjectSheet()
{
    delete mUi;
}

void InputFilesProjectSheet::updateGui()
{
    const QString path = mProjectData->inputFilesData().customOutputPath();
    // setText emits textChanged, which comes back here through onCustomFolderChange. The
    // comparison ends that loop and keeps the cursor in place while the user types.
    if (mUi->edit_custom_path->text() != path) {
        mUi->edit_custom_path->setText(path);
    }
    mEditor->updateLines();
}

void InputFilesProjectSheet::onCustomFolderChange()
{
    mProjectData->inputFilesData().setCustomOutputPath(mUi->edit_custom_path->text());
    updateGui();
}

void InputFilesProjectSheet::chooseRefLang(QWidget* parent, ProjectData* data)
{
    TrConfigProject& config = data->trConfig();
    // The item is a copy, so the new code takes effect only through setLangRefItem.
    LangReferenceData ref = config.langRefItem();
    TrApiModule_Base* module = FactoryModuleApiTranslate::getPlugin(config.pluginApiKey());
    if (!module) {
        return;
    }
    LangChooserDialog chooser(parent, QStringList { ref.langIsoCode() });
    chooser.setCommonIsoCode(module->availableIsoCodes());
    if (chooser.exec() == QDialog::Accepted) {
        ref.setLangIsoCode(chooser.selectedCode());
        config.setLangRefItem(ref);
    }
}

void InputFilesProjectSheet::onChooseRefLang()
{
    chooseRefLang(this, mProjectData);
    emit modified();
    updateGui();
}

// The result is inverted against the validation: true means an error was found and shown.
bool InputFilesProjectSheet::checkInformationSettings(SettingsSheetCheckInfos* infos)
{
    // Hidden first, so that a check that passes leaves no earlier message on the page.
    mUi->label_error_message->hide();
    TrValidation validation(&mProjectData->trConfig());
    if (validation.validateCoherenceInputFiles()) {
        return false;
    }
    showCheckError(infos, mUi->label_error_message, TrValidation::label_ErrorPleaseCheckSettings(),
        validation.errorString());
    return true;
}

// The path is stored with a leading "/" or "./" and a closing "/": " out/fr " becomes "./out/fr/",
// and "/srv/out" becomes "/srv/out/". An empty field is accepted and gets no prefix.
bool InputFilesProjectSheet::validAndSave(SettingsSheetValidationStatus*)
{
    // Only the ends are trimmed: blanks inside a folder name are part of it.
    QString path = mUi->edit_custom_path->text().trimmed();
    if (path.isEmpty()) {
        return true;
    }
    // A relative folder is taken from the project file's folder by the project model.
    if (!path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("./"))) {
        path.prepend(QLatin1String("./"));
    }
    if (!path.endsWith(QLatin1Char('/'))) {
        path.append(QLatin1Char('/'));
    }
    mProjectData->inputFilesData().setCustomOutputPath(path);
    return true;
}
