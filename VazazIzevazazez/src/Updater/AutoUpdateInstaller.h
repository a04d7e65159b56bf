#pragma once

#include <QCoreApplication>
#include <QString>

class Dialog;

// Hands a downloaded update over to the user: after confirmation the application hides its
// windows, shows the installer selected in the file manager and ends through its normal
// exit, so that the settings are saved and the project's lock is released. Nothing
// downloaded is ever run.
class AutoUpdateInstaller {
    Q_DECLARE_TR_FUNCTIONS(AutoUpdateInstaller)

public:
    AutoUpdateInstaller() = delete;

    // False when the user declines; true when the windows are hidden and the end is scheduled.
    static bool install(Dialog* parent, const QString& path);
    // Shows the file selected in the desktop's file manager.
    static bool installUpdateOSX(const QString& path);
};
