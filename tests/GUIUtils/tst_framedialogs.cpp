/*
 * Tests how a FrameDialogBaseCommon acts with and without a FrameDialogMgr. Once a manager is
 * installed as a main window's central widget, constructing a frame puts it on the manager's
 * stack, and closing or destroying the top frame brings back the one below; with no manager, a
 * frame runs as an ordinary modal dialog. FrameDialogMgr::instance() is global state, so tests
 * that install a manager keep the window local, and the manager dies with it. exec() blocks, so
 * its answer is scheduled beforehand, by a timer or by ModalDialogs.
 */
#include "LogCapture.h"
#include "ModalDialogs.h"
#include "Widgets/Frames/FrameDialogBaseCommon.h"
#include "Widgets/Frames/FrameDialogMgr.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A frame that counts its hooks and can refuse to be rejected.
class Frame : public FrameDialogBaseCommon {
public:
    explicit Frame(QWidget* parent, const QString& title = QString())
        : FrameDialogBaseCommon(parent, title)
    {
    }
    void aboutToCloseFrame() override { ++closing; }
    void onFrameRaise() override { ++raised; }
    void onFrameHiddenByAnotherFrame() override { ++hidden; }
    // Skipping the base call keeps the frame open, which is how closingTheWindowAsksEveryFrame()
    // gets a frame that refuses to go.
    void reject() override
    {
        if (!refuseReject) {
            FrameDialogBaseCommon::reject();
        }
    }
    QString title() const { return mTitle; }

    // These start at 0 once the base constructor has run, and a hook called from that constructor
    // would reach the base version, so only later calls are counted.
    int closing = 0;
    int raised = 0;
    int hidden = 0;
    bool refuseReject = false;
};

const QString MISSING_INSTALL = QString::fromUtf8("doit etre appelé au depart");

} // namespace

class TestFrameDialogs : public QObject {
    Q_OBJECT

private slots:
    void withoutManagerFrameIsAModalDialog()
    {
        QVERIFY(!FrameDialogMgr::instance());
        QVERIFY(!FrameDialogMgr::currentFrameIsInMainWindowCentralWidget());
        // Created after the two manager queries, so the counts below are about the frame's own
        // construction and exec().
        LogCapture log;
        Frame frame(nullptr);
        QSignalSpy closing(&frame, &FrameDialogBaseCommon::isAboutToClose);
        // Must be registered before exec(), which does not return until the handler has accepted
        // the frame from inside its event loop.
        ModalDialogs::onNextModal([&](QWidget* modal) {
            QCOMPARE(modal, &frame);
            frame.accept();
        });
        QCOMPARE(frame.exec(), int(QDialog::Accepted));
        QCOMPARE(log.count(LogUtils::LogWarnDev, "FrameDialogMgr n'est pas initilais"), 1);
        QCOMPARE(log.count(LogUtils::LogWarnDev, MISSING_INSTALL), 1);
        // One signal and one hook call here, against two of each when a manager is involved, as in
        // framesStackAndComeBack().
        QCOMPARE(closing.count(), 1);
        QCOMPARE(frame.closing, 1);
        QVERIFY(!frame.isVisible());
    }

    void installingTheManager()
    {
        LogCapture log;
        QVERIFY(!FrameDialogMgr::installMainWindowCentralWidget(nullptr));
        QCOMPARE(log.count(LogUtils::LogWarnDev, "mainWindow ==0"), 1);
        QVERIFY(!FrameDialogMgr::hasFrameManager());

        QMainWindow window;
        QVERIFY(FrameDialogMgr::installMainWindowCentralWidget(&window));
        FrameDialogMgr* manager = FrameDialogMgr::instance();
        QVERIFY(manager);
        QCOMPARE(window.centralWidget(), manager);
        // Installing again on the same window succeeds but keeps the existing manager, so pointers
        // taken earlier stay valid.
        QVERIFY(FrameDialogMgr::installMainWindowCentralWidget(&window));
        QCOMPARE(FrameDialogMgr::instance(), manager);
        QCOMPARE(window.centralWidget(), manager);
        QCOMPARE(FrameDialogMgr::frameManager(), manager);
        QCOMPARE(log.count(LogUtils::LogWarnDev, MISSING_INSTALL), 0);
    }

    void managerGoesWithItsWindow()
    {
        {
            // The manager is the central widget, hence a child of the window, and is deleted at
            // the end of this scope; the static accessor must notice that.
            QMainWindow window;
            FrameDialogMgr::installMainWindowCentralWidget(&window);
            QVERIFY(FrameDialogMgr::hasFrameManager());
        }
        QVERIFY(!FrameDialogMgr::hasFrameManager());
    }

    void framesStackAndComeBack()
    {
        QMainWindow window;
        FrameDialogMgr::installMainWindowCentralWidget(&window);
        window.show();
        // hasFocus() further down is true only in an active window, so being merely shown would
        // not do.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        FrameDialogMgr* manager = FrameDialogMgr::instance();

        // Construction alone stacks and shows the frame. It is declared after the window so that
        // it is destroyed first; otherwise the window would delete a child that lives on the
        // stack.
        Frame first(&window);
        QCOMPARE(manager->count(), 1);
        QCOMPARE(manager->currentFrame(), &first);
        QVERIFY(FrameDialogMgr::currentFrameIsInMainWindowCentralWidget());
        QVERIFY(first.isVisible());
        QVERIFY(!first.isWindow());
        // The last remaining frame can't be closed through the manager: the call returns false and
        // the frame stays visible.
        QVERIFY(!manager->canCloseInternalCurrentFrame());
        QVERIFY(!manager->closeInternalCurrentFrame());
        QVERIFY(first.isVisible());

        Frame second(&window);
        QCOMPARE(manager->count(), 2);
        QVERIFY(!first.isVisible());
        QVERIFY(!first.isEnabled());
        QCOMPARE(first.hidden, 1);
        QVERIFY(second.isVisible());
        // True with one frame on the stack, false as soon as a second one covers it.
        QVERIFY(!FrameDialogMgr::currentFrameIsInMainWindowCentralWidget());

        QSignalSpy closing(&second, &FrameDialogBaseCommon::isAboutToClose);
        // A zero timer fires only once exec() runs its event loop; accepting earlier would come
        // before there is a loop to end.
        QTimer::singleShot(0, &second, [&]() { second.accept(); });
        QCOMPARE(second.exec(), 1);
        QCOMPARE(manager->count(), 1);
        QCOMPARE(manager->currentFrame(), &first);
        QVERIFY(first.isVisible());
        QVERIFY(first.isEnabled());
        QVERIFY(first.hasFocus());
        QCOMPARE(first.raised, 1);
        QVERIFY(!second.isVisible());
        // From done() and again from the manager.
        QCOMPARE(closing.count(), 2);
        QCOMPARE(second.closing, 2);
    }

    void escapeRejectsAndReturnDoesNothing()
    {
        QMainWindow window;
        FrameDialogMgr::installMainWindowCentralWidget(&window);
        window.show();
        Frame bottom(&window);
        Frame top(&window);
        auto* button = new QPushButton("Ok", &top);
        // In a plain QDialog, Return would click this default button.
        button->setDefault(true);
        QSignalSpy clicked(button, &QPushButton::clicked);
        // Had Return accepted the frame, exec() would give 1; the expected 0 shows that Escape
        // ended it.
        QTimer::singleShot(0, &top, [&]() {
            QTest::keyClick(&top, Qt::Key_Return);
            QTest::keyClick(&top, Qt::Key_Escape);
        });
        QCOMPARE(top.exec(), 0);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(FrameDialogMgr::instance()->currentFrame(), &bottom);
    }

    void closingTheWindowAsksEveryFrame()
    {
        QMainWindow window;
        FrameDialogMgr::installMainWindowCentralWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FrameDialogMgr* manager = FrameDialogMgr::instance();
        Frame bottom(&window);
        Frame top(&window);
        top.refuseReject = true;

        // Starts as true so that the check after exec() fails if the timer's code never ran.
        bool closedWhileRefused = true;
        QTimer::singleShot(0, &top, [&]() {
            closedWhileRefused = window.close();
            QVERIFY(window.isVisible());
            QVERIFY(top.isVisible());
            QCOMPARE(manager->count(), 2);
            QCOMPARE(manager->currentFrame(), &top);
            top.refuseReject = false;
            // With the refusal lifted, this close rejects the top frame, which ends exec() with 0;
            // the bottom frame stays on the stack although the window is closed.
            window.close();
        });
        QCOMPARE(top.exec(), 0);
        QVERIFY(!closedWhileRefused);
        QVERIFY(!window.isVisible());
        QCOMPARE(manager->count(), 1);
        QCOMPARE(manager->currentFrame(), &bottom);
    }

    void destroyedFrameLeavesTheStack()
    {
        QMainWindow window;
        FrameDialogMgr::installMainWindowCentralWidget(&window);
        Frame bottom(&window);
        {
            // Never executed nor closed: its destructor alone has to take it off the stack.
            Frame passing(&window);
            QCOMPARE(FrameDialogMgr::instance()->count(), 2);
        }
        QCOMPARE(FrameDialogMgr::instance()->count(), 1);
        QCOMPARE(FrameDialogMgr::instance()->currentFrame(), &bottom);
    }

    void contentAndTitle()
    {
        // The title is upper-cased and the entity becomes a blank in either case, so " &NBSP;"
        // yields two blanks before the X.
        Frame frame(nullptr, QString::fromUtf8("Réglages&nbsp;généraux &NBSP;x"));
        QCOMPARE(frame.title(), QString::fromUtf8("RÉGLAGES GÉNÉRAUX  X"));

        frame.initLayoutFrame();
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->addWidget(new QLabel("one"));
        // The content is wrapped in a scroll area, which takes ownership of it, and the content's
        // own layout gets a spacing of 15.
        frame.setContentWidget(content);
        QCOMPARE(layout->spacing(), 15);
        auto* scroll = frame.findChild<QScrollArea*>();
        QVERIFY(scroll);
        QCOMPARE(scroll->widget(), content);
        QVERIFY(scroll->widgetResizable());
        QCOMPARE(scroll->alignment(), Qt::AlignTop | Qt::AlignHCenter);
        QCOMPARE(frame.layout()->spacing(), 0);
    }
};

// Supplies main() with a QApplication; the .moc include is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(TestFrameDialogs)
#include "tst_framedialogs.moc"
