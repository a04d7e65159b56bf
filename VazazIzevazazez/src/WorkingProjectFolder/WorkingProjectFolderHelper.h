#pragma once

#include <QString>

class QWidget;

// Which folder holds the user's projects: the default one in the per-user data location, or
// a custom one stored in the platform settings (used only while it exists and is writable).
// Every folder given ends in "/", except the custom folder as read back from the settings.
class WorkingProjectFolderHelper {
public:
    WorkingProjectFolderHelper() = delete;

    static const QString KEY_REGISTRY_ACTIVE_CUSTOM_PATH;
    static const QString KEY_REGISTRY_CUSTOM_PATH;

    static void setCustomPathInRegistry(const QString& path);
    static void setResetDefaultPathInRegistry();
    static bool hasCustomFolder();
    // With onlyWhenActive, empty while the custom folder is switched off.
    static QString getCustomFolder(bool onlyWhenActive);

    static QString pathDefaulWritablefolder();
    static QString pathDefaultProjects();
    static void setPathDefaultProjects(const QString& path);
    static QString currentWorkingFolder();

    static void updatePathProjectAccordingRegistry();
    // Switches once to a folder in the home when the default folder cannot be written; true
    // when it switched. On the next pass of the event loop the user is warned when the folder
    // in use still cannot be written.
    static bool checkWorkingFolderAndChangeIfNoAccess(QWidget* parent);

private:
    static QString mPathDefaultProjects;
    static QString mCurrentPathProjects;
};
