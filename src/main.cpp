#include "ApplicationUtils.h"
#include "ConsoleArgumentsAnalyzer.h"
#include "ConsoleVerdanRunner.h"
#include "CoreApplicationUtils.h"
#include "MainWindow/AppStartup.h"

#include <QApplication>
#include <QTimer>

namespace {

// Copies the identity into Qt and sets the window icon; runs inside the construction of
// the application object, so the identity must be complete before it.
void startupRoutine()
{
    CoreApplicationUtils::initStartupVars();
    CoreApplicationUtils::fixOSXDialogFocusBug();
}

[[maybe_unused]] const bool startupRoutineRegistered = []() {
    qAddPreRoutine(startupRoutine);
    return true;
}();

QStringList rawArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    CoreApplicationUtils::setApplicationCode(CoreApplicationUtils::CodeVerdanto);
    CoreApplicationUtils::setApplicationCompanyName(QStringLiteral("Quorvane"));
    CoreApplicationUtils::setApplicationName(QStringLiteral("Verdanto"));
    CoreApplicationUtils::setApplicationVersion(QStringLiteral(VERDANTO_VERSION));
    CoreApplicationUtils::setApplicationRevision(
        QStringLiteral(VERDANTO_REVISION "#" VERDANTO_REVISION));
    ApplicationUtils::enableHightDPIMode();
    AppStartup::registerResources();
    AppStartup::initWebAddresses();

    // The console road shows no window; without a display it still has to start.
    const bool console
        = !ConsoleArgumentsAnalyzer(rawArguments(argc, argv)).projectFilePath().isEmpty();
    if (console && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QApplication app(argc, argv);
    const ConsoleArgumentsAnalyzer arguments(QCoreApplication::arguments());
    if (!arguments.projectFilePath().isEmpty()) {
        auto* runner = new ConsoleVerdanRunner(&app, QCoreApplication::arguments());
        QObject::connect(runner, SIGNAL(finished()), &app, SLOT(quit()));
        QTimer::singleShot(0, runner, SLOT(run()));
        const int result = app.exec();
        return result != 0 ? result : runner->exitCode();
    }

    return AppStartup::runWindowRoad();
}
