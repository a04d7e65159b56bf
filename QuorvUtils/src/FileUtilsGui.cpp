#include "FileUtils.h"

#include "ApplicationUtils.h"
#include "FileSystemGuiService.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>

// The members of FileUtils that need the toolkit; the rest of the class is widget-free.

QIcon FileUtils::iconFromFilename(const QString& filePath)
{
    const QString sample = ApplicationUtils::pathDatas() + QStringLiteral("suffix_icons/file.")
        + QFileInfo(filePath).suffix().toLower();
    const QFileIconProvider provider;
    if (QFileInfo::exists(sample)) {
        return provider.icon(QFileInfo(sample));
    }
    return provider.icon(QFileInfo(filePath));
}

QString FileUtils::elidedFolder(const QFontMetrics& metrics, const QString& path, int width)
{
    const QString elided = metrics.elidedText(path, Qt::ElideLeft, width);
    QString shown = elided;
    if (!shown.startsWith(QLatin1Char('/'))) {
        const int slash = shown.indexOf(QLatin1Char('/'));
        if (slash >= 0) {
            // Never show a folder name cut in the middle.
            shown = QStringLiteral("...") + shown.mid(slash);
        }
    }
    return shown == QLatin1String(".../") ? elided : shown;
}

void FileUtils::showFileInFolder(const QString& filePath)
{
    FileSystemGuiService::revealInFileExplorer(filePath);
}
