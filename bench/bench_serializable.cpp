// Saves and reads back a project-shaped document with 1,000 list items (500 polymorphic input
// entries, 500 output languages), then prints the time of the best of several rounds, the same
// document parsed and written by Qt's own DOM as the peer, and the peak memory.

#include "ProjectRecords.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <sys/resource.h>

namespace {

// The report prints the sum of both counts as the number of list items, 500 + 500 = 1000, and main
// checks each list against its own constant after reading back, so fill must append exactly this
// many.
const int ENTRIES = 500;
const int LANGUAGES = 500;
// Used by both the record loop and the peer loop, so each side gets the same number of tries for
// its best time.
const int ROUNDS = 7;

// Expects a fresh project: it appends without clearing, so filling the same one twice would double
// both lists and fail the count check in main.
void fill(ProjectData& project)
{
    project.mTrConfig.mLangRefs.mRefLng.mIsoCode = QStringLiteral("en");
    project.mTrConfig.mLangRefs.mRefLng.mLangFilePatternCode = QStringLiteral("en");
    for (int i = 0; i < LANGUAGES; ++i) {
        LangOutputEntryData language;
        language.mIsoCode = QStringLiteral("l%1").arg(i);
        language.mLangFilePatternCode = language.mIsoCode;
        // Switches off every third language from the first on: i = 0, 3, 6 and so on up to 498,
        // which is 167 of the 500, so both values of the flag occur.
        language.mEnabled = i % 3 != 0;
        project.mTrConfig.mLangRefs.mEntries.append(language);
    }
    for (int i = 0; i < ENTRIES; ++i) {
        // Files and folders alternate, 250 of each, so neighbouring items of the one list differ
        // in class.
        if (i % 2 == 0) {
            auto* file = new InputFileEntryData;
            file->mSourceInputFile = QStringLiteral("/data/project/module%1/app_en.ts").arg(i);
            file->mCustomPatternOutputFile = QStringLiteral("app_%LANG%.ts");
            project.mTrConfig.mInputFiles.mEntries.append(file);
        } else {
            auto* folder = new InputFolderEntryData;
            folder->mSourceFolder = QStringLiteral("/data/project/po%1").arg(i);
            folder->mOutputFolder = QStringLiteral("/data/out/po%1").arg(i);
            project.mTrConfig.mInputFiles.mEntries.append(folder);
        }
    }
    project.mTrConfig.mTypeProject = QStringLiteral("qt_ts");
    project.mProjectVersion = QStringLiteral("1.0.8");
}

double ms(qint64 nanoseconds)
{
    // Dividing by a floating-point number keeps the fraction: 1,500,000 ns gives 1.5.
    return nanoseconds / 1e6;
}

} // namespace

// Exits with 0 when the best round stays under 100 ms, 2 when it does not, and 1 when saving,
// reading or the item count fails.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath("project.rsl");

    ProjectData project;
    fill(project);

    qint64 best = std::numeric_limits<qint64>::max();
    qint64 bestSave = 0;
    qint64 bestRead = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!project.save(path, &error)) {
            out << "save failed: " << error << "\n";
            return 1;
        }
        // One timer runs through both halves, so the reading share is a difference: 12 ms in total
        // with 5 ms at this point leaves 7 ms.
        const qint64 saved = timer.nsecsElapsed();
        ProjectData loaded;
        if (!loaded.read(path, &error)) {
            out << "read failed: " << error << "\n";
            return 1;
        }
        const qint64 total = timer.nsecsElapsed();
        // Checked after the total is taken, so it costs no measured time, and a round that lost
        // items cannot count as a fast one.
        if (loaded.mTrConfig.mInputFiles.mEntries.count() != ENTRIES
            || loaded.mTrConfig.mLangRefs.mEntries.size() != LANGUAGES) {
            out << "read back the wrong number of items\n";
            return 1;
        }
        // Both shares come from the same round as the total, so the printed save and read times
        // add up to it.
        if (total < best) {
            best = total;
            bestSave = saved;
            bestRead = total - saved;
        }
    }

    // Peer: Qt's own DOM parsing and writing the same file, without any record.
    qint64 peer = std::numeric_limits<qint64>::max();
    // Reads the file left by the last save above and writes under another name, so its input stays
    // the same in each round.
    for (int round = 0; round < ROUNDS; ++round) {
        QElapsedTimer timer;
        timer.start();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QDomDocument document;
        document.setContent(&file);
        QFile copy(dir.filePath("peer.xml"));
        copy.open(QIODevice::WriteOnly);
        copy.write(document.toByteArray(4));
        // Closing flushes the written bytes, so it belongs inside the timed part.
        copy.close();
        peer = qMin(peer, timer.nsecsElapsed());
    }

    // The peak is that of the whole process up to here, the peer's rounds included.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const qint64 bytes = QFile(path).size();

    out << QStringLiteral("document: %1 list items, %2 bytes\n")
               .arg(ENTRIES + LANGUAGES)
               .arg(bytes);
    out << QStringLiteral("save: %1 ms\n").arg(ms(bestSave), 0, 'f', 2);
    out << QStringLiteral("read: %1 ms\n").arg(ms(bestRead), 0, 'f', 2);
    // A ratio above 1 means the records are slower than the DOM: 30 ms against 20 ms prints 1.50.
    // Only the absolute limit decides the exit status.
    out << QStringLiteral("save and read back: %1 ms, peer (Qt DOM parse and write) %2 ms, ratio "
                          "%3 (limit 100 ms)\n")
               .arg(ms(best), 0, 'f', 2)
               .arg(ms(peer), 0, 'f', 2)
               .arg(double(best) / double(peer), 0, 'f', 2);
    out << QStringLiteral("peak memory: %1 kB\n").arg(usage.ru_maxrss);
    return ms(best) < 100.0 ? 0 : 2;
}
