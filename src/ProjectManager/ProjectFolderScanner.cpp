#include "ProjectManager/ProjectFolderScanner.h"

#include "Project.h"
#include "ProjectData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {
// The root element sits after the XML declaration and perhaps a comment.
const qint64 HEAD_SIZE = 4096;
} // namespace

const qint64 ProjectFolderScanner::MAX_PROJECT_FILE_SIZE = 32 * 1024 * 1024;

ProjectFolderScanner::FileKind ProjectFolderScanner::classify(const QString& path)
{
    const QFileInfo info(path);
    const bool namedAsProject
        = info.suffix().compare(Project::projectDefaultExtension(), Qt::CaseInsensitive) == 0;
    const FileKind notReadable = namedAsProject ? DamagedProjectFile : NotAProject;
    if (!info.isFile() || info.size() > MAX_PROJECT_FILE_SIZE) {
        return notReadable;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return notReadable;
    }
    QXmlStreamReader reader(file.read(HEAD_SIZE));
    file.close();
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            if (reader.name() != QLatin1String("ProjectData")) {
                return notReadable;
            }
            // It claims to be a project: a cut file or one without a type is a damaged one.
            ProjectData data;
            return data.read(path) && data.isValid() ? ProjectFile : DamagedProjectFile;
        }
    }
    return notReadable;
}

QList<ProjectFolderScanner::Entry> ProjectFolderScanner::scan(const QString& folder)
{
    QList<Entry> entries;
    // An empty folder would list the process's working folder.
    if (folder.isEmpty()) {
        return entries;
    }
    const QFileInfoList files
        = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& file : files) {
        const FileKind kind = classify(file.absoluteFilePath());
        if (kind != NotAProject) {
            entries.append({ file.absoluteFilePath(), kind == DamagedProjectFile });
        }
    }
    return entries;
}
