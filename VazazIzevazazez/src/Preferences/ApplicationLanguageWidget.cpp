/*
 * Offers the application's languages in a combo box and stores the chosen locale name in the
 * settings. Each entry carries its code as item data, which the constructor uses to find the
 * stored language and save() reads back, so the visible labels can change freely. A choice made by
 * the user also reveals a restart warning, since the running interface is not retranslated here.
 */
#include "Preferences/ApplicationLanguageWidget.h"

#include "DrawUtils.h"
#include "ImageUtils.h"
#include "LocaleChoosers/LangChooserDialog.h"
#include "LocalisationTools.h"
#include "UserApplicationSettings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

ApplicationLanguageWidget::ApplicationLanguageWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(tr("Application language"), this);
    layout->addWidget(group);
    auto* groupLayout = new QVBoxLayout(group);

    auto* row = new QHBoxLayout();
    auto* globe = new QLabel(group);
    globe->setFixedSize(25, 25);
    globe->setScaledContents(true);
    // The icon is tinted with the text colour the palette has now; a later palette change does not
    // recolour it.
    globe->setPixmap(
        ImageUtils::loadSvgIcon(imagePreferenceEarth(), palette().color(QPalette::Text), QSize()));
    row->addWidget(globe);
    row->addSpacing(10);
    mLanguageBox = new QComboBox(group);
    row->addWidget(mLanguageBox);
    row->addStretch();
    groupLayout->addLayout(row);

    mRestartWarning = new QLabel(tr("label_warning_restart_after_change"), group);
    mRestartWarning->setWordWrap(true);
    DrawUtils::setWidgetColorText(mRestartWarning, QColor(QStringLiteral("#d72f32")));
    // Stays hidden until the user picks an entry.
    mRestartWarning->hide();
    groupLayout->addWidget(mRestartWarning);

    // The empty code stands for the system's language.
    mLanguageBox->addItem(
        QStringLiteral(" - ") + tr("Default system language") + QStringLiteral(" - "), QString());
    const QList<QLocale> languages = LocalisationTools::applicationLanguages();
    for (const QLocale& locale : languages) {
        const QString name = locale.name();
        // The third argument becomes the entry's Qt::UserRole data, a QLocale name such as
        // "fr_FR".
        mLanguageBox->addItem(QIcon(QPixmap(LangChooserDialog::pixmapFlagFromLang(name))),
            LocalisationTools::labelLanguage(name, false), name);
    }

    const UserApplicationSettings* settings = UserApplicationSettings::settings();
    // Missing settings and an empty stored code end alike: the first entry, the system language,
    // stays selected.
    const QString stored = settings ? settings->preferedLang() : QString();
    if (!stored.isEmpty()) {
        // The whole code must match, case included: "fr" does not find "fr_FR". Without a match
        // findData returns -1 and the selection stays on the first entry.
        const int index = mLanguageBox->findData(
            stored, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            mLanguageBox->setCurrentIndex(index);
        }
    }
    // activated fires on a user's choice but not on setCurrentIndex, so restoring the stored
    // language does not raise the warning. It also fires when the current entry is picked again.
    connect(mLanguageBox.data(), QOverload<int>::of(&QComboBox::activated), this,
        &ApplicationLanguageWidget::showWarningAfterChange);
}

void ApplicationLanguageWidget::save()
{
    UserApplicationSettings* settings = UserApplicationSettings::settings();
    // The box is held in a QPointer and reads as null once destroyed.
    if (!settings || !mLanguageBox) {
        return;
    }
    // The first entry yields an empty string, which the constructor reads back as the system
    // language.
    settings->setPreferedLang(mLanguageBox->currentData(Qt::UserRole).toString());
    settings->saveSettings();
}

QString ApplicationLanguageWidget::imagePreferenceEarth()
{
    return QStringLiteral(":/vazazizevazazez/preferences/globe.svg");
}

QComboBox* ApplicationLanguageWidget::languageBox() const
{
    return mLanguageBox;
}

QLabel* ApplicationLanguageWidget::restartWarning() const
{
    return mRestartWarning;
}

void ApplicationLanguageWidget::showWarningAfterChange()
{
    // Nothing hides the label again, even if the user returns to the earlier language.
    if (mRestartWarning) {
        mRestartWarning->show();
    }
}
