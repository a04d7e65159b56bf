/*
 * Shows the key type and API key of a DeepL settings record and writes them back on request.
 * initializeWidget() has to run first: it keeps the record and fills the working copy and the
 * controls, and saveGui() goes the opposite way. Both set the key separately after slowCopy(),
 * which does not carry it.
 */
#include "Apis/Deepl/TrApiSettingsWidget_Deepl.h"

#include "ControlBinder.h"
#include "ui_TrApiSettingsWidget_Deepl.h"

#ifndef VERDANTO_DEEPL_WEBSITE
#define VERDANTO_DEEPL_WEBSITE "https://www.deepl.com"
#endif

TrApiSettingsWidget_Deepl::TrApiSettingsWidget_Deepl(QWidget* parent)
    : TrApiModuleSettingsWidget_Base(parent)
    , ui(new Ui_TrApiSettingsWidget_Deepl)
{
    ui->setupUi(this);
}

TrApiSettingsWidget_Deepl::~TrApiSettingsWidget_Deepl()
{
    delete ui;
}

QString TrApiSettingsWidget_Deepl::developerPageUrl()
{
    return QStringLiteral(VERDANTO_DEEPL_WEBSITE) + QStringLiteral("/pro#developer");
}

void TrApiSettingsWidget_Deepl::initializeWidget(TrApiAppSettingsEntry* settings)
{
    // A record of another type gives null: the controls then show the working copy's defaults and
    // saveGui() writes nothing.
    mRecord = dynamic_cast<TrApiSettings_Deepl*>(settings);
    if (mRecord) {
        mWorkingCopy.slowCopy(mRecord);
        // The key never travels through the record's XML.
        mWorkingCopy.setApiDeeplAuthKey(mRecord->apiDeeplAuthKey());
    }
    mTypeApi = mWorkingCopy.typeApi();

    ui->label_link->setText(QStringLiteral("<a href='%1'>%1</a>").arg(developerPageUrl()));
    for (TrApiSettings_Deepl::TypeKey type :
        { TrApiSettings_Deepl::TYPE_KEY_FREE, TrApiSettings_Deepl::TYPE_KEY_PRO })
        ui->cb_type_api->addItem(TrApiSettings_Deepl::friendlyNameKeyType(type), int(type));
    // The items carry the enumeration's number as their data, matching the int member that
    // saveGui() casts back.
    ControlBinder::bind(mTypeApi, ui->cb_type_api);

    ui->edit_key->setText(mWorkingCopy.apiDeeplAuthKey());
    ui->edit_key->setPlaceholderText(QStringLiteral("xxxxx-xxxx-xxxx-xxxx-xxxxxxxxx"));
}

void TrApiSettingsWidget_Deepl::saveGui()
{
    // Without a record of ours there is nothing to write into.
    if (!mRecord)
        return;
    mWorkingCopy.setTypeApi(static_cast<TrApiSettings_Deepl::TypeKey>(mTypeApi));
    // simplified() drops blanks and line breaks pasted around the key.
    mWorkingCopy.setApiDeeplAuthKey(ui->edit_key->text().simplified());
    mRecord->slowCopy(&mWorkingCopy);
    // Must follow slowCopy(), which would otherwise replace the key with an empty one.
    mRecord->setApiDeeplAuthKey(mWorkingCopy.apiDeeplAuthKey());
}
