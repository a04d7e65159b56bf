/*
 * Runs WindowSwitcherDialog through nested event loops over a QMainWindow and checks what happens
 * to both. Because a run blocks, a timer is queued first; its callback looks at the state while
 * the dialog's loop is running, stores it in locals and triggers the end, and the main checks
 * follow once the run returns. execFromContructor() stands for start-up, exec() for a window
 * already in use. The quit flag is shared by the whole process, so slot order matters: tests that
 * expect it to be false come before those that set it.
 */
#include "LogCapture.h"
#include "Widgets/Frames/FrameDialogBaseCommon.h"
#include "Widgets/Frames/FrameDialogMgr.h"
#include "WindowSwitcher/WindowSwitcherDialog.h"

#include <QMainWindow>
#include <QMoveEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Where the tests expect the main window to sit while exec() runs. It lies far left of the
// desktop, so a window brought back on screen shows up as a different position.
const QPoint PARKED(-10000, 0);

// Runs `during` once the dialog's loop runs, then `finish` to end it.
int runWith(WindowSwitcherDialog* dialog, bool startUp, const std::function<void()>& during)
{
    // Queued before the blocking call below, otherwise it would start only after the run. The
    // dialog is the context object, so the callback is dropped if the dialog is deleted first. A
    // callback that does not end the dialog leaves the run blocked.
    QTimer::singleShot(50, dialog, during);
    // The tests expect 1 after accept() and 0 after reject() or a close.
    return startUp ? dialog->execFromContructor() : dialog->exec();
}

// The main window shown at a known place, as the parking tests start from.
bool showOnScreen(QMainWindow& window)
{
    window.resize(300, 200);
    window.move(100, 120);
    window.show();
    // Gives false if the window system has not exposed the window in time, so callers check the
    // result before relying on the position.
    return QTest::qWaitForWindowExposed(&window);
}

// Counts the two notifications a frame receives, so a test can tell one call from none or from
// several.
class HookedFrame : public FrameDialogBaseCommon {
public:
    explicit HookedFrame(QWidget* parent)
        : FrameDialogBaseCommon(parent, QString())
    {
    }
    void onFrameRaise() override { ++raised; }
    void onFrameHiddenByAnotherFrame() override { ++hidden; }
    int raised = 0;
    int hidden = 0;
};

} // namespace

class TestWindowSwitcherDialog : public QObject {
    Q_OBJECT

private slots:
    void startUpRunAcceptedShowsTheWindowCentred_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }

    void startUpRunAcceptedShowsTheWindowCentred()
    {
        QFETCH(bool, maximized);
        QMainWindow window;
        window.resize(400, 300);
        if (maximized) {
            window.setWindowState(Qt::WindowMaximized);
        }
        // The QPointer turns null if the dialog is deleted elsewhere, which keeps the final delete
        // valid in both cases.
        QPointer<WindowSwitcherDialog> dialog = new WindowSwitcherDialog(&window);
        QCOMPARE(dialog->pseudoParent(), &window);
        bool dialogShown = false;
        bool windowHidden = false;
        const int result = runWith(dialog, true, [&]() {
            dialogShown = dialog->isVisible();
            windowHidden = !window.isVisible();
            QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
            dialog->accept();
        });
        QCOMPARE(result, 1);
        QVERIFY(dialogShown);
        QVERIFY(windowHidden);
        QVERIFY(window.isVisible());
        QVERIFY(!window.windowFlags().testFlag(Qt::FramelessWindowHint));
        // The state set before the first show has to survive the time when the window was hidden
        // and frameless.
        QCOMPARE(window.isMaximized(), maximized);
        if (!maximized) {
            // The tolerance is the sum of both offsets: 6 pixels across and 4 down still pass, 6
            // and 5 do not.
            const QPoint screenCentre = window.screen()->geometry().center();
            // Centred while hidden, before the platform adds its frame margins.
            QVERIFY((window.frameGeometry().center() - screenCentre).manhattanLength() <= 10);
        }
        QVERIFY(!WindowSwitcherDialog::forceQuitApp());
        delete dialog;
    }

    void fadeInReachesFullOpacity()
    {
        QMainWindow window;
        auto* dialog = new WindowSwitcherDialog(&window);
        QList<double> opacities;
        QTimer sampler;
        // Sampling every 20 ms gives roughly 30 values before the dialog is accepted. The check
        // asks for more than 5, so a slow machine still passes.
        connect(
            &sampler, &QTimer::timeout, dialog, [&]() { opacities << dialog->windowOpacity(); });
        sampler.start(20);
        // Accepting ends the sampling, so the fade must be complete by 650 ms for the last sample
        // to be 1.0.
        QTimer::singleShot(650, dialog, [&]() { dialog->accept(); });
        QCOMPARE(dialog->execFromContructor(), 1);
        sampler.stop();
        QVERIFY(opacities.count() > 5);
        QVERIFY(opacities.first() < 0.5);
        QCOMPARE(opacities.last(), 1.0);
        for (double opacity : qAsConst(opacities)) {
            QVERIFY(opacity >= 0.0 && opacity <= 1.0);
        }
        delete dialog;
    }

    void runOverAVisibleWindowParksItAndBringsItBack()
    {
        QMainWindow window;
        QVERIFY(showOnScreen(window));
        // Read after the window is exposed, so a placement chosen by the window system is part of
        // the comparison.
        const QPoint before = window.pos();
        auto* dialog = new WindowSwitcherDialog(&window);
        QPoint parkedAt;
        bool hidden = false;
        const int result = runWith(dialog, false, [&]() {
            parkedAt = window.pos();
            hidden = !window.isVisible();
            dialog->reject();
        });
        QCOMPARE(result, 0);
        QCOMPARE(parkedAt, PARKED);
        QVERIFY(hidden);
        QVERIFY(window.isVisible());
        // Rejecting must bring the window back to its old place just as accepting would; only the
        // result differs.
        QCOMPARE(window.pos(), before);
        QVERIFY(!WindowSwitcherDialog::forceQuitApp());
        delete dialog;
    }

    void windowMovedOrMaximisedWhileParked()
    {
        QMainWindow window;
        QVERIFY(showOnScreen(window));
        auto* dialog = new WindowSwitcherDialog(&window);
        QPoint parkedAgain;
        // Starts as true so that a callback that never ran fails the check below.
        bool maximisedDuringRun = true;
        runWith(dialog, false, [&]() {
            // A system restore moves the hidden window back on screen.
            const QPoint old = window.pos();
            window.move(250, 180);
            // Qt holds back move events for a hidden widget until it is shown, so the event is
            // sent by hand to trigger the reaction at once.
            QMoveEvent moved(window.pos(), old);
            QCoreApplication::sendEvent(&window, &moved);
            parkedAgain = window.pos();
            // A request to maximise is expected to be held back during the run and applied
            // afterwards: false inside the callback, true once the run has returned.
            window.setWindowState(Qt::WindowMaximized);
            maximisedDuringRun = window.isMaximized();
            dialog->accept();
        });
        QCOMPARE(parkedAgain, PARKED);
        QVERIFY(!maximisedDuringRun);
        QVERIFY(window.isMaximized());
        delete dialog;
    }

    void runOverAFullScreenWindow()
    {
        QMainWindow window;
        window.resize(300, 200);
        window.showFullScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* dialog = new WindowSwitcherDialog(&window);
        bool minimised = false;
        bool shownWhileFullScreen = true;
        bool shownAfterLeaving = false;
        // Looks twice: at 50 ms the window is minimised and the dialog still waits, then the
        // window leaves full screen and the dialog gets 200 ms to appear. Both callbacks use
        // locals by reference, which stay alive because exec() blocks in this function.
        QTimer::singleShot(50, dialog, [&]() {
            minimised = window.isMinimized();
            shownWhileFullScreen = dialog->isVisible();
            // The system has taken the window out of full screen.
            window.setWindowState(Qt::WindowNoState);
            QTimer::singleShot(200, dialog, [&]() {
                shownAfterLeaving = dialog->isVisible();
                dialog->accept();
            });
        });
        QCOMPARE(dialog->exec(), 1);
        QVERIFY(minimised);
        QVERIFY(!shownWhileFullScreen);
        QVERIFY(shownAfterLeaving);
        // Full screen was cleared during the run, so this shows that the earlier state was
        // remembered and put back.
        QVERIFY(window.isFullScreen());
        delete dialog;
    }

    void runKeepsTheOnlyFrameInformed()
    {
        QMainWindow window;
        FrameDialogMgr::installMainWindowCentralWidget(&window);
        window.show();
        HookedFrame frame(&window);
        auto* dialog = new WindowSwitcherDialog(&window);
        int hiddenDuringRun = 0;
        runWith(dialog, false, [&]() {
            // Read during the run, to prove that the frame was told when the dialog opened and not
            // only at the end.
            hiddenDuringRun = frame.hidden;
            dialog->accept();
        });
        QCOMPARE(hiddenDuringRun, 1);
        QCOMPARE(frame.raised, 1);
        delete dialog;
    }

    void destroyedWhileOpenWarns()
    {
        // Created before the dialog so that it is already listening when the destructor logs.
        LogCapture log;
        QMainWindow window;
        delete new WindowSwitcherDialog(&window);
        QCOMPARE(log.count(LogUtils::LogWarnDev,
                     "WindowSwitcherDialog destroyed without proper closing!"),
            1);
    }

    // Sets the process-wide flag for good, so these run after the accepted start-up runs.
    void startUpRunRefusedForcesQuit_data()
    {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("reject") << false;
        QTest::newRow("close button") << true;
    }

    void startUpRunRefusedForcesQuit()
    {
        QFETCH(bool, closeButton);
        QMainWindow window;
        QPointer<WindowSwitcherDialog> dialog = new WindowSwitcherDialog(&window);
        const int result = runWith(dialog, true, [&]() {
            // Both ways out give result 0; only the close is expected to set
            // flagExpliciteCloseEvent().
            if (closeButton) {
                dialog->close();
            } else {
                dialog->reject();
            }
        });
        QCOMPARE(result, 0);
        QVERIFY(!window.isVisible());
        QVERIFY(WindowSwitcherDialog::forceQuitApp());
        // The dialog may already be gone after a close, so its flag is read only while the
        // QPointer is still set.
        if (dialog) {
            QCOMPARE(dialog->flagExpliciteCloseEvent(), closeButton);
            delete dialog;
        }
    }

    void closingTheMainWindowEndsTheRunAndQuits()
    {
        LogCapture log;
        QMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* dialog = new WindowSwitcherDialog(&window);
        // The quit request must end an outer loop too, as it ends the application's.
        QEventLoop outer;
        // Neither possible result, so the later 0 proves that the inner run really returned.
        int result = -1;
        // Started from inside the outer loop, so the dialog's loop is nested in it and the quit
        // request has two loops to end.
        QTimer::singleShot(
            0, dialog, [&]() { result = runWith(dialog, false, [&]() { window.close(); }); });
        // Exit code 7 marks a timeout: if the quit request does not reach the outer loop within 3
        // seconds, the comparison with 0 fails instead of the test hanging.
        QTimer::singleShot(3000, &outer, [&]() { outer.exit(7); });
        QCOMPARE(outer.exec(), 0);
        QCOMPARE(result, 0);
        QCOMPARE(log.count(LogUtils::LogDefault, "QMainWindow event->type()== QEvent::Close)"), 1);
        QVERIFY(!window.isVisible());
        delete dialog;

        // Clears the application's quit state for what follows.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }
};

QTEST_MAIN(TestWindowSwitcherDialog)
#include "tst_windowswitcherdialog.moc"
