#pragma once

#include "ProjectInfosAnalyzer.h"
#include "TrApiCancellation.h"
#include "TrFilesTranslatorEngine.h"

#include <QPointer>
#include <QWidget>

class IconUIEntryInputFilesWidget;
class IconUIEntryLanguagesWidget;
class QPushButton;

namespace Ui {
class WidgetVerdanto;
}

// The main window's central panel: the open project's summary, the check-up and translation
// runs with their progress, and the busy rule of the whole window.
class WidgetVerdanto : public QWidget {
    Q_OBJECT
public:
    explicit WidgetVerdanto(QWidget* parent = nullptr);
    ~WidgetVerdanto() override;

    bool isBusy() const;
    bool checkIsBusyMessage();
    void updateGui();
    void doOperation();
    QWidget* parentDialogWidget() const;

    static QString busyMessage();

    Ui::WidgetVerdanto* ui() const { return mUi; }
    IconUIEntryInputFilesWidget* inputFilesTile() const { return mInputFilesTile; }
    IconUIEntryLanguagesWidget* languagesTile() const { return mLanguagesTile; }
    TrFilesTranslatorEngine* checkupEngine() const { return mCheckupEngine; }
    TrFilesTranslatorEngine* translationEngine() const { return mTranslationEngine; }

public slots:
    void launchCheckup();
    void onDisplayLog(const QString& text);
    void onFinishV2Translations();
    void onProjectLoad();
    void onTranslate();
    void cancelTask();
    void onFinishCheckup();
    void onProgressRangeChange(int minimum, int maximum);
    void onProgressValueChange(int value);
    void onSettingsInputFiles();
    void onSettingsOutLanguages();
    void tryClose();
    void onOpenDocumentation();
    // The reset dialog removed translated files: a check-up counts anew.
    void onTranslationsReset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startCheckup(bool keepRunReport);

    Ui::WidgetVerdanto* mUi;
    QPointer<TrFilesTranslatorEngine> mCheckupEngine;
    QPointer<TrFilesTranslatorEngine> mTranslationEngine;
    QPushButton* mOkButton = nullptr;
    QPushButton* mAbortButton = nullptr;
    QPushButton* mCloseButton = nullptr;
    QPushButton* mHelpButton = nullptr;
    IconUIEntryInputFilesWidget* mInputFilesTile;
    IconUIEntryLanguagesWidget* mLanguagesTile;
    ProjectInfosAnalyzer mProjectInfosAnalyzer;
    // The service probe waits in a local event loop before a check-up starts; no other run may
    // start meanwhile.
    bool mProbing = false;
    bool mAbortedDuringProbe = false;
    // Abort cancels it, which ends the probe's wait for the service at once.
    TrApiCancellation mProbeCancellation;
};
