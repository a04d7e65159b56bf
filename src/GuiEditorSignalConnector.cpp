#include "GuiEditorSignalConnector.h"

#include <QCoreApplication>
#include <QPointer>

GuiEditorSignalConnector::GuiEditorSignalConnector(QObject* parent)
    : QObject(parent)
{
}

GuiEditorSignalConnector* GuiEditorSignalConnector::instance()
{
    // Lives with the application object; a new one is made if that one is gone.
    static QPointer<GuiEditorSignalConnector> hub;
    if (!hub)
        hub = new GuiEditorSignalConnector(QCoreApplication::instance());
    return hub;
}
