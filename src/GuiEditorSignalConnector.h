#pragma once

#include <QObject>

// The application-wide signal hub through which dialogs ask the run panel for a check-up.
class GuiEditorSignalConnector : public QObject {
    Q_OBJECT
public:
    static GuiEditorSignalConnector* instance();

signals:
    void requestCheckup();

private:
    explicit GuiEditorSignalConnector(QObject* parent);
};
