/*
 * Fills a read-only settings sheet with the application's logo, version, build number and settings
 * file path. The texts are read once, in the constructor, and nothing on the sheet is written
 * back.
 */
#include "Preferences/AboutAppSettingSheet.h"

#include "CoreApplicationUtils.h"
#include "DrawUtils.h"
#include "UserApplicationSettings.h"
#include "ui_AboutAppSettingSheet.h"

AboutAppSettingSheet::AboutAppSettingSheet(const QString& title, UserApplicationSettings* settings)
    : BaseAppSettingSheet(title, settings)
    , mUi(new Ui_AboutAppSettingSheet())
{
    // Creates the child widgets; the mUi pointers used below are not set before this call.
    mUi->setupUi(this);
    mUi->widget_logo->setPixmap(QPixmap(CoreApplicationUtils::iconApplication()));
    mUi->widget_logo->setFixedSize(150, 150);
    // Stretches the pixmap to the fixed 150 x 150 square, whatever its own size.
    mUi->widget_logo->setScaledContents(true);
    mUi->label_version->setText(CoreApplicationUtils::friendLyApplicationCompleteVersion());
    mUi->label_build_number->setText(CoreApplicationUtils::applicationRevision());
    DrawUtils::setWidgetTextPixelSize(mUi->label_version, 14);
    DrawUtils::setWidgetTextPixelSize(mUi->title_version, 14);
    DrawUtils::setWidgetTextPixelSize(mUi->label_build_number, 13);
    DrawUtils::setWidgetTextPixelSize(mUi->title_build_number, 13);
    mUi->label_app_settings_file->setText(UserApplicationSettings::filePathSettings());
}

AboutAppSettingSheet::~AboutAppSettingSheet()
{
    // The sheet's QObject parentage frees the widgets but not the Ui object, which is a plain
    // struct of pointers to them.
    delete mUi;
}

bool AboutAppSettingSheet::validAndSave(SettingsSheetValidationStatus*)
{
    // With nothing to edit, this sheet never holds up the saving of the others.
    return true;
}
