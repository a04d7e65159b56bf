#include "GuiEditorSignalConnector.h"

#include <QCoreApplication>
#include <QPointer>

GuiEditorSignalConnector::GuiEditorSignalConnector(QObject* parent)
    : QObject(parent)
{
}

GuiEditorSignalConnector* GuiEditorSignalConnector::instance()
{
    // Guarded: the hub goes with the application object, and a later one gets a new hub.
    static QPointer<GuiEditorSignalConnector> hub;
    if (!hub) {
        hub = new GuiEditorSignalConnector(QCoreApplication::instance());
    }
    return hub;
}
