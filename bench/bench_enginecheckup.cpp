// Engine benchmark, phase 1: a generated Qt project of 200 source files x 2,000 messages x 10
// output languages whose targets already hold marked translations is checked up, once with
// the global pool limited to one thread and once with all threads. Prints the check-up time,
// messages per second, peak memory and the speed-up against its target (0.7 x the cores).
// Sizes can be changed: bench_enginecheckup [files] [messages] [languages].
// Prints one line per figure: what, ours, the target's, ratio.

#include "TrFilesTranslatorEngine.h"
#include "TrMessageModelHelper.h"

#include "PeakMemory.h"
#include "ProjectBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <cstdio>

namespace {

// Creates missing parent folders first, as QFile does not, and treats a short write as a failure.
bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Writes the TS text by hand, with no XML escaping, so the message wording must stay free of
// characters such as & and <. Source and target files are built from the same wording, which makes
// their source texts match.
QByteArray catalogue(const char* language, int file, int messages, bool translated)
{
    QByteArray out
        = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
          "language=\"";
    out += language;
    out += "\">\n<context>\n    <name>Main</name>\n";
    for (int i = 0; i < messages; ++i) {
        const QString text
            = QStringLiteral("Message %1 of file %2 with a few more words").arg(i).arg(file);
        out += "    <message>\n        <source>" + text.toUtf8() + "</source>\n";
        if (translated) {
            // The mark consists of the tag, the digest of the source text and "@". The digest is
            // taken from the same string that goes into the source element, so both change
            // together when the wording changes.
            out += "        <translatorcomment>" + TrMessageModelHelper::BEGIN_TAG_AUTO_TR.toUtf8()
                + TrMessageModelHelper::digestOf(text).toUtf8() + "@</translatorcomment>\n"
                + "        <translation>T " + text.toUtf8() + "</translation>\n";
        } else {
            out += "        <translation type=\"unfinished\"></translation>\n";
        }
        out += "    </message>\n";
    }
    out += "</context>\n</TS>\n";
    return out;
}

struct Result {
    qint64 millis = 0;
    double peakMiB = 0;
    TrCheckupInformation counts;
};

Result checkup(const TrConfigProject& config)
{
    Result result;
    resetPeakMemory();
    QElapsedTimer timer;
    // Started before the engine is built, so its construction counts towards the check-up time.
    timer.start();
    TrFilesTranslatorEngine engine(config);
    engine.setModeProcess(TrApiProcessor::MODE_CHECKUP);
    QEventLoop loop;
    // With no receiver object the lambda runs directly in the emitting thread. It writes into the
    // local result, which is declared before the engine and so outlives it.
    QObject::connect(&engine, &TrFilesTranslatorEngine::checkup,
        [&](TrCheckupInformation counts) { result.counts = counts; });
    QObject::connect(&engine, &TrFilesTranslatorEngine::finished, &loop, &QEventLoop::quit);
    // Both connections must exist before this call. The finished signal has to arrive while
    // loop.exec() is running, because quit() has no effect on a loop that has not started.
    engine.run();
    loop.exec();
    result.millis = timer.elapsed();
    result.peakMiB = peakMemoryMiB();
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Text that is not a number becomes 0 and is rejected by the range check below.
    const int files = args.value(1, QStringLiteral("200")).toInt();
    const int messages = args.value(2, QStringLiteral("2000")).toInt();
    const int languages = args.value(3, QStringLiteral("10")).toInt();
    // The upper limit of 20 languages in the check below is the length of this table; change them
    // together, or the index runs past its end.
    static const char* const codes[] = { "fr", "de", "it", "es", "nl", "pt", "pl", "sv", "da", "fi",
        "cs", "hu", "ro", "sk", "sl", "bg", "el", "lt", "lv", "et" };
    if (files <= 0 || messages <= 0 || languages <= 0 || languages > 20) {
        std::fprintf(stderr, "usage: bench_enginecheckup [files] [messages] [languages<=20]\n");
        return 2;
    }

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    TestSupport::ProjectBuilder project;
    project.folder(dir.path());
    for (int l = 0; l < languages; ++l)
        project.language(QString::fromLatin1(codes[l]));
    QElapsedTimer generation;
    generation.start();
    for (int f = 0; f < files; ++f) {
        // For file 0 and French this gives src/file0.ts and src/file0_fr.ts, and the latter has to
        // fit the pattern file0_{{lang}}.ts passed to the project.
        const QString name = QStringLiteral("src/file%1").arg(f);
        if (!writeFile(dir.filePath(name + ".ts"), catalogue("en", f, messages, false)))
            return 1;
        for (int l = 0; l < languages; ++l) {
            if (!writeFile(dir.filePath(name + "_" + codes[l] + ".ts"),
                    catalogue(codes[l], f, messages, true)))
                return 1;
        }
        project.inputFile(name + ".ts", QStringLiteral("file%1_{{lang}}.ts").arg(f));
    }
    const TrConfigProject config = project.config();
    std::printf("generated %d sources x %d messages x %d languages in %lld ms\n", files, messages,
        languages, static_cast<long long>(generation.elapsed()));

    QThreadPool* pool = QThreadPool::globalInstance();
    const int cores = QThread::idealThreadCount();
    // The limit applies to the pool shared by the whole process, so it is set before each run and
    // the runs follow one another.
    pool->setMaxThreadCount(1);
    const Result single = checkup(config);
    pool->setMaxThreadCount(cores);
    const Result all = checkup(config);

    // The default sizes give 200 * 2000 * 10 = 4,000,000. Multiplying as double avoids an int
    // overflow here, but the cast in the next statement still needs a product that fits in an int.
    const double targetMessages = double(files) * messages * languages;
    // Every target message must count as synchronized, with nothing left to translate. Only the
    // run on all threads is checked.
    const bool consistent = all.counts.mSynchronizedTranslations == int(targetMessages)
        && all.counts.mCharacterToTranslate == 0;
    std::printf("check-up counts: %d synchronized of %.0f target messages, %d to translate (%s)\n",
        all.counts.mSynchronizedTranslations, targetMessages, all.counts.mCharacterToTranslate,
        consistent ? "as expected" : "UNEXPECTED");
    for (const auto& [label, result] :
        { std::pair<const char*, const Result&>("1 thread", single), { "all threads", all } }) {
        std::printf("check-up time, %s: %lld ms\n", label, static_cast<long long>(result.millis));
        // 4,000,000 messages in 8000 ms give 500,000 per second; a run too short to measure prints
        // 0.
        std::printf("target messages per second, %s: %.0f\n", label,
            result.millis > 0 ? targetMessages * 1000.0 / result.millis : 0.0);
        std::printf("peak memory, %s: %.1f MiB\n", label, result.peakMiB);
    }
    // With 8 cores, 8000 ms on one thread and 2000 ms on all, the speed-up is 4.00, the target
    // 5.60 and the ratio 0.71.
    const double speedUp = all.millis > 0 ? double(single.millis) / all.millis : 0;
    const double target = 0.7 * cores;
    std::printf("speed-up on %d threads: ours %.2f, target %.2f, ratio %.2f\n", cores, speedUp,
        target, target > 0 ? speedUp / target : 0);
    // The exit code depends on the counts alone; missing the speed-up target does not make the run
    // fail.
    return consistent ? 0 : 1;
}
