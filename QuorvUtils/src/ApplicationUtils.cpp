#include "ApplicationUtils.h"

#include "CoreApplicationUtils.h"
#include "FileUtils.h"
#include "LogUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QMimeData>

const QString ApplicationUtils::DATAS_FOLDER = QStringLiteral("data/");

namespace {

// The prefix of the deployed layout: the parent of the executable's folder; empty while Qt
// cannot tell that folder yet (no application object), rather than the file-system root.
QString installPrefix()
{
    const QString executableFolder = QCoreApplication::applicationDirPath();
    if (executableFolder.isEmpty()) {
        return QString();
    }
    return QDir::cleanPath(executableFolder + QStringLiteral("/.."));
}

// An empty base must not turn into a folder relative to the working folder.
QString below(const QString& base, const QString& relative)
{
    return base.isEmpty() ? QString() : base + relative;
}

} // namespace

QString ApplicationUtils::noEmptyStandardLocations(QStandardPaths::StandardLocation location)
{
    const QStringList entries = QStandardPaths::standardLocations(location);
    for (const QString& entry : entries) {
        const QString trimmed = entry.trimmed();
        // A relative entry would resolve against the working folder (XDG says: ignore it).
        if (!trimmed.isEmpty() && QDir::isAbsolutePath(trimmed)) {
            return entry + QLatin1Char('/');
        }
    }
    return QString();
}

QString ApplicationUtils::pathDocuments()
{
    return noEmptyStandardLocations(QStandardPaths::DocumentsLocation);
}

QString ApplicationUtils::pathImages()
{
    return noEmptyStandardLocations(QStandardPaths::PicturesLocation);
}

QString ApplicationUtils::tempPath()
{
    if (detectNoDeployedMode()) {
        return below(pathDocuments(),
            QStringLiteral("Quorvane Temp developper/") + CoreApplicationUtils::applicationName()
                + QLatin1Char('/'));
    }
    return noEmptyStandardLocations(QStandardPaths::TempLocation);
}

QString ApplicationUtils::deployedDataFolder()
{
    const QString prefix = installPrefix();
    if (prefix.isEmpty()) {
        return QString();
    }
    return prefix + QStringLiteral("/share/") + CoreApplicationUtils::applicationKey()
        + QStringLiteral("/data/");
}

bool ApplicationUtils::detectNoDeployedMode()
{
    return !FileUtils::folderExists(deployedDataFolder());
}

bool ApplicationUtils::detectIsOrsell()
{
    return detectNoDeployedMode();
}

QString ApplicationUtils::labelDeveloperMode_QualifMode()
{
    return detectNoDeployedMode() ? QStringLiteral("#dev mode#") : QString();
}

QString ApplicationUtils::pathSettingsQuorvane(bool developerFolder)
{
    if (developerFolder && detectNoDeployedMode()) {
        return below(pathDocuments(), QStringLiteral("Quorvane Settings developper/"));
    }
    return below(
        noEmptyStandardLocations(QStandardPaths::GenericDataLocation), QStringLiteral("Quorvane/"));
}

QString ApplicationUtils::pathApplicationSettings(bool developerFolder)
{
    return below(pathSettingsQuorvane(developerFolder),
        CoreApplicationUtils::applicationName() + QLatin1Char('/'));
}

QString ApplicationUtils::pathDatas()
{
    // One test decides, so the answer always agrees with detectNoDeployedMode() of this moment.
    const QString deployed = deployedDataFolder();
    if (FileUtils::folderExists(deployed)) {
        return deployed;
    }
    // A developer run reads the build tree's data, never whatever the working folder holds.
    return QStringLiteral(VERDANTO_DEVELOPER_DATA_DIR "/");
}

QString ApplicationUtils::pathVersion()
{
    return pathDatas() + QStringLiteral("version/");
}

QString ApplicationUtils::pathLanguages()
{
    return pathDatas() + QStringLiteral("languages/");
}

QString ApplicationUtils::pathRootApplication()
{
    if (detectNoDeployedMode()) {
        return QDir::currentPath() + QLatin1Char('/');
    }
    // The one folder given without a trailing "/": the executable's own, as Qt reports it.
    return QCoreApplication::applicationDirPath();
}

QString ApplicationUtils::pathExtraBinaries()
{
    if (detectNoDeployedMode()) {
        return QStringLiteral(VERDANTO_DEVELOPER_LIBEXEC_DIR "/");
    }
    return installPrefix() + QStringLiteral("/libexec/") + CoreApplicationUtils::applicationKey()
        + QLatin1Char('/');
}

void ApplicationUtils::enableHightDPIMode()
{
    if (QCoreApplication::instance()) {
        LOG_WARN_DEV << "enableHightDPIMode() has to be called BEFORE QApplication";
        return;
    }
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
}

double ApplicationUtils::devicePixelRatio(const QWidget* widget)
{
    return 1.0;
}

QMimeData* ApplicationUtils::mimeDataCopy(const QMimeData* source)
{
    auto* copy = new QMimeData;
    const QStringList formats = source->formats();
    for (const QString& format : formats) {
        const QByteArray data = source->data(format);
        QString name = format;
        if (format.startsWith(QLatin1String("application/x-qt"))) {
            // Qt's platform formats carry the real name between double quotes.
            const int open = format.indexOf(QLatin1Char('"'));
            if (open >= 0) {
                const int close = format.indexOf(QLatin1Char('"'), open + 1);
                name = format.mid(open + 1, close < 0 ? -1 : close - open - 1);
            }
        }
        copy->setData(name, data);
    }
    return copy;
}
