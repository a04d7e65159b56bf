/*
 * Lets the user edit the default reference language and the settings of one translation service,
 * whose key is fixed by defaultPlugin(). The constructor copies the language into a member and
 * hands the service's record to a widget made by its module. Choosing a language changes only the
 * member and the label, and validAndSave() is the step that carries both parts back. AppSettings
 * must exist before the sheet is built, as its instance is used without a test.
 */
#include "Preferences/AutoTranslationSettingsSheet.h"

#include "Apis/Deepl/TrApi_Deepl.h"
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "AppSettings.h"
#include "LocaleChoosers/LangChooserDialog.h"
#include "LocalizationUtils.h"
#include "SettingsCategorized/SettingsSheetCheckInfos.h"
#include "TrApiAppSettingsEntry.h"
#include "TrApiModuleSettingsWidget_Base.h"
#include "TrApiModule_Base.h"
#include "ui_AutoTranslationSettingsSheet.h"

#include <QVBoxLayout>

AutoTranslationSettingsSheet::AutoTranslationSettingsSheet(
    const QString& title, UserApplicationSettings* settings)
    : BaseAppSettingSheet(title, settings)
    , mUi(new Ui::AutoTranslationSettingsSheet)
{
    mUi->setupUi(this);
    TranslatorSettings& translator = AppSettings::instance()->mTrSettings;
    const QString key = defaultPlugin();
    if (const TrApiModule_Base* module = FactoryModuleApiTranslate::getPlugin(key)) {
        // The cast gives null when the module makes a widget of another type. The sheet then works
        // without a module part, just as it does when no module is found.
        mModuleWidget = qobject_cast<TrApiModuleSettingsWidget_Base*>(
            module->newInstanceOfWidget(this, TrApiModule_Base::WIDGET_SETTINGS));
    }
    TrApiAppSettingsEntry* record = translator.mTrApiSettings.getDatasPlugin(key, true);
    auto* layout = new QVBoxLayout(mUi->widget_api_settings);
    if (mModuleWidget) {
        mModuleWidget->initializeWidget(record);
        layout->addWidget(mModuleWidget);
    }
    mDefaultRefLang = translator.keyLangReference();
    connect(mUi->bt_choose_default_ref_lang, &QPushButton::clicked, this,
        &AutoTranslationSettingsSheet::onChooseDefaultRefLang);
    updateGui();
}

AutoTranslationSettingsSheet::~AutoTranslationSettingsSheet()
{
    delete mUi;
}

QString AutoTranslationSettingsSheet::defaultPlugin() const
{
    return TrApi_Deepl::KEY_PLUGIN;
}

void AutoTranslationSettingsSheet::updateGui()
{
    const QString label = LocalizationUtils::labelLanguage(mDefaultRefLang, true);
    // A code without a label, such as one not chosen yet, shows the replacement text instead of a
    // blank.
    mUi->label_default_ref_lang->setText(label.isEmpty() ? tr("No default ref lang") : label);
}

void AutoTranslationSettingsSheet::onChooseDefaultRefLang()
{
    const TrApiModule_Base* module = FactoryModuleApiTranslate::getPlugin(defaultPlugin());
    if (!module) {
        return;
    }
    // The chooser starts from the current code and is given the codes of the service's module,
    // which is why nothing opens without a module.
    LangChooserDialog chooser(this, QStringList { mDefaultRefLang });
    chooser.setCommonIsoCode(module->availableIsoCodes());
    // A cancelled chooser leaves the working copy as it was.
    if (chooser.exec() == QDialog::Accepted) {
        mDefaultRefLang = chooser.selectedCode();
        updateGui();
    }
}

bool AutoTranslationSettingsSheet::checkInformationSettings(SettingsSheetCheckInfos* infos)
{
    const TrApiAppSettingsEntry* record
        = AppSettings::instance()->mTrSettings.mTrApiSettings.getDatasPlugin(
            defaultPlugin(), false);
    // True means there is something to report. A missing record returns false like a valid one, so
    // the error subtitle appears only for a record that exists and is not valid.
    if (!record || record->isValid()) {
        return false;
    }
    infos->setCustomColorSubtitle(ColorUtils::NotificationError);
    infos->setSubTitle(tr("You API key is not filled correctly !"));
    return true;
}

bool AutoTranslationSettingsSheet::validAndSave(SettingsSheetValidationStatus*)
{
    AppSettings::instance()->mTrSettings.mKeyLangReference = mDefaultRefLang;
    // The module part is skipped when no widget could be made; the language is stored in either
    // case, and saving never reports a failure.
    if (mModuleWidget) {
        mModuleWidget->saveGui();
    }
    return true;
}
