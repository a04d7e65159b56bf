/*
 * Edits the output languages held in the ProjectData given to the constructor, through a table and
 * its button box. Adding takes two steps: addLang() lets the user choose and explains why a single
 * choice is refused, then addLang(codes) filters again and inserts. Languages are compared by ISO
 * code and also by the code the translation service uses for them, which depends on the project's
 * plugin. Changes made here go into the project data first, then the table is refreshed and
 * modified() emitted.
 */
#include "ProjectSettings/WidgetMultilangEdition.h"

#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "InputValidatorUtils.h"
#include "LocaleChoosers/LangChooserDialog.h"
#include "MessageBoxQuorv.h"
#include "ProjectData.h"
#include "ProjectSettings/LangItemDialog.h"
#include "ProjectSettings/ListEditionLayout.h"
#include "ProjectSettings/MultiLangTableWidget.h"
#include "TrApiModule_Base.h"
#include "ViewButtonBox/ViewButtonBox.h"

WidgetMultilangEdition::WidgetMultilangEdition(QWidget* parent, ProjectData* data)
    : QWidget(parent)
    , mProjectData(data)
{
    mTable = new MultiLangTableWidget(this, data);
    mButtonBox = layOutListEdition(this, mTable);

    connect(mTable, &MultiLangTableWidget::modified, this, &WidgetMultilangEdition::modified);
    // addLang is overloaded, so the slot without arguments has to be picked explicitly.
    connect(mButtonBox, &ViewButtonBox::requestAddElement, this,
        QOverload<>::of(&WidgetMultilangEdition::addLang));
    connect(mButtonBox, &ViewButtonBox::requestRemoveSelection, this,
        &WidgetMultilangEdition::removeLang);
    connect(mButtonBox, &ViewButtonBox::requestEditSelection, this,
        &WidgetMultilangEdition::editCurrentLang);
    connect(mButtonBox, &ViewButtonBox::requestUpSelection, mTable, &MultiLangTableWidget::upLang);
    connect(
        mButtonBox, &ViewButtonBox::requestDownSelection, mTable, &MultiLangTableWidget::downLang);
}

void WidgetMultilangEdition::refresh()
{
    mTable->refresh();
}

void WidgetMultilangEdition::updateGui() { }

int WidgetMultilangEdition::indexOfItem(const QString& code) const
{
    return mProjectData->trConfig().langRefSettings().indexOf(code);
}

void WidgetMultilangEdition::addLang()
{
    const TrApiModule_Base* module
        = FactoryModuleApiTranslate::getPlugin(mProjectData->trConfig().pluginApiKey());
    // Without a plugin no code can be mapped to the service, so the chooser is not even opened.
    if (!module) {
        return;
    }
    QStringList excluded = mProjectData->trConfig().langRefSettings().langIsoCodes();
    // The reference language joins the listed ones, so a choice that shares its service code is
    // refused below as well.
    excluded.append(mProjectData->trConfig().langRefItem().langIsoCode());
    LangChooserDialog chooser(this, excluded);
    chooser.setMultiSelection();
    chooser.setCommonIsoCode(module->availableIsoCodes());
    if (chooser.exec() != QDialog::Accepted) {
        return;
    }
    const QStringList codes = chooser.selectedCodes();
    // Only a single choice gets a message. With several, addLang(codes) drops the duplicates
    // silently and adds the rest.
    if (codes.count() == 1) {
        const QString serviceCode = module->filterIsoCodeAccordingApi(codes.first());
        if (serviceCode.isEmpty()) {
            MessageBoxQuorv::warning(
                this, QString(), tr("This language dont compliant with API"), QMessageBox::Ok);
            return;
        }
        // Different ISO codes can share a service code. If the service maps both "en-US" and
        // "en-GB" to "en", choosing "en-GB" while "en-US" is listed is refused here.
        if (module->filterIsoCodesAccordingApi(excluded).contains(
                serviceCode, Qt::CaseInsensitive)) {
            MessageBoxQuorv::warning(
                this, QString(), tr("This translation code already exists !"), QMessageBox::Ok);
            return;
        }
    }
    addLang(codes);
}

void WidgetMultilangEdition::addLang(const QStringList& codes)
{
    const TrApiModule_Base* module
        = FactoryModuleApiTranslate::getPlugin(mProjectData->trConfig().pluginApiKey());
    if (!module) {
        return;
    }
    LangOutputDatas& langs = mProjectData->langRefSettings();
    for (const QString& code : codes) {
        // A listed language keeps its settings: adding it again is skipped.
        if (langs.indexOf(code) >= 0) {
            continue;
        }
        // The list grows inside this loop, so its service codes are worked out anew for each code:
        // of two new codes that share one, just the first is added. An empty service code is not
        // compared.
        const QString serviceCode = module->filterIsoCodeAccordingApi(code);
        if (!serviceCode.isEmpty()
            && module->filterIsoCodesAccordingApi(langs.langIsoCodes())
                   .contains(serviceCode, Qt::CaseInsensitive)) {
            continue;
        }
        LangOutputEntryData lang;
        lang.setLangIsoCode(code);
        langs.insertItem(lang);
    }
    mTable->refresh();
    // The first code becomes the current one even when it was skipped as already listed, which
    // leads the user to the existing row.
    if (!codes.isEmpty()) {
        mTable->setCurrentLang(codes.first());
    }
    emit modified();
    mTable->setFocus();
}

void WidgetMultilangEdition::editCurrentLang()
{
    const int row = mTable->currentRow();
    if (row < 0) {
        return;
    }
    // This is a local copy, so a cancelled dialog leaves the project data untouched; insertItem()
    // writes it back after OK. An empty ISO code is taken as no language for that row.
    LangOutputEntryData lang = mProjectData->trConfig().langRefSettings().item(mTable->codeAt(row));
    if (lang.langIsoCode().isEmpty()) {
        return;
    }
    LangItemDialog dialog(this, mProjectData, &lang);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    mProjectData->langRefSettings().insertItem(lang);
    mTable->refresh();
    emit modified();
    mTable->setCurrentLang(lang.langIsoCode());
    mTable->setFocus();
}

void WidgetMultilangEdition::removeLang()
{
    if (!InputValidatorUtils::confirmDeleteElement(parentWidget(), QString(), QString())) {
        return;
    }
    LangOutputDatas& langs = mProjectData->langRefSettings();
    // Rows are turned into codes while the loop runs, so the table must keep its order until the
    // refresh at the end.
    for (const QModelIndex& index : mTable->selectionModel()->selectedRows(0)) {
        langs.remove(mTable->codeAt(index.row()));
    }
    mTable->refresh();
    emit modified();
}
