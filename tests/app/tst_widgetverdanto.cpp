#include "PanelTexts.h"
#include "ProjectFixture.h"

#include "MainWindow/CelvarMainToolbar.h"
#include "MainWindow/WidgetVerdanto.h"
#include "ProjectSettings/SettingsProjectDialog.h"
#include "ResetTranslations/ResetTranslationsDialog.h"
#include "panels/IconUIEntryInputFilesWidget.h"
#include "panels/IconUIEntryLanguagesWidget.h"
#include "panels/PanelTranslationsInfosWidget.h"
#include "theme/ThemeApplication.h"

#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Deepl/TrApi_Deepl.h"
#include "AppSettings.h"
#include "FakeDeepLServer.h"
#include "FileFixtures.h"
#include "GettextTools.h"
#include "GuiEditorSignalConnector.h"
#include "ModalDialogs.h"
#include "SampleProject.h"
#include "Screenshots.h"

#include <QFontDatabase>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QMainWindow>
#include <QMap>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestWidgetVerdanto : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadingAProjectRunsACheckup();
    void translationWritesTargetsAndASecondRunSendsNothing();
    void abortStopsATranslation();
    void failedRunSaysWhyInThePanelAndABox_data();
    void failedRunSaysWhyInThePanelAndABox();
    void resetDropsTheLastTranslationsOutcome();
    void nextTranslationDropsTheLastOnesOutcomeAtItsStart();
    void busyPanelRefusesOtherActions();
    void probeCountsAsBusy();
    void abortDuringTheProbeStartsNoCheckup();
    void invalidProjectIsRefusedBeforeAnyRun();
    void entriesWritingEachOthersFilesAreRefused();
    void signalHubAsksForACheckup();
    void tilesOpenTheProjectSettings();
    void unreadableTargetIsNotCountedAsDone();
    void everyFailedFileIsNamedWithItsReason_data();
    void everyFailedFileIsNamedWithItsReason();
    void checkupTheUserStartsDropsTheLastTranslationsReport_data();
    void checkupTheUserStartsDropsTheLastTranslationsReport();

private:
    bool waitIdle(WidgetVerdanto& panel, int timeoutMs = 10000);
    QPushButton* button(WidgetVerdanto& panel, QDialogButtonBox::StandardButton which);
    static QProgressBar* progressBar(WidgetVerdanto& panel)
    {
        // Found by object name, as are the button box and the translation panel: renaming the
        // widget makes the lookup return null.
        return panel.findChild<QProgressBar*>("progressBar");
    }
    void openDemo(const QStringList& languages = { "fr", "de" });
    bool translate(WidgetVerdanto& panel);
    QString saveWithSlowProbe();
    QString copySample(const QStringList& cutFiles)
    {
        // The named files are cut short in the copy so that they cannot be parsed; the sample
        // itself stays whole.
        return TestSupport::copySampleProject(mTemp->path(), cutFiles);
    }
    PanelTranslationsInfosWidget* translationPanel(WidgetVerdanto& panel)
    {
        return panel.findChild<PanelTranslationsInfosWidget*>("widget_infos_translations");
    }

    // One server for the whole class, so its settings outlive a test unless they are reset.
    FakeDeepLServer mServer;
    QScopedPointer<QTemporaryDir> mTemp;
    QScopedPointer<ProjectFixture> mFixture;
};

void TestWidgetVerdanto::initTestCase()
{
    // Runs once, before the first panel can contact the service. If it fails, Qt Test skips the
    // test functions.
    QVERIFY(PanelTexts::prepareService(mServer));
}

void TestWidgetVerdanto::init()
{
    // Tests compare absolute request counts, so these restart from zero. The latency is reset as
    // well because tests that raise it leave it raised.
    mServer.resetCounters();
    mServer.setLatencyMs(0);
    // This list is static and would survive from one test to the next. Emptying it makes the next
    // check-up ask the service again, which the exact count of language requests relies on.
    TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
    mTemp.reset(new QTemporaryDir);
}

void TestWidgetVerdanto::cleanup()
{
    // The project goes first, while its files still exist; the fixture and then the folder follow.
    ProjectProxyGlobal::instance()->closeProject();
    mFixture.reset();
    mTemp.reset();
}

bool TestWidgetVerdanto::waitIdle(WidgetVerdanto& panel, int timeoutMs)
{
    // Runs the event loop, without which timers and network answers would not be handled, until
    // the panel is free and both engines are gone. Gives false after timeoutMs, so callers wrap it
    // in QVERIFY.
    return QTest::qWaitFor(
        [&] { return !panel.isBusy() && !panel.checkupEngine() && !panel.translationEngine(); },
        timeoutMs);
}

QPushButton* TestWidgetVerdanto::button(
    WidgetVerdanto& panel, QDialogButtonBox::StandardButton which)
{
    return panel.findChild<QDialogButtonBox*>("buttonBox")->button(which);
}

void TestWidgetVerdanto::openDemo(const QStringList& languages)
{
    mFixture.reset(new ProjectFixture(mTemp->path()));
    // The two messages set the figures expected elsewhere: one request per message and language,
    // so 4 for French and German, and 2 messages for French alone. An empty language list gives a
    // project that cannot be translated.
    mFixture->addTsFile("app.ts", { "Open", "Save %1" });
    for (const QString& code : languages)
        mFixture->project.language(code);
    QString error;
    // A failed check returns from this helper alone; the failure is recorded but the calling test
    // goes on.
    QVERIFY2(mFixture->open(&error), qPrintable(error));
}

// A one-message project, saved but not opened, and a slow "languages" answer: opening it makes
// the probe wait in a local event loop.
QString TestWidgetVerdanto::saveWithSlowProbe()
{
    mFixture.reset(new ProjectFixture(mTemp->path()));
    mFixture->addTsFile("app.ts", { "Open" });
    mFixture->project.language("fr");
    // Long enough for a timer at 150 ms to fire while the probe is still waiting for its answer.
    mServer.setLatencyMs(400);
    return mFixture->save();
}

// One translation run, confirmed; false when none started or it did not end.
bool TestWidgetVerdanto::translate(WidgetVerdanto& panel)
{
    // The confirmation opens inside doOperation(), which does not return until it is answered,
    // hence the answer queued beforehand.
    ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
    panel.doOperation();
    // The engine is looked at right after the call: null means no run began, and waiting for idle
    // would then succeed at once and hide it.
    return panel.translationEngine() && waitIdle(panel);
}

void TestWidgetVerdanto::loadingAProjectRunsACheckup()
{
    WidgetVerdanto panel;
    QCOMPARE(button(panel, QDialogButtonBox::Ok)->text(), QString("Launch translation"));
    // The panel already exists at this point, so it sees the project being loaded and reacts to
    // it.
    openDemo();
    // The load's check-up has run its service probe and started.
    QVERIFY(panel.checkupEngine());
    QVERIFY(waitIdle(panel));
    // One question about the available languages serves the whole project, although it has two
    // output languages, and a check-up sends no text to translate.
    QCOMPARE(mServer.languagesRequestCount(), 1);
    QCOMPARE(mServer.translateRequestCount(), 0);
    const QStringList tile = PanelTexts::of(panel.inputFilesTile()->container());
    QCOMPARE(tile.first(), QString("1 input files"));
    QVERIFY(tile.last().endsWith(" characters"));
    QVERIFY(button(panel, QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(!button(panel, QDialogButtonBox::Abort)->isEnabled());
    QVERIFY(progressBar(panel)->isHidden());
}

void TestWidgetVerdanto::translationWritesTargetsAndASecondRunSendsNothing()
{
    WidgetVerdanto panel;
    panel.resize(610, 550);
    openDemo();
    QVERIFY(waitIdle(panel));
    TestSupport::saveScreenshot(panel, "run_panel_idle");
    auto* summary = panel.findChild<PanelTranslationsInfosWidget*>("widget_infos_translations");
    const auto messageTexts = [summary] { return PanelTexts::of(summary->messages()); };
    // Nothing translated yet, and nothing wrong with the project or the service.
    QCOMPARE(messageTexts(), QStringList { "New translation no existing synchronized one !" });
    QCOMPARE(summary->messages().items.first().textColor,
        ThemeApplication::color(ThemeApplication::COLOR_WARNING_TEXT));

    ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
    QTest::mouseClick(button(panel, QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(panel.translationEngine());
    QVERIFY(waitIdle(panel));
    QVERIFY(progressBar(panel)->isHidden());
    // Two messages in two languages, one request for each pair.
    QCOMPARE(mServer.translateRequestCount(), 4);
    TestSupport::saveScreenshot(panel, "run_panel_after_run");
    // The check-up after the run finds the translations: no warning, all done, and the run's
    // own outcome stays.
    QCOMPARE(messageTexts(), QStringList { "4 message(s) translated." });
    QCOMPARE(summary->messages().items.first().textColor,
        ThemeApplication::color(ThemeApplication::COLOR_SUCCESS_TEXT));
    // Item 1 of the summary is the percentage, under the "Translation done" heading.
    QCOMPARE(summary->summary().items.at(1).text, QString("100%"));

    for (const char* lang : { "fr", "de" }) {
        const QString target = mFixture->path(QString("app_%1.ts").arg(lang));
        QVERIFY2(QFileInfo::exists(target), qPrintable(target));
        QString output;
        // Qt's own lrelease compiles the written file, so a target that exists but is malformed
        // fails here.
        QVERIFY2(GettextTools::runTool("lrelease", { target, "-qm", target + ".qm" }, &output),
            qPrintable(output));
    }

    // Everything is up to date: the second run sends nothing.
    ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
    QTest::mouseClick(button(panel, QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(waitIdle(panel));
    // The counter runs over both translations, so it stays at 4 instead of going to 8.
    QCOMPARE(mServer.translateRequestCount(), 4);
}

void TestWidgetVerdanto::abortStopsATranslation()
{
    WidgetVerdanto panel;
    mFixture.reset(new ProjectFixture(mTemp->path()));
    QStringList many;
    // Eighty messages at 500 ms each would take about 40 seconds one after the other, which leaves
    // ample time to abort.
    for (int i = 0; i < 80; ++i)
        many << QString("Message %1").arg(i);
    mFixture->addTsFile("app.ts", many);
    mFixture->project.language("fr");
    QVERIFY(mFixture->open());
    QVERIFY(waitIdle(panel));

    // Raised after the first check-up is over, so that only the translation is slowed.
    mServer.setLatencyMs(500);
    ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
    panel.doOperation();
    // Phase 2 has started: its range arrived before the first request.
    QVERIFY(QTest::qWaitFor([&] { return !progressBar(panel)->isHidden(); }, 5000));
    panel.resize(610, 550);
    TestSupport::saveScreenshot(panel, "run_panel_during_run");
    QTest::mouseClick(button(panel, QDialogButtonBox::Abort), Qt::LeftButton);
    QVERIFY(waitIdle(panel));
    QVERIFY(progressBar(panel)->isHidden());
    // Requests already sent may still be counted, so the test asks for fewer than 80 and not for
    // an exact number.
    QVERIFY2(mServer.translateRequestCount() < 80,
        qPrintable(QString::number(mServer.translateRequestCount())));
    QVERIFY(button(panel, QDialogButtonBox::Ok)->isEnabled());
}

void TestWidgetVerdanto::failedRunSaysWhyInThePanelAndABox_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::newRow("quota exhausted") << 456 << "quota";
    QTest::newRow("key refused") << 403 << "403";
    // 0: the service is gone between the check-up and the translation.
    QTest::newRow("service unreachable") << 0 << "could not be reached";
}

void TestWidgetVerdanto::failedRunSaysWhyInThePanelAndABox()
{
    QFETCH(int, status);
    QFETCH(QString, reason);
    WidgetVerdanto panel;
    panel.resize(610, 550);
    openDemo({ "fr" });
    QVERIFY(waitIdle(panel));
    // A real status makes the server refuse from the very first request. For 0 the address
    // variable is pointed at a closed port instead, so that no answer comes at all.
    if (status)
        mServer.refuseTranslationsAfter(0, status);
    else
        qputenv(FakeDeepLServer::ENV_URL_FREE, FakeDeepLServer::closedPortBaseUrl().toUtf8());

    ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
    panel.doOperation();
    // The confirmation has been answered within doOperation(). The box awaited here opens later,
    // when the run ends inside the event loop, so it can be queued after the call.
    const auto box = ModalDialogs::captureNextMessageBox(QMessageBox::Ok, 15000);
    QVERIFY(QTest::qWaitFor([&] { return !box->isEmpty(); }, 15000));
    QVERIFY(waitIdle(panel));
    // Both changes are undone before the comparisons, because a failing one returns at once and
    // would leave them to the next row.
    mServer.refuseTranslationsAfter(-1);
    mServer.exportBaseUrls();

    QVERIFY2(box->contains("2 message(s) not translated") && box->contains(reason),
        qPrintable(*box));
    auto* summary = panel.findChild<PanelTranslationsInfosWidget*>("widget_infos_translations");
    const QStringList texts = PanelTexts::of(summary->messages());
    QVERIFY2(texts.size() >= 2, qPrintable(texts.join('|')));
    // The count of translated messages comes first even when it is 0, and the failure with its
    // reason follows in red.
    QCOMPARE(texts.at(0), QString("0 message(s) translated."));
    QVERIFY2(texts.at(1).startsWith("2 message(s) not translated") && texts.at(1).contains(reason),
        qPrintable(texts.at(1)));
    QCOMPARE(summary->messages().items.at(1).textColor,
        ThemeApplication::color(ThemeApplication::COLOR_ERROR_TEXT));
    TestSupport::saveScreenshot(panel, QString("run_panel_failed_%1").arg(QTest::currentDataTag()));
}

void TestWidgetVerdanto::resetDropsTheLastTranslationsOutcome()
{
    QMainWindow window;
    auto* panel = new WidgetVerdanto(&window);
    window.setCentralWidget(panel);
    // The reset starts from a toolbar button, so this test needs a main window holding both the
    // toolbar and the panel.
    auto* toolbar = new CelvarMainToolbar(&window, panel);
    window.addToolBar(toolbar);
    window.resize(610, 550);
    openDemo({ "fr" });
    QVERIFY(waitIdle(*panel));
    QVERIFY(translate(*panel));
    auto* summary = panel->findChild<PanelTranslationsInfosWidget*>("widget_infos_translations");
    QCOMPARE(PanelTexts::of(summary->messages()), QStringList { "2 message(s) translated." });
    TestSupport::saveScreenshot(window, "run_panel_before_reset");

    bool resetDone = false;
    ModalDialogs::onNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<ResetTranslationsDialog*>(modal);
        // Any other dialog is closed so that the click below can return; resetDone then stays
        // false and the test fails instead of hanging.
        if (!dialog) {
            modal->close();
            return;
        }
        dialog->languageBoxes().first()->setChecked(true);
        // Accepting the dialog asks for confirmation, so this answer is queued from within the
        // handler, just before accept().
        ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
        dialog->accept();
        resetDone = dialog->result() == QDialog::Accepted;
    });
    // click() returns after the modal dialog has closed, which is why the result can be read on
    // the next line.
    toolbar->resetButton()->click();
    QVERIFY(resetDone);
    QVERIFY(!QFileInfo::exists(mFixture->path("app_fr.ts")));
    // The reset's check-up counts again from nothing; the run's line is already gone.
    QVERIFY(panel->checkupEngine());
    QVERIFY(!PanelTexts::of(summary->messages()).join('|').contains("translated."));
    QVERIFY(waitIdle(*panel));
    QCOMPARE(PanelTexts::of(summary->messages()),
        QStringList { "New translation no existing synchronized one !" });
    // The displayed widgets are checked too, so a line removed from the data but left on screen is
    // caught.
    QVERIFY(!PanelTexts::shown(summary).join('|').contains("translated."));
    QCOMPARE(summary->summary().items.at(1).text, QString("0%"));
    TestSupport::saveScreenshot(window, "run_panel_after_reset");
}

void TestWidgetVerdanto::nextTranslationDropsTheLastOnesOutcomeAtItsStart()
{
    WidgetVerdanto panel;
    openDemo({ "fr" });
    QVERIFY(waitIdle(panel));
    QVERIFY(translate(panel));
    auto* summary = panel.findChild<PanelTranslationsInfosWidget*>("widget_infos_translations");
    QCOMPARE(PanelTexts::of(summary->messages()), QStringList { "2 message(s) translated." });

    // One new message for the next run.
    mFixture->writeTs("app.ts", { "Open", "Save %1", "Close" });
    ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
    panel.doOperation();
    QVERIFY(panel.translationEngine());
    // Read while the new run is still going: the old report has to vanish at the start, not when
    // the new one replaces it.
    QCOMPARE(PanelTexts::of(summary->messages()), QStringList());
    QVERIFY(waitIdle(panel));
    QCOMPARE(PanelTexts::of(summary->messages()), QStringList { "1 message(s) translated." });
}

void TestWidgetVerdanto::busyPanelRefusesOtherActions()
{
    QWidget window;
    auto* panel = new WidgetVerdanto(&window);
    openDemo();
    QVERIFY(waitIdle(*panel));

    // Slow answers keep the translation running while the buttons, the warning and the check-up
    // request are tried.
    mServer.setLatencyMs(300);
    ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
    panel->doOperation();
    QVERIFY(panel->isBusy());
    QVERIFY(!button(*panel, QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(button(*panel, QDialogButtonBox::Abort)->isEnabled());
    // A QPointer becomes null when its object is destroyed, so the later comparison notices an
    // engine that was replaced or deleted.
    QPointer<TrFilesTranslatorEngine> running = panel->translationEngine();

    QString warning;
    ModalDialogs::onNextModal([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        warning = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // Watches for the application being asked to quit, since a busy panel must answer the Close
    // button with a warning instead of ending the program.
    bool quitAsked = false;
    QMetaObject::Connection c
        = connect(qApp, &QCoreApplication::aboutToQuit, [&] { quitAsked = true; });
    QTest::mouseClick(button(*panel, QDialogButtonBox::Close), Qt::LeftButton);
    // The slot writes to a local variable, so the connection must not outlive this function.
    disconnect(c);
    QCOMPARE(warning, WidgetVerdanto::busyMessage());
    QCOMPARE(warning, QString("A operation is in progress ! you have to cancel !"));

    // A check-up asked for meanwhile is refused silently; the translation keeps its engine.
    GuiEditorSignalConnector::instance()->requestCheckup();
    QVERIFY(!panel->checkupEngine());
    QCOMPARE(panel->translationEngine(), running.data());

    // Ends the slowed translation early; the test has what it needs and must leave no engine
    // running.
    panel->cancelTask();
    QVERIFY(waitIdle(*panel));
    QVERIFY(!quitAsked);
}

void TestWidgetVerdanto::probeCountsAsBusy()
{
    WidgetVerdanto panel;
    const QString project = saveWithSlowProbe();
    bool busyDuringProbe = false;
    TrFilesTranslatorEngine* during = nullptr;
    TrFilesTranslatorEngine* after = nullptr;
    // Fires inside the event loop in which the probe waits, before openProjectFromConsole() below
    // has returned. At 150 ms the answer, held back for 400 ms, is still on its way.
    QTimer::singleShot(150, [&] {
        busyDuringProbe = panel.isBusy();
        during = panel.checkupEngine();
        // Neither call may start anything during the probe: the engine afterwards is the same
        // object as before, and no translation engine appears.
        panel.launchCheckup();
        panel.doOperation();
        after = panel.checkupEngine();
    });
    QVERIFY(ProjectProxyGlobal::instance()->openProjectFromConsole(project));
    QVERIFY(busyDuringProbe);
    QVERIFY(during);
    QCOMPARE(after, during);
    QVERIFY(!panel.translationEngine());
    QVERIFY(waitIdle(panel));
}

void TestWidgetVerdanto::abortDuringTheProbeStartsNoCheckup()
{
    WidgetVerdanto panel;
    const QString project = saveWithSlowProbe();
    bool abortEnabled = false;
    // The abort arrives while the project is still being opened. The project opens all the same,
    // but its check-up is given up.
    QTimer::singleShot(150, [&] {
        abortEnabled = button(panel, QDialogButtonBox::Abort)->isEnabled();
        QTest::mouseClick(button(panel, QDialogButtonBox::Abort), Qt::LeftButton);
    });
    QVERIFY(ProjectProxyGlobal::instance()->openProjectFromConsole(project));
    QVERIFY(abortEnabled);
    QVERIFY(!panel.checkupEngine());
    QVERIFY(!panel.isBusy());
    // Without a check-up there are no counts, so the tile stays empty and a new run can be
    // launched.
    QVERIFY(panel.inputFilesTile()->container().isEmpty());
    QVERIFY(button(panel, QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(!button(panel, QDialogButtonBox::Abort)->isEnabled());
}

void TestWidgetVerdanto::invalidProjectIsRefusedBeforeAnyRun()
{
    WidgetVerdanto panel;
    // No output language, which makes the project invalid for a translation but still lets it open
    // and be checked.
    openDemo({});
    QVERIFY(waitIdle(panel));
    QString warning;
    // Notes the text of the box and closes it. The box appears within the click below, so the
    // variable is filled when the click returns.
    ModalDialogs::onNextModal([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        warning = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(button(panel, QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!warning.isEmpty());
    QVERIFY(!panel.translationEngine());
    QCOMPARE(mServer.translateRequestCount(), 0);
}

void TestWidgetVerdanto::entriesWritingEachOthersFilesAreRefused()
{
    WidgetVerdanto panel;
    mFixture.reset(new ProjectFixture(mTemp->path()));
    // "Add translation files" with the three siblings selected: each entry writes the others.
    for (const QString& file : QStringList { "app_en.ts", "app_de.ts", "app_fr.ts" }) {
        mFixture->writeTs(file, { "Open", "Save %1" });
        // With "de" and "fr" as languages, the entry for app_en.ts would write app_de.ts and
        // app_fr.ts, which are themselves sources of the other two entries.
        mFixture->project.inputFile(file, "app_{{lang}}.ts");
    }
    mFixture->project.languages({ "de", "fr" });
    QVERIFY(mFixture->open());
    QVERIFY(waitIdle(panel));
    // Takes names and contents of all files in the folder, hidden ones included, so that a
    // changed, added or removed file shows as a difference.
    const auto filesOnDisk = [this] {
        QMap<QString, QByteArray> files;
        const QDir folder(mTemp->path());
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            files.insert(name, TestSupport::contentOf(folder.filePath(name)));
        return files;
    };
    const QMap<QString, QByteArray> before = filesOnDisk();
    // Both app_de.ts and app_fr.ts are in conflict; the message expected here names app_de.ts.
    const QString error("The file app_de.ts is both a source and a target !");

    auto* summary = panel.findChild<PanelTranslationsInfosWidget*>("widget_infos_translations");
    const QStringList texts = PanelTexts::of(summary->messages());
    const int line = texts.indexOf(error);
    QVERIFY2(line >= 0, qPrintable(texts.join('|')));
    QCOMPARE(summary->messages().items.at(line).textColor,
        ThemeApplication::color(ThemeApplication::COLOR_ERROR_TEXT));
    QCOMPARE(PanelTexts::of(panel.inputFilesTile()->container()),
        QStringList { "Error settings please check !" });

    const auto box = ModalDialogs::captureNextMessageBox(QMessageBox::Ok);
    QTest::mouseClick(button(panel, QDialogButtonBox::Ok), Qt::LeftButton);
    // The box repeats the very sentence already shown in the panel, and it has been captured by
    // the time the click returns.
    QCOMPARE(*box, error);
    QVERIFY(!panel.translationEngine());
    QVERIFY(waitIdle(panel));
    QCOMPARE(mServer.translateRequestCount(), 0);
    QCOMPARE(filesOnDisk(), before);
}

void TestWidgetVerdanto::signalHubAsksForACheckup()
{
    WidgetVerdanto panel;
    GuiEditorSignalConnector::instance()->requestCheckup();
    QVERIFY(!panel.checkupEngine()); // no project open
    openDemo();
    QVERIFY(waitIdle(panel));
    GuiEditorSignalConnector::instance()->requestCheckup();
    // The request runs the service probe before it returns, so the engine is already there.
    QVERIFY(panel.checkupEngine());
    QVERIFY(waitIdle(panel));
}

void TestWidgetVerdanto::tilesOpenTheProjectSettings()
{
    WidgetVerdanto panel;
    openDemo();
    QVERIFY(waitIdle(panel));

    // Cancelled: nothing follows.
    QString opened;
    ModalDialogs::onNextModal([&](QWidget* widget) {
        opened = widget->metaObject()->className();
        static_cast<QDialog*>(widget)->reject();
    });
    // Emitting the signal stands in for a click on the tile. The dialog is opened and closed
    // within this statement, so its class name can be compared next.
    emit panel.inputFilesTile()->clicked();
    QCOMPARE(opened, QString("SettingsProjectDialog"));
    QVERIFY(!panel.checkupEngine());

    // Accepted: the project is checked again.
    opened.clear();
    ModalDialogs::onNextModal([&](QWidget* widget) {
        opened = widget->metaObject()->className();
        static_cast<QDialog*>(widget)->accept();
    });
    emit panel.languagesTile()->clicked();
    QCOMPARE(opened, QString("SettingsProjectDialog"));
    QVERIFY(panel.checkupEngine());
    QVERIFY(waitIdle(panel));
}

void TestWidgetVerdanto::unreadableTargetIsNotCountedAsDone()
{
    WidgetVerdanto panel;
    // The sample has German and French targets, and the French one is cut short.
    QVERIFY(ProjectProxyGlobal::instance()->openProjectFromConsole(
        copySample({ "translations/notes_fr.ts" })));
    QVERIFY(waitIdle(panel));
    PanelTranslationsInfosWidget* summary = translationPanel(panel);
    const QColor red = ThemeApplication::color(ThemeApplication::COLOR_ERROR_TEXT);
    // Used before and after the run: the first message must name the unreadable file and be red
    // both times.
    const auto sayWhy = [&] {
        return !summary->messages().items.isEmpty()
            && summary->messages().items.first().text.contains("notes_fr.ts cannot be read")
            && summary->messages().items.first().textColor == red;
    };
    // Only German is sent, but French is not done either.
    const QStringList texts = PanelTexts::of(summary->summary());
    // value() gives an empty string for a missing line, so a shorter summary fails the comparison
    // instead of reading out of range.
    QCOMPARE(texts.value(1), QString("0%"));
    QCOMPARE(texts.value(2), QString("Pending : 88 characters"));
    QVERIFY2(sayWhy(), qPrintable(PanelTexts::of(summary->messages()).join('\n')));

    // The confirmation, then the box that says the run did not complete.
    ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
    const auto box = ModalDialogs::captureNextMessageBox(QMessageBox::Ok, 15000);
    panel.doOperation();
    QVERIFY(QTest::qWaitFor([&] { return !box->isEmpty(); }, 15000));
    QVERIFY(waitIdle(panel));
    QVERIFY2(box->contains("notes_fr.ts cannot be read"), qPrintable(*box));
    // Six messages, all for German. The French file cannot be read, so nothing is sent for it.
    QCOMPARE(mServer.translateRequestCount(), 6);
    // German is done now, French still is not, and the panel still says why.
    QCOMPARE(PanelTexts::of(summary->summary()), QStringList({ "Translation done", "50%" }));
    QVERIFY2(sayWhy(), qPrintable(PanelTexts::of(summary->messages()).join('\n')));
    // mid(1) skips the reason just checked; the run's report comes after it.
    QCOMPARE(
        PanelTexts::of(summary->messages()).mid(1), QStringList { "6 message(s) translated." });
}

void TestWidgetVerdanto::everyFailedFileIsNamedWithItsReason_data()
{
    // Each source has a French target: beside it, cut short; or in an output folder that a
    // file stands in for, so that it cannot be written; or the source itself is cut.
    QTest::addColumn<int>("cutSources");
    QTest::addColumn<int>("cutTargets");
    QTest::addColumn<int>("unwritableTargets");
    QTest::newRow("two cut targets") << 0 << 2 << 0;
    // Seven is above the limit of 3 files named in the box, so this row exercises the shortened
    // list and the details; the rows of two stay below it.
    QTest::newRow("many cut targets") << 0 << 7 << 0;
    QTest::newRow("two unwritable targets") << 0 << 0 << 2;
    QTest::newRow("many unwritable targets") << 0 << 0 << 7;
    QTest::newRow("a cut source and a cut target") << 1 << 1 << 0;
}

void TestWidgetVerdanto::everyFailedFileIsNamedWithItsReason()
{
    QFETCH(int, cutSources);
    QFETCH(int, cutTargets);
    QFETCH(int, unwritableTargets);
    // The box names this many files of each kind; its details name them all.
    const int inTheBox = 3;
    mFixture.reset(new ProjectFixture(mTemp->path()));
    mFixture->project.language("fr").outputFolder("out/{{lang}}/");
    // A plain file takes the name the French output folder would need, so that folder cannot be
    // created and every target in it fails to be written.
    TestSupport::createFile(mFixture->path("out/fr"), "not a folder");
    // What the window says of each file: its path and why, in front of the parser's words.
    QStringList unreadable;
    QStringList unwritable;
    // Keeps the first 100 bytes, which leaves the XML unfinished and makes parsing fail.
    const auto cut = [this](const QString& file) {
        TestSupport::createFile(
            mFixture->path(file), TestSupport::contentOf(mFixture->path(file)).left(100));
    };
    for (int i = 0; i < cutSources; ++i) {
        const QString source = QString("broken%1.ts").arg(i);
        mFixture->addTsFile(source, { "Open", "Save %1" });
        cut(source);
        // The expected text stops after the colon, because what follows comes from the parser;
        // named() asks that something does follow.
        unreadable << QString("Source %1 cannot be read, its targets are left as they are : ")
                          .arg(mFixture->path(source));
    }
    for (int i = 0; i < cutTargets; ++i) {
        const QString source = QString("cut%1.ts").arg(i);
        mFixture->addTsFile(source, { "Open", "Save %1" });
        mFixture->writeTs(QString("cut%1_fr.ts").arg(i), { "Open", "Save %1" });
        cut(QString("cut%1_fr.ts").arg(i));
        unreadable << QString("Target %1 cannot be read, it is left as it is : ")
                          .arg(mFixture->path(QString("cut%1_fr.ts").arg(i)));
    }
    for (int i = 0; i < unwritableTargets; ++i) {
        const QString source = QString("blocked%1.ts").arg(i);
        mFixture->writeTs(source, { "Open", "Save %1" });
        // The entry writes into the project's output folder, the one blocked above, instead of
        // beside its source.
        mFixture->project.inputFileToOutputFolder(source, QString("blocked%1_{{lang}}.ts").arg(i));
        unwritable << QString("Cannot write %1 : ")
                          .arg(mFixture->path(QString("out/fr/blocked%1_fr.ts").arg(i)));
    }
    WidgetVerdanto panel;
    panel.resize(610, 550);
    QVERIFY(mFixture->open());
    QVERIFY(waitIdle(panel));
    ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
    // Queued second, after the answer to the confirmation, because the boxes are served in that
    // order. This variant keeps the details as well as the text.
    const auto box = ModalDialogs::seeNextMessageBox(QMessageBox::Ok, 15000);
    panel.doOperation();
    QVERIFY(QTest::qWaitFor([&] { return !box->text.isEmpty(); }, 15000));
    QVERIFY(waitIdle(panel));
    const QString shown = PanelTexts::of(translationPanel(panel)->messages()).join('\n');
    TestSupport::saveScreenshot(
        panel, "run_panel_failed_files_" + QString(QTest::currentDataTag()).replace(' ', '_'));

    // Where `line` stands in `text` with a reason after it, in a list of several files or
    // alone after the count.
    const auto named = [](const QString& text, const QString& line) {
        const int at = text.indexOf(line);
        return at >= 0 && (text.mid(at - 2, 2) == QString("\u2022 ") || text.mid(at - 2, 2) == ": ")
            && !text.mid(at + line.size()).section('\n', 0, 0).trimmed().isEmpty();
    };
    for (const auto& [files, count] :
        { std::make_pair(unreadable, QString("%1 file(s) could not be read:")),
            std::make_pair(unwritable, QString("%1 file(s) could not be written:")) }) {
        // A kind with no failure in this row has no heading to look for.
        if (files.isEmpty())
            continue;
        const QString heading = count.arg(files.size());
        QVERIFY2(shown.contains(heading), qPrintable(shown));
        QVERIFY2(box->text.contains(heading), qPrintable(box->text));
        // The panel names every file; the box the first ones and how many more, and its
        // details every one.
        int inText = 0;
        for (const QString& line : files) {
            QVERIFY2(named(shown, line), qPrintable(line + "\n--- in ---\n" + shown));
            // The box may leave files out, so hits are counted here and compared with the limit
            // after the loop.
            inText += named(box->text, line) ? 1 : 0;
            if (files.size() > inTheBox)
                QVERIFY2(
                    named(box->details, line), qPrintable(line + "\n--- in ---\n" + box->details));
        }
        QCOMPARE(inText, qMin(files.size(), inTheBox));
        // For seven files the text sought is "and 4 more". For two it is "and -1 more", which must
        // be absent.
        QCOMPARE(box->text.contains(QString("and %1 more").arg(files.size() - inTheBox)),
            files.size() > inTheBox);
    }
    // Details are given as soon as one of the two lists exceeds the limit, and are empty when both
    // fit in the box.
    QCOMPARE(
        box->details.isEmpty(), unreadable.size() <= inTheBox && unwritable.size() <= inTheBox);
}

void TestWidgetVerdanto::checkupTheUserStartsDropsTheLastTranslationsReport_data()
{
    QTest::addColumn<QString>("checkup");
    QTest::addColumn<bool>("sourceCut");
    // The project settings and the preferences ask through the signal hub once accepted.
    QTest::newRow("refresh after a failed run") << "refresh" << true;
    QTest::newRow("refresh after a run that went well") << "refresh" << false;
    QTest::newRow("settings accepted after a failed run") << "hub" << true;
}

void TestWidgetVerdanto::checkupTheUserStartsDropsTheLastTranslationsReport()
{
    QFETCH(QString, checkup);
    QFETCH(bool, sourceCut);
    QMainWindow window;
    auto* panel = new WidgetVerdanto(&window);
    window.setCentralWidget(panel);
    auto* toolbar = new CelvarMainToolbar(&window, panel);
    window.addToolBar(toolbar);
    // The French target is cut in every row, so the first run reports a failure each time; cutting
    // the English source as well decides whether anything can be translated.
    QStringList cut { "translations/notes_fr.ts" };
    if (sourceCut)
        cut << "translations/notes_en.ts";
    QVERIFY(ProjectProxyGlobal::instance()->openProjectFromConsole(copySample(cut)));
    QVERIFY(waitIdle(*panel));
    ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
    const auto box = ModalDialogs::captureNextMessageBox(QMessageBox::Ok, 15000);
    panel->doOperation();
    QVERIFY(QTest::qWaitFor([&] { return !box->isEmpty(); }, 15000));
    QVERIFY(waitIdle(*panel));
    PanelTranslationsInfosWidget* summary = translationPanel(*panel);
    // An unreadable source gives nothing to send, hence 0. Otherwise the six German messages go
    // through although French cannot be read.
    const QString report = sourceCut ? "0 message(s) translated." : "6 message(s) translated.";
    QVERIFY2(PanelTexts::of(summary->messages()).contains(report),
        qPrintable(PanelTexts::of(summary->messages()).join('\n')));

    // The source is mended; the check-up the user starts shows what is true now.
    TestSupport::createFile(mTemp->filePath("translations/notes_en.ts"),
        TestSupport::sampleFile("translations/notes_en.ts"));
    // The two ways a user can ask: the toolbar's refresh button, or the signal hub, which other
    // dialogs call.
    if (checkup == "refresh")
        toolbar->refreshButton()->click();
    else
        emit GuiEditorSignalConnector::instance()->requestCheckup();
    QVERIFY(panel->checkupEngine());
    QVERIFY(waitIdle(*panel));
    const QStringList messages = PanelTexts::of(summary->messages());
    const QString shown = messages.join('\n');
    // The French target has not been mended, so its error must survive the new check-up while the
    // old report goes.
    QVERIFY2(messages.first().contains("notes_fr.ts cannot be read"), qPrintable(shown));
    QVERIFY2(!shown.contains("translated.") && !shown.contains("notes_en.ts"), qPrintable(shown));
    // After a cut source nothing was translated, so 0% is done. In the other case German is
    // complete and French is not, one half.
    QCOMPARE(
        PanelTexts::of(summary->summary()).value(1), sourceCut ? QString("0%") : QString("50%"));
}

QTEST_MAIN(TestWidgetVerdanto)
#include "tst_widgetverdanto.moc"
