#pragma once

#include "DialogBase.h"

#include <QPoint>

class QEventLoop;
class QTimer;

// A dialog that takes the place of its main window (the pseudo-parent) on screen: the main
// window is hidden, or minimised when full screen, while the dialog runs its own local event
// loop, and comes back where and as it was when the dialog ends.
class WindowSwitcherDialog : public DialogBase {
    Q_OBJECT

public:
    explicit WindowSwitcherDialog(QWidget* pseudoParent);
    ~WindowSwitcherDialog() override;

    // For a run while the main window is being built and was never shown: ending it with 0
    // sets the force-quit flag.
    int execFromContructor();
    int exec() override;

    static bool forceQuitApp();
    QWidget* pseudoParent() const;
    bool flagExpliciteCloseEvent() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void accept() override;
    void reject() override;
    void done(int result) override;
    void hideFullyMaximizedWindow();
    void startTimersForhideFullyMaximizedWindow();
    void stopTimersForhideFullyMaximizedWindow();
    void animatedOpening();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int execCommon(bool startUp);
    void savePosAndHide();
    void closeProcess();
    void rollbackPseudoParentPos();
    void unraisePseudoParent();
    void raisePseudoParent();

    QWidget* mPseudoParent;
    bool mWasMaximized = false;
    bool mWasFullScreen = false;
    bool mOpen = true;
    bool mStateChangeGuard = true;
    QPoint mSavedPos;
    QTimer* mStopTimer = nullptr;
    QTimer* mPollTimer = nullptr;
    QEventLoop* mEventLoop = nullptr;
    int mResult = 0;
    bool mExplicitClose = false;
    bool mStartUp = true;

    static bool mForceQuitApp;
};
