#include "Updater/AutoUpdateInstaller.h"

#include "DialogGeometry/Dialog.h"
#include "FileSystemGuiService.h"
#include "MessageBoxQuorv.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

bool AutoUpdateInstaller::install(Dialog* parent, const QString& path)
{
    const QMessageBox::StandardButton answer = MessageBoxQuorv::information(parent,
        tr("OSX:Up App relauch title"), tr("OSX:Up App relauch desc"),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer != QMessageBox::Ok)
        return false;

    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->setVisibility(QWindow::Hidden);
    // Runs once the updater dialog has closed; quitting the event loop is the program's
    // ordinary end, with its exit routines.
    QTimer::singleShot(0, [path] {
        installUpdateOSX(path);
        QCoreApplication::quit();
    });
    return true;
}

bool AutoUpdateInstaller::installUpdateOSX(const QString& path)
{
    FileSystemGuiService::revealInFileExplorer(path);
    return true;
}
