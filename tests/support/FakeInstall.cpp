/*
 * Builds a temporary installation around a copy of the running executable, then starts that copy
 * as a child and parses what it prints. The constructor does the file work once and keeps the
 * verdict for isValid(). After that, run() marks the child through an environment variable, and
 * isProbeRun(), called in the child, looks for the same variable.
 */
#include "FakeInstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace TestSupport {

namespace {
const char kProbeVariable[] = "VERDANTO_TEST_PROBE";
}

FakeInstall::FakeInstall()
{
    mExecutable = mPrefix.path() + QStringLiteral("/bin/verdanto");
    // The order matters: QFile::copy() does not create folders, so bin must exist first, and the
    // first failing step skips the rest.
    mValid = mPrefix.isValid() && mWork.isValid()
        && QDir().mkpath(mPrefix.path() + QStringLiteral("/bin"))
        && QFile::copy(QCoreApplication::applicationFilePath(), mExecutable)
        && QDir().mkpath(mWork.path() + QStringLiteral("/data/languages"));
}

bool FakeInstall::isValid() const
{
    return mValid;
}

QString FakeInstall::prefix() const
{
    return mPrefix.path();
}

QString FakeInstall::work() const
{
    return mWork.path();
}

QString FakeInstall::dataFolder() const
{
    return prefix() + QStringLiteral("/share/verdanto/data");
}

bool FakeInstall::createDataFolder(const QString& below) const
{
    return QDir().mkpath(below.isEmpty() ? dataFolder() : dataFolder() + QLatin1Char('/') + below);
}

QJsonObject FakeInstall::run(const QProcessEnvironment& extra) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kProbeVariable), QStringLiteral("1"));
    const QStringList keys = extra.keys();
    for (const QString& key : keys) {
        // These entries go in last, so they win over inherited variables of the same name.
        env.insert(key, extra.value(key));
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(work());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(mExecutable, QStringList());
    // Failing to start, running past 20 seconds, crashing and exiting with a non-zero code all end
    // in the same empty object.
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        process.kill();
        return QJsonObject();
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

bool FakeInstall::isProbeRun()
{
    return qEnvironmentVariableIsSet(kProbeVariable);
}

} // namespace TestSupport
