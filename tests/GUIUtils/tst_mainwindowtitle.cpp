#include "ApplicationUtils.h"
#include "LogCapture.h"
#include "MainWindowTitleManager.h"
#include "VerdantoIdentity.h"
#include "WidgetModalMacFixer.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The title the manager gives for an application named Verdanto, with the developer
// tag when the test runs outside an installation (it always does here).
QString name()
{
    return ApplicationUtils::detectNoDeployedMode() ? "Verdanto (DevMode)" : "Verdanto";
}

} // namespace

// The manager is one per process, so the cases run in order on the same instance.
class TestMainWindowTitle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::setVerdantoIdentity();
        LogUtilsSingleton::initLoggerTypes();
    }

    void oneInstanceOwnedByTheApplication()
    {
        MainWindowTitleManager* m = MainWindowTitleManager::instance();
        QCOMPARE(MainWindowTitleManager::instance(), m);
        QCOMPARE(m->parent(), QCoreApplication::instance());
        QCOMPARE(m->defaultApplicationTitle(), name());
    }

    void subTitleBeforeAWindowOnlyLogs()
    {
        LogCapture logs;
        MainWindowTitleManager* m = MainWindowTitleManager::instance();
        QSignalSpy modified(m, &MainWindowTitleManager::flagModifiedChanged);
        m->setSubTitle("Demo");
        QCOMPARE(logs.count(LogUtils::LogWarnDev, "MainWindowTitleManager mMainWindow==0"), 1);
        m->setModificationPending(true);
        QCOMPARE(modified.count(), 0);

        QMainWindow window;
        m->setMainWindow(&window);
        QCOMPARE(window.windowTitle(), name() + " > Demo [*]");
    }

    void titleComposition()
    {
        MainWindowTitleManager* m = MainWindowTitleManager::instance();
        QMainWindow window;
        m->setMainWindow(&window);
        QSignalSpy modified(m, &MainWindowTitleManager::flagModifiedChanged);

        m->setSubTitle("Demo");
        QCOMPARE(window.windowTitle(), name() + " > Demo [*]");
        m->setModificationPending(true);
        QCOMPARE(window.windowTitle(), name() + " > Demo * [*]");
        QVERIFY(window.isWindowModified());
        m->setModificationPending(true);
        QCOMPARE(modified.count(), 2);
        QCOMPARE(modified.at(1).first().toBool(), true);
        m->setModificationPending(false);
        QCOMPARE(window.windowTitle(), name() + " > Demo [*]");

        // An empty name keeps the "> ": two blanks before the placeholder.
        m->setSubTitle("");
        QCOMPARE(window.windowTitle(), name() + " >  [*]");
    }

    void destroyedWindowIsForgotten()
    {
        MainWindowTitleManager* m = MainWindowTitleManager::instance();
        {
            QMainWindow window;
            m->setMainWindow(&window);
        }
        QSignalSpy modified(m, &MainWindowTitleManager::flagModifiedChanged);
        LogCapture logs;
        m->setModificationPending();
        QCOMPARE(modified.count(), 0);
        m->updateMainWindowTitle();
        QCOMPARE(logs.count(LogUtils::LogWarnDev, "MainWindowTitleManager mMainWindow==0"), 1);
    }

    void modalFixerRaisesItsWidgetAndSurvivesIt()
    {
        // Among siblings, raising moves a widget to the top of the stacking order.
        QWidget parent;
        auto* watched = new QWidget(&parent);
        auto* other = new QWidget(&parent);
        QCOMPARE(parent.children().last(), static_cast<QObject*>(other));
        WidgetModalMacFixer fixer(watched);
        QTRY_COMPARE_WITH_TIMEOUT(parent.children().last(), static_cast<QObject*>(watched), 1500);
        other->raise();
        QTRY_COMPARE_WITH_TIMEOUT(parent.children().last(), static_cast<QObject*>(watched), 1500);
        delete watched;
        // Keeps ticking with nothing to raise.
        QTest::qWait(600);
        QCOMPARE(parent.children().last(), static_cast<QObject*>(other));
    }
};

QTEST_MAIN(TestMainWindowTitle)
#include "tst_mainwindowtitle.moc"
