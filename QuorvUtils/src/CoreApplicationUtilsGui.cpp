#include "CoreApplicationUtils.h"

#include "QObjectEventFilter.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QWidget>

// The members of CoreApplicationUtils that need the toolkit; the identity itself is widget-free.

namespace {

const char kOrganizationDomainSuffix[] = ".com";

} // namespace

bool CoreApplicationUtils::initStartupVars()
{
    if (mCodeApplication == CodeUndefined) {
        // The logger may not be usable this early; Qt's channel always is.
        qDebug() << "initStartupVars FAILED ! initCoreApplication must be called in main !!!!";
        return false;
    }
    if (QCoreApplication::instance()) {
        QCoreApplication::setOrganizationName(mApplicationCompanyName);
        QCoreApplication::setOrganizationDomain(
            mApplicationCompanyName.toLower() + QLatin1String(kOrganizationDomainSuffix));
        QCoreApplication::setApplicationName(mApplicationName);
        QCoreApplication::setApplicationVersion(mApplicationVersion);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setWindowIcon(QIcon(iconApplication()));
        }
    }
    return true;
}

void CoreApplicationUtils::fixOSXDialogFocusBug()
{
    if (!QCoreApplication::instance() || !QApplication::activeModalWidget()) {
        return;
    }
    // A focus change anywhere must not leave the modal dialog behind another window.
    QObjectEventFilter::filter(QCoreApplication::instance(), [](QObject*, QEvent* event) {
        if (event->type() == QEvent::FocusIn) {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->raise();
            }
        }
        return false;
    });
}
