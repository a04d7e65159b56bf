/*
 * Drives UpdaterDialog through its pages and buttons against a loopback feed and compares what the
 * user would read and could press. For each test init() starts a fresh feed and switches automatic
 * download off. Tests of a known update then call prepareUpdate(), which runs a real check so that
 * the checker holds the result before the dialog opens. The dialog reads that state from the
 * shared checker, and viewOf() turns its widgets into a plain View for comparison. The checker and
 * the recorders outlive the single tests, so whatever a test changes in them has to be reset. The
 * confirmed install has to run last.
 */
#include "FakeUpdateFeed.h"
#include "FileSystemGuiService.h"
#include "FileUtils.h"
#include "LocalisationTools.h"
#include "ModalDialogs.h"
#include "Updater/UpdaterDialog.h"
#include "UpdaterTesting.h"
#include "VerdantoIdentity.h"
#include "Widgets/Button/Button.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using Response = LoopbackHttpServer::Response;

namespace {

// Also the first part of the paths that the feed records: assertions on "current/version.xml" and
// "current/" + installer() spell it out and must change along with it.
const QString STABLE = QStringLiteral("current");

// A text of the dialog as the user reads it (the source text unless a translation is loaded).
QString shown(const char* text)
{
    // The context is fixed to the dialog's own, so texts of other classes (menu action, install
    // question) are translated with their own context in the tests concerned.
    return QCoreApplication::translate("UpdaterDialog", text);
}

// Records what would have been shown in the file manager, and which windows were visible.
class FakeFileManager : public FileSystemGuiService::Backend {
public:
    QStringList shown;
    // Stays -1 until showItems() has run, so a later 0 proves that a call took place with no
    // window visible, not that nothing happened.
    int visibleWindowsWhenShown = -1;

    bool showItems(const QStringList& fileUrls) override
    {
        shown << fileUrls;
        // Starts again from zero on each call, so the value describes the latest call and does not
        // add up over several.
        visibleWindowsWhenShown = 0;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            visibleWindowsWhenShown += window->isVisible() ? 1 : 0;
        return true;
    }
    bool openUrl(const QUrl&) override { return true; }
};

// The state of the dialog as the user sees it.
struct View {
    QString page;
    QString details;
    QString action; // empty while the action button is hidden
    bool actionEnabled = false;
    bool progressShown = false;
    int progress = 0;
    QString instructions; // empty while hidden
};

// Finds the widgets by object name, so renaming one in the dialog breaks the lookup here. The
// pointers are used unchecked: all five widgets must exist, whichever page is current. The result
// is a snapshot, so call it again after anything that may change the dialog.
View viewOf(UpdaterDialog& dialog)
{
    View view;
    view.page = dialog.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName();
    view.details = dialog.findChild<QLabel*>("label_infos_update")->text();
    auto* action = dialog.findChild<Button*>("pbAction");
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false while
    // the dialog or the surrounding page is not on screen.
    if (!action->isHidden())
        view.action = action->text();
    view.actionEnabled = action->isEnabled();
    auto* bar = dialog.findChild<QProgressBar*>("progressBar");
    view.progressShown = !bar->isHidden();
    view.progress = bar->value();
    auto* instructions = dialog.findChild<QLabel*>("lbInstructions");
    if (!instructions->isHidden())
        view.instructions = instructions->text();
    return view;
}

} // namespace

// The fixture supplies what is used here without a declaration, such as mFeed, mChecker, mCurrent,
// mNext and installer(). QObject has to stay the first base class, because moc requires it.
class TestUpdaterDialog : public QObject, private UpdaterTesting::CheckerFixture {
    Q_OBJECT

private:
    FakeFileManager mFileManager;
    QStringList mOpenedUrls;
    // Off unless a test says otherwise.
    std::unique_ptr<UpdaterTesting::ScopedAutoDownloadSetting> mAutoDownload;

    // An update found by an earlier check, with or without its installer on disk.
    void prepareUpdate(bool withInstaller)
    {
        // The feed must offer mNext before the check runs, since the check reads its answer from
        // there.
        mFeed->publish(STABLE, mNext, installer(), "installer bytes");
        // withInstaller decides whether the check also fetches the installer, which is why
        // updateDownloaded() has to equal it two lines further down.
        QVERIFY(UpdaterTesting::runCheck(mChecker, withInstaller, false));
        QVERIFY(mChecker->updateAvailable());
        QCOMPARE(mChecker->updateDownloaded(), withInstaller);
        // Forgets the requests of this preparation, so that a test looking at requestedFiles()
        // sees only what the dialog or a later check asked for.
        mFeed->server().clearRequests();
    }

public slots:
    // Has to be a slot, because QDesktopServices calls its handler by name. While it is
    // registered, web links end up in this list and no browser opens.
    void openUrl(const QUrl& url) { mOpenedUrls << url.toString(); }

private slots:
    void initTestCase()
    {
        setUpChecker();
        // Pictures show the wording of the translation files; the checks use the source texts.
        if (qEnvironmentVariableIsSet("VERDANTO_SCREENSHOT_DIR"))
            LocalisationTools::changeApplicationLanguage(
                qEnvironmentVariable("VERDANTO_SCREENSHOT_LANG", "en"));
        // The service is handed a pointer to a member of this object, so cleanupTestCase() takes
        // it back before the object goes away.
        FileSystemGuiService::setBackend(&mFileManager);
        QDesktopServices::setUrlHandler("https", this, "openUrl");
        QDesktopServices::setUrlHandler("http", this, "openUrl");
    }

    void cleanupTestCase()
    {
        // Handlers are registered per scheme, so http and https are each removed separately.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        FileSystemGuiService::setBackend(nullptr);
    }

    void init()
    {
        QString error;
        QVERIFY2(startFreshFeed(&error), qPrintable(error));
        // The recorders belong to the test object and would otherwise carry entries from one test,
        // or one data row, into the next.
        mFileManager.shown.clear();
        mOpenedUrls.clear();
        // With the setting on, opening the dialog could start a download by itself, and tests
        // expecting "Download update" would find another state.
        mAutoDownload = std::make_unique<UpdaterTesting::ScopedAutoDownloadSetting>(false);
        QVERIFY(mAutoDownload->isValid());
    }

    void cleanup()
    {
        QVERIFY(stopFeed());
        // Ended here and not by the assignment in the next init(): there the new object would be
        // constructed before the old one is destroyed, and the two scopes would overlap.
        mAutoDownload.reset();
    }

    void newestChangeLogEntry_data()
    {
        QTest::addColumn<QString>("changeLog");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("changes");
        // The first line gives version and date, and the lines up to the rule give the changes.
        // Each line end turns into "<br>" with a space before the next line, hence "First line<br>
        // Second line<br>". The older entry below the rule is left out.
        QTest::newRow("header, two lines, rule")
            << "2026-12-01 - v1.0.9\nFirst line\nSecond line\n<hr>\n2020-01-01 - v1.0.0\nOld\n"
            << "1.0.9" << QDate(2026, 12, 1) << "First line<br> Second line<br>";
        // "A<br>B" becomes "AB": breaks already in the text are dropped without a space in their
        // place, so the only "<br>" left comes from the line end. The header also needs no dash
        // between date and version.
        QTest::newRow("marker and breaks removed, the text around them kept")
            << "<!-- Changes Marker -->\n2026-12-01 v2.0\nA<br>B <!-- Changes Marker -->C\n<hr>"
            << "2.0" << QDate(2026, 12, 1) << "AB C<br>";
        // No line end follows the last line, so no "<br>" is appended to it.
        QTest::newRow("no rule: the whole text") << "2026-01-02 - v1.1\nOnly change"
                                                 << "1.1" << QDate(2026, 1, 2) << "Only change";
        // A header that cannot be read leaves version and date as the caller passed them, yet the
        // line is still kept out of the changes.
        QTest::newRow("header without v") << "2026-12-01 - 1.0.9\nChange\n<hr>"
                                          << "unchanged" << QDate() << "Change<br>";
        // More than one "v" makes the version ambiguous, so neither version nor date is taken,
        // although "v1.0.9" stands right after the date.
        QTest::newRow("header with two v") << "2026-12-01 - v1.0.9 via vendor\nChange\n<hr>"
                                           << "unchanged" << QDate() << "Change<br>";
        QTest::newRow("only the first header counts; a later year line is a change")
            << "2026-12-01 - v1.0.9\n2025 files are read\nMore\n<hr>"
            << "1.0.9" << QDate(2026, 12, 1) << "2025 files are read<br> More<br>";
        QTest::newRow("empty change log") << ""
                                          << "unchanged" << QDate() << "";
    }

    void newestChangeLogEntry()
    {
        QFETCH(QString, changeLog);
        QFETCH(QString, version);
        QFETCH(QDate, date);
        QFETCH(QString, changes);
        // The start values make two outcomes distinguishable: "unchanged" shows that the version
        // was not written, while "x" must disappear in every row, even for an empty change log.
        QString foundVersion = "unchanged";
        QDate foundDate;
        QString foundChanges = "x";
        // Success is expected for unreadable headers and empty text too, so callers cannot use the
        // return value to learn whether a version was found.
        QVERIFY(
            UpdaterDialog::extractInfosChangelog(changeLog, foundVersion, foundDate, foundChanges));
        QCOMPARE(foundVersion, version);
        QCOMPARE(foundDate, date);
        QCOMPARE(foundChanges, changes);
    }

    void spinnerThenDecision_data()
    {
        QTest::addColumn<Response>("versionAnswer");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        // Qt Test calls a data function after initTestCase() but before init(), so rows may use
        // mCurrent but nothing that depends on the feed of the coming test.
        QTest::newRow("up to date") << Response::ok(FakeUpdateFeed::versionDocument(mCurrent))
                                    << "noUpdatePage" << shown("You are up to date");
        QTest::newRow("server error") << Response::withStatus(500) << "page_error_connect_server"
                                      << shown("Error connecting server");
    }

    void spinnerThenDecision()
    {
        QFETCH(Response, versionAnswer);
        QFETCH(QString, page);
        QFETCH(QString, text);
        mFeed->setAnswer(STABLE, "version.xml", versionAnswer);
        // Left over from an earlier run: the decision removes it.
        QVERIFY(FileUtils::writeFileContent(mChecker->dispatcherFilePath(), mCurrent.toLatin1()));

        // Started before the dialog is constructed, so the measured time covers all of the
        // checking page's life and the lower bound below cannot fail merely because the clock
        // started late.
        QElapsedTimer clock;
        clock.start();
        // With true as second argument the dialog starts a check of its own and opens on the
        // checking page. With false it shows at once what the checker already knows.
        UpdaterDialog dialog(nullptr, true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(viewOf(dialog).page, QString("checkingPage"));
        QVERIFY(dialog.findChild<QLabel*>("label_CheckingUpdate")
                    ->text()
                    .contains(shown("Checking for Updates") + "..."));
        UpdaterTesting::shot(dialog, "checking");
        // The feed answers without delay, so a page that has not changed after 1.5 seconds is
        // being held by the dialog and is not waiting for the network.
        QTest::qWait(1500);
        QCOMPARE(viewOf(dialog).page, QString("checkingPage"));

        QTRY_COMPARE_WITH_TIMEOUT(viewOf(dialog).page, page, 5000);
        // The spinner has to stay for at least two seconds, even if the answer arrives within
        // milliseconds, so that the page does not merely flash by.
        QVERIFY(clock.elapsed() >= 2000);
        const QString pageText
            = dialog
                  .findChild<QLabel*>(page == "noUpdatePage" ? "label_you_are_uptodate"
                                                             : "label_error_connect_server")
                  ->text();
        QVERIFY2(pageText.contains(text), qPrintable(pageText));
        // Only the up-to-date page names the running version; the error page has no such text to
        // compare.
        if (page == "noUpdatePage")
            QVERIFY(pageText.contains(shown("Current version is %1").arg(mCurrent)));
        // The whole directory has to be gone, not just the file written above, and that holds
        // after a server error as well.
        QVERIFY(!QFileInfo::exists(UpdaterTesting::downloadArea()));
        UpdaterTesting::shot(dialog, page);
    }

    void slowCheckIsAwaitedBeforeTheDecision()
    {
        mFeed->publish(STABLE, mNext);
        Response slow = Response::ok(FakeUpdateFeed::versionDocument(mNext));
        // Chosen around the two-second minimum: at 2300 ms the minimum is over, but the answer
        // needs 2600 ms. The dialog is thus observed in the gap where only the running check holds
        // it back.
        slow.delayMs = 2600;
        mFeed->setAnswer(STABLE, "version.xml", slow);
        UpdaterDialog dialog(nullptr, true);
        dialog.show();
        QTest::qWait(2300);
        // The timer has fired, the check still runs: no "up to date" and no cleaning yet.
        QVERIFY(mChecker->isRunning());
        QCOMPARE(viewOf(dialog).page, QString("checkingPage"));
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(dialog).page, QString("UpdatePage"), 10000);
        // The check found the update but fetched no installer, because init() switched automatic
        // download off.
        QCOMPARE(viewOf(dialog).action, shown("Download update"));
    }

    void detailsOfAnAvailableUpdate()
    {
        prepareUpdate(false);
        UpdaterDialog dialog(nullptr, false);
        dialog.show();
        // Read without waiting: a dialog opened without a check of its own has to be complete as
        // soon as it is shown.
        const View view = viewOf(dialog);
        QCOMPARE(view.page, QString("UpdatePage"));
        QCOMPARE(view.action, shown("Download update"));
        QVERIFY(view.actionEnabled);
        QVERIFY(!view.progressShown);
        QVERIFY(view.instructions.isEmpty());
        QVERIFY(view.details.contains(shown("1 update available")));
        // The date is formatted with the same locale call that the text is expected to use, so the
        // test does not depend on the regional settings of the machine.
        QVERIFY2(view.details.contains(
                     shown("Version %1 for software %2 (%3)")
                         .arg("<b>" + mNext + "</b>", "Verdanto",
                             QLocale().toString(QDate(2026, 12, 1), QLocale::ShortFormat))),
            qPrintable(view.details));
        // The feed's change log exists per language and its lines carry the language code, so this
        // shows that the matching one was picked. The code is lowered because the lines spell it
        // in lower case.
        const QString lang = ApplicationVersionChecker::codeLangForChangeLog().toLower();
        QVERIFY(view.details.contains(
            "First change (" + lang + ")<br> Second change (" + lang + ")<br>"));
        QVERIFY(!view.details.contains("never shown"));
        UpdaterTesting::shot(dialog, "update_available");
    }

    void manualDownloadShowsProgressThenProposesInstall()
    {
        prepareUpdate(false);
        // Four megabytes arrive in several pieces, which gives the progress bar intermediate
        // values; a few bytes could jump straight to the end.
        QByteArray bytes(4 * 1024 * 1024, 'd');
        mFeed->setFile(STABLE, installer(), bytes);
        UpdaterDialog dialog(nullptr, false);
        dialog.show();
        QList<int> values;
        // Connected before the click so that no early value is missed. The signal is emitted only
        // when the value changes, so repeats do not pad the list.
        connect(dialog.findChild<QProgressBar*>("progressBar"), &QProgressBar::valueChanged, this,
            [&values](int value) { values << value; });

        dialog.findChild<Button*>("pbAction")->click();
        View view = viewOf(dialog);
        // Read straight after click(), before the event loop can deliver any data. The disabled
        // button also prevents a second download, since clicks on it have no effect.
        QVERIFY(!view.actionEnabled);
        QVERIFY(view.progressShown);
        QCOMPARE(view.instructions, shown("Downloading.."));
        UpdaterTesting::shot(dialog, "downloading");

        // The new button text marks the end of the download; everything checked after it relies on
        // that.
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(dialog).action, shown("Open DMG in finder"), 10000);
        view = viewOf(dialog);
        QVERIFY(view.actionEnabled);
        QVERIFY(view.instructions.isEmpty());
        QCOMPARE(view.progress, 100);
        QVERIFY(values.size() >= 2);
        // Progress may stand still but never fall back, for example to zero when the transfer
        // ends.
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        QVERIFY(mChecker->updateDownloaded());
        QCOMPARE(FileUtils::readFileContent(mChecker->updateDownloadedFilePath()), bytes);
        UpdaterTesting::shot(dialog, "install_proposed");
    }

    void failedDownloadOffersToTryAgain()
    {
        prepareUpdate(false);
        // Only the installer fails; the update was already found, so the dialog still knows what
        // to offer.
        mFeed->setAnswer(STABLE, installer(), Response::withStatus(404));
        UpdaterDialog dialog(nullptr, false);
        dialog.show();
        dialog.findChild<Button*>("pbAction")->click();
        // The button text is the same before and after the failure, so it cannot mark the end. The
        // click disables the button, and being enabled again does.
        QTRY_VERIFY_WITH_TIMEOUT(viewOf(dialog).actionEnabled, 10000);
        View view = viewOf(dialog);
        QCOMPARE(view.action, shown("Download update"));
        QCOMPARE(
            view.instructions, shown("The download of the update failed. Please try again later."));
        QVERIFY(!view.progressShown);
        QVERIFY(!mChecker->updateDownloaded());
        UpdaterTesting::shot(dialog, "download_failed");

        // The second attempt runs in the same dialog and without a new check, so a failure must
        // leave both ready for another download.
        mFeed->setFile(STABLE, installer(), "now there");
        dialog.findChild<Button*>("pbAction")->click();
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(dialog).action, shown("Open DMG in finder"), 10000);
    }

    void openingWithTheInstallerOnDiskProposesInstall_data()
    {
        QTest::addColumn<bool>("downloaded");
        QTest::addColumn<bool>("autoDownloadSetting");
        QTest::newRow("installer downloaded earlier") << true << false;
        QTest::newRow("auto-download setting starts the download") << false << true;
    }

    void openingWithTheInstallerOnDiskProposesInstall()
    {
        QFETCH(bool, downloaded);
        QFETCH(bool, autoDownloadSetting);
        prepareUpdate(downloaded);
        // Set after prepareUpdate(), so that the dialog, not the earlier check, starts the
        // download. It is destroyed on leaving the test, before cleanup() ends the outer setting.
        UpdaterTesting::ScopedAutoDownloadSetting setting(autoDownloadSetting);
        UpdaterDialog dialog(nullptr, false);
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(dialog).action, shown("Open DMG in finder"), 10000);
        // An installer on disk must not be fetched again, while in the other row the dialog has to
        // request it. prepareUpdate() cleared its own requests, so they cannot blur this.
        QCOMPARE(mFeed->requestedFiles().contains("current/" + installer()), !downloaded);
    }

    void startCheckShowsAnEarlierUpdateThenChecksAgain_data()
    {
        QTest::addColumn<bool>("earlierUpdate");
        QTest::newRow("update found by an earlier run") << true;
        QTest::newRow("nothing found earlier") << false;
    }

    void startCheckShowsAnEarlierUpdateThenChecksAgain()
    {
        QFETCH(bool, earlierUpdate);
        if (earlierUpdate)
            prepareUpdate(true);
        else
            QVERIFY(
                FileUtils::writeFileContent(UpdaterTesting::downloadArea() + "/stale/file", "x"));
        QString shownPage;
        QString shownAction;
        // A dialog only opens for an earlier update; a waiting answerer would outlive this test.
        if (earlierUpdate) {
            // Has to be registered before the start check, which does not return while the modal
            // dialog is open. The lambda reads the dialog and then closes it.
            ModalDialogs::onNextModal([&](QWidget* modal) {
                // Any other modal window leaves both strings empty, so the comparisons below fail
                // and the test does not hang.
                if (auto* dialog = qobject_cast<UpdaterDialog*>(modal)) {
                    shownPage = viewOf(*dialog).page;
                    shownAction = viewOf(*dialog).action;
                }
                modal->close();
            });
        }
        mFeed->publish(STABLE, mNext);
        ApplicationVersionChecker::applicationStartCheck();
        // Without an earlier update no dialog may appear, and both strings keep their null value.
        QCOMPARE(shownPage, earlierUpdate ? QString("UpdatePage") : QString());
        QCOMPARE(shownAction, earlierUpdate ? shown("Open DMG in finder") : QString());
        // The check started for the next run.
        QVERIFY(UpdaterTesting::waitForCheckEnd(mChecker));
        QVERIFY(mFeed->requestedFiles().contains("current/version.xml"));
        // The leftover exists only in the row without an earlier update; there the new check has
        // to clear it away.
        QVERIFY(!QFileInfo::exists(UpdaterTesting::downloadArea() + "/stale"));
        QVERIFY(mChecker->updateAvailable());
    }

    void menuActionOpensTheUpdaterDialog()
    {
        QWidget window;
        QMenu menu;
        ApplicationVersionChecker::insertCheckUpdateAction(&window, &menu);
        QCOMPARE(menu.actions().size(), 1);
        QAction* action = menu.actions().first();
        QCOMPARE(action->text(),
            QCoreApplication::translate("ApplicationVersionChecker", "Check for updates"));
        // On macOS this role moves the action into the application menu, whatever menu it was
        // inserted into.
        QCOMPARE(action->menuRole(), QAction::ApplicationSpecificRole);

        QString page;
        QWidget* parent = nullptr;
        mFeed->publish(STABLE, mCurrent);
        // The values are copied out before closing, because the dialog may no longer exist once
        // trigger() returns.
        ModalDialogs::onNextModal([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<UpdaterDialog*>(modal)) {
                page = viewOf(*dialog).page;
                parent = dialog->parentWidget();
            }
            modal->close();
        });
        action->trigger();
        // Opened from the menu, the dialog starts a check of its own and does not show an earlier
        // result.
        QCOMPARE(page, QString("checkingPage"));
        QCOMPARE(parent, &window);
        QVERIFY(!mChecker->displayPreviewVersion());
    }

    void previewBuildOffersTheStableVersion()
    {
        // The running build is newer than the stable channel: the way back is offered.
        QStringList parts = mCurrent.split('.');
        // Lowers the last part by one, for example 2.1.5 to 2.1.4. That part has to be at least 1,
        // otherwise the result is not a valid version.
        parts.last() = QString::number(parts.last().toInt() - 1);
        const QString older = parts.join('.');
        mFeed->publish(STABLE, older);
        // The preview channel offers exactly the running version, so no update is found and the
        // dialog lands on the up-to-date page.
        mFeed->publish("currentNB", mCurrent);
        QVERIFY(UpdaterTesting::runCheck(mChecker, false, true));
        UpdaterDialog dialog(nullptr, false);
        dialog.show();
        QCOMPARE(viewOf(dialog).page, QString("noUpdatePage"));
        auto* label = dialog.findChild<QLabel*>("label_you_are_uptodate");
        QVERIFY(
            label->text().contains(shown("Current version is %1").arg(mCurrent) + " (Preview)"));
        QVERIFY(label->text().contains(shown("Download last stable version") + " (" + older + ")"));
        QVERIFY(label->text().contains(
            mFeed->serverAddress() + "/download/VERDANTO/v2/current/Verdanto.dmg"));
        // With this flag the label opens the link itself through QDesktopServices, and no code has
        // to handle a click signal.
        QVERIFY(label->openExternalLinks());
        UpdaterTesting::shot(dialog, "up_to_date_preview");
        // The check above switched the shared checker to preview versions; without this, later
        // tests would inherit that mode.
        mChecker->setup(false, false);
    }

    void cancelledInstallKeepsEverything()
    {
        prepareUpdate(true);
        UpdaterDialog dialog(nullptr, false);
        dialog.show();
        // Arranged in advance, because click() returns only after the message box has been
        // answered.
        ModalDialogs::clickInNextMessageBox(QMessageBox::Cancel);
        dialog.findChild<Button*>("pbAction")->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(viewOf(dialog).action, shown("Open DMG in finder"));
        // Gives work that was queued despite the cancel a chance to run, so that the empty list
        // below means something.
        QTest::qWait(50);
        QVERIFY(mFileManager.shown.isEmpty());
        QVERIFY(mChecker->updateDownloaded());
    }

    // Last: the confirmed install ends the application's event loops for good.
    void confirmedInstallHidesTheWindowsRevealsTheInstallerAndQuits()
    {
        prepareUpdate(true);
        QWidget mainWindow;
        mainWindow.show();
        UpdaterDialog dialog(&mainWindow, false);
        dialog.show();
        // The windows must really be on screen first, otherwise their being hidden later would
        // prove nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QString question;
        ModalDialogs::onNextModal([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                question = box->windowTitle() + "|" + box->text();
                UpdaterTesting::shot(*box, "install_question");
                box->button(QMessageBox::Ok)->click();
            }
        });
        dialog.findChild<Button*>("pbAction")->click();
        QCOMPARE(question,
            QCoreApplication::translate("AutoUpdateInstaller", "OSX:Up App relauch title") + "|"
                + QCoreApplication::translate("AutoUpdateInstaller", "OSX:Up App relauch desc"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!mainWindow.isVisible());
        // Nothing is revealed yet: that step waits for the event loop, after the click has
        // returned and the windows are gone.
        QVERIFY(mFileManager.shown.isEmpty());

        QEventLoop loop;
        // Tells the two ways out apart: quitting the application ends the loop with 0, this
        // timeout ends it with 1. A missing quit thus fails after five seconds and does not hang.
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        // The file manager is given a file URL, not a plain path, and exactly one entry.
        QCOMPARE(mFileManager.shown,
            QStringList({ QUrl::fromLocalFile(mChecker->updateDownloadedFilePath()).toString() }));
        QCOMPARE(mFileManager.visibleWindowsWhenShown, 0);
        // Revealed, never run.
        QVERIFY(QFileInfo::exists(mChecker->updateDownloadedFilePath()));
    }
};

// Runs the private slots in the order of their declaration, which is what keeps the confirmed
// install at the end.
QTEST_MAIN(TestUpdaterDialog)
#include "tst_updaterdialog.moc"
