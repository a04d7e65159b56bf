#pragma once

#include <QObject>

// The application-wide hub through which dialogs ask the central run panel for a check-up.
class GuiEditorSignalConnector : public QObject {
    Q_OBJECT

public:
    // Created on first use as a child of the application object.
    static GuiEditorSignalConnector* instance();

signals:
    void requestCheckup();

private:
    explicit GuiEditorSignalConnector(QObject* parent);
};
