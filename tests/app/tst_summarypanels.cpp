/*
 * Feeds the summary widgets of the run panel by hand and compares the texts, colours and geometry
 * they answer with. A test describes a project in a temporary folder through ProjectFixture, opens
 * it, and then creates the widget or widgets it looks at. Languages and input entries reach the
 * widgets through the globally open project, while the character counts come in as arguments, so
 * the two need not agree with the files on disk. Two static functions, percentDone() and
 * failureTexts(), are checked without a project. Entries and languages have to be declared before
 * the project is opened or saved.
 */
#include "PanelTexts.h"
#include "ProjectFixture.h"

#include "panels/BlocHtmlItemWidget.h"
#include "panels/BlocHtmlWidget.h"
#include "panels/IconUIEntryInputFilesWidget.h"
#include "panels/IconUIEntryLanguagesWidget.h"
#include "panels/PanelGeneralInfosWidget.h"
#include "panels/PanelTranslationsInfosWidget.h"
#include "theme/ThemeApplication.h"
#include "widgets/ImageDisplayWidget.h"

#include "FolderListings.h"
#include "Project.h"
#include "ProjectProxyGlobal.h"
#include "Screenshots.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fills just the three character counts and leaves the other fields as the structure's own
// construction sets them. A test that does not look at the cost can omit toPay, which then is 0.
TrCheckupInformation counts(int source, int toTranslate, int toPay = 0)
{
    TrCheckupInformation info;
    info.mCharacterInSource = source;
    info.mCharacterToTranslate = toTranslate;
    info.mCharacterToTranslate_ToPaid = toPay;
    return info;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and around each row of its data, so
// a row starts with no open project and an empty folder.
class TestSummaryPanels : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void percentDone_data();
    void percentDone();
    void inputFilesTile_data();
    void inputFilesTile();
    void eachRedrawListsAFolderEntryOnce();
    void languagesTile();
    void languagesTileWithEveryLanguageDisabled();
    void translationPanelCountsAndCost();
    void translationPanelWithNothingLeft();
    void translationPanelShowsOnlyCountsOfThisProject();
    void failedFilesAreEachNamedOnALine_data();
    void failedFilesAreEachNamedOnALine();
    void projectPanelShowsNameAndTypeAsText();
    void longProjectNameStaysOnOneLine();
    void languagesTileShowsItsLastLineWhole();

private:
    // A fresh folder per test, removed only after the project (and its lock) is closed.
    QScopedPointer<QTemporaryDir> mTemp;
    // Usable between init() and cleanup() alone: outside them mTemp is null.
    QString folder() const { return mTemp->path(); }
};

void TestSummaryPanels::init()
{
    mTemp.reset(new QTemporaryDir);
}

void TestSummaryPanels::cleanup()
{
    // Qt Test runs cleanup() even when a check has failed and returned early, so the project is
    // closed on that path too. Tests without a project, such as percentDone(), also come through
    // here with nothing open.
    ProjectProxyGlobal::instance()->closeProject();
    mTemp.reset();
}

void TestSummaryPanels::percentDone_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("languages");
    QTest::addColumn<int>("toTranslate");
    QTest::addColumn<int>("percent");
    // The whole is the source characters times the languages: 1000 * 2 = 2000, of which 500 are
    // left, so 1500 / 2000 gives 75.
    QTest::newRow("half of two languages left") << 1000 << 2 << 500 << 75;
    QTest::newRow("nothing left") << 1000 << 2 << 0 << 100;
    QTest::newRow("everything left") << 1000 << 1 << 1000 << 0;
    // Two of three characters are done, 66.67 %, and the fraction is dropped rather than rounded
    // to 67. Rounding up could show 100% with work still left.
    QTest::newRow("rounded down") << 3 << 1 << 1 << 66;
    // When either factor is 0 the whole is 0 and there is nothing to divide by. The expected
    // answer is then 0, not 100, even though no character is left to translate.
    QTest::newRow("no source characters") << 0 << 2 << 0 << 0;
    QTest::newRow("no language") << 1000 << 0 << 0 << 0;
}

void TestSummaryPanels::percentDone()
{
    QFETCH(int, source);
    QFETCH(int, languages);
    QFETCH(int, toTranslate);
    QFETCH(int, percent);
    QCOMPARE(PanelTranslationsInfosWidget::percentDone(source, languages, toTranslate), percent);
}

void TestSummaryPanels::inputFilesTile_data()
{
    // The shape is a keyword that tells inputFilesTile() which entries and files to create; any
    // value other than "missing" and "mixed" adds none.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no input entry") << "none" << QStringList { "Please fill input files !" };
    QTest::newRow("a missing source file")
        << "missing" << QStringList { "Error settings please check !" };
    // The 4 files are app.ts plus the three in "full". Two folder entries are declared but one
    // counts, since "empty" holds no file. The 1200 characters come from counts(), not from the
    // texts in the files.
    QTest::newRow("one file and two folders, one of them empty")
        << "mixed" << QStringList { "4 input files", "1 input folders", "1200 characters" };
}

void TestSummaryPanels::inputFilesTile()
{
    QFETCH(QString, shape);
    QFETCH(QStringList, expected);
    ProjectFixture fixture(folder());
    fixture.project.language("fr");
    if (shape == "missing") {
        // Declared in the project but not written to disk, which is what makes this source
        // missing.
        fixture.project.inputFile("gone.ts", QString());
    } else if (shape == "mixed") {
        fixture.addTsFile("app.ts", { "Open" });
        // These three files are not declared one by one: they belong to the project through the
        // "full" folder entry added below.
        fixture.writeTs("full/a.ts", { "A" });
        fixture.writeTs("full/b.ts", { "B" });
        fixture.writeTs("full/c.ts", { "C" });
        QDir().mkpath(fixture.path("empty"));
        fixture.project.inputFolder("full", "out/{{lang}}");
        fixture.project.inputFolder("empty", "out2/{{lang}}");
    }
    QVERIFY(fixture.open());

    IconUIEntryInputFilesWidget tile;
    tile.onRetrieveCheckupInfos(counts(1200, 0));
    // The texts are checked in the container the tile has filled and again in the block that draws
    // it, so a tile that computes new lines without showing them fails.
    QCOMPARE(PanelTexts::of(tile.container()), expected);
    QCOMPARE(PanelTexts::shown(tile.textBlock()), expected);
    // first() needs a non-empty list; the comparison above has already returned if the container
    // held nothing.
    const QColor first = tile.container().items.first().textColor;
    QCOMPARE(first,
        ThemeApplication::color(shape == "mixed" ? ThemeApplication::COLOR_SUCCESS_TEXT
                                                 : ThemeApplication::COLOR_ERROR_TEXT));
}

// A folder of many files takes long to list: a redraw of the panel, or of the tile, lists it
// once, its checks and counts sharing the listing.
void TestSummaryPanels::eachRedrawListsAFolderEntryOnce()
{
    ProjectFixture fixture(folder());
    fixture.writeTs("full/a.ts", { "A" });
    fixture.writeTs("full/b.ts", { "B" });
    fixture.project.language("fr");
    fixture.project.inputFolder("full", "out/{{lang}}");
    QVERIFY(fixture.open());
    PanelTranslationsInfosWidget panel;
    IconUIEntryInputFilesWidget tile;
    // Watching starts after the project is open and both widgets exist, so listings made by those
    // steps are not counted.
    TestSupport::FolderListings listings(fixture.path("full"));
    QVERIFY(listings.isWatching());

    panel.onRetrieveCheckupInfos(counts(1200, 0));
    QCOMPARE(listings.take(), 1);
    // An empty outcome adds no text but still redraws the panel with the counts it has kept, at
    // the price of one more listing. Since 1 is expected again, take() has to count from the
    // previous call.
    panel.setCheckupOutcome(TrRunOutcome());
    QCOMPARE(listings.take(), 1);
    tile.onRetrieveCheckupInfos(counts(1200, 0));
    QCOMPARE(listings.take(), 1);
    // Sharing the listing must not cost the tile its result: both files and the folder are still
    // counted.
    QCOMPARE(PanelTexts::of(tile.container()),
        QStringList({ "2 input files", "1 input folders", "1200 characters" }));
}

void TestSummaryPanels::languagesTile()
{
    ProjectFixture fixture(folder());
    fixture.addTsFile("app.ts", { "Open" });
    fixture.project.language("fr");
    fixture.project.language("de");
    // Disabled languages are left out of both the count and the tooltip: three are declared, two
    // are expected.
    fixture.project.language("it", TestSupport::ProjectBuilder::Disabled);
    QVERIFY(fixture.open());

    IconUIEntryLanguagesWidget tile;
    tile.updateGui();
    const QStringList shown = PanelTexts::shown(tile.textBlock());
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0), QString("2 translated langages"));
    // The reference line is compared at its start and its code, leaving the language's displayed
    // name free. No reference is set on this project, and "en" is what the tile is expected to
    // show.
    QVERIFY2(shown.at(1).startsWith("from language ") && shown.at(1).endsWith("(en)"),
        qPrintable(shown.at(1)));
    // One tooltip line per enabled language, in the order they were added.
    const QStringList tip = tile.toolTip().split('\n');
    QCOMPARE(tip.size(), 2);
    QVERIFY(tip.at(0).endsWith("(fr)"));
    QVERIFY(tip.at(1).endsWith("(de)"));
}

void TestSummaryPanels::languagesTileWithEveryLanguageDisabled()
{
    ProjectFixture fixture(folder());
    fixture.addTsFile("app.ts", { "Open" });
    fixture.project.language("fr", TestSupport::ProjectBuilder::Disabled);
    QVERIFY(fixture.open());

    IconUIEntryLanguagesWidget tile;
    // Stands for a tooltip left by an earlier draw; updateGui() has to clear it, not merely
    // refrain from setting a new one.
    tile.setToolTip("stale");
    tile.updateGui();
    const QStringList shown = PanelTexts::shown(tile.textBlock());
    QCOMPARE(shown.size(), 1);
    QVERIFY(!shown.first().isEmpty());
    QVERIFY(tile.toolTip().isEmpty());
}

// Two languages of 1000 characters make 2000, and 500 left means 75%. The colour of that line is
// mixed channel by channel in the same proportion and cut to an integer: red is 0.75 * 79 + 0.25 *
// 216 = 113.25, so 113.
void TestSummaryPanels::translationPanelCountsAndCost()
{
    ProjectFixture fixture(folder());
    fixture.addTsFile("app.ts", { "Open" });
    fixture.project.language("fr");
    fixture.project.language("de");
    QVERIFY(fixture.open());

    PanelTranslationsInfosWidget panel;
    panel.onRetrieveCheckupInfos(counts(1000, 500, 500));
    const QStringList summary = PanelTexts::of(panel.summary());
    QCOMPARE(summary.size(), 4);
    QCOMPARE(summary.at(0), QString("Translation done"));
    QCOMPARE(summary.at(1), QString("75%"));
    QCOMPARE(summary.at(2), QString("Pending : 500 characters"));
    // The amount is not fixed here; the test asks for the label and for something after it.
    QVERIFY2(summary.at(3).startsWith("Estimation cost : "), qPrintable(summary.at(3)));
    QVERIFY(summary.at(3).size() > QString("Estimation cost : ").size());
    // Three quarters of the way from the error red to the success green.
    QCOMPARE(panel.summary().items.at(1).textColor,
        QColor(int(0.75 * 0x4F + 0.25 * 0xD8), int(0.75 * 0x8A + 0.25 * 0x00),
            int(0.75 * 0x10 + 0.25 * 0x0C)));
    QCOMPARE(panel.summary().items.at(1).fontSize, 35);
}

void TestSummaryPanels::translationPanelWithNothingLeft()
{
    ProjectFixture fixture(folder());
    fixture.addTsFile("app.ts", { "Open" });
    QVERIFY(fixture.open());

    PanelTranslationsInfosWidget panel;
    panel.onRetrieveCheckupInfos(counts(1000, 0));
    // No output language: nothing to measure against, and the configuration error shows.
    QCOMPARE(PanelTexts::of(panel.summary()), QStringList({ "Translation done", "0%" }));
    QVERIFY(!panel.messages().isEmpty());
    QCOMPARE(panel.messages().items.first().textColor,
        ThemeApplication::color(ThemeApplication::COLOR_ERROR_TEXT));

    // The project still lacks an output language, yet loading clears the error: messages belong to
    // a check-up and wait for the next one.
    panel.onProjectLoad();
    QVERIFY(panel.messages().isEmpty());
}

void TestSummaryPanels::translationPanelShowsOnlyCountsOfThisProject()
{
    ProjectFixture fixture(folder());
    fixture.addTsFile("app.ts", { "Open" });
    fixture.project.language("fr");
    QVERIFY(fixture.open());

    PanelTranslationsInfosWidget panel;
    panel.onRetrieveCheckupInfos(counts(1000, 500, 500));
    QVERIFY(!panel.summary().isEmpty());
    // Called by hand while the same project stays open, to show that the panel drops its counts on
    // the load itself, without comparing projects.
    panel.onProjectLoad();
    QVERIFY(panel.summary().isEmpty());
    // The drawn block must be emptied together with the data behind it. first() relies on the
    // panel owning at least one BlocHtmlWidget.
    QVERIFY(PanelTexts::shown(panel.findChildren<BlocHtmlWidget*>().first()).isEmpty());
    // A check-up that ends without counts draws no share and no warning about them.
    panel.setCheckupOutcome(TrRunOutcome());
    QVERIFY(panel.summary().isEmpty());
    QCOMPARE(PanelTexts::of(panel.messages()), QStringList());
    TrRunOutcome notStarted;
    notStarted.mCouldNotStart = "Unknown project type 'android_xml' !";
    panel.setCheckupOutcome(notStarted);
    QCOMPARE(PanelTexts::of(panel.messages()),
        QStringList { "The project could not be checked: Unknown project type 'android_xml' !" });
}

void TestSummaryPanels::failedFilesAreEachNamedOnALine_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<int>("shownAtMost");
    QTest::addColumn<QString>("text");
    // A limit of -1 shows all files. A single failure stays on the heading's line without a
    // bullet; its reason already holds the path, so the path is not put in front again, and the
    // trailing space is trimmed.
    QTest::newRow("a reason that names its file")
        << QStringList { "/p/a.ts" } << QStringList { "Cannot write /p/a.ts : disk full " } << -1
        << "1 file(s) could not be written: Cannot write /p/a.ts : disk full";
    // The path is added where the reason lacks it. An empty reason leaves the bare path with no "
    // : " after it, as for b.ts.
    QTest::newRow("reasons that do not")
        << QStringList { "/p/a.ts", "/p/b.ts", "/p/c.ts" }
        << QStringList { "disk full", "", "Cannot write /p/c.ts : disk full" } << -1
        << QString("3 file(s) could not be written: \n\u2022 /p/a.ts : disk full\n\u2022 /p/b.ts"
                   "\n\u2022 Cannot write /p/c.ts : disk full");
    // With a limit of 2, the heading still counts all 3 files, two are listed, and the last line
    // gives the rest: 3 - 2 = 1.
    QTest::newRow("a list cut")
        << QStringList { "/p/a.ts", "/p/b.ts", "/p/c.ts" } << QStringList { "x", "y", "z" } << 2
        << QString("3 file(s) could not be written: \n\u2022 /p/a.ts : x\n\u2022 /p/b.ts : y"
                   "\nand 1 more");
}

void TestSummaryPanels::failedFilesAreEachNamedOnALine()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, reasons);
    QFETCH(int, shownAtMost);
    QFETCH(QString, text);
    TrRunOutcome outcome;
    // Files and reasons are parallel lists, so a data row has to give both the same length.
    for (int i = 0; i < files.size(); ++i)
        outcome.addUnwritable(files.at(i), reasons.at(i));
    QCOMPARE(PanelTranslationsInfosWidget::failureTexts(outcome, QStringList(), shownAtMost),
        QStringList { text });
}

void TestSummaryPanels::projectPanelShowsNameAndTypeAsText()
{
    ProjectFixture fixture(folder());
    fixture.addTsFile("app.ts", { "Open" });
    // The name holds a tag and an ampersand on purpose. The panel takes the project name from the
    // file name without its extension.
    const QString file = fixture.save("<i>Tom & Jerry.rsl");
    QVERIFY(ProjectProxyGlobal::instance()->openProjectFromConsole(file));

    PanelGeneralInfosWidget panel;
    panel.updateGui();
    const auto items = panel.textBlock()->findChildren<BlocHtmlItemWidget*>();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)->label()->text(), QString("<i>Tom & Jerry"));
    // A QLabel left to detect the format would take the tag for rich text and hide it; plain text
    // keeps the characters as typed.
    QCOMPARE(items.at(0)->label()->textFormat(), Qt::PlainText);
    QCOMPARE(items.at(1)->label()->text(), QString("Qt Application (.ts)"));
}

void TestSummaryPanels::longProjectNameStaysOnOneLine()
{
    ProjectFixture fixture(folder());
    fixture.addTsFile("app.ts", { "Open" });
    const QString name = "A project whose name is far too long for one line of the project panel";
    QVERIFY(ProjectProxyGlobal::instance()->openProjectFromConsole(fixture.save(name + ".rsl")));

    // The room the run panel gives it.
    PanelGeneralInfosWidget panel;
    panel.resize(581, 71);
    panel.updateGui();
    panel.show();
    // The label is cut to the width it has on screen, so the geometry is read once the window is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    TestSupport::saveScreenshot(panel, "project_panel_long_name");
    const auto items = panel.textBlock()->findChildren<BlocHtmlItemWidget*>();
    QCOMPARE(items.size(), 2);
    QLabel* label = items.at(0)->label();
    // 0x2026 is the single-character ellipsis. Chopping that one character must leave a true
    // beginning of the name, while the tooltip keeps the whole of it.
    QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
    QVERIFY(name.startsWith(label->text().chopped(1)));
    QCOMPARE(label->toolTip(), name);
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    // Less than two line spacings in height means the text has not wrapped.
    QVERIFY(label->height() < 2 * label->fontMetrics().lineSpacing());
    QVERIFY(items.at(1)->geometry().top() >= items.at(0)->geometry().bottom());
    // QRect::bottom() is the last row inside the rectangle, height - 1 at most for an item that
    // fits, hence the strict comparison.
    QVERIFY(items.at(1)->geometry().bottom() < panel.textBlock()->height());
}

void TestSummaryPanels::languagesTileShowsItsLastLineWhole()
{
    ProjectFixture fixture(folder());
    fixture.addTsFile("app.ts", { "Open" });
    fixture.project.language("fr");
    fixture.project.language("de");
    fixture.project.reference("de");
    QVERIFY(fixture.open());

    // The size the run panel gives a tile.
    IconUIEntryLanguagesWidget tile;
    tile.resize(239, 149);
    // Finds the last line anew at each call, because a redraw may replace the items. It is whole
    // when the label is as tall as its text needs at that width and lies inside the tile. No item,
    // or a text not yet updated, gives false, so the lambda can be polled.
    const auto lastLineIsWhole = [&tile](const QString& end) {
        const auto items = tile.textBlock()->findChildren<BlocHtmlItemWidget*>();
        QLabel* last = items.isEmpty() ? nullptr : items.last()->label();
        if (!last || !last->text().endsWith(end))
            return false;
        const QRect shown(last->mapTo(&tile, QPoint(0, 0)), last->size());
        return last->height() >= last->heightForWidth(last->width()) && tile.rect().contains(shown);
    };
    tile.updateGui();
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    QVERIFY(lastLineIsWhole("(de)"));

    // The reference language line wraps there; new text on a tile already shown takes the room
    // it needs.
    LangReferenceData reference;
    reference.setLangIsoCode("en_US");
    // Changes the reference in the open project directly, without reloading, so the tile learns of
    // it from the updateGui() below.
    ProjectProxyGlobal::project()->projectData()->trConfig().setLangRefItem(reference);
    tile.updateGui();
    // Layouts settle through posted events after the text changes, so the result is awaited for up
    // to two seconds instead of being read at once.
    QVERIFY(QTest::qWaitFor([&] { return lastLineIsWhole("(en_US)"); }, 2000));
    // The longer text may take room from the image but must not squeeze it out entirely.
    QVERIFY(tile.image()->height() > 0);
    TestSupport::saveScreenshot(tile, "languages_tile_en_US");
}

QTEST_MAIN(TestSummaryPanels)
#include "tst_summarypanels.moc"
