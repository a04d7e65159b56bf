/*
 * Shows a single check box for automatic update downloads and copies its state to the shared
 * settings when save() is called. Until then a click changes the box alone, so dropping the widget
 * without saving leaves the setting as it was.
 */
#include "Preferences/AppUpdateSettingsWidget.h"

#include "UserApplicationSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

AppUpdateSettingsWidget::AppUpdateSettingsWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(tr("Updates"), this);
    layout->addWidget(group);
    auto* groupLayout = new QVBoxLayout(group);
    mCheckBox = new QCheckBox(tr("Download updates automatically"), group);
    groupLayout->addWidget(mCheckBox);

    // Without settings the default of a new settings file is shown.
    const UserApplicationSettings* settings = UserApplicationSettings::settings();
    // The temporary settings object lives just long enough to give its default.
    mCheckBox->setChecked(settings ? settings->autoDownloadUpdates()
                                   : UserApplicationSettings().autoDownloadUpdates());
}

void AppUpdateSettingsWidget::save()
{
    // Without settings there is nowhere to store the choice, and save() does nothing.
    if (UserApplicationSettings* settings = UserApplicationSettings::settings()) {
        settings->setAutoDownloadUpdates(mCheckBox->isChecked());
    }
}

QCheckBox* AppUpdateSettingsWidget::checkBox() const
{
    return mCheckBox;
}
