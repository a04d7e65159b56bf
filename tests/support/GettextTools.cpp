/*
 * Runs external programs to their end and turns exit state and output into a result. msgfmtCheck()
 * goes through runTool(), whereas msgunfmtMessages() drives its own process, because it needs the
 * raw bytes of standard output apart from the diagnostics.
 */
#include "GettextTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextCodec>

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
    // Output is handed over on failure too; the process's error text is added when the program did
    // not start or finish in time.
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

QString msgunfmtMessages(const QString& moFile, QString* output)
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
    const QByteArray bytes = process.readAllStandardOutput();
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");
    // Latin-1 maps each byte to one character, so the search works before the charset is known.
    // The match stops at a backslash, blank or quote: charset=UTF-8\n" yields UTF-8. An unknown
    // name leaves UTF-8 in use.
    const QRegularExpressionMatch charset
        = QRegularExpression(QStringLiteral("charset=([^\\\\\\s\"]+)"))
              .match(QString::fromLatin1(bytes));
    if (charset.hasMatch()) {
        if (QTextCodec* named = QTextCodec::codecForName(charset.captured(1).toLatin1()))
            codec = named;
    }
    const QString text = codec->toUnicode(bytes);
    // msgunfmt prints the header entry first, when the catalogue has one.
    if (text.startsWith(QLatin1String("msgid \"\"\n"))) {
        // The first blank line ends the header entry; skipping its two newlines leaves the text at
        // the next entry. Without a blank line there is nothing after the header.
        const int end = text.indexOf(QLatin1String("\n\n"));
        return end < 0 ? QString() : text.mid(end + 2);
    }
    return text;
}

} // namespace GettextTools
