/*
 * Stacks the language widget, any extra widgets and the update widget in one column, and saves
 * them all together. The two fixed widgets are saved by direct calls, the extra ones through the
 * requestSave() signal.
 */
#include "Preferences/PreferenceAppSettingSheet.h"

#include "Preferences/AppUpdateSettingsWidget.h"
#include "Preferences/ApplicationLanguageWidget.h"

#include <QVBoxLayout>

PreferenceAppSettingSheet::PreferenceAppSettingSheet(
    const QString& title, UserApplicationSettings* settings)
    : BaseAppSettingSheet(title, settings)
{
    mMainLayout = new QVBoxLayout(this);
    mLanguageWidget = new ApplicationLanguageWidget(this);
    mMainLayout->addWidget(mLanguageWidget);
    // Placed while still empty, so widgets added later land between the language and update
    // widgets.
    mExtraLayout = new QVBoxLayout();
    mExtraLayout->setContentsMargins(0, 0, 0, 0);
    mMainLayout->addLayout(mExtraLayout);
    mUpdateWidget = new AppUpdateSettingsWidget(this);
    mMainLayout->addWidget(mUpdateWidget);
    mMainLayout->addStretch();
}

void PreferenceAppSettingSheet::addPreferenceWidget(QWidget* widget)
{
    if (!widget) {
        return;
    }
    mExtraLayout->addWidget(widget);
    // Connected by name at run time: a widget without a save() slot compiles, but only logs a
    // warning here and is never saved.
    connect(this, SIGNAL(requestSave()), widget, SLOT(save()));
}

bool PreferenceAppSettingSheet::validAndSave(SettingsSheetValidationStatus*)
{
    mLanguageWidget->save();
    mUpdateWidget->save();
    // The slots run before emit returns, but they have no way to refuse the save.
    emit requestSave();
    return true;
}

ApplicationLanguageWidget* PreferenceAppSettingSheet::languageWidget() const
{
    return mLanguageWidget;
}

AppUpdateSettingsWidget* PreferenceAppSettingSheet::updateWidget() const
{
    return mUpdateWidget;
}
