/*
 * Drives the application's startup, main window, toolbar and menu bar as a user would and checks
 * what they show, refuse and save. Tests share the AppSettings and ProjectProxyGlobal singletons,
 * the projects folder and the settings file, so init() empties the folder and removes the file,
 * and cleanup() closes the project and the windows left open. A test usually presets the settings,
 * arms a ModalDialogs callback and only then triggers the action, because a modal dialog blocks
 * the caller until the callback closes it. Results travel out of these callbacks through captured
 * locals that are checked afterwards. For the busy cases a fake DeepL server delays its answer,
 * which holds a check-up open long enough to act on the window.
 */
#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "AppLanguageInitializer/AppLanguageInitializerDialog.h"
#include "AppSettings.h"
#include "AppTestMain.h"
#include "CoreApplicationUtils.h"
#include "FakeDeepLServer.h"
#include "FileFixtures.h"
#include "GuiEditorSignalConnector.h"
#include "MainWindow/AppStartup.h"
#include "MainWindow/CelvarMainToolbar.h"
#include "MainWindow/MainMenuBar.h"
#include "MainWindow/MainWindow.h"
#include "MainWindow/WidgetVerdanto.h"
#include "ModalDialogs.h"
#include "PanelTexts.h"
#include "Preferences/MyAppPreferencesDialog.h"
#include "Project.h"
#include "ProjectBuilder.h"
#include "ProjectData.h"
#include "ProjectFixture.h"
#include "ProjectManager/ProjectManagerDialog.h"
#include "ProjectProxyGlobal.h"
#include "ProjectSettings/SettingsProjectDialog.h"
#include "ResetTranslations/ResetTranslationsDialog.h"
#include "Screenshots.h"
#include "ShownSheet.h"
#include "VerdantoIdentity.h"
#include "Widgets/Label/Label.h"
#include "WorkingProjectFolderHelper.h"
#include "WriteFaults.h"
#include "panels/BlocHtmlContainer.h"
#include "panels/IconUIEntryInputFilesWidget.h"
#include "panels/PanelTranslationsInfosWidget.h"
#include "theme/ButtonDunmark.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Gives the first visible top-level widget of type T, or null when there is none. Hidden windows
// are skipped, so a window that was built but not shown does not count.
template <class T> T* visibleTopLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(widget)) {
            if (found->isVisible())
                return found;
        }
    }
    return nullptr;
}

QString settingsFile()
{
    return UserApplicationSettings::filePathSettings();
}

// The tests take the existence of this file as the sign that the project is open, and its absence
// as the sign that it was released.
QString lockFileOf(const QString& project)
{
    return project + QStringLiteral(".locked");
}

// A Qt project with French and German, enabled or not, in the projects folder.
QString writeProject(const QString& name, bool languagesEnabled)
{
    const auto state = languagesEnabled ? TestSupport::ProjectBuilder::Enabled
                                        : TestSupport::ProjectBuilder::Disabled;
    const QString path = WorkingProjectFolderHelper::currentWorkingFolder() + name + ".rsl";
    QString error;
    // A failed save is only logged and the path is returned all the same, so the failure shows up
    // later, in the test that tries to open the project.
    if (!TestSupport::ProjectBuilder()
             .language(QStringLiteral("fr"), state)
             .language(QStringLiteral("de"), state)
             .save(path, &error))
        qWarning() << "cannot write" << path << error;
    return path;
}

// Closes the window once its run is over: closing it while a check-up runs is refused with
// a modal warning (see closeIsRefusedWhileARunIsBusy). False when the run did not end.
bool closeWhenIdle(MainWindow* window)
{
    WidgetVerdanto* panel = window->centralPanel();
    // The wait keeps the event loop turning so that the run can end. After 10 seconds of a busy
    // panel, close() is not called at all. The result is also false when the window itself refuses
    // to close.
    return QTest::qWaitFor([panel]() { return !panel->isBusy(); }, 10000) && window->close();
}

// Sets what startup and the window read when they choose between the language dialog, the project
// manager and the last project. The singleton outlives a test, so all three values are given each
// time and none is left over from the test before.
void presetSettings(bool firstLaunch, bool openProjectsDialog, const QString& lastProject)
{
    AppSettings* settings = AppSettings::instance();
    settings->setFirstAppLaunch(firstLaunch);
    settings->mOpenProjectsDialog = openProjectsDialog;
    settings->openProject(lastProject);
}

bool openProject(const QString& path)
{
    return ProjectProxyGlobal::instance()->openProjectFileConfig(nullptr, path, nullptr);
}

void setApiKey(const QString& key)
{
    auto* record = dynamic_cast<TrApiSettings_Deepl*>(
        AppSettings::instance()->mTrSettings.mTrApiSettings.getDatasPlugin("deepl", true));
    record->setApiDeeplAuthKey(key);
}

// Compared character by character with the text of the box, so it has to follow the application's
// wording exactly.
const char* const BUSY_TEXT = "A operation is in progress ! you have to cancel !";

// Keeps the panel busy: its check-up first probes the service, which answers a refused key
// only after the latency, so `during` runs while that probe waits. False when the panel was
// not idle first or the probe did not wait.
bool whileBusy(FakeDeepLServer& deepl, WidgetVerdanto* panel, const std::function<void()>& during)
{
    // The check-up of the project load goes first.
    if (!QTest::qWaitFor([panel]() { return !panel->isBusy(); }, 5000))
        return false;
    // Set only after the panel is idle, so that the check-up of the project load does not use this
    // key or meet the delay below.
    setApiKey("refused-key");
    deepl.setLatencyMs(450);
    // Must be started before launchCheckup(), which returns only after the probe. The timer fires
    // about 50 ms into the 450 ms wait, from the event loop that runs during the probe.
    QTimer::singleShot(50, panel, during);
    QElapsedTimer clock;
    clock.start();
    panel->launchCheckup();
    // With a latency of 450 ms, a probe that really waited takes at least 350 ms, leaving 100 ms
    // for imprecise timers. A shorter time means that `during` may have run with the panel idle,
    // and the caller's checks would then prove nothing.
    const bool waited = clock.elapsed() >= 350;
    // Latency and key are put back whatever the result, so that later check-ups of the same test
    // are neither delayed nor refused.
    deepl.setLatencyMs(0);
    setApiKey(QString());
    return waited;
}

// The text of the busy box that `action` makes appear, answered with OK; fails the test when
// anything else opens afterwards.
struct BusyBoxWatch {
    // Stays empty when no modal appeared or when the first one was not a message box, so comparing
    // it with BUSY_TEXT fails in both cases.
    QString shown;
    bool somethingElse = false;
    // Call it before the action. The first modal is read and closed, and only then is the second
    // watch armed, so the busy box itself is not counted as something else. The callbacks hold
    // `this`: the object has to stay in place and outlive them.
    void arm()
    {
        ModalDialogs::onNextModal([this](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                shown = box->text();
            modal->close();
            ModalDialogs::onNextModal(
                [this](QWidget* other) {
                    somethingElse = true;
                    other->close();
                },
                250);
        });
    }
};

} // namespace

// Receives what the desktop services would open in the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival, so the size also tells how often an address was opened.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler(), so it has to remain a slot
    // and keep its name and its QUrl parameter.
    void open(const QUrl& url) { urls << url; }
};

// Lets QTest store such a function in a data column and fetch it again. It has to stand outside
// any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(std::function<void(CelvarMainToolbar*)>)

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this before each test and again before each data row. Because the settings file
    // is removed here, finding it later proves that the test in progress saved it.
    void init()
    {
        WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
        QDir(WorkingProjectFolderHelper::currentWorkingFolder()).removeRecursively();
        QDir().mkpath(WorkingProjectFolderHelper::currentWorkingFolder());
        QFile::remove(settingsFile());
    }

    // Also runs after a failed test, when windows may still be open. Main windows go through
    // closeWhenIdle(), since closing a busy one opens a modal warning that nobody would answer.
    // Other widgets, and main windows that could not be closed that way, get a plain close().
    void cleanup()
    {
        ProjectProxyGlobal::instance()->closeProject();
        // Widgets given to deleteLater() would still be listed as top-level widgets, so the
        // pending deletions are carried out before the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<MainWindow*>(widget);
            if (!window || !closeWhenIdle(window))
                widget->close();
        }
    }

    void windowRoadReopensTheLastProjectAndCloseReleasesIt()
    {
        const QString project = writeProject("notes", true);
        presetSettings(false, false, project);

        bool checked = false;
        // Armed first because runWindowRoad() returns only when the window is gone, so the
        // callback runs inside that call and has to end it.
        ModalDialogs::onVisible<MainWindow>([&](MainWindow* window) {
            // The state is read while the window is up but checked only after it is closed. A
            // failing QVERIFY returns from the lambda at once, and if the window were still open
            // then, runWindowRoad() would go on waiting.
            const bool lockedWhileShown = QFileInfo::exists(lockFileOf(project));
            const QString title = window->windowTitle();
            const QSize size = window->size();
            const QSize minimum = window->minimumSize();
            const QSize maximum = window->maximumSize();
            const bool toolbarShown = window->findChild<CelvarMainToolbar*>()->isVisible();
            // The reopened project's check-up may still run.
            if (!closeWhenIdle(window))
                QCoreApplication::exit(1);
            QVERIFY(lockedWhileShown);
            QVERIFY2(title.contains("notes"), qPrintable(title));
            QCOMPARE(size, QSize(610, 550));
            // Minimum and maximum equal to the current size mean that the user cannot resize the
            // window.
            QCOMPARE(minimum, size);
            QCOMPARE(maximum, size);
            QVERIFY(toolbarShown);
            // Reached only when the checks above passed. A failure inside the lambda leaves only
            // the lambda, so the test body needs this flag to know that they all ran.
            checked = true;
        });
        QCOMPARE(AppStartup::runWindowRoad(), 0);
        QVERIFY(checked);

        // The close handler saved the settings and closed the project.
        QVERIFY(QFileInfo::exists(settingsFile()));
        QVERIFY(!QFileInfo::exists(lockFileOf(project)));
        QVERIFY(!ProjectProxyGlobal::project());
        // A second object loaded from the file shows what was really written. The singleton would
        // hold these values even if nothing had been saved.
        AppSettings reread;
        QVERIFY(reread.load());
        QCOMPARE(reread.lastOpenedProject(), project);
        QVERIFY(!reread.firstAppLaunch());
    }

    void settingsNoticesAreShownOnceTheWindowIsUp()
    {
        presetSettings(false, false, writeProject("notes", true));
        const QString notice("Your settings file could not be read.");
        UserApplicationSettings::addUserNotice(notice);
        // Armed once the window is up: the project loads behind a modal dialog before.
        std::shared_ptr<QString> shown;
        bool beforeClose = false;
        // `shown` is null until the window appears. The QVERIFY on beforeClose further down ends
        // the test in that case, before the pointer is read.
        ModalDialogs::onVisible<MainWindow>([&](MainWindow* window) {
            shown = ModalDialogs::captureNextMessageBox();
            // Waits for the notice while the window is still open, so a notice that came only
            // during or after closing would not pass.
            beforeClose = QTest::qWaitFor([&shown]() { return !shown->isEmpty(); }, 3000);
            if (!closeWhenIdle(window))
                QCoreApplication::exit(1);
        });
        QCOMPARE(AppStartup::runWindowRoad(), 0);
        QVERIFY(beforeClose);
        QCOMPARE(*shown, notice);
    }

    void cancelledFirstLaunchEndsBeforeAnyWindow()
    {
        presetSettings(true, false, writeProject("notes", true));
        bool dialogShown = false;
        // Closing the dialog without a choice stands for the user cancelling. Only the expected
        // dialog class sets the flag, but any modal is closed, so a wrong one fails the test and
        // does not block it.
        ModalDialogs::onNextModal([&dialogShown](QWidget* modal) {
            dialogShown = qobject_cast<AppLanguageInitializerDialog*>(modal) != nullptr;
            modal->close();
        });
        QCOMPARE(AppStartup::runWindowRoad(), int(AppStartup::EXIT_LANGUAGE_NOT_CHOSEN));
        QVERIFY(dialogShown);
        // The flag is still set and no settings file was written, so the cancelled launch is not
        // recorded as done.
        QVERIFY(AppSettings::instance()->firstAppLaunch());
        QVERIFY(!ProjectProxyGlobal::project());
        QVERIFY(!QFileInfo::exists(settingsFile()));
        // Looks for hidden windows too: no main window may even have been built at this point.
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QMainWindow*>(widget));
    }

    void projectManagerClosedAtStartEndsWithoutShowingTheWindow()
    {
        presetSettings(false, true, QString());
        bool managerShown = false;
        bool windowShown = false;
        QTimer watch;
        // Polls every 5 ms and keeps a hit once it has one, so a window that is shown and hidden
        // again before the end is still noticed. The timer goes on firing while the project
        // manager runs its own event loop.
        connect(&watch, &QTimer::timeout, this,
            [&windowShown]() { windowShown = windowShown || visibleTopLevel<MainWindow>(); });
        watch.start(5);
        ModalDialogs::onVisible<ProjectManagerDialog>(
            [&managerShown](ProjectManagerDialog* manager) {
                managerShown = true;
                manager->close();
            });
        QCOMPARE(AppStartup::runWindowRoad(), int(AppStartup::EXIT_NO_PROJECT_CHOSEN));
        QVERIFY(managerShown);
        QVERIFY(!windowShown);
    }

    void closeIsRefusedWhileARunIsBusy()
    {
        FakeDeepLServer deepl;
        QVERIFY(deepl.start());
        deepl.exportBaseUrls();
        const QString project = writeProject("notes", true);
        presetSettings(false, false, project);
        MainWindow window;
        window.show();
        // Starts as true so that the test also fails when close() was not called; only a refused
        // close turns it to false.
        bool closed = true;
        BusyBoxWatch watch;
        watch.arm();
        QVERIFY(whileBusy(deepl, window.centralPanel(), [&]() { closed = window.close(); }));
        QVERIFY(!closed);
        QCOMPARE(watch.shown, QString(BUSY_TEXT));
        QVERIFY(window.isVisible());
        QVERIFY(QFileInfo::exists(lockFileOf(project)));
        // The refusal comes before anything is saved or released: the lock file is still there and
        // no settings were written.
        QVERIFY(!QFileInfo::exists(settingsFile()));
        // Once the run is over the same close goes through.
        QTRY_VERIFY(!window.centralPanel()->isBusy());
        QVERIFY(window.close());
        QVERIFY(!QFileInfo::exists(lockFileOf(project)));
        QVERIFY(QFileInfo::exists(settingsFile()));
    }

    // A project whose changes cannot be written (a full disk) is not lost by closing the
    // window: the window says so and stays, with the project open; a later close saves it.
    void closeWhoseSaveFailsKeepsTheWindowAndTheProject()
    {
        const QString project = writeProject("notes", true);
        presetSettings(false, false, project);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.centralPanel()->isBusy());
        // Kept to check later that the very same project object is still open, not one loaded
        // again from disk.
        Project* open = ProjectProxyGlobal::project();
        QVERIFY(open);
        // Gives the close something to write. The new type also serves as a marker: it must be
        // missing from the file after the failed save and present after the successful one.
        open->projectData()->trConfig().setTypeProject(QStringLiteral("sphinx_po"));
        open->setMarkedAsModified();
        const QByteArray before = TestSupport::contentOf(project);

        QString shown;
        QPixmap picture;
        ModalDialogs::onNextModal([&shown, &picture](QWidget* modal) {
            // The picture is only taken here. Writing it to disk has to wait until the file size
            // limit is lifted, or that write would be hit by the limit as well.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown = box->text();
                if (qEnvironmentVariableIsSet("VERDANTO_SCREENSHOT_DIR"))
                    picture = box->screen()->grabWindow(0);
            }
            modal->close();
        });
        bool closed = true;
        {
            // The braces keep the limit to this one close. It has to be gone before the screenshot
            // is written and before the second close, which must be able to save.
            TestSupport::ScopedFileSizeLimit fullDisk(16);
            closed = window.close();
        }
        QVERIFY(!closed);
        TestSupport::saveScreenshot(picture, "close_save_failed");
        QVERIFY2(shown.contains("The project notes could not be saved"), qPrintable(shown));
        QVERIFY2(shown.contains("It stays open with its changes."), qPrintable(shown));
        QVERIFY(window.isVisible());
        QCOMPARE(ProjectProxyGlobal::project(), open);
        QVERIFY(open->isModified());
        QVERIFY(QFileInfo::exists(lockFileOf(project)));
        // The file must be unchanged byte for byte, so a failed save may not leave it cut short or
        // half written.
        QCOMPARE(TestSupport::contentOf(project), before);

        // The project is still marked as modified, so this close saves it again, now without the
        // limit, and then releases the lock.
        QVERIFY(window.close());
        QVERIFY(TestSupport::contentOf(project).contains("sphinx_po"));
        QVERIFY(!QFileInfo::exists(lockFileOf(project)));
    }

    void everyToolbarActionIsRefusedWhileBusy_data()
    {
        // Each row holds the user action itself, so one test body covers all the ways in. The
        // lambdas are wrapped in Action because QTest wants the value to have exactly the type of
        // the column.
        QTest::addColumn<std::function<void(CelvarMainToolbar*)>>("action");
        using Action = std::function<void(CelvarMainToolbar*)>;
        QTest::newRow("logo") << Action([](CelvarMainToolbar* t) { t->logoButton()->click(); });
        QTest::newRow("label") << Action(
            [](CelvarMainToolbar* t) { QTest::mouseClick(t->projectsLabel(), Qt::LeftButton); });
        QTest::newRow("project settings")
            << Action([](CelvarMainToolbar* t) { t->projectSettingsButton()->click(); });
        QTest::newRow("refresh") << Action(
            [](CelvarMainToolbar* t) { t->refreshButton()->click(); });
        QTest::newRow("reset") << Action([](CelvarMainToolbar* t) { t->resetButton()->click(); });
        QTest::newRow("api settings")
            << Action([](CelvarMainToolbar* t) { t->apiSettingsButton()->click(); });
    }

    void everyToolbarActionIsRefusedWhileBusy()
    {
        QFETCH(std::function<void(CelvarMainToolbar*)>, action);
        FakeDeepLServer deepl;
        QVERIFY(deepl.start());
        deepl.exportBaseUrls();
        presetSettings(false, false, writeProject("notes", true));
        MainWindow window;
        window.show();
        BusyBoxWatch watch;
        watch.arm();
        QVERIFY(whileBusy(deepl, window.centralPanel(), [&]() { action(window.mainToolbar()); }));
        // Gives a second dialog time to appear. The action starts about 50 ms into a probe of at
        // least 350 ms, so with this wait some 450 ms have gone by before somethingElse is read,
        // more than the 250 given to the second watch.
        QTest::qWait(150);
        QCOMPARE(watch.shown, QString(BUSY_TEXT));
        QVERIFY(!watch.somethingElse);
    }

    void projectSettingsOpenOnTheFirstSheetAndOnlyOkAsksForACheckup_data()
    {
        QTest::addColumn<bool>("accept");
        // The number of requestCheckup signals expected from the click: 1 after OK, 0 after
        // Cancel.
        QTest::addColumn<int>("checkups");
        QTest::newRow("ok") << true << 1;
        QTest::newRow("cancel") << false << 0;
    }

    void projectSettingsOpenOnTheFirstSheetAndOnlyOkAsksForACheckup()
    {
        QFETCH(bool, accept);
        QFETCH(int, checkups);
        presetSettings(false, false, writeProject("notes", true));
        MainWindow window;
        window.show();
        QTRY_VERIFY(!window.centralPanel()->isBusy());
        // Created only after the panel is idle, so requests made while the project was loading are
        // not counted.
        QSignalSpy requests(GuiEditorSignalConnector::instance(), SIGNAL(requestCheckup()));
        bool onFirstSheet = false;
        ModalDialogs::onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<SettingsProjectDialog*>(modal);
            if (dialog) {
                // The test for an empty list comes first because first() must not be called on an
                // empty list.
                onFirstSheet = !dialog->sheets().isEmpty()
                    && shownSheet(*dialog) == dialog->sheets().first();
                accept ? dialog->accept() : dialog->reject();
            } else {
                modal->close();
            }
        });
        window.mainToolbar()->projectSettingsButton()->click();
        QVERIFY(onFirstSheet);
        QCOMPARE(requests.count(), checkups);
    }

    void refreshRunsACheckupOfTheOpenProject()
    {
        presetSettings(false, false, writeProject("notes", true));
        MainWindow window;
        // The load may have started an engine of its own. Without this wait, that one could be
        // taken for the engine started by the button.
        QTRY_VERIFY(!window.centralPanel()->checkupEngine());
        window.mainToolbar()->refreshButton()->click();
        // Checked straight after the click, without going back to the event loop, so that the new
        // run has no chance to end and drop its engine first.
        QVERIFY(window.centralPanel()->checkupEngine());
    }

    // A project file may name a type this version does not know: nothing of the project shown
    // before stays on the tiles, and the panel says why there are no counts.
    void projectOfUnknownTypeShowsNoCountsAndSaysWhy()
    {
        const QString folder = WorkingProjectFolderHelper::currentWorkingFolder();
        // Loaded first so that the tiles hold real counts. Without them, empty tiles after the
        // switch would not prove that anything was cleared.
        ProjectFixture known(folder);
        known.addTsFile("app.ts", { "Open", "Save %1", "Quit" });
        known.project.language("fr");
        known.project.language("de");
        presetSettings(false, false, known.save("known.rsl"));
        // Has its own folder because both projects contain an app.ts, and one would overwrite the
        // other.
        ProjectFixture unknown(folder + "other");
        unknown.project.type("android_xml");
        unknown.addTsFile("app.ts", { "Open" });
        unknown.project.language("fr");
        const QString unknownPath = unknown.save("unknown.rsl");

        MainWindow window;
        window.show();
        WidgetVerdanto* panel = window.centralPanel();
        auto* translations
            = panel->findChild<PanelTranslationsInfosWidget*>("widget_infos_translations");
        const auto texts = [](const BlocHtmlContainer& container) {
            return PanelTexts::of(container).join('|');
        };
        // Both conditions are needed before the texts are read: the panel is not busy and no
        // engine is left that could still change them.
        const auto idle = [panel]() { return !panel->isBusy() && !panel->checkupEngine(); };
        QTRY_VERIFY(idle());
        QVERIFY2(texts(panel->inputFilesTile()->container()).contains("characters"),
            qPrintable(texts(panel->inputFilesTile()->container())));
        QVERIFY(texts(translations->summary()).contains('%'));

        QVERIFY(openProject(unknownPath));
        // The first pass looks at the panel after the load, the second after a refresh. Both must
        // give the same result, so a refresh may neither bring old counts back nor repeat the
        // message.
        for (const bool refreshed : { false, true }) {
            if (refreshed)
                window.mainToolbar()->refreshButton()->click();
            QTRY_VERIFY(idle());
            QVERIFY2(panel->inputFilesTile()->container().isEmpty(),
                qPrintable(texts(panel->inputFilesTile()->container())));
            QVERIFY2(translations->summary().isEmpty(), qPrintable(texts(translations->summary())));
            const QString messages = texts(translations->messages());
            QVERIFY2(messages.contains("The project could not be checked: ")
                    && messages.contains("android_xml"),
                qPrintable(messages));
            // Said once.
            QCOMPARE(messages.count("android_xml"), 1);
        }
        window.resize(610, 550);
        TestSupport::saveScreenshot(window, "main_window_unknown_type");
    }

    // The menu entries do not wait for a run; the toolbar's way to the service does.
    void preferencesOpenOnTheSheetOfTheirEntry_data()
    {
        // An empty entry selects the toolbar's API settings button in place of a menu entry. That
        // button has no busy row here because it is refused then, as
        // everyToolbarActionIsRefusedWhileBusy checks.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("sheetClass");
        QTest::newRow("preferences") << "Preferences..." << false << "PreferenceAppSettingSheet";
        QTest::newRow("about") << "About Verdanto" << false << "AboutTarvelloSheet";
        QTest::newRow("preferences while busy")
            << "Preferences..." << true << "PreferenceAppSettingSheet";
        QTest::newRow("about while busy") << "About Verdanto" << true << "AboutTarvelloSheet";
        QTest::newRow("toolbar service") << QString() << false << "AutoTranslationSettingsSheet";
    }

    void preferencesOpenOnTheSheetOfTheirEntry()
    {
        QFETCH(QString, entry);
        QFETCH(bool, busy);
        QFETCH(QString, sheetClass);
        FakeDeepLServer deepl;
        QVERIFY(deepl.start());
        deepl.exportBaseUrls();
        presetSettings(false, false, writeProject("notes", true));
        MainWindow window;
        window.show();
        QTRY_VERIFY(!window.centralPanel()->isBusy());
        QAction* action = nullptr;
        // The text has to match exactly, dots included. If no entry matches, `action` stays null
        // and the toolbar button is clicked, which opens another sheet, so the comparison at the
        // end fails for a menu row.
        for (QAction* menu : window.mainMenuBar()->actions()) {
            for (QAction* item : menu->menu()->actions()) {
                if (!entry.isEmpty() && item->text() == entry)
                    action = item;
            }
        }
        QString shown;
        ModalDialogs::onNextModal([&shown](QWidget* modal) {
            if (auto* dialog = qobject_cast<MyAppPreferencesDialog*>(modal)) {
                // The class name comes from the sheet's meta-object, so the expected names in the
                // rows have to change along with the classes.
                if (BaseSettingsSheet* sheet = shownSheet(*dialog))
                    shown = sheet->metaObject()->className();
            }
            modal->close();
        });
        // The same function serves both cases: it is called directly, or handed to whileBusy() to
        // run during the probe.
        const std::function<void()> open = [&]() {
            if (action)
                action->trigger();
            else
                window.mainToolbar()->apiSettingsButton()->click();
        };
        if (busy)
            QVERIFY(whileBusy(deepl, window.centralPanel(), open));
        else
            open();
        QTRY_COMPARE(shown, sheetClass);
    }

    void resetWarnsOnlyWithAProjectWithoutEnabledLanguage_data()
    {
        QTest::addColumn<bool>("withProject");
        // An empty text means that no message box may appear.
        QTest::addColumn<QString>("warning");
        QTest::newRow("no project") << false << QString();
        QTest::newRow("no enabled language") << true << "No lang target to reset !";
    }

    void resetWarnsOnlyWithAProjectWithoutEnabledLanguage()
    {
        QFETCH(bool, withProject);
        QFETCH(QString, warning);
        if (withProject)
            QVERIFY(openProject(writeProject("disabled", false)));
        QMainWindow window;
        // The toolbar is declared after the window and so destroyed before it, which takes it off
        // the window's list of children before the window deletes them. The panel is created with
        // new and belongs to the window.
        CelvarMainToolbar toolbar(&window, new WidgetVerdanto(&window));
        const auto shown = ModalDialogs::captureNextMessageBox(QMessageBox::Ok, 300);
        toolbar.resetButton()->click();
        // Longer than the 300 given to the capture, so in the row without a project a late box
        // would still be caught before the comparison.
        QTest::qWait(400);
        QCOMPARE(*shown, warning);
    }

    void resetDialogRunsACheckupOnlyWhenAccepted_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }

    void resetDialogRunsACheckupOnlyWhenAccepted()
    {
        QFETCH(bool, accept);
        presetSettings(false, false, writeProject("notes", true));
        MainWindow window;
        // Waits until the engine of the project load is gone, so that the check at the end sees
        // only one started by the reset.
        QTRY_VERIFY(!window.centralPanel()->checkupEngine());
        bool dialogShown = false;
        ModalDialogs::onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<ResetTranslationsDialog*>(modal);
            dialogShown = dialog != nullptr;
            // What the dialog ends with once the chosen targets are removed.
            if (dialog && accept)
                dialog->done(QDialog::Accepted);
            else
                modal->close();
        });
        window.mainToolbar()->resetButton()->click();
        QVERIFY(dialogShown);
        // Read as soon as the click returns: accepting must have started a run by then, and
        // cancelling must not have.
        QCOMPARE(window.centralPanel()->checkupEngine() != nullptr, accept);
    }

    void logoAndLabelOpenTheProjectManager_data()
    {
        QTest::addColumn<bool>("label");
        QTest::newRow("logo") << false;
        QTest::newRow("label") << true;
    }

    void logoAndLabelOpenTheProjectManager()
    {
        QFETCH(bool, label);
        QMainWindow window;
        CelvarMainToolbar toolbar(&window, new WidgetVerdanto(&window));
        window.addToolBar(&toolbar);
        // The window has to be shown because the label is reached by a simulated mouse click,
        // which is delivered at a place in the visible window.
        window.show();
        bool managerShown = false;
        ModalDialogs::onVisible<ProjectManagerDialog>(
            [&managerShown](ProjectManagerDialog* manager) {
                managerShown = true;
                manager->close();
            });
        if (label)
            QTest::mouseClick(toolbar.projectsLabel(), Qt::LeftButton);
        else
            toolbar.logoButton()->click();
        // Checked with no further wait, so the manager must have opened and been closed again
        // before the click returned.
        QVERIFY(managerShown);
    }

    // The toolbar from left to right: what a user sees and hovers, in its order and looks.
    void toolbarItemsInOrder()
    {
        QMainWindow window;
        auto* toolbar = new CelvarMainToolbar(&window, new WidgetVerdanto(&window));
        window.addToolBar(toolbar);
        // Shown before measuring, because the layout gives the items their final sizes only then.
        window.show();

        QStringList items;
        // Turns each item into a short text so that order, look and size are compared in one go.
        // The logo's container is matched by identity first, so that it is not taken for a stretch
        // or a separator by the more general tests further down.
        for (QAction* action : toolbar->actions()) {
            QWidget* widget = toolbar->widgetForAction(action);
            if (!widget) {
                items << QStringLiteral("action");
            } else if (widget == toolbar->logoButton()->parentWidget()) {
                items << QStringLiteral("projects");
            } else if (auto* button = dynamic_cast<ButtonDunmark*>(widget)) {
                // A button with the tool tip "Refresh UI", style 1 and 40 pixels each way becomes
                // "Refresh UI (look 1, 40x40)".
                items << QStringLiteral("%1 (look %2, %3x%4)")
                             .arg(button->toolTip())
                             .arg(int(button->styleButton()))
                             .arg(button->width())
                             .arg(button->height());
            } else if (widget->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding) {
                items << QStringLiteral("stretch");
            } else if (widget->layout()) {
                // The separator is a container with a layout around a thin line. The line inside
                // is measured, not the container with its margins.
                QWidget* line = widget->findChild<QWidget*>();
                items << QStringLiteral("separator %1x%2").arg(line->width()).arg(line->height());
            } else {
                items << QStringLiteral("spacer %1x%2").arg(widget->width()).arg(widget->height());
            }
        }
        // The two borrowed texts come from their dialogs (and their English wording).
        const QString look1 = QStringLiteral(" (look 1, 40x40)");
        const QStringList expected { "projects", "separator 1x30", "stretch",
            SettingsProjectDialog::label_ProjectSettings() + look1, "Refresh UI" + look1,
            ResetTranslationsDialog::title_ResetTr() + look1, "Translation API settings" + look1,
            "spacer 6x20" };
        QCOMPARE(items, expected);

        ButtonDunmark* logo = toolbar->logoButton();
        QCOMPARE(logo->styleButton(), ButtonDunmark::STYLE_LOGO);
        QCOMPARE(logo->iconSize(), QSize(40, 40));
        QCOMPARE(logo->toolTip(), QString("Open projects dialog"));
        Label* label = toolbar->projectsLabel();
        QCOMPARE(label->text(), QString("My projects ..."));
        QCOMPARE(label->toolTip(), QString("Open projects dialog"));
        QCOMPARE(label->font().family(), QString("Open Sans"));
        QCOMPARE(label->font().pixelSize(), 13);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));

        QCOMPARE(toolbar->objectName(), QString("main_toolbar"));
        QCOMPARE(toolbar->height(), 62);
        QVERIFY(!toolbar->isMovable());
        QVERIFY(!toolbar->isFloatable());
        QCOMPARE(toolbar->layout()->spacing(), 10);
    }

    void toolbarOffersNoContextMenu()
    {
        QMainWindow window;
        auto* toolbar = new CelvarMainToolbar(&window, new WidgetVerdanto(&window));
        window.addToolBar(toolbar);
        window.show();
        bool menuShown = false;
        // Only records and closes a menu. The test expects this callback not to run, and the close
        // keeps an unexpected menu from staying open.
        ModalDialogs::onVisible<QMenu>(
            [&menuShown](QMenu* menu) {
                menuShown = true;
                menu->close();
            },
            300);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5));
        // Both checks below are needed. If the toolbar ignored the event, Qt would pass it on to
        // the QMainWindow, which by default offers a menu of its toolbars and could accept the
        // event itself.
        QApplication::sendEvent(toolbar, &event);
        QTest::qWait(400);
        QVERIFY(event.isAccepted());
        QVERIFY(!menuShown);
    }

    void menusListTheirEntriesInOrder()
    {
        QMainWindow window;
        MainMenuBar bar(&window);
        QStringList entries;
        // Separators share one key because they have the same text. That does no harm, as only
        // named entries are looked up.
        QMap<QString, QAction::MenuRole> roles;
        for (QAction* menu : bar.actions()) {
            entries << menu->text();
            for (QAction* action : menu->menu()->actions()) {
                entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
                roles.insert(action->text(), action->menuRole());
            }
        }
        const QString about = "About " + CoreApplicationUtils::applicationGuiName();
        // A flat list in which each menu title is followed by its own entries: "Tools" has one
        // entry, and the rest after "Help" belong to that menu. Separators appear as "-", and the
        // two in a row are expected.
        const QStringList expected { "Tools", "Preferences...", "Help",
            "Visit official product website", "-", "Documentation", "-", "-", "Check for updates",
            about };
        QCOMPARE(entries, expected);
        // On macOS Qt uses the role to decide which entries move to the application menu. NoRole
        // keeps Documentation in its own menu there.
        QCOMPARE(roles.value("Preferences..."), QAction::PreferencesRole);
        QCOMPARE(roles.value("Documentation"), QAction::NoRole);
        QCOMPARE(roles.value("Check for updates"), QAction::ApplicationSpecificRole);
        QCOMPARE(roles.value(about), QAction::AboutRole);
    }

    void documentationOpensTheProductDocumentation()
    {
        QMainWindow window;
        MainMenuBar bar(&window);
        UrlCatcher catcher;
        // Sends https addresses to the catcher, so the test opens no browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        bar.openDocumentation();
        // Removed before the checks, because a failing one returns from the function at once and
        // would leave the handler pointing to a destroyed catcher.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls.size(), 1);
        // Decoded first, so the parts searched for are found even when the address carries them
        // percent-encoded, for example inside a query.
        const QString url = QUrl::fromPercentEncoding(catcher.urls.first().toEncoded());
        QVERIFY2(url.contains("www.quorvane.com/apps/verdanto/"), qPrintable(url));
        QVERIFY2(url.contains("/DOCUMENTATION"), qPrintable(url));
    }
};

// The include that follows brings in the meta-object code for the Q_OBJECT classes. They are
// defined in a source file and not in a header, so it has to come after them.
VERDANTO_APP_TEST_MAIN(TestMainWindow)

#include "tst_mainwindow.moc"
