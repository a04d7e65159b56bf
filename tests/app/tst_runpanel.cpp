/*
 * Opens the main window on projects written to disk, runs translations against a local fake DeepL
 * server, and measures whether the panel's lines can be read whole. The name of a data row selects
 * a writer, which creates the files and sets the project as the one the window loads at its start.
 * panelProblems() measures before the run, during a cancelled one, after it and after a refresh;
 * it returns texts instead of failing, so that screenshots can be saved first. The server and the
 * application settings outlive a row, so init() and cleanup() put them back.
 */
#include "AppTestMain.h"
#include "PanelTexts.h"
#include "WrappedLines.h"

#include "MainWindow/CelvarMainToolbar.h"
#include "MainWindow/MainWindow.h"
#include "MainWindow/WidgetVerdanto.h"
#include "panels/BlocHtmlItemWidget.h"
#include "panels/BlocHtmlWidget.h"
#include "panels/PanelTranslationsInfosWidget.h"

#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Deepl/TrApi_Deepl.h"
#include "AppSettings.h"
#include "FakeDeepLServer.h"
#include "FileFixtures.h"
#include "LocalisationTools.h"
#include "ModalDialogs.h"
#include "ProjectBuilder.h"
#include "ProjectProxyGlobal.h"
#include "SampleProject.h"
#include "Screenshots.h"
#include "WorkingProjectFolderHelper.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// Used as a folder path in the projects below, so that the messages naming their files become long
// enough to wrap.
const QString LONG_FOLDER = QStringLiteral(
    "customer-projects/online-shop-with-a-rather-long-name/localisation/qt-translation-sources");
// One folder name wider than the message column, with and without places to break.
const QString LONG_NAME = QStringLiteral(
    "translations_for_the_notes_application_release_candidate_version_2026_12_final");
// With no underscore, hyphen or digit in it, this name offers a line break no natural place,
// unlike LONG_NAME.
const QString LETTERS_ONLY_NAME = QStringLiteral("translationsforthenotesapplicationrelease"
                                                 "candidateversiontwentytwentysixdecemberfinal");

// Widgets with different parents have different coordinates; screen coordinates let their
// rectangles be compared and intersected.
QRect globalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// What of the window a user sees of the summary area: above the buttons.
QRect visibleArea(WidgetVerdanto* panel)
{
    // The summary area may reach below the top of the button row, so its rectangle is cut there
    // and then limited to the window.
    QRect visible = globalRect(panel->findChild<QWidget*>("widget_main"));
    // QRect::bottom() is the last row inside the rectangle, hence the 1: with the buttons starting
    // at y 500, the last visible row is 499.
    visible.setBottom(qMin(
        visible.bottom(), globalRect(panel->findChild<QWidget*>("widget_dialogbox")).top() - 1));
    return visible.intersected(globalRect(panel->window()));
}

// Every reason why an item of a block cannot be read whole where it stands; `area`, when
// given, is the scroll area the block lies in.
QStringList itemProblems(BlocHtmlWidget* block, const QRect& visible, QScrollArea* area)
{
    // An empty list means that the block can be read. Problems are collected rather than ending at
    // the first, so one failure message tells about the whole block.
    QStringList problems;
    for (BlocHtmlItemWidget* item : block->findChildren<BlocHtmlItemWidget*>()) {
        // The label is checked against the full text of its item: the tool tip has to carry it
        // unchanged, and the drawn lines have to fit.
        WrappingLabel* label = item->label();
        const QString text = item->shownText();
        // Sixty characters are enough to recognise the item in a failure message without repeating
        // a very long text.
        const QString name = QStringLiteral("\"%1\"").arg(text.left(60));
        if (label->toolTip() != text)
            problems << name + " is not shown whole";
        // A wrapping label is checked line by line by the helper. A label on one line needs no
        // more than a comparison of the text's width with its own.
        if (label->wordWrap())
            problems << WrappedLines::problems(label, name);
        else if (label->fontMetrics().horizontalAdvance(text) > label->width())
            problems << name + " runs out of its line";
        if (area) {
            // In a scroll area an item may rightly be out of view, so it is measured against the
            // block; whether the block can be scrolled into view is checked after the loop.
            if (!block->rect().contains(item->geometry()))
                problems << name + " lies outside the scrolled block";
        } else if (!visible.contains(globalRect(item))) {
            problems << name + " lies outside the visible area";
        }
    }
    if (area) {
        // Every line of the block can be scrolled into the column.
        QWidget* viewport = area->viewport();
        if (!visible.contains(globalRect(viewport)))
            problems << "the message column reaches outside the visible area";
        // Just the vertical bar is examined here, so a block wider than the viewport counts as
        // unreadable at its right edge.
        if (block->width() > viewport->width())
            problems << "the messages are wider than their column";
        // The part of the block that does not fit has to be covered by the scroll range. With a
        // block of 500 pixels in a viewport of 300, 200 are hidden; a maximum of 150 would leave
        // the last 50 out of reach.
        const int hidden = block->height() - viewport->height();
        if (hidden > 0 && area->verticalScrollBar()->maximum() < hidden)
            problems << QStringLiteral("the last %1 pixels of the messages cannot be scrolled to")
                            .arg(hidden - area->verticalScrollBar()->maximum());
        // A sufficient range is not enough for a user, who also has to see that there is more to
        // scroll to.
        if (hidden > 0 && !area->verticalScrollBar()->isVisible())
            problems << "the messages do not fit and there is no scroll bar";
    }
    return problems;
}

} // namespace

// The run panel as a user sees it in the window of fixed size, with the desktop's font on an
// X server: every line of its summary and of its messages can be read whole, the longest ones
// a run gives included.
class TestRunPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The server member serves every row, so it is prepared once here, and init() takes care
        // of what a row changes.
        QVERIFY(PanelTexts::prepareService(mServer));
        WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
    }

    void init()
    {
        // Undoes what an earlier row set: writeProjectWithManyMessages() slows the server down,
        // writeProjectWithSeveralFailures() makes it refuse after some translations, and the
        // "refused key" row changes the key.
        mServer.resetCounters();
        mServer.setLatencyMs(0);
        mServer.refuseTranslationsAfter(-1);
        mServer.setTranslationRule(nullptr);
        // This list is static and would otherwise carry over from one row to the next.
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
        setKey(mServer.authKey());
        // The writers append relative names directly to this path, so it has to end with a
        // separator.
        mFolder = WorkingProjectFolderHelper::currentWorkingFolder();
        // Files of the previous row must go, as a leftover target would be found by the next
        // check-up and change its messages.
        QDir(mFolder).removeRecursively();
        QVERIFY(QDir().mkpath(mFolder));
    }

    void cleanup()
    {
        ProjectProxyGlobal::instance()->closeProject();
        // An "en" row does not set a language itself and relies on this call after a French row.
        LocalisationTools::changeApplicationLanguage(QString());
    }

    // The row names are more than labels: the test picks the project by comparing them, and the
    // screenshot names are made from them. A name that matches no branch ends in the last one, the
    // project with its output inside its source.
    void everyLineCanBeReadWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("cut target") << "en";
        QTest::newRow("cut target, French") << "fr";
        QTest::newRow("two cut targets") << "en";
        QTest::newRow("two cut targets, French") << "fr";
        QTest::newRow("many failed files") << "en";
        QTest::newRow("many failed files, French") << "fr";
        QTest::newRow("unwritable output folder") << "en";
        QTest::newRow("refresh after the mend") << "en";
        QTest::newRow("failures at once") << "en";
        QTest::newRow("failures at once, French") << "fr";
        QTest::newRow("cancel") << "en";
        QTest::newRow("refused key") << "en";
        QTest::newRow("output inside the source folder, French") << "fr";
        QTest::newRow("inputs that are targets") << "en";
        QTest::newRow("long folder name") << "en";
        QTest::newRow("long folder name, French") << "fr";
        QTest::newRow("folder name of letters only") << "en";
    }

    void everyLineCanBeReadWhole()
    {
        // The measurements depend on real fonts and window sizes, so other platform plugins skip
        // the row.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
        QFETCH(QString, language);
        // The language is set before the window is created, so that its texts come up translated
        // from the start.
        if (language != QLatin1String("en"))
            QVERIFY(LocalisationTools::changeApplicationLanguage(language));
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        // A row with translate off shows its messages at the check-up and must not start a run;
        // cancel starts one and aborts it midway.
        bool translate = true;
        bool cancel = false;
        // Files that the run cannot read or write, each to be named after it.
        QStringList failed;
        if (row.startsWith("cut target")) {
            writeSampleWithCutFrenchTarget();
        } else if (row.startsWith("two cut targets")) {
            writeSampleWithCutFrenchTarget();
            // The German target is the start of the French sample too; what matters is that the
            // file breaks off, not its language.
            TestSupport::createFile(mFolder + "translations/notes_de.ts",
                cut(TestSupport::sampleFile("translations/notes_fr.ts"), 900));
            failed = QStringList { "notes_fr.ts", "notes_de.ts" };
        } else if (row.startsWith("many failed files")) {
            writeProjectWithManyFailedFiles(&failed);
        } else if (row == "refresh after the mend") {
            // Here the source is cut as well as the French target, so that mending the source
            // later leaves one problem of the two.
            writeSampleWithCutFrenchTarget();
            TestSupport::createFile(mFolder + "translations/notes_en.ts",
                cut(TestSupport::sampleFile("translations/notes_en.ts"), 900));
        } else if (row == "unwritable output folder") {
            writeProjectWithSeveralFailures(false);
        } else if (row.startsWith("failures at once")) {
            writeProjectWithSeveralFailures(true);
        } else if (row == "cancel") {
            writeProjectWithManyMessages();
            cancel = true;
        } else if (row == "refused key") {
            writeProjectWithManyMessages();
            // The key is changed after the project is written and before the window exists, so the
            // first check-up already meets the refusal.
            setKey("refused-key");
            translate = false;
        } else if (row.startsWith("long folder name")) {
            writeCutSampleIn(LONG_NAME);
        } else if (row == "folder name of letters only") {
            writeCutSampleIn(LETTERS_ONLY_NAME);
        } else if (row == "inputs that are targets") {
            writeProjectWhoseInputsAreEachOthersTargets();
            translate = false;
        } else {
            writeProjectWithOutputInsideItsSource();
            translate = false;
        }

        // The window opens the last project at its start, so the files and settings have to be
        // complete by now.
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WidgetVerdanto* panel = window.centralPanel();
        // The check-up runs on after the window is shown; measuring earlier would judge a panel
        // still without its messages.
        QVERIFY(waitIdle(panel));
        // Each run of characters other than a to z becomes one underscore: "cut target, French"
        // gives "cut_target_french".
        const QString shot = row.toLower().replace(QRegularExpression("[^a-z]+"), "_");
        // The problems are found first but verified after the screenshots, so a failing row still
        // leaves its pictures.
        QStringList problems = panelProblems(panel);
        saveScreenshots(window, "run_panel_" + shot + "_before");
        QVERIFY2(!messageTexts(panel).isEmpty(), "the case shows no message");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // The text of the refusal box has to be one of the messages already in the panel. The row
        // with the output inside its source ends below without trying a run.
        if (!translate && !row.startsWith("output inside")) {
            // The translation is refused with the same reason, before anything is sent.
            const auto box = ModalDialogs::captureNextMessageBox(QMessageBox::Ok);
            panel->doOperation();
            QVERIFY(!panel->translationEngine());
            QVERIFY2(messageTexts(panel).contains(*box), qPrintable(*box));
            QCOMPARE(mServer.translateRequestCount(), 0);
        }
        if (!translate)
            return;

        // The run begins with a question, answered with Yes, and unless cancelled ends with a box
        // closed with Ok. Both handlers are in place before doOperation(), in the order in which
        // the boxes come.
        ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
        std::shared_ptr<ModalDialogs::SeenMessageBox> box;
        if (!cancel)
            box = ModalDialogs::seeNextMessageBox(QMessageBox::Ok, 20000, "run_box_" + shot);
        panel->doOperation();
        QVERIFY(panel->translationEngine());
        if (cancel) {
            auto* bar = panel->findChild<QProgressBar*>("progressBar");
            // Waiting for a value above 0 puts the abort in the middle of the run, with the
            // progress bar on display. The panel is measured in that state too, since the bar
            // takes room next to the messages.
            QVERIFY(QTest::qWaitFor([&] { return bar->isVisible() && bar->value() > 0; }, 10000));
            TestSupport::saveScreenshot(window, "run_panel_" + shot + "_during");
            problems = panelProblems(panel);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
            panel->findChild<QDialogButtonBox*>("buttonBox")
                ->button(QDialogButtonBox::Abort)
                ->click();
        } else {
            // The box's text stays empty until the box was seen, so this waits for the end of the
            // run.
            QVERIFY(QTest::qWaitFor([&] { return !box->text.isEmpty(); }, 20000));
        }
        QVERIFY(waitIdle(panel));
        problems = panelProblems(panel);
        saveScreenshots(window, "run_panel_" + shot + "_after");
        QVERIFY2(messageTexts(panel).size() >= 2, qPrintable(messageTexts(panel).join('\n')));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // Each is named in the panel, and in the box or its details.
        for (const QString& file : failed) {
            // The slash and the space around the name make sure that a whole file name is found
            // and not a part of a longer one.
            const QString named = "/" + file + " ";
            QVERIFY2(messageTexts(panel).join('\n').contains(named), qPrintable(file));
            // box is null when the run is cancelled; that row leaves the list of failed files
            // empty, so the loop does not reach this line then.
            QVERIFY2((box->text + box->details).contains(named), qPrintable(file));
        }
        if (row != QLatin1String("refresh after the mend"))
            return;

        // The source mended, a Refresh shows what is true now: the cut French target alone.
        TestSupport::createFile(mFolder + "translations/notes_en.ts",
            TestSupport::sampleFile("translations/notes_en.ts"));
        // The project is checked again in the same window, so messages left from the run would
        // show up here. The absence of "translated." proves that the report of the run has gone
        // too.
        window.mainToolbar()->refreshButton()->click();
        QVERIFY(waitIdle(panel));
        problems = panelProblems(panel);
        saveScreenshots(window, "run_panel_" + shot + "_refreshed");
        const QString shown = messageTexts(panel).join('\n');
        QVERIFY2(messageTexts(panel).first().contains("notes_fr.ts"), qPrintable(shown));
        QVERIFY2(
            !shown.contains("notes_en.ts") && !shown.contains("translated."), qPrintable(shown));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

private:
    static void setKey(const QString& key)
    {
        // The cast is unchecked and holds because the settings asked for are those of "deepl".
        static_cast<TrApiSettings_Deepl*>(
            AppSettings::instance()->mTrSettings.mTrApiSettings.getDatasPlugin("deepl", true))
            ->setApiDeeplAuthKey(key);
    }

    static bool waitIdle(WidgetVerdanto* panel)
    {
        // Both engines have to be gone as well as the busy state. After 20 seconds the result is
        // false, so callers have to verify it.
        return QTest::qWaitFor(
            [panel] {
                return !panel->isBusy() && !panel->checkupEngine() && !panel->translationEngine();
            },
            20000);
    }

    static PanelTranslationsInfosWidget* translationPanel(WidgetVerdanto* panel)
    {
        return panel->findChild<PanelTranslationsInfosWidget*>("widget_infos_translations");
    }

    static QStringList messageTexts(WidgetVerdanto* panel)
    {
        return PanelTexts::of(translationPanel(panel)->messages());
    }

    // The window, and again with its messages scrolled to their end when they do not fit.
    static void saveScreenshots(MainWindow& window, const QString& name)
    {
        TestSupport::saveScreenshot(window, name);
        // A maximum of 0 means that the messages fit, and a second picture would be the same as
        // the first.
        QScrollBar* bar
            = translationPanel(window.centralPanel())->messageArea()->verticalScrollBar();
        if (bar->maximum() == 0)
            return;
        bar->setValue(bar->maximum());
        TestSupport::saveScreenshot(window, name + "_scrolled");
        // The column goes back to its start, so the next measurement and picture begin at the
        // first message.
        bar->setValue(0);
    }

    static QStringList panelProblems(WidgetVerdanto* panel)
    {
        // The layouts as they stand once their pending requests are handled.
        QCoreApplication::processEvents();
        // Handling events can post new layout requests; these are delivered at once to all
        // widgets, so that the sizes read below are final.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        PanelTranslationsInfosWidget* translations = translationPanel(panel);
        const QRect visible = visibleArea(panel);
        // The summary has no scroll area and must be visible as it stands, while the messages may
        // be reached by scrolling.
        QStringList problems = itemProblems(translations->summaryBlock(), visible, nullptr)
            + itemProblems(translations->messageBlock(), visible, translations->messageArea());
        auto* bar = panel->findChild<QProgressBar*>("progressBar");
        if (bar->isVisible()) {
            if (!visible.contains(globalRect(bar)))
                problems << "the progress bar lies outside the visible area";
            // The viewport is compared instead of the whole message block, whose hidden part may
            // lie behind the bar without harm.
            if (globalRect(bar).intersects(globalRect(translations->messageArea()->viewport())))
                problems << "the progress bar covers the messages";
        }
        return problems;
    }

    // Opened by the window at its start, as the last project.
    void useProject(const QString& project)
    {
        // The settings take the window past its first start and its projects dialog, straight to
        // this project. Call this before the window is created.
        AppSettings::instance()->setFirstAppLaunch(false);
        AppSettings::instance()->mOpenProjectsDialog = false;
        AppSettings::instance()->openProject(project);
    }

    // A catalogue cut in the middle is no longer well-formed XML and cannot be read. Content
    // shorter than the size comes back whole, so the size has to stay below the length of the
    // sample.
    static QByteArray cut(const QByteArray& content, int size) { return content.left(size); }

    void writeSampleWithCutFrenchTarget()
    {
        useProject(TestSupport::copySampleProject(mFolder, { "translations/notes_fr.ts" }));
    }

    // The sample's catalogues, the French one cut, in a folder of the name given.
    void writeCutSampleIn(const QString& name)
    {
        const QString source = name + "/notes_en.ts";
        TestSupport::createFile(
            mFolder + source, TestSupport::sampleFile("translations/notes_en.ts"));
        TestSupport::createFile(mFolder + name + "/notes_fr.ts",
            cut(TestSupport::sampleFile("translations/notes_fr.ts"), 900));
        // The pattern has no folder, so the targets lie next to the source: notes_fr.ts is the cut
        // file, and notes_de.ts can be written.
        QVERIFY(TestSupport::ProjectBuilder()
                    .languages({ "fr", "de" })
                    .inputFile(source, "notes_{{lang}}.ts")
                    .save(mFolder + "notes.rsl"));
        useProject(mFolder + "notes.rsl");
    }

    // A deep folder where German cannot be written (a file stands where its folder goes); with
    // `more`, the Japanese target is cut too and the service's quota runs out during the run.
    void writeProjectWithSeveralFailures(bool more)
    {
        const QString source = LONG_FOLDER + "/shop_en.ts";
        TestSupport::createFile(
            mFolder + source, TestSupport::sampleFile("translations/notes_en.ts"));
        // A plain file named "de" prevents a folder of that name, so out/de/shop_de.ts cannot be
        // created whatever the user's rights, even as root.
        TestSupport::createFile(mFolder + LONG_FOLDER + "/out/de", "not a folder");
        if (more)
            TestSupport::createFile(mFolder + LONG_FOLDER + "/out/ja/shop_ja.ts",
                cut(TestSupport::sampleFile("translations/notes_fr.ts"), 900));
        QVERIFY(TestSupport::ProjectBuilder()
                    .languages(more ? QStringList { "de", "fr", "ja" } : QStringList { "de", "fr" })
                    .outputFolder(LONG_FOLDER + "/out/{{lang}}/")
                    .inputFileToOutputFolder(source, "shop_{{lang}}.ts")
                    .save(mFolder + "shop.rsl"));
        // Three translations succeed before the service answers with 456, so the run has begun
        // when the quota ends. init() lifts the limit again.
        if (more)
            mServer.refuseTranslationsAfter(3, 456);
        useProject(mFolder + "shop.rsl");
    }

    // Six French targets cut, and six that cannot be written (a file stands where their
    // folder goes); `failed` gets their names.
    void writeProjectWithManyFailedFiles(QStringList* failed)
    {
        // For i = 0 the sources are notes0_en.ts, whose target notes0_fr.ts next to it is cut, and
        // shop0_en.ts, whose target out/fr/shop0_fr.ts is blocked. Six rounds give twelve failed
        // names.
        TestSupport::ProjectBuilder project;
        project.languages({ "fr" }).outputFolder(LONG_FOLDER + "/out/{{lang}}/");
        // This one file stands in the way of all six blocked targets, since they share the folder
        // out/fr.
        TestSupport::createFile(mFolder + LONG_FOLDER + "/out/fr", "not a folder");
        for (int i = 0; i < 6; ++i) {
            const QString cutOne = LONG_FOLDER + QStringLiteral("/notes%1_en.ts").arg(i);
            const QString blocked = LONG_FOLDER + QStringLiteral("/shop%1_en.ts").arg(i);
            for (const QString& source : { cutOne, blocked })
                TestSupport::createFile(
                    mFolder + source, TestSupport::sampleFile("translations/notes_en.ts"));
            TestSupport::createFile(mFolder + LONG_FOLDER + QStringLiteral("/notes%1_fr.ts").arg(i),
                cut(TestSupport::sampleFile("translations/notes_fr.ts"), 900));
            project.inputFile(cutOne, QStringLiteral("notes%1_{{lang}}.ts").arg(i));
            project.inputFileToOutputFolder(blocked, QStringLiteral("shop%1_{{lang}}.ts").arg(i));
            *failed << QStringLiteral("notes%1_fr.ts").arg(i)
                    << QStringLiteral("shop%1_fr.ts").arg(i);
        }
        QVERIFY(project.save(mFolder + "failures.rsl"));
        useProject(mFolder + "failures.rsl");
    }

    // Sixty unfinished messages for two languages, answered 150 milliseconds late, keep the run
    // going long enough for the test to abort it. The "refused key" row uses the same project but
    // sends no translation.
    void writeProjectWithManyMessages()
    {
        QByteArray ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                        "<TS version=\"2.1\" language=\"en\">\n<context>\n<name>Main</name>\n";
        for (int i = 0; i < 60; ++i)
            ts += "<message><source>Message number " + QByteArray::number(i)
                + "</source><translation type=\"unfinished\"></translation></message>\n";
        ts += "</context>\n</TS>\n";
        TestSupport::createFile(mFolder + LONG_FOLDER + "/many_en.ts", ts);
        QVERIFY(TestSupport::ProjectBuilder()
                    .languages({ "fr", "de" })
                    .inputFile(LONG_FOLDER + "/many_en.ts", "many_{{lang}}.ts")
                    .save(mFolder + "many.rsl"));
        mServer.setLatencyMs(150);
        useProject(mFolder + "many.rsl");
    }

    void writeProjectWithOutputInsideItsSource()
    {
        TestSupport::createFile(mFolder + LONG_FOLDER + "/i18n/shop_en.ts",
            TestSupport::sampleFile("translations/notes_en.ts"));
        // The targets go to i18n/de and i18n/fr, inside the folder that is read as input, so
        // translated files would be taken for sources themselves.
        QVERIFY(TestSupport::ProjectBuilder()
                    .languages({ "de", "fr" })
                    .inputFolder(LONG_FOLDER + "/i18n", LONG_FOLDER + "/i18n/{{lang}}/")
                    .save(mFolder + "inside.rsl"));
        useProject(mFolder + "inside.rsl");
    }

    // "Add translation files" with the three siblings selected: each gets the proposed pattern.
    void writeProjectWhoseInputsAreEachOthersTargets()
    {
        // With the pattern app_{{lang}}.ts, app_en.ts has the targets app_de.ts and app_fr.ts,
        // which are inputs as well; app_de.ts in turn would write app_fr.ts.
        TestSupport::ProjectBuilder project;
        project.languages({ "de", "fr" });
        for (const char* lang : { "en", "de", "fr" }) {
            const QString file = LONG_FOLDER + QStringLiteral("/app_%1.ts").arg(lang);
            TestSupport::createFile(
                mFolder + file, TestSupport::sampleFile("translations/notes_en.ts"));
            project.inputFile(file, "app_{{lang}}.ts");
        }
        QVERIFY(project.save(mFolder + "siblings.rsl"));
        useProject(mFolder + "siblings.rsl");
    }

    // Lives as long as the test object, so its counters, latency and limits carry over between
    // rows until init() resets them.
    FakeDeepLServer mServer;
    QString mFolder;
};

VERDANTO_APP_TEST_MAIN(TestRunPanel)
#include "tst_runpanel.moc"
