/*
 * Turns the project's input entries into jobs in one pass, grouping the records of each entry by
 * source file.
 */
#include "TrRunFiles.h"

#include "InputAbstractEntryData.h"
#include "TrConfigProject.h"

#include <QMap>

TrRunFiles TrRunFiles::of(const TrConfigProject& config, QStringList* problems)
{
    TrRunFiles files;
    for (const InputAbstractEntryData* entry : config.inputFilesData().entries()) {
        QStringList sources;
        QMap<QString, QList<FileTranslationInf>> bySource;
        for (const FileTranslationInf& record :
            entry->filesToGenerate(&config, problems, &sources)) {
            bySource[record.sourceFile()].append(record);
        }
        // QMap walks its keys in order, so an entry's jobs come sorted by source name.
        for (auto it = bySource.constBegin(); it != bySource.constEnd(); ++it) {
            files.mJobs.append({ it.key(), it.value() });
        }
        files.mEntrySources.append(sources);
    }
    return files;
}
