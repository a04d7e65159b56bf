#include "AppLanguageInitializer/AppLanguageInitializerDialog.h"

#include "CoreApplicationUtils.h"
#include "LocaleChoosers/LangChooserDialog.h"
#include "LocalisationTools.h"
#include "UserApplicationSettings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

AppLanguageInitializerDialog::AppLanguageInitializerDialog(QWidget* parent)
    : Dialog(parent)
    , mCombo(new QComboBox(this))
{
    setWindowTitle(tr("Title language setup %1").arg(CoreApplicationUtils::applicationGuiName()));

    auto* layout = new QVBoxLayout(this);
    auto* description = new QLabel(tr("Description change gui language"), this);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignCenter);
    layout->addWidget(description);

    auto* comboRow = new QHBoxLayout();
    comboRow->addStretch();
    mCombo->setMinimumWidth(250);
    comboRow->addWidget(mCombo);
    comboRow->addStretch();
    layout->addLayout(comboRow);

    QString preselected;
    const QList<QLocale> languages = LocalisationTools::applicationLanguages();
    for (const QLocale& locale : languages) {
        const QString code = locale.name();
        const QString flagPath = LangChooserDialog::pixmapFlagFromLang(code);
        const QIcon icon = flagPath.isEmpty() ? QIcon() : QIcon(QPixmap(flagPath));
        mCombo->addItem(icon, LocalisationTools::labelLanguage(code, false), code);
        if (LocalisationTools::currentLanguageMatch(code)) {
            preselected = code;
        }
    }
    if (!preselected.isEmpty()) {
        const int index = mCombo->findData(
            preselected, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            mCombo->setCurrentIndex(index);
        }
    }

    layout->addStretch();
    addDialogBox_OkCancel(layout);
    setFixedSize(500, 200);
}

bool AppLanguageInitializerDialog::displayLanguageDialog(QWidget* parent)
{
    // Before the settings are loaded there is no settings object: it is then a first launch.
    UserApplicationSettings* settings = UserApplicationSettings::settings();
    if (settings && !settings->firstAppLaunch()) {
        return true;
    }
    AppLanguageInitializerDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    settings = UserApplicationSettings::settings();
    if (settings) {
        settings->setFirstAppLaunch(false);
    }
    return true;
}

void AppLanguageInitializerDialog::accept()
{
    mChosenCode = mCombo->currentData(Qt::UserRole).toString();
    if (LocalisationTools::changeApplicationLanguage(mChosenCode)) {
        if (UserApplicationSettings* settings = UserApplicationSettings::settings()) {
            settings->setPreferedLang(mChosenCode);
        }
    }
    QDialog::accept();
}
