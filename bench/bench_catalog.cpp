// Catalogue benchmark: a generated catalogue of 100,000 messages in 500 contexts is saved
// as TS, loaded and saved again; each step prints its time and peak memory. Where
// lconvert is installed, the same load and save is compared with lconvert on the same
// file, both run as child processes measured the same way.
// The same catalogue saved as a gettext PO file gets the same treatment: load and save in a
// process of its own against lconvert, then each step timed and measured alone.
// Prints one line per figure: what, ours, the peer's, ratio.

#include "TSFormat.h"
#include "Translator.h"

#include "PeakMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. It is handed to posix_spawn() so that children
// inherit the environment.
extern char** environ;

namespace {

// Must stay a multiple of CONTEXTS, because the context number comes from an integer division. The
// printed labels spell out 100000 and have to change along with it.
const int MESSAGES = 100000;
const int CONTEXTS = 500;

// ok starts as false, so a function that returns early with an untouched Figure reports a failure.
struct Figure {
    double millis = 0;
    double peakMiB = 0;
    bool ok = false;
};

// The reset lowers the peak to what the process holds at that moment, so the figure includes
// memory already in use before the step. The time is taken before the peak is read, which keeps
// the reading of /proc out of it.
Figure measureStep(const std::function<bool()>& step)
{
    resetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    Figure figure;
    figure.ok = step();
    figure.millis = double(timer.nsecsElapsed()) / 1e6;
    figure.peakMiB = peakMemoryMiB();
    return figure;
}

// Runs a program to its end and measures its wall time and peak memory.
Figure measureProcess(const QString& program, const QStringList& arguments)
{
    // Owns the bytes that argv points into, so it must stay unchanged and alive until the child
    // has been spawned.
    QList<QByteArray> storage { QFile::encodeName(program) };
    for (const QString& argument : arguments)
        storage.append(QFile::encodeName(argument));
    QVector<char*> argv;
    for (QByteArray& arg : storage)
        argv.append(arg.data());
    argv.append(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output is discarded to keep it out of the printed table; its error
    // output still reaches the user.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    Figure figure;
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    // posix_spawn() does not search PATH, so the program must be given with its path, as
    // applicationFilePath() and findExecutable() return it. It reports failure through its return
    // value, not errno.
    const int spawned = posix_spawn(&pid, argv.first(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return figure;
    int status = 0;
    struct rusage usage = {};
    // wait4() gives the resource usage of this one child, whereas getrusage() would merge all
    // children waited for. Linux reports ru_maxrss in KiB, hence the division by 1024.
    if (wait4(pid, &status, 0, &usage) != pid)
        return figure;
    figure.millis = double(timer.nsecsElapsed()) / 1e6;
    figure.peakMiB = double(usage.ru_maxrss) / 1024.0;
    // A child ended by a signal or with a non-zero exit code keeps its figures but is not ok.
    figure.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return figure;
}

// The content depends only on the message index, so a child run with --generate and a direct call
// in this process build the same catalogue.
Translator generatedCatalogue()
{
    Translator tor;
    tor.setLanguageCode(QStringLiteral("de_DE"));
    tor.setSourceLanguageCode(QStringLiteral("en"));
    const int perContext = MESSAGES / CONTEXTS;
    for (int i = 0; i < MESSAGES; ++i) {
        const int context = i / perContext;
        TranslatorMessage msg(QStringLiteral("Context%1").arg(context),
            QStringLiteral("Message %1 of the generated catalogue, with <markup> & \"quotes\"")
                .arg(i),
            i % 10 == 3 ? QStringLiteral("disambiguation %1").arg(i) : QString(), QString(),
            QStringLiteral("../src/module%1/file%2.cpp").arg(context % 20).arg(context),
            10 + (i % perContext) * 3);
        if (i % 10 == 5)
            msg.setExtraComment(QStringLiteral("Shown in dialog number %1").arg(i));
        // Of every eight messages one is plural with two forms (0), two stay untranslated and
        // unfinished (1 and 5), and five get a single translation. A multiple of 8 is also a
        // multiple of 4, so a plural message is never marked unfinished below.
        if (i % 8 == 0) {
            msg.setPlural(true);
            msg.setTranslations({ QStringLiteral("%n Nachricht %1").arg(i),
                QStringLiteral("%n Nachrichten %1").arg(i) });
        } else if (i % 4 != 1) {
            msg.setTranslation(QStringLiteral("Übersetzte Nachricht %1 – äöü").arg(i));
        }
        msg.setType(i % 4 == 1 ? TranslatorMessage::Unfinished : TranslatorMessage::Finished);
        // Adds a second reference to the one given in the constructor, so files with several
        // locations per message are covered as well.
        if (i % 97 == 0)
            msg.addReference(QStringLiteral("../src/shared/common.cpp"), i);
        tor.append(msg);
    }
    return tor;
}

// "auto" leaves the choice of format to Translator, which lets the same code serve the .ts and the
// .po runs.
bool convert(const QString& in, const QString& out)
{
    Translator tor;
    ConversionData loadCd;
    if (!tor.load(in, loadCd, QStringLiteral("auto")))
        return false;
    ConversionData saveCd;
    return tor.save(out, saveCd, QStringLiteral("auto"));
}

// An unreadable file gives an empty array, and two of those compare equal. Compare only after the
// steps that write both files have succeeded, as the callers do.
QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ratio is ours divided by the peer's, so 500 against 1000 prints 0.50 and a value below 1 is
// in our favour. A peer figure of zero prints 0.00 instead of dividing.
void printFigure(const char* what, double ours, double peer, bool hasPeer)
{
    if (hasPeer)
        std::printf("%-44s %12.1f %12.1f %8.2f\n", what, ours, peer, peer > 0 ? ours / peer : 0.0);
    else
        std::printf("%-44s %12.1f %12s %8s\n", what, ours, "-", "-");
}

// Child mode: the PO steps, each timed and measured in a process that holds nothing else.
int runPoSteps(const QString& big, const QString& folder)
{
    const QString once = folder + QStringLiteral("/once.po");
    const QString twice = folder + QStringLiteral("/twice.po");
    Translator loaded;
    // The message count is part of the result, so a load that drops messages counts as failed even
    // when load() returns true.
    const Figure loadFigure = measureStep([&] {
        ConversionData cd;
        return loaded.load(big, cd, QStringLiteral("auto")) && loaded.messageCount() == MESSAGES;
    });
    // Saves what the step above loaded, so its peak includes the loaded catalogue.
    const Figure saveFigure = measureStep([&] {
        ConversionData cd;
        return loaded.save(once, cd, QStringLiteral("auto"));
    });
    // This second catalogue is filled only after both measured steps, which keeps it out of their
    // figures. The chain stops at the first failure and then prints NO, without changing the exit
    // code.
    Translator reloaded;
    ConversionData reloadCd;
    ConversionData resaveCd;
    const bool fixedPoint = reloaded.load(once, reloadCd, QStringLiteral("auto"))
        && reloaded.save(twice, resaveCd, QStringLiteral("auto"))
        && fileContents(once) == fileContents(twice);
    if (!loadFigure.ok || !saveFigure.ok) {
        std::fprintf(stderr, "a PO step failed\n");
        return 1;
    }
    printFigure("load PO, 100000 messages (ms)", loadFigure.millis, 0, false);
    printFigure("load PO, peak memory (MiB)", loadFigure.peakMiB, 0, false);
    printFigure("save PO (ms)", saveFigure.millis, 0, false);
    printFigure("save PO, peak memory (MiB)", saveFigure.peakMiB, 0, false);
    std::printf(
        "%-44s %12s\n", "PO saved twice identical (fixed point)", fixedPoint ? "yes" : "NO");
    return 0;
}

// Without lconvert only the comparison is left out; the PO steps still run and the result can
// still be true.
bool comparePo(const QTemporaryDir& dir, const QString& lconvert)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString big = dir.filePath(QStringLiteral("big.po"));
    if (!measureProcess(self, { QStringLiteral("--generate"), big }).ok) {
        std::fprintf(stderr, "cannot write the generated PO catalogue\n");
        return false;
    }
    if (!lconvert.isEmpty()) {
        const Figure ours = measureProcess(
            self, { QStringLiteral("--convert"), big, dir.filePath(QStringLiteral("ours.po")) });
        const Figure peer = measureProcess(lconvert,
            { QStringLiteral("-i"), big, QStringLiteral("-o"),
                dir.filePath(QStringLiteral("out.po")) });
        if (!ours.ok || !peer.ok) {
            std::fprintf(stderr, "a PO conversion process failed\n");
            return false;
        }
        printFigure("PO load + save vs lconvert, process (ms)", ours.millis, peer.millis, true);
        printFigure("PO load + save vs lconvert, peak (MiB)", ours.peakMiB, peer.peakMiB, true);
    }
    QProcess steps;
    // Errors of the child pass straight through, while its standard output is collected and
    // printed below only when it succeeded.
    steps.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    steps.start(self, { QStringLiteral("--po-steps"), big, dir.path() });
    // -1 removes the default limit of 30 seconds, which a slow machine could exceed.
    if (!steps.waitForFinished(-1) || steps.exitStatus() != QProcess::NormalExit
        || steps.exitCode() != 0) {
        std::fprintf(stderr, "the PO steps failed\n");
        return false;
    }
    std::fputs(steps.readAllStandardOutput().constData(), stdout);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Child modes: one load and save, measured from outside like lconvert; and writing
    // the generated catalogue.
    if (args.size() == 4 && args.at(1) == QLatin1String("--convert"))
        return convert(args.at(2), args.at(3)) ? 0 : 1;
    // The size includes the program name, so 4 means the mode and two paths. Other argument lists
    // fall through to the full benchmark.
    if (args.size() == 4 && args.at(1) == QLatin1String("--po-steps"))
        return runPoSteps(args.at(2), args.at(3));
    if (args.size() == 3 && args.at(1) == QLatin1String("--generate")) {
        ConversionData cd;
        return generatedCatalogue().save(args.at(2), cd, QStringLiteral("auto")) ? 0 : 1;
    }

    // Removes the folder with all generated files when main() returns, so it must outlive every
    // step and child that uses them.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const QString big = dir.filePath(QStringLiteral("big.ts"));
    const QString again = dir.filePath(QStringLiteral("again.ts"));

    std::printf("%-44s %12s %12s %8s\n", "what", "ours", "peer", "ratio");

    // A child writes the catalogue, so its messages never take up memory in this process before
    // the comparisons.
    if (!measureProcess(
            QCoreApplication::applicationFilePath(), { QStringLiteral("--generate"), big })
             .ok) {
        std::fprintf(stderr, "cannot write the generated catalogue\n");
        return 1;
    }
    const QString lconvert = QStandardPaths::findExecutable(QStringLiteral("lconvert"));
    if (lconvert.isEmpty()) {
        std::printf("%-44s\n", "lconvert not installed: no comparison");
    } else {
        // Child processes share the parent's peak memory figure, so they run while this
        // process is still small.
        const QString oursOut = dir.filePath(QStringLiteral("ours.ts"));
        const QString peerOut = dir.filePath(QStringLiteral("out.ts"));
        const Figure ours = measureProcess(
            QCoreApplication::applicationFilePath(), { QStringLiteral("--convert"), big, oursOut });
        const Figure peer = measureProcess(
            lconvert, { QStringLiteral("-i"), big, QStringLiteral("-o"), peerOut });
        if (!ours.ok || !peer.ok) {
            std::fprintf(stderr, "a conversion process failed\n");
            return 1;
        }
        printFigure("load + save vs lconvert, process (ms)", ours.millis, peer.millis, true);
        printFigure("load + save vs lconvert, peak memory (MiB)", ours.peakMiB, peer.peakMiB, true);
        std::printf("%-44s %12s\n", "our output identical to lconvert's",
            fileContents(oursOut) == fileContents(peerOut) ? "yes" : "NO");
    }

    // Puts out the lines so far before the long PO run, since output to a pipe or file is
    // otherwise held back in the buffer.
    std::fflush(stdout);
    if (!comparePo(dir, lconvert))
        return 1;

    Figure saveFigure;
    {
        // Built outside the measured step, so the time covers the saving alone. The block frees
        // this catalogue before the load is measured; otherwise it would raise the load's peak.
        const Translator generated = generatedCatalogue();
        saveFigure = measureStep([&] {
            ConversionData cd;
            return generated.save(big, cd, QStringLiteral("auto"));
        });
    }
    // Stays alive for the next step, which saves it again, so that step's peak includes the loaded
    // catalogue.
    Translator loaded;
    const Figure loadFigure = measureStep([&] {
        ConversionData cd;
        return loaded.load(big, cd, QStringLiteral("auto")) && loaded.messageCount() == MESSAGES;
    });
    const Figure againFigure = measureStep([&] {
        ConversionData cd;
        return loaded.save(again, cd, QStringLiteral("auto"));
    });
    if (!saveFigure.ok || !loadFigure.ok || !againFigure.ok) {
        std::fprintf(stderr, "a catalogue step failed\n");
        return 1;
    }
    printFigure("save TS, 100000 messages (ms)", saveFigure.millis, 0, false);
    printFigure("save TS, peak memory (MiB)", saveFigure.peakMiB, 0, false);
    printFigure("load TS (ms)", loadFigure.millis, 0, false);
    printFigure("load TS, peak memory (MiB)", loadFigure.peakMiB, 0, false);
    printFigure("save TS again (ms)", againFigure.millis, 0, false);
    printFigure("save TS again, peak memory (MiB)", againFigure.peakMiB, 0, false);
    // Shows whether load and save keep everything the first save wrote. A difference is only
    // printed; the exit code stays 0.
    std::printf("%-44s %12s\n", "saved again identical to first save",
        fileContents(big) == fileContents(again) ? "yes" : "NO");

    return 0;
}
