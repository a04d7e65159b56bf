/*
 * Recognises a project folder by its marker file and records in the shared infos object what it
 * learns: the kind of input, the project's name, the cleaned path and the origin.
 */
#include "CheckingDunmarkProjectManager.h"

#include "FileUtils.h"
#include "SonnevaldProjectCheckingInfos.h"

#include <QDir>
#include <QFile>

QString CheckingDunmarkProjectManager::PROJECT_MARKER_FILE;

bool CheckingDunmarkProjectManager::checkProjectValidity(SonnevaldProjectCheckingInfos* infos)
{
    if (!infos || !FileUtils::folderExists(QDir::cleanPath(infos->input())))
        return false;
    // Set before the marker is looked for, so it stays set even when the folder turns out not to
    // be a project.
    infos->setIsFolder(true);
    if (!checkProjectFolderValidity(infos))
        return false;
    infos->setOriginApplication(SonnevaldProjectCheckingInfos::APP_KEY_V1);
    return true;
}

bool CheckingDunmarkProjectManager::checkProjectFolderValidity(SonnevaldProjectCheckingInfos* infos)
{
    if (!infos)
        return false;
    QString path = QDir::cleanPath(infos->input());
    if (!path.isEmpty())
        path += '/';
    // Without a marker name the folder itself would be tested, and a folder always exists.
    if (PROJECT_MARKER_FILE.isEmpty() || !QFile::exists(path + PROJECT_MARKER_FILE))
        return false;

    // The search starts before the closing slash: "/home/a/proj/" has 13 characters, the slash
    // found is at 7, and 4 characters from 8 give "proj".
    const int slash = path.lastIndexOf('/', path.size() - 2);
    if (slash >= 0)
        infos->setProjectName(path.mid(slash + 1, path.size() - slash - 2));
    infos->setCorrectInput(path);
    return true;
}
