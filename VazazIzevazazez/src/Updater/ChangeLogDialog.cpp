/*
 * Shows the local change log that ApplicationVersionChecker holds when the window is built;
 * TextDialog does the rest.
 */
#include "Updater/ChangeLogDialog.h"

#include "Updater/ApplicationVersionChecker.h"

ChangeLogDialog::ChangeLogDialog(QWidget* parent, const QString& title)
    : TextDialog(parent, title, ApplicationVersionChecker::instance()->localChangelog(), false)
{
}

QString ChangeLogDialog::titleAction()
{
    return tr("See change logs");
}
