/*
 * Builds the preferences dialog from its sheets and runs it modally. The constructor creates each
 * sheet on the same settings object, registers most of them under a shortcut and finally selects
 * the one the caller asked for. After an accepted dialog, openAppSettings() signals the run panel
 * through the shared connector, so neither side needs to know the other.
 */
#include "Preferences/MyAppPreferencesDialog.h"

#include "CoreApplicationUtils.h"
#include "GuiEditorSignalConnector.h"
#include "LocalisationTools.h"
#include "Preferences/AboutTarvelloSheet.h"
#include "Preferences/AutoTranslationSettingsSheet.h"
#include "Preferences/ChangeLogAppSettingSheet.h"
#include "Preferences/CreditAppSettingSheet.h"
#include "Preferences/PreferenceAppSettingSheet.h"
#include "Preferences/WorkspaceFolderAppSettingsSheet.h"
#include "ProjectProxyGlobal.h"
#include "UserApplicationSettings.h"

const QString MyAppPreferencesDialog::SHORTCUT_SHEET_API_SERVICE
    = QStringLiteral("sheet_api_service");

void MyAppPreferencesDialog::openAppSettings(QWidget* parent, const QString& sheetShortcut)
{
    MyAppPreferencesDialog dialog(parent, sheetShortcut);
    // The project is looked up after the dialog has closed, so the answer holds for this moment. A
    // cancelled dialog asks for nothing.
    if (dialog.exec() == QDialog::Accepted && ProjectProxyGlobal::instance()->project()) {
        // The menu opens this dialog during a run as well; the panel then ignores the request,
        // because launchCheckup() does nothing while busy.
        emit GuiEditorSignalConnector::instance()->requestCheckup();
    }
}

MyAppPreferencesDialog::MyAppPreferencesDialog(QWidget* parent, const QString& sheetShortcut)
    : ApplicationSettingsDialog(parent)
{
    setWindowTitle(LocalisationTools::trQtMessages(LocalisationTools::QtPreferences));
    UserApplicationSettings* settings = UserApplicationSettings::settings();

    auto* preferences = new PreferenceAppSettingSheet(tr("Preferences"), settings);
    preferences->setSheetSubTitle(tr("Global app settings"));
    addSheet(preferences, SHEET_PREFERENCE);
    mPreferenceSheet = preferences;

    auto* about = new AboutTarvelloSheet(
        tr("About %1").arg(CoreApplicationUtils::applicationGuiName()), settings);
    about->setSheetSubTitle(tr("Information about your software"));
    addSheet(about, SHEET_ABOUT);

    addSheet(new ChangeLogAppSettingSheet(tr("Change logs"), settings), SHEET_CHANGELOG);
    addSheet(new CreditAppSettingSheet(tr("Credits"), settings), SHEET_CREDIT);

    auto* workspace = new WorkspaceFolderAppSettingsSheet(tr("Workspace folder"), settings);
    workspace->setSheetSubTitle(tr("Configure Workspace folder"));
    insertSheet(workspace, 1);

    auto* service = new AutoTranslationSettingsSheet(tr("Translation API settings"), settings);
    service->setSheetSubTitle(tr("Configure API"));
    // Both insertions use position 1, so the later one pushes the earlier back: the service sheet
    // comes before the workspace folder. Swapping the two calls would swap the sheets.
    insertSheet(service, 1, SHORTCUT_SHEET_API_SERVICE);

    // The selection comes last because the shortcut can only match a sheet that is already
    // registered.
    setCurrentSheetShortcut(sheetShortcut);
}
