#include "GettextTools.h"

#include <QProcess>

namespace GettextTools {

bool runTool(const QString& program, const QStringList& arguments, QString* output,
    const QString& workingDirectory)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    const bool finished = process.waitForStarted() && process.waitForFinished(60000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll())
            + (finished ? QString() : process.errorString());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool msgfmtCheck(const QString& poFile, const QString& moFile, QString* output)
{
    const QString target = moFile.isEmpty() ? QStringLiteral("/dev/null") : moFile;
    return runTool(QStringLiteral("msgfmt"),
        { QStringLiteral("-c"), QStringLiteral("-o"), target, poFile }, output);
}

QString msgunfmt(const QString& moFile, QString* output)
{
    QProcess process;
    process.start(QStringLiteral("msgunfmt"), { moFile });
    if (!process.waitForStarted() || !process.waitForFinished(60000)
        || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (output)
            *output
                = QString::fromLocal8Bit(process.readAllStandardError()) + process.errorString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace GettextTools
