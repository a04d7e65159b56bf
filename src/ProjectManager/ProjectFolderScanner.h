#pragma once

#include <QList>
#include <QString>

// Which files of the projects folder the project manager lists. The scan runs on every panel
// refresh and repaint: the start of each file must hold the root element of a project document
// before the file is read whole, and files above a size cap are never read.
class ProjectFolderScanner {
public:
    ProjectFolderScanner() = delete;

    enum FileKind {
        NotAProject = 0,
        ProjectFile = 1,
        // Named like a project file or starting as one, but it does not read in full as a
        // project document of a type.
        DamagedProjectFile = 2,
    };

    struct Entry {
        QString path;
        bool damaged = false;
    };

    static const qint64 MAX_PROJECT_FILE_SIZE;

    static FileKind classify(const QString& path);
    // The project files and damaged project files directly in the folder, by absolute path,
    // in case-sensitive file-name order. Hidden files are left out.
    static QList<Entry> scan(const QString& folder);
};
