#include "FileDrops.h"
#include "LangChooserAnswer.h"
#include "ProjectFixture.h"
#include "ShellFixtures.h"

#include "MainWindow/AppStartup.h"
#include "MainWindow/CelvarMainToolbar.h"
#include "MainWindow/MainWindow.h"
#include "MainWindow/WidgetVerdanto.h"
#include "Project.h"
#include "ProjectManager/ProjectManagerDialog.h"
#include "ProjectSettings/InputFilesProjectSheet.h"
#include "ProjectSettings/OutputLanguagesProjectSheet.h"
#include "ProjectSettings/WidgetInputFilesEdition.h"
#include "ProjectSettings/WidgetMultilangEdition.h"
#include "panels/BlocHtmlItemWidget.h"
#include "panels/IconUIEntryInputFilesWidget.h"
#include "panels/IconUIEntryLanguagesWidget.h"
#include "panels/PanelTranslationsInfosWidget.h"

#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Deepl/TrApi_Deepl.h"
#include "AppSettings.h"
#include "AppTestMain.h"
#include "CoreApplicationUtils.h"
#include "CredentialStore.h"
#include "FakeDeepLServer.h"
#include "FileUtils.h"
#include "GettextTools.h"
#include "ModalDialogs.h"
#include "Screenshots.h"
#include "VerdantoIdentity.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString KEY = QStringLiteral("e2e-key:fx");

// The texts a tile or panel shows, top to bottom.
QStringList shownTexts(QWidget* widget)
{
    QStringList out;
    for (const BlocHtmlItemWidget* item : widget->findChildren<BlocHtmlItemWidget*>())
        out << item->label()->text();
    return out;
}

void clickOk(QWidget* dialog)
{
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// Every file under the folder, relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    FileUtils::listFilesInFileSystem(folder, files, true, QString());
    QStringList relative;
    for (const QString& file : files)
        relative << QDir(folder).relativeFilePath(file);
    relative.sort();
    return relative;
}

} // namespace

// A user's whole road through the real window, against the loopback stand-in of the service.
class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void translatesANewProjectThroughTheWindow_data();
    void translatesANewProjectThroughTheWindow();
    void abortStopsEachPhase_data();
    void abortStopsEachPhase();

private:
    bool waitIdle(int timeoutMs = 15000);
    QPushButton* panelButton(QDialogButtonBox::StandardButton which);
    QProgressBar* progressBar()
    {
        return mWindow->centralPanel()->findChild<QProgressBar*>("progressBar");
    }
    // Launches a translation and says yes to the cost question.
    void launch();
    void createProjectInManager(const QString& type);
    void storeKeyInPreferences(const QString& key);
    void addSourceAndLanguages(const QString& source, const QStringList& languages);

    FakeDeepLServer mServer;
    std::unique_ptr<TempProjectsFolder> mProjects;
    std::unique_ptr<QTemporaryDir> mSources;
    std::unique_ptr<MainWindow> mWindow;
};

void TestEndToEnd::initTestCase()
{
    QVERIFY(mServer.start());
    mServer.setAuthKey(KEY);
    mServer.exportBaseUrls();
    TrApi_Deepl::setRetryPolicy({ 0, 10, 10, 5000 });
}

void TestEndToEnd::init()
{
    mServer.resetCounters();
    mServer.setLatencyMs(0);
    // Each test starts before the service was ever asked for its languages.
    TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
    mProjects.reset(new TempProjectsFolder);
    mSources.reset(new QTemporaryDir);
    AppSettings::instance()->mOpenProjectsDialog = true;
}

void TestEndToEnd::cleanup()
{
    if (mWindow) {
        mWindow->centralPanel()->cancelTask();
        waitIdle();
        mWindow->close();
    }
    mWindow.reset();
    closeOpenProject();
}

bool TestEndToEnd::waitIdle(int timeoutMs)
{
    WidgetVerdanto* panel = mWindow->centralPanel();
    return QTest::qWaitFor(
        [&] { return !panel->isBusy() && !panel->checkupEngine() && !panel->translationEngine(); },
        timeoutMs);
}

QPushButton* TestEndToEnd::panelButton(QDialogButtonBox::StandardButton which)
{
    return mWindow->centralPanel()->findChild<QDialogButtonBox*>("buttonBox")->button(which);
}

void TestEndToEnd::launch()
{
    ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
    QTest::mouseClick(panelButton(QDialogButtonBox::Ok), Qt::LeftButton);
}

// The window starts on the project manager, where a new project of the type is created.
void TestEndToEnd::createProjectInManager(const QString& type)
{
    // The manager runs its own event loop without being modal.
    ModalDialogs::onVisible<ProjectManagerDialog>([type](ProjectManagerDialog* manager) {
        ModalDialogs::onNextModal([type](QWidget* creator) {
            auto* list = creator->findChild<QListWidget*>("listWidget");
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->data(Qt::UserRole + 1).toString() == type)
                    list->setCurrentRow(row);
            }
            clickOk(creator);
        });
        manager->newProjectButton()->click();
    });
    mWindow.reset(new MainWindow);
    mWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
}

// The key goes in through the toolbar's translation service button.
void TestEndToEnd::storeKeyInPreferences(const QString& key)
{
    bool shown = false;
    ModalDialogs::onNextModal([&shown, key](QWidget* preferences) {
        auto* edit = preferences->findChild<QLineEdit*>("edit_key");
        shown = edit && edit->isVisible();
        if (edit)
            edit->setText(key);
        TestSupport::saveScreenshot(*preferences, "preferences_api_service");
        clickOk(preferences);
    });
    mWindow->mainToolbar()->apiSettingsButton()->click();
    QVERIFY(shown);
}

// The source is dropped on the input entries, the languages are picked in the chooser. The
// reference language is chosen here too: the new project got none, as the service had not
// listed its languages yet when it was created.
void TestEndToEnd::addSourceAndLanguages(const QString& source, const QStringList& languages)
{
    bool dropped = false;
    ModalDialogs::onNextModal([&](QWidget* settings) {
        auto* inputs = settings->findChild<InputFilesProjectSheet*>();
        dropped = drop(inputs->editor(), localUrls({ source }));
        chooseInNextChooser({ "en_GB" }, nullptr);
        inputs->onChooseRefLang();
        chooseInNextChooser(languages, nullptr);
        settings->findChild<OutputLanguagesProjectSheet*>()->editor()->addLang();
        clickOk(settings);
    });
    mWindow->mainToolbar()->projectSettingsButton()->click();
    QVERIFY(dropped);
}

void TestEndToEnd::translatesANewProjectThroughTheWindow_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QByteArray>("source");
    QTest::newRow("qt ts") << "qt_ts"
                           << "app.ts"
                           << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                         "<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"en\">\n"
                                         "<context><name>Main</name>\n"
                                         "<message><source>Open file</source>"
                                         "<translation type=\"unfinished\"></translation>"
                                         "</message>\n"
                                         "<message><source>Save</source>"
                                         "<translation type=\"unfinished\"></translation>"
                                         "</message>\n"
                                         "</context>\n</TS>\n");
    QTest::newRow("gettext po") << "web_generic_po"
                                << "site.po"
                                << QByteArray("msgid \"\"\nmsgstr \"\"\n"
                                              "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                              "msgid \"Open file\"\nmsgstr \"\"\n\n"
                                              "msgid \"Save\"\nmsgstr \"\"\n");
}

void TestEndToEnd::translatesANewProjectThroughTheWindow()
{
    QFETCH(QString, type);
    QFETCH(QString, sourceName);
    QFETCH(QByteArray, source);
    const QString sourcePath = mSources->filePath(sourceName);
    TestSupport::createFile(sourcePath, source);

    createProjectInManager(type);
    Project* project = ProjectProxyGlobal::project();
    QVERIFY(project);
    QCOMPARE(QFileInfo(project->projectAbsoluteFilePath()).absolutePath(),
        QDir(mProjects->path()).absolutePath());
    QCOMPARE(project->projectData()->trConfig().typeProject(), type);
    QVERIFY(waitIdle());

    storeKeyInPreferences(KEY);
    QVERIFY(waitIdle());
    addSourceAndLanguages(sourcePath, { "fr", "de" });
    QVERIFY(waitIdle());
    QCOMPARE(mServer.translateRequestCount(), 0);

    // The check-up's counts: "Open file" and "Save", 13 characters, for two languages.
    WidgetVerdanto* panel = mWindow->centralPanel();
    QCOMPARE(
        shownTexts(panel->inputFilesTile()), QStringList({ "1 input files", "13 characters" }));
    QCOMPARE(shownTexts(panel->languagesTile()).first(), QString("2 translated langages"));
    auto* summary = panel->findChild<PanelTranslationsInfosWidget*>();
    QVERIFY(shownTexts(summary).contains("Pending : 26 characters"));
    QVERIFY(shownTexts(summary).contains("0%"));

    // The progress bar shows while the texts go out and ends full.
    QList<int> values;
    bool shownWhileSending = true;
    connect(progressBar(), &QProgressBar::valueChanged, this, [&](int value) {
        values << value;
        shownWhileSending = shownWhileSending && progressBar()->isVisible();
    });
    launch();
    QVERIFY(panel->translationEngine());
    QVERIFY(!panelButton(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(waitIdle());
    disconnect(progressBar(), nullptr, this, nullptr);
    QVERIFY(shownWhileSending);
    QVERIFY(!values.isEmpty());
    QCOMPARE(values.last(), progressBar()->maximum());
    QVERIFY(std::is_sorted(values.cbegin(), values.cend()));
    QVERIFY(progressBar()->isHidden());
    const int sent = mServer.translateRequestCount();
    QVERIFY(sent > 0);
    QVERIFY(shownTexts(summary).contains("100%"));
    QVERIFY(!shownTexts(summary).contains("Pending : 26 characters"));
    TestSupport::saveScreenshot(*mWindow, "window_after_run_" + type);

    // One target per language beside the source, each accepted by the real tools.
    const QStringList written = filesUnder(mSources->path()).filter(QRegularExpression("fr|de"));
    QCOMPARE(written.size(), 2);
    for (const QString& relative : written) {
        const QString target = mSources->filePath(relative);
        QString output;
        if (type == "qt_ts") {
            QVERIFY2(GettextTools::runTool("lrelease", { target, "-qm", target + ".qm" }, &output),
                qPrintable(output));
        } else {
            QVERIFY2(GettextTools::msgfmtCheck(target, QString(), &output), qPrintable(output));
        }
        QVERIFY2(TestSupport::contentOf(target).contains("] Open file"), qPrintable(target));
    }

    // Everything is up to date: a second run sends nothing.
    launch();
    QVERIFY(waitIdle());
    QCOMPARE(mServer.translateRequestCount(), sent);

    // Closing the window saves the settings, and the key goes to the credential store.
    QVERIFY(mWindow->close());
    QString stored;
    QVERIFY(CredentialStore::readSecret(QStringLiteral("deepl"), &stored));
    QCOMPARE(stored, KEY);
}

void TestEndToEnd::abortStopsEachPhase_data()
{
    QTest::addColumn<bool>("sending");
    QTest::newRow("counting") << false;
    QTest::newRow("sending") << true;
}

void TestEndToEnd::abortStopsEachPhase()
{
    QFETCH(bool, sending);
    // Counting runs long over many sources; sending over a slow service and two pool threads,
    // so that most requests still wait when the abort comes.
    const int files = sending ? 1 : 200;
    const int messages = sending ? 40 : 20;
    ProjectFixture fixture(mProjects->path());
    for (int file = 0; file < files; ++file) {
        QStringList sources;
        for (int i = 0; i < messages; ++i)
            sources << QString("Message %1 of file %2").arg(i).arg(file);
        fixture.addTsFile(QString("src/app%1.ts").arg(file), sources);
    }
    fixture.project.language("fr");
    AppSettings* settings = AppSettings::instance();
    settings->mOpenProjectsDialog = false;
    settings->openProject(fixture.save());
    static_cast<TrApiSettings_Deepl*>(
        settings->mTrSettings.mTrApiSettings.getDatasPlugin("deepl", true))
        ->setApiDeeplAuthKey(KEY);

    // The last project opens with the window, and its check-up runs first.
    mWindow.reset(new MainWindow);
    mWindow->show();
    QVERIFY(ProjectProxyGlobal::project());
    QVERIFY(waitIdle(30000));
    const QStringList before = filesUnder(fixture.path("src"));

    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    if (sending) {
        pool->setMaxThreadCount(2);
        mServer.setLatencyMs(300);
    }
    launch();
    QVERIFY(mWindow->centralPanel()->translationEngine());
    if (sending) {
        // The first answers are in.
        QVERIFY(QTest::qWaitFor([&] { return progressBar()->value() >= 1; }, 10000));
        QVERIFY(progressBar()->isVisible());
    } else {
        // The pool counts sources meanwhile, but without the event loop the engine cannot
        // move on to phase 2: the run is still counting when Abort is pressed.
        QThread::msleep(50);
        QVERIFY(progressBar()->isHidden());
    }
    QVERIFY(panelButton(QDialogButtonBox::Abort)->isEnabled());
    QTest::mouseClick(panelButton(QDialogButtonBox::Abort), Qt::LeftButton);
    const bool idle = waitIdle();
    pool->setMaxThreadCount(threads);
    QVERIFY(idle);
    const int sentBeforeAbort = mServer.translateRequestCount();
    // Nothing more goes out once the run has ended.
    QTest::qWait(sending ? 700 : 100);
    QCOMPARE(mServer.translateRequestCount(), sentBeforeAbort);
    QVERIFY(progressBar()->isHidden());
    QVERIFY(panelButton(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(!panelButton(QDialogButtonBox::Abort)->isEnabled());

    // Whatever target was written is whole (a few are looked at).
    QStringList written = filesUnder(fixture.path("src"));
    for (const QString& file : before)
        written.removeOne(file);
    QVERIFY(sending ? written.size() == 1 : written.size() <= files);
    for (const QString& relative : written.mid(0, 3)) {
        const QString target = fixture.path("src/" + relative);
        QString output;
        QVERIFY2(GettextTools::runTool("lrelease", { target, "-qm", target + ".qm" }, &output),
            qPrintable(output));
    }
    if (!sending) {
        QCOMPARE(sentBeforeAbort, 0);
        return;
    }
    QVERIFY2(sentBeforeAbort < messages, qPrintable(QString::number(sentBeforeAbort)));

    // What was translated before the abort is kept; the next run sends only the rest.
    const QString target = fixture.path("src/" + written.first());
    const int kept = TestSupport::contentOf(target).count("[FR] Message");
    QVERIFY(kept >= 1);
    mServer.setLatencyMs(0);
    mServer.resetCounters();
    launch();
    QVERIFY(waitIdle());
    QCOMPARE(mServer.translateRequestCount(), messages - kept);
    QCOMPARE(TestSupport::contentOf(target).count("[FR] Message"), messages);
}

VERDANTO_APP_TEST_MAIN(TestEndToEnd)

#include "tst_endtoend.moc"
