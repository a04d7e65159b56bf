/*
 * Runs the settings dialog's title, its extra preference widgets and its closing. On accept the
 * sheets are validated and saved first, then the settings file is written, then notices are shown,
 * and last the dialog closes.
 */
#include "Preferences/ApplicationSettingsDialog.h"

#include "CoreApplicationUtils.h"
#include "Preferences/PreferenceAppSettingSheet.h"
#include "UserApplicationSettings.h"

// Identifiers for the sheets, kept as plain strings and not translated.
const QString ApplicationSettingsDialog::SHEET_ABOUT = QStringLiteral("SHEET_ABOUT");
const QString ApplicationSettingsDialog::SHEET_PREFERENCE = QStringLiteral("SHEET_PREFERENCE");
const QString ApplicationSettingsDialog::SHEET_CHANGELOG = QStringLiteral("SHEET_CHANGELOG");
const QString ApplicationSettingsDialog::SHEET_CREDIT = QStringLiteral("SHEET_CREDIT");

ApplicationSettingsDialog::ApplicationSettingsDialog(QWidget* parent, const QString&)
    : SettingsCategorizedDialog(parent)
{
    setWindowTitle(CoreApplicationUtils::applicationGuiName());
}

void ApplicationSettingsDialog::addPreferenceWidget(QWidget* widget)
{
    // Without a preference sheet the widget is not added and stays with the caller.
    if (mPreferenceSheet) {
        mPreferenceSheet->addPreferenceWidget(widget);
    }
}

void ApplicationSettingsDialog::accept()
{
    // A sheet that fails validation keeps the dialog open, and the settings file is not written
    // here.
    if (!validAndSaveSheets()) {
        return;
    }
    // Must follow the sheets' own saving, as a sheet may change the settings in memory only.
    if (UserApplicationSettings* settings = UserApplicationSettings::settings()) {
        settings->saveSettings();
    }
    // An API key the credential store refused, for instance.
    UserApplicationSettings::showUserNotices(this);
    QDialog::accept();
}
