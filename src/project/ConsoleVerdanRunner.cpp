#include "ConsoleVerdanRunner.h"

#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "AppSettings.h"
#include "ConsoleArgumentsAnalyzer.h"
#include "LogUtils.h"
#include "Project.h"
#include "ProjectProxyGlobal.h"
#include "TrFilesTranslatorEngine.h"

#include <QDebug>

ConsoleVerdanRunner::ConsoleVerdanRunner(QObject* parent, const QStringList& arguments)
    : QObject(parent)
    , mArguments(arguments)
{
}

int ConsoleVerdanRunner::exitCode() const
{
    return mExitCode;
}

void ConsoleVerdanRunner::run()
{
    const QString path = ConsoleArgumentsAnalyzer(mArguments).projectFilePath();
    if (path.isEmpty()) {
        return;
    }
    QString error;
    if (!ProjectProxyGlobal::instance()->openProjectFromConsole(path, &error)) {
        qDebug() << "openProjectFromConsole " << error;
        mExitCode = 1;
        emit finished();
        return;
    }
    Project* project = ProjectProxyGlobal::project();
    mEngine = new TrFilesTranslatorEngine(project->projectData()->trConfig(), this);
    mEngine->setModeProcess(TrApiProcessor::MODE_CHECKUP);
    connect(mEngine, SIGNAL(checkup(TrCheckupInformation)), this,
        SLOT(onRetrieveCheckupInfos(TrCheckupInformation)));
    connect(mEngine, SIGNAL(finished()), this, SLOT(onTerminate()));
    // Without a window the engine's own reports (a target left alone, a project type that
    // no longer exists) would be lost.
    connect(mEngine, &TrFilesTranslatorEngine::log, this,
        [](const QString& text) { LOG_DEFAULT << text; });

    // The outcome is not consulted: the check-up runs whether the service answered or not.
    const QString key = project->projectData()->trConfig().pluginApiKey();
    FactoryModuleApiTranslate::checkCurrentService(
        key, AppSettings::instance()->mTrSettings.mTrApiSettings.getDatasPlugin(key, false));
    mEngine->run();
}

void ConsoleVerdanRunner::onRetrieveCheckupInfos(const TrCheckupInformation& info)
{
    mCheckupDone = true;
    qDebug() << "mCharacterInSource=" << info.mCharacterInSource;
    qDebug() << "mCharacterToTranslate=" << info.mCharacterToTranslate;
    qDebug() << "mCharacterToTranslate_ToPaid=" << info.mCharacterToTranslate_ToPaid;
}

void ConsoleVerdanRunner::onTerminate()
{
    // A run that ends without counts (a project of an unknown type) is no success.
    if (mEngine && !mCheckupDone) {
        mExitCode = 1;
    }
    emit finished();
}
