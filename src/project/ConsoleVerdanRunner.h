#pragma once

#include "TrCheckupInformation.h"

#include <QObject>
#include <QStringList>

class TrFilesTranslatorEngine;

// The run without a window: opens the project named after "-conf", probes the service,
// runs a check-up and prints its three counts on the standard error stream.
class ConsoleVerdanRunner : public QObject {
    Q_OBJECT

public:
    ConsoleVerdanRunner(QObject* parent, const QStringList& arguments);

    // For the process: 0 after a check-up that ran, 1 when the project could not be opened or
    // the check-up could not run.
    int exitCode() const;

signals:
    void finished();

public slots:
    void run();
    void onRetrieveCheckupInfos(const TrCheckupInformation& info);
    void onTerminate();

private:
    QStringList mArguments;
    TrFilesTranslatorEngine* mEngine = nullptr;
    int mExitCode = 0;
    bool mCheckupDone = false;
};
