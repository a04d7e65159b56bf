#pragma once

#include "panels/BlocHtmlContainer.h"

#include "TrCheckupInformation.h"
#include "TrRunOutcome.h"

#include <QWidget>

class BlocHtmlWidget;
class ImageDisplayWidget;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;

// The translation panel: the share of the work done, what is left to translate, its estimated
// cost and the project's configuration errors.
class PanelTranslationsInfosWidget : public QWidget {
    Q_OBJECT
public:
    explicit PanelTranslationsInfosWidget(QWidget* parent = nullptr);

    void updateGui() { }
    static QString formatMessageCount(int n);
    // Share of the characters of every enabled language already translated, in whole percent.
    static int percentDone(long long sourceCharacters, int languages, long long toTranslate);

    const BlocHtmlContainer& summary() const { return mSummary; }
    const BlocHtmlContainer& messages() const { return mMessages; }

    // The outcome of the last translation run, shown while it holds: until the project
    // changes, its translations are reset or another translation starts (an empty outcome
    // drops it); a check-up's outcome replaces the previous check-up's.
    void setRunOutcome(const TrRunOutcome& outcome);
    void setCheckupOutcome(const TrRunOutcome& outcome);
    // What went wrong in a run, one text a kind; empty when nothing did. Files that could not
    // be read or written are listed with their reasons, one a line, the first
    // `filesShownAtMost` of each kind when given and "and N more" after them. The files that
    // could not be read are left out when every one of them is among `unreadableShown`.
    static QStringList failureTexts(const TrRunOutcome& outcome,
        const QStringList& unreadableShown = QStringList(), int filesShownAtMost = -1);
    // The run's progress bar goes above the messages.
    void setProgressBar(QProgressBar* bar);
    QScrollArea* messageArea() const { return mMessageArea; }
    BlocHtmlWidget* messageBlock() const { return mMessageBlock; }
    BlocHtmlWidget* summaryBlock() const { return mSummaryBlock; }

public slots:
    void onProjectLoad();
    void onRetrieveCheckupInfos(TrCheckupInformation information);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QString filesText(const QString& heading, const QStringList& files,
        const QStringList& reasons, int shownAtMost);
    void redraw();
    void fitMessages();
    void loadBlocks();

    ImageDisplayWidget* mImage;
    BlocHtmlWidget* mSummaryBlock;
    BlocHtmlWidget* mMessageBlock;
    QScrollArea* mMessageArea;
    QVBoxLayout* mMessageColumn;
    BlocHtmlContainer mSummary;
    BlocHtmlContainer mMessages;
    TrCheckupInformation mInfos;
    // The summary shows only counts that a check-up of this project reported.
    bool mHasCounts = false;
    TrRunOutcome mRunOutcome;
    TrRunOutcome mCheckupOutcome;
};
