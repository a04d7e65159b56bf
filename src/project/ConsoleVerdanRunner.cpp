#include "ConsoleVerdanRunner.h"

#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "AppSettings.h"
#include "ConsoleArgumentsAnalyzer.h"
#include "Project.h"
#include "ProjectProxyGlobal.h"
#include "TrFilesTranslatorEngine.h"

#include <QDebug>

#include <cstdio>
#include <memory>

namespace {

// What the console prints goes straight to the standard error stream, laid out as Qt's debug
// stream lays it out (texts quoted, one blank between items), so that no logging rule can
// hide it.
class ConsoleLine {
public:
    ConsoleLine()
        : mStream(new QDebug(&mText))
    {
    }
    ~ConsoleLine()
    {
        // The debug stream writes its text out when it ends, with a blank after the last item.
        mStream.reset();
        if (mText.endsWith(QLatin1Char(' ')))
            mText.chop(1);
        const QByteArray bytes = (mText + QLatin1Char('\n')).toLocal8Bit();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        std::fflush(stderr);
    }
    ConsoleLine(const ConsoleLine&) = delete;
    ConsoleLine& operator=(const ConsoleLine&) = delete;

    template <typename T> ConsoleLine& operator<<(const T& value)
    {
        *mStream << value;
        return *this;
    }
    ConsoleLine& noquote()
    {
        mStream->noquote();
        return *this;
    }

private:
    QString mText;
    std::unique_ptr<QDebug> mStream;
};

} // namespace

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
        ConsoleLine() << "openProjectFromConsole " << error;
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
        [](const QString& text) { ConsoleLine().noquote() << text; });

    // The outcome is not consulted: the check-up runs whether the service answered or not.
    const QString key = project->projectData()->trConfig().pluginApiKey();
    FactoryModuleApiTranslate::checkCurrentService(
        key, AppSettings::instance()->mTrSettings.mTrApiSettings.getDatasPlugin(key, false));
    mEngine->run();
}

void ConsoleVerdanRunner::onRetrieveCheckupInfos(const TrCheckupInformation& info)
{
    mCheckupDone = true;
    ConsoleLine() << "mCharacterInSource=" << info.mCharacterInSource;
    ConsoleLine() << "mCharacterToTranslate=" << info.mCharacterToTranslate;
    ConsoleLine() << "mCharacterToTranslate_ToPaid=" << info.mCharacterToTranslate_ToPaid;
}

void ConsoleVerdanRunner::onTerminate()
{
    // A run that ends without counts (a project of an unknown type) is no success.
    if (mEngine && !mCheckupDone) {
        mExitCode = 1;
    }
    emit finished();
}
