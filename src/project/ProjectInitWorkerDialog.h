#pragma once

#include "InfoProcessingProjectInit.h"
#include "ThreadWorkerDialog.h"

// The "Project loading" dialog: reads the open project's file on its worker thread,
// creating a default one where none exists.
class ProjectInitWorkerDialog : public ThreadWorkerDialog {
    Q_OBJECT

public:
    explicit ProjectInitWorkerDialog(QWidget* parent = nullptr);

    void setInfos(const InfoProcessingProjectInit& infos);
    int exec() override;
    bool success() const;
    QString errorMessage() const;
    QString warningMessage() const;

    static void staticImportFunction(QMap<QString, QVariant>& map, ThreadWorker* worker);

private:
    InfoProcessingProjectInit mInfos;
    bool mSuccess = false;
    QString mErrorMessage;
    QString mWarningMessage;
};
