#pragma once

#include "TrApiCancellation.h"
#include "TrApiProcessor.h"
#include "TrCheckupInformation.h"
#include "TrConfigProject.h"
#include "TrRunOutcome.h"

#include <QObject>
#include <QPointer>
#include <QSet>

class InputFileProcessThreadPooler;
class TrApiAppSettingsEntry;
class TrApiThreadPooler;
class TrInputItem;
class TranslatorMessage;

// One check-up or translation of a project, on its own copy of the configuration. Phase 1
// analyses every source on the global pool; phase 2 sends the queued texts to the service
// module, then the targets are written. finished() comes exactly once per run().
class TrFilesTranslatorEngine : public QObject {
    Q_OBJECT

public:
    TrFilesTranslatorEngine(const TrConfigProject& config, QObject* parent = nullptr);

    void setModeProcess(const TrApiProcessor::ModeProcess& mode);
    // The settings record handed to the module; by default the application settings' one.
    void setServiceSettings(const TrApiAppSettingsEntry* settings);
    void run();
    bool isBusy() const;
    void cancel();
    void displayLog(const QString& text);
    // What the run achieved and what failed; complete when finished() is emitted.
    const TrRunOutcome& outcome() const { return mOutcome; }

signals:
    void checkup(TrCheckupInformation information);
    void progressRangeChanged(int minimum, int maximum);
    void progressValueChanged(int value);
    void finished();
    void log(QString text);

public slots:
    void onFinishCheckTranslations();
    void onFinishV2Translations();
    void finishTask();

private:
    // Writes every target built; returns how many could not be written, and *onDisk gets how
    // many of the translated messages are in the files.
    int writeTargets(const QSet<const TranslatorMessage*>& translated, int* onDisk);
    TranslatorMessage* targetMessage(const TrInputItem& item) const;

    QPointer<TrApiThreadPooler> mTrApiPooler;
    QPointer<InputFileProcessThreadPooler> mInputPooler;
    TrConfigProject mConfig;
    TrApiProcessor::ModeProcess mMode = TrApiProcessor::MODE_NONE;
    const TrApiAppSettingsEntry* mServiceSettings = nullptr;
    bool mServiceSettingsGiven = false;
    // Shared by every request of the run.
    TrApiCancellation mCancellation;
    bool mCancelled = false;
    bool mStarted = false;
    bool mFinished = false;
    TrRunOutcome mOutcome;
};
