#include "MainWindow/AppStartup.h"

#include "AppLanguageInitializer/AppLanguageInitializerDialog.h"
#include "CoreAppUrlUtils.h"
#include "CoreApplicationUtils.h"
#include "MainWindow/MainWindow.h"
#include "UserApplicationSettings.h"
#include "WindowSwitcher/WindowSwitcherDialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QStringList>
#include <QTimer>

const char* const AppStartup::WEBSITE_VARIABLE = "VERDANTO_WEBSITE";

void AppStartup::registerResources()
{
    // The static initialisers of the bundles have registered them already; registering again
    // changes nothing, but the link fails here when a bundle goes missing.
    Q_INIT_RESOURCE(vazazizevazazez_flags);
    Q_INIT_RESOURCE(preferences);
    Q_INIT_RESOURCE(icon_action_button);
    Q_INIT_RESOURCE(res_guiutils);
    Q_INIT_RESOURCE(search_edit);
}

QString AppStartup::websiteBaseAddress()
{
    QString base = qEnvironmentVariable(WEBSITE_VARIABLE);
    if (base.isEmpty())
        base = QStringLiteral(VERDANTO_WEBSITE);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

void AppStartup::initWebAddresses()
{
    const QString website = websiteBaseAddress() + QStringLiteral("/apps/verdanto/{{lang}}/");
    CoreAppUrlUtils::initApplicationWebSite(
        website, { QStringLiteral("fr"), QStringLiteral("en") });
    CoreAppUrlUtils::initDocumentation(
        website + QStringLiteral("DOCUMENTATION/"), { QStringLiteral("fr"), QStringLiteral("en") });
}

void AppStartup::addApplicationFonts()
{
    // Only the Open Sans faces are bundled; a face that does not load is left out.
    for (const char* face : { "Regular", "Light", "Bold" }) {
        QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/OpenSans-%1.ttf").arg(QLatin1String(face)));
    }
}

int AppStartup::runWindowRoad()
{
    QApplication::setWindowIcon(QIcon(CoreApplicationUtils::iconApplication()));
    if (!AppLanguageInitializerDialog::displayLanguageDialog(nullptr))
        return EXIT_LANGUAGE_NOT_CHOSEN;
    addApplicationFonts();

    MainWindow window;
    if (WindowSwitcherDialog::forceQuitApp())
        return EXIT_NO_PROJECT_CHOSEN;
    window.show();
    // What went wrong with the settings while they were read, for instance a file set aside.
    QTimer::singleShot(
        0, &window, [&window]() { UserApplicationSettings::showUserNotices(&window); });
    return QApplication::exec();
}
