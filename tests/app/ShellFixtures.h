#pragma once

#include "ProjectProxyGlobal.h"
#include "WorkingProjectFolderHelper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTemporaryDir>

// A fresh temporary folder that is the projects folder in use.
class TempProjectsFolder {
public:
    TempProjectsFolder()
    {
        if (mDir.isValid()) {
            WorkingProjectFolderHelper::setPathDefaultProjects(path());
            WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
        }
    }

    bool isValid() const { return mDir.isValid(); }
    // Ends with "/", as the projects folder does.
    QString path() const { return mDir.path() + QLatin1Char('/'); }

private:
    QTemporaryDir mDir;
};

// Closes the open project and lets the objects it leaves go, so the next test starts clean.
inline void closeOpenProject()
{
    ProjectProxyGlobal::instance()->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
