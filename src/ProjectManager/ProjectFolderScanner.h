#pragma once

#include <QList>
#include <QString>

// Which files of the projects folder the project manager lists. The scan runs on every panel
// refresh and repaint, so it only looks at the start of each file for the root element of a
// project document, and never at files above a size cap.
class ProjectFolderScanner {
public:
    ProjectFolderScanner() = delete;

    enum FileKind {
        NotAProject = 0,
        ProjectFile = 1,
        // Named like a project file, but no project document can be read from it.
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
