/*
 * Opens a project in the panel while a local fake DeepL server stalls, refuses the key or cannot
 * be reached, and checks what the user is told. Opening the project starts the probe of the
 * service; one test aborts it while it waits, the other lets it fail and then clicks the launch
 * button to read the warning. init() restores the address, key, retry policy and queued faults,
 * since these belong to the server, the environment or static state and outlast a test.
 */
#include "PanelTexts.h"
#include "ProjectFixture.h"

#include "MainWindow/WidgetVerdanto.h"

#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Deepl/TrApi_Deepl.h"
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "AppSettings.h"
#include "FakeDeepLServer.h"
#include "ModalDialogs.h"
#include "Screenshots.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The service probe that every check-up of the window starts: what it says when the service
// cannot be used, and how the window shows and ends its wait.
class TestServiceProbe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void abortEndsTheProbeAtOnce();
    void launchSaysWhyTheServiceCannotBeUsed_data();
    void launchSaysWhyTheServiceCannotBeUsed();

private:
    QPushButton* button(WidgetVerdanto& panel, QDialogButtonBox::StandardButton which)
    {
        return panel.findChild<QDialogButtonBox*>("buttonBox")->button(which);
    }
    QString saveProject();

    FakeDeepLServer mServer;
    // Obtained from prepareService() and not deleted here; the tests change the key through it.
    TrApiSettings_Deepl* mRecord = nullptr;
    QScopedPointer<QTemporaryDir> mTemp;
    QScopedPointer<ProjectFixture> mFixture;
};

void TestServiceProbe::initTestCase()
{
    // Each test sets its own retries and key in init().
    mRecord = PanelTexts::prepareService(mServer);
    QVERIFY(mRecord);
}

void TestServiceProbe::init()
{
    // The "connection refused" row points the environment at a closed port, so the addresses are
    // exported again for each test.
    mServer.exportBaseUrls();
    mServer.resetCounters();
    mServer.clearQueuedFaults();
    mRecord->setApiDeeplAuthKey(mServer.authKey());
    // A stalled answer would be waited for as long as in the real application.
    TrApi_Deepl::setRetryPolicy({ 2, 10, 10, 30000 });
    TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
    mTemp.reset(new QTemporaryDir);
}

void TestServiceProbe::cleanup()
{
    // The project is closed while its files still exist; then the fixture goes, and last the
    // folder it was given.
    ProjectProxyGlobal::instance()->closeProject();
    mFixture.reset();
    mTemp.reset();
}

QString TestServiceProbe::saveProject()
{
    mFixture.reset(new ProjectFixture(mTemp->path()));
    mFixture->addTsFile("app.ts", { "Open" });
    mFixture->project.language("fr");
    return mFixture->save();
}

void TestServiceProbe::abortEndsTheProbeAtOnce()
{
    WidgetVerdanto panel;
    panel.resize(607, 552);
    panel.show();
    const QString project = saveProject();
    mServer.queueStall();
    // The starting values are the opposite of what is expected, so the checks below fail if the
    // timer's code did not run.
    int cursor = -1;
    bool abortEnabled = false;
    bool launchEnabled = true;
    QElapsedTimer sinceAbort;
    // Opening the project waits in an event loop for the probe, so this fires during the wait and
    // can look at the window and click Abort from inside it.
    QTimer::singleShot(300, [&] {
        if (const QCursor* shown = QGuiApplication::overrideCursor())
            cursor = shown->shape();
        abortEnabled = button(panel, QDialogButtonBox::Abort)->isEnabled();
        launchEnabled = button(panel, QDialogButtonBox::Ok)->isEnabled();
        TestSupport::saveScreenshot(panel, "service_probe_waiting");
        sinceAbort.start();
        QTest::mouseClick(button(panel, QDialogButtonBox::Abort), Qt::LeftButton);
    });
    QVERIFY(ProjectProxyGlobal::instance()->openProjectFromConsole(project));
    // The timer is valid only if the click happened before the call above returned.
    QVERIFY(sinceAbort.isValid());
    // The stalled answer would be waited for up to 30 seconds, so less than one second shows that
    // the abort ended the wait.
    QVERIFY2(sinceAbort.elapsed() < 1000, qPrintable(QString::number(sinceAbort.elapsed())));
    // A single request means that the abort is not taken for a failure to be retried, although the
    // policy allows retries.
    QCOMPARE(mServer.requestCount(), 1);
    QCOMPARE(cursor, int(Qt::BusyCursor));
    QVERIFY(abortEnabled);
    QVERIFY(!launchEnabled);

    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!panel.checkupEngine());
    QVERIFY(!panel.isBusy());
    QVERIFY(!FactoryModuleApiTranslate::currentTrServiceIsValid());
    const QString error = FactoryModuleApiTranslate::getTrServiceInitErrorString();
    // The reason has to speak of the cancelling and must not send the user to look at the key.
    QVERIFY2(error.contains("cancelled") && !error.contains("Api key"), qPrintable(error));
}

void TestServiceProbe::launchSaysWhyTheServiceCannotBeUsed_data()
{
    QTest::addColumn<int>("fault"); // 0 closed port, 1 no answer, 2 key refused
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("reason");
    QTest::newRow("connection refused") << 0 << "The translation service could not be reached: "
                                        << "Connection refused";
    QTest::newRow("no answer") << 1 << "The translation service could not be reached: "
                               << "Time-out";
    QTest::newRow("key refused") << 2 << "Please check your Api key !"
                                 << "HTTP 403";
}

void TestServiceProbe::launchSaysWhyTheServiceCannotBeUsed()
{
    QFETCH(int, fault);
    QFETCH(QString, start);
    QFETCH(QString, reason);
    if (fault == 0)
        qputenv(FakeDeepLServer::ENV_URL_FREE, FakeDeepLServer::closedPortBaseUrl().toUtf8());
    if (fault == 1) {
        // The short limit lets the unanswered request time out within the test; init() sets the
        // long one again.
        TrApi_Deepl::setRetryPolicy({ 2, 10, 10, 300 });
        mServer.queueStall();
    }
    if (fault == 2)
        mRecord->setApiDeeplAuthKey("revoked-key:fx");

    WidgetVerdanto panel;
    const QString project = saveProject();
    QVERIFY(ProjectProxyGlobal::instance()->openProjectFromConsole(project));
    QVERIFY(QTest::qWaitFor([&] { return !panel.isBusy(); }, 10000));
    QString warning;
    // The click on the launch button blocks while the warning is open, so the code that reads and
    // closes it is registered first.
    ModalDialogs::onNextModal([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        warning = box->text();
        TestSupport::saveScreenshot(*box, QStringLiteral("service_probe_refusal_%1").arg(fault));
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(button(panel, QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY2(warning.startsWith(start) && warning.contains(reason), qPrintable(warning));
    // The advice about the key belongs to the refused key alone; in the two network cases it would
    // mislead.
    QCOMPARE(warning.contains("Api key"), fault == 2);
    QVERIFY(!panel.translationEngine());
    QCOMPARE(mServer.translateRequestCount(), 0);
}

QTEST_MAIN(TestServiceProbe)
#include "tst_serviceprobe.moc"
