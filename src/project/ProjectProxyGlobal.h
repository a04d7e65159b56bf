#pragma once

#include <QObject>
#include <QString>

class Project;
class QWidget;

// The process-wide holder of the one open project.
class ProjectProxyGlobal : public QObject {
    Q_OBJECT

public:
    static ProjectProxyGlobal* instance();
    static Project* project();

    // Closes the open project, saving it when it was marked modified. A save that fails
    // leaves it open with its changes: false, with a text for the user.
    bool closeProject(QString* error = nullptr);
    // The graphical open: the file is read (created when missing) behind the
    // "Project loading" dialog.
    bool openProjectFileConfig(QWidget* parent, const QString& filePath, QString* error = nullptr);
    // The console open: lock and plain read, no dialog, no file created.
    bool openProjectFromConsole(const QString& filePath, QString* error = nullptr);
    void setMainProject(Project* project);

signals:
    void aboutToBeLoaded();
    void loaded();
    void closed();

private:
    explicit ProjectProxyGlobal(QObject* parent);
    // A new locked project for the path, or null with the locker's text. The open project
    // stays open (unless it is the same file), so a refused lock changes nothing.
    Project* lockedProject(const QString& filePath, QString* error);
    void dropProject(Project* project);
    // Writes the changes of a project about to be closed; false with a text for the user.
    static bool saveBeforeClosing(Project* project, QString* error);

    Project* mProject = nullptr;
    static ProjectProxyGlobal* mSingleton;
};
