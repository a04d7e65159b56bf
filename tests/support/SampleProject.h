#pragma once

// Header-only: TEST_DATA_DIR is a definition of each test, not of the support library.

#include "FileFixtures.h"

#include <QDir>
#include <QString>
#include <QStringList>

namespace TestSupport {

// The bundled sample project (examples/qt-notes) that the README's first command checks up.
inline QString sampleFolder()
{
    return QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../examples/qt-notes"));
}

// A file of the sample, by its path relative to the sample's folder.
inline QByteArray sampleFile(const QString& relative)
{
    return contentOf(sampleFolder() + QLatin1Char('/') + relative);
}

// The sample written into `folder` (its project file and both catalogues), the files named in
// `cutFiles` cut to their first `cutSize` bytes, as a truncated save leaves them. Returns the
// path of the project file.
inline QString copySampleProject(
    const QString& folder, const QStringList& cutFiles = QStringList(), int cutSize = 900)
{
    for (const QString& file :
        QStringList { "notes.rsl", "translations/notes_en.ts", "translations/notes_fr.ts" }) {
        QByteArray content = sampleFile(file);
        if (cutFiles.contains(file))
            content = content.left(cutSize);
        createFile(QDir(folder).filePath(file), content);
    }
    return QDir(folder).filePath("notes.rsl");
}

} // namespace TestSupport
