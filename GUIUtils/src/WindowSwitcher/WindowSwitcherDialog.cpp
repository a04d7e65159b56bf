/*
 * Shows a dialog in place of the main window and runs a local event loop until it ends. Outside
 * start-up, execCommon() first gets the main window out of the way: a normal or maximised one is
 * parked off screen and hidden, a full-screen one is minimised and polled until it has left that
 * mode. While mOpen is set, eventFilter() keeps the window away. done() and closeEvent() both go
 * through closeProcess(), which restores the window from the state saved at the start, and then
 * leave the loop.
 */
#include "WindowSwitcherDialog.h"

#include "LogUtils.h"
#include "WidgetUtils.h"
#include "Widgets/Frames/FrameDialogBaseCommon.h"
#include "Widgets/Frames/FrameDialogMgr.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>

namespace {
// Where the hidden main window waits, out of every screen.
const QPoint PARKED_POS(-10000, 0);
const int FADE_IN_MS = 500;
const int POLL_MS = 50;
const int POLL_DURATION_MS = 5000;
} // namespace

// Shared by all switchers and not set back here: once a dialog run at start-up has been rejected,
// forceQuitApp() keeps returning true.
bool WindowSwitcherDialog::mForceQuitApp = false;

// The base class gets no parent, because Qt hides a parent's dialogs together with it and this one
// must stay visible while the main window is hidden. The pseudo parent must not be null.
WindowSwitcherDialog::WindowSwitcherDialog(QWidget* pseudoParent)
    : DialogBase(nullptr, Qt::WindowFlags())
    , mPseudoParent(pseudoParent)
{
    setModal(false);
    WidgetUtils::setDeleteOnClose(this);
    mPseudoParent->installEventFilter(this);
    mEventLoop = new QEventLoop(this);
    mStopTimer = new QTimer(this);
    mPollTimer = new QTimer(this);
}

WindowSwitcherDialog::~WindowSwitcherDialog()
{
    if (mOpen) {
        LOG_WARN_DEV << "WindowSwitcherDialog destroyed without proper closing!";
    }
}

int WindowSwitcherDialog::execFromContructor()
{
    return execCommon(true);
}

int WindowSwitcherDialog::exec()
{
    return execCommon(false);
}

bool WindowSwitcherDialog::forceQuitApp()
{
    return mForceQuitApp;
}

QWidget* WindowSwitcherDialog::pseudoParent() const
{
    return mPseudoParent;
}

bool WindowSwitcherDialog::flagExpliciteCloseEvent() const
{
    return mExplicitClose;
}

int WindowSwitcherDialog::execCommon(bool startUp)
{
    mStartUp = startUp;
    if (!startUp) {
        unraisePseudoParent();
    }
    // Read before the window is minimised and its flags are changed, since closeProcess() chooses
    // how to show it again from these two values.
    const Qt::WindowStates state = mPseudoParent->windowState();
    mWasMaximized = state.testFlag(Qt::WindowMaximized);
    mWasFullScreen = state.testFlag(Qt::WindowFullScreen);
    if (mWasFullScreen) {
        mPseudoParent->setWindowState(Qt::WindowMinimized);
    }
    mPseudoParent->setWindowFlags(mPseudoParent->windowFlags() | Qt::FramelessWindowHint);
    if (!startUp) {
        if (mWasFullScreen) {
            startTimersForhideFullyMaximizedWindow();
        } else {
            savePosAndHide();
        }
    }
    if (!mWasFullScreen) {
        animatedOpening();
    }
    // The dialog deletes itself on close, which can happen inside the loop; mResult may be read
    // only if it still exists. The loop's own exit code is not used.
    QPointer<WindowSwitcherDialog> self(this);
    mEventLoop->exec();
    return self ? mResult : QDialog::Rejected;
}

void WindowSwitcherDialog::done(int result)
{
    // Stored first, because closeProcess() reads it to decide whether the main window comes back.
    mResult = result;
    closeProcess();
    if (mStartUp && result == QDialog::Rejected) {
        mForceQuitApp = true;
    }
    mEventLoop->exit(0);
}

void WindowSwitcherDialog::accept()
{
    done(QDialog::Accepted);
}

void WindowSwitcherDialog::reject()
{
    done(QDialog::Rejected);
}

void WindowSwitcherDialog::closeEvent(QCloseEvent* event)
{
    mExplicitClose = true;
    closeProcess();
    // While the dialog is visible, the base class calls reject() here, which leads to done() and
    // stores Rejected as the result.
    QDialog::closeEvent(event);
    mEventLoop->exit(0);
}

void WindowSwitcherDialog::savePosAndHide()
{
    // move() below can bring a Move event back here through eventFilter(). Without this test, a
    // saved position of (200, 100) would then be overwritten with the parked one.
    if (mPseudoParent->pos() == PARKED_POS) {
        return;
    }
    mSavedPos = mPseudoParent->pos();
    mPseudoParent->move(PARKED_POS);
    mPseudoParent->hide();
}

void WindowSwitcherDialog::animatedOpening()
{
    // Transparent before show(), so that the dialog does not flash up before the fade.
    setWindowOpacity(0.0);
    auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(FADE_IN_MS);
    // This curve overshoots its end value, but Qt limits the opacity to 1.0, so the dialog is
    // fully opaque a little before the 500 ms are over.
    fade->setEasingCurve(QEasingCurve::OutBack);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    show();
}

void WindowSwitcherDialog::stopTimersForhideFullyMaximizedWindow()
{
    // Only sets the timer up as a single shot of 5 s; the polling ends at its timeout or in
    // closeProcess().
    mStopTimer->setSingleShot(true);
    mStopTimer->setInterval(POLL_DURATION_MS);
}

void WindowSwitcherDialog::startTimersForhideFullyMaximizedWindow()
{
    // A check every 50 ms for 5 s makes about 100 checks if the state never becomes normal. The
    // unique connections keep a second start from doubling the calls.
    stopTimersForhideFullyMaximizedWindow();
    connect(mStopTimer, &QTimer::timeout, mPollTimer, &QTimer::stop, Qt::UniqueConnection);
    mPollTimer->setSingleShot(false);
    mPollTimer->setInterval(POLL_MS);
    connect(mPollTimer, &QTimer::timeout, this, &WindowSwitcherDialog::hideFullyMaximizedWindow,
        Qt::UniqueConnection);
    mStopTimer->start();
    mPollTimer->start();
}

void WindowSwitcherDialog::hideFullyMaximizedWindow()
{
    // Minimising the window below makes this test end the later polls early, so the fade is not
    // started again by each of them.
    if (mPseudoParent->windowState() != Qt::WindowNoState) {
        return;
    }
    stopTimersForhideFullyMaximizedWindow();
    mPseudoParent->setWindowState(Qt::WindowMinimized);
    animatedOpening();
}

void WindowSwitcherDialog::closeProcess()
{
    // The polling must stop before the window is restored, or it could minimise it again. mOpen is
    // cleared for the same reason: eventFilter() would otherwise park the window as soon as it is
    // moved back.
    mPollTimer->stop();
    mStopTimer->stop();
    mOpen = false;
    // A rejected start-up dialog leaves the main window as it is, since done() then asks for the
    // application to quit.
    if (mStartUp && mResult == QDialog::Rejected) {
        return;
    }
    // Changing the flags hides the window, so one of the show calls below is needed to bring it
    // back.
    mPseudoParent->setWindowFlags(mPseudoParent->windowFlags() & ~Qt::FramelessWindowHint);
    mPseudoParent->resize(mPseudoParent->size() + QSize(1, 1));

    bool restore = true;
#ifdef Q_OS_MACOS
    if (mStartUp && QSysInfo::productVersion() == QLatin1String("10.11")) {
        restore = false;
    }
#endif
    if (restore) {
        // Moved before it is shown, so that the window does not appear at its parked position
        // first.
        rollbackPseudoParentPos();
        if (mWasMaximized) {
            mPseudoParent->showMaximized();
            mPseudoParent->setWindowState(mPseudoParent->windowState() | Qt::WindowMaximized);
            rollbackPseudoParentPos();
        } else if (mWasFullScreen) {
            mPseudoParent->showNormal();
            mPseudoParent->setWindowState(Qt::WindowFullScreen);
        } else {
            mPseudoParent->showNormal();
        }
        mPseudoParent->activateWindow();
    }
    raisePseudoParent();
}

void WindowSwitcherDialog::rollbackPseudoParentPos()
{
    // At start-up the window was not parked by execCommon(), so it is centred on the dialog's
    // screen instead: a frame of 800 x 600 on a 1920 x 1080 screen at the origin goes to (560,
    // 240). The frame's rectangle is used because move() places the frame, not the content.
    if (!mStartUp) {
        mPseudoParent->move(mSavedPos);
        return;
    }
    QRect frame = mPseudoParent->frameGeometry();
    frame.moveCenter(WidgetUtils::widgetScreen(this)->geometry().center());
    mPseudoParent->move(frame.topLeft());
}

// Tells the current frame that it is being covered; raisePseudoParent() is the counterpart once
// the main window is back.
void WindowSwitcherDialog::unraisePseudoParent()
{
    if (FrameDialogMgr::currentFrameIsInMainWindowCentralWidget()) {
        FrameDialogMgr::instance()->currentFrame()->onFrameHiddenByAnotherFrame();
    }
}

void WindowSwitcherDialog::raisePseudoParent()
{
    if (FrameDialogMgr::currentFrameIsInMainWindowCentralWidget()) {
        FrameDialogMgr::instance()->currentFrame()->onFrameRaise();
    }
}

bool WindowSwitcherDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (!mOpen || watched != mPseudoParent) {
        return false;
    }
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // True means ready to handle a change. The setWindowState() call below sends another
        // WindowStateChange, which finds the flag false and passes through instead of recursing.
        if (!mStateChangeGuard) {
            return false;
        }
        // Kept for the restore, but the hidden window must not come back maximised now.
        mWasMaximized = mPseudoParent->windowState().testFlag(Qt::WindowMaximized);
        mStateChangeGuard = false;
        mPseudoParent->setWindowState(mPseudoParent->windowState() & ~Qt::WindowMaximized);
        mStateChangeGuard = true;
        return true;
    case QEvent::Move:
        // Whatever moves the window while the dialog is open, its new place is remembered for the
        // restore and it is parked again.
        savePosAndHide();
        return true;
    case QEvent::Close:
        LOG_DEFAULT << "QMainWindow event->type()== QEvent::Close)";
        // Ends the dialog before quitting: done() clears mOpen, so the events that follow pass
        // this filter untouched.
        done(QDialog::Rejected);
        QCoreApplication::quit();
        return QDialog::eventFilter(watched, event);
    case QEvent::Quit:
        LOG_DEFAULT << "QMainWindow event->type()== QEvent::Quit)";
        done(QDialog::Rejected);
        QCoreApplication::quit();
        return QDialog::eventFilter(watched, event);
    default:
        return false;
    }
}
