/*
 * Checks what TrValidation accepts or refuses before a translation run, from single entries and
 * languages to the service probe and files that one run would overwrite. Most tests take a valid
 * project, spoil one thing in it and compare the return value and the error text; the larger ones
 * get their cases from a _data slot. The slots share one temporary folder and one fake service
 * registered in initTestCase(). The probe's outcome and the list of offered languages outlast a
 * single validator, so the order of the slots matters.
 */
#include "Apis/Deepl/TrApi_Deepl.h"
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "FileFixtures.h"
#include "InputFileEntryData.h"
#include "InputFolderEntryData.h"
#include "ProjectBuilder.h"
#include "ProjectData.h"
#include "SampleProject.h"
#include "TrApiModule_Base.h"
#include "TrApiProcessorContext.h"
#include "TrConfigProject.h"
#include "TrValidation.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A service whose probe fails while refuse is set.
class ProbedService : public TrApiModule_Base {
public:
    // Codes pass through unchanged, so this service adds no mapping of its own.
    QString filterIsoCodeAccordingApi(const QString& code) const override { return code; }
    QString friendlyName() const override { return QStringLiteral("Probed"); }
    // The service check ends up here: the text set on the output item is what validateAll() later
    // reports. On success no languages are delivered, which is why the language test fills the
    // list itself.
    void listLanguages(TrApiProcessorContext* context) const override
    {
        if (refuse) {
            context->mOutputItem.setError(QStringLiteral("Key refused"));
        }
    }
    // Empty because these tests validate projects and never translate.
    void run(TrApiProcessorContext*) const override { }

    // Starts as true so that the first probe fails; tests switch it through mService.
    bool refuse = true;
};

} // namespace

// The checks run before a translation and by the settings sheets.
class TestValidation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void entryChecks_data();
    void entryChecks();
    void projectWithoutEntries();
    void fullValidationOrder();
    void unknownProjectTypeIsReported();
    void relativeSourcesStartFromTheProjectFolder();
    // Has to stay ahead of the language test. Qt Test runs slots in the order of declaration, and
    // this one expects that no probe has run yet, while the other one runs a successful probe for
    // each row.
    void serviceProbeOutcome();
    void languageTheServiceDoesNotOfferIsRefused_data();
    void languageTheServiceDoesNotOfferIsRefused();
    void filesOneRunWouldOverwrite_data();
    void filesOneRunWouldOverwrite();

private:
    // Returns a fresh project on each call, so a test can spoil its copy without affecting the
    // next.
    TrConfigProject validProject();
    // A folder of the test holding the given files, for one project shape.
    QString shapeFolder(const QString& name, const QStringList& files);

    // Holds every source file and folder the tests create, and is removed together with the test
    // object.
    QTemporaryDir mDir;
    // Kept after the service is handed to the factory, so that tests can change the outcome of the
    // next probe.
    ProbedService* mService = nullptr;
};

void TestValidation::initTestCase()
{
    QVERIFY(mDir.isValid());
    TestSupport::createFile(mDir.path() + QStringLiteral("/src/app.ts"));
    // The empty folder is the existing source for the folder rows of entryChecks().
    QVERIFY(QDir().mkpath(mDir.path() + QStringLiteral("/folder")));
    mService = new ProbedService();
    // The name given here is the one checkCurrentService() is later called with.
    QVERIFY(FactoryModuleApiTranslate::initPlugin(QStringLiteral("probed"), mService));
}

// One existing source and the single target fr, so src/app.ts would become app_fr.ts. Each part is
// needed: without the entry or an enabled language the validation fails, as the tests below show.
TrConfigProject TestValidation::validProject()
{
    return TestSupport::ProjectBuilder()
        .language(QStringLiteral("fr"))
        .inputFile(mDir.path() + QStringLiteral("/src/app.ts"), QStringLiteral("app_{{lang}}.ts"))
        .config();
}

// Each row describes either a file or a folder entry. The target column is the file name pattern
// for a file and the entry's own output folder for a folder. Output 0 uses that own setting,
// output 2 the project's global folder from the custom column. An empty error means that the entry
// passes, and %1 stands for the test folder.
void TestValidation::entryChecks_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("error");

    const QString file = QStringLiteral("/src/app.ts");
    QTest::newRow("file fine") << false << file << 0 << "app_{{lang}}.ts"
                               << ""
                               << "";
    // The pattern lacks {{lang}} as well, so the expected text shows that the missing source is
    // reported before the pattern is looked at.
    QTest::newRow("missing file first") << false << "/src/none.ts" << 0 << "app.ts"
                                        << ""
                                        << "File no exists ! : %1/src/none.ts";
    QTest::newRow("pattern without lang") << false << file << 0 << "app.ts"
                                          << "/out"
                                          << "Your motif file must contains '{{lang}}'";
    // The pattern is correct here, which leaves the empty global folder as the only cause.
    QTest::newRow("global folder not set") << false << file << 2 << "app_{{lang}}.ts"
                                           << ""
                                           << "Please check the output folder (empty)";
    QTest::newRow("folder fine") << true << "/folder" << 0 << "/out/{{lang}}"
                                 << ""
                                 << "";
    // The source is given without a closing slash, but the message has one: the entry's folder
    // path is completed with it.
    QTest::newRow("missing folder") << true << "/nowhere" << 0 << "/out/{{lang}}"
                                    << ""
                                    << "Folder no exists ! : %1/nowhere/";
    // An empty own folder gives the same text as an empty global one.
    QTest::newRow("folder without output") << true << "/folder" << 0 << ""
                                           << ""
                                           << "Please check the output folder (empty)";
    // This text also names the source folder on a second line; the one for the global folder below
    // does not.
    QTest::newRow("custom folder without lang")
        << true << "/folder" << 0 << "/out"
        << ""
        << "Your output custom folder must contains '{{lang}}'\n%1/folder/";
    // A folder entry needs {{lang}} in the folder path. A file entry can do without it there,
    // since its file name pattern already separates the languages.
    QTest::newRow("global folder without lang")
        << true << "/folder" << 2 << ""
        << "/out"
        << "Your output global folder must contains '{{lang}}'";
    QTest::newRow("global folder with lang") << true << "/folder" << 2 << ""
                                             << "/out/{{lang}}"
                                             << "";
}

void TestValidation::entryChecks()
{
    QFETCH(bool, folder);
    QFETCH(QString, source);
    QFETCH(int, output);
    QFETCH(QString, target);
    QFETCH(QString, custom);
    QFETCH(QString, error);
    TrConfigProject config = validProject();
    // Sets the global folder of the project, which matters for the rows with output 2.
    config.inputFilesData().setCustomOutputPath(custom);
    // Both entries are filled from the same columns and only one is validated. Neither is added to
    // the project, which merely supplies the global settings.
    InputFileEntryData fileEntry;
    InputFolderEntryData folderEntry;
    fileEntry.setSourceInputFile(mDir.path() + source);
    fileEntry.setCustomPatternOutputFile(target);
    fileEntry.setTypeOutput(output);
    folderEntry.setSourceFolder(mDir.path() + source);
    folderEntry.setCustomOutPutFolder(target);
    folderEntry.setTypeOutput(output);

    TrValidation validation(&config);
    // The two entry types are siblings, so the conditional has no common pointer type until one
    // side is cast to the base class.
    const bool passed = validation.validate(
        folder ? static_cast<InputAbstractEntryData*>(&folderEntry) : &fileEntry);
    QCOMPARE(passed, error.isEmpty());
    QCOMPARE(validation.errorOccured(), !error.isEmpty());
    // For rows without %1, arg() returns the text unchanged and Qt prints a warning about the
    // missing marker.
    QCOMPARE(validation.errorString(), error.arg(mDir.path()));
    // The location is expected for passing rows too, so it does not indicate a failure.
    QVERIFY(!validation.errorLocation().isEmpty());
}

void TestValidation::projectWithoutEntries()
{
    TrConfigProject config = validProject();
    // Removes the only entry; the languages remain valid, which the next check relies on.
    config.inputFilesData().remove(config.inputFilesData().entries().first()->key());
    TrValidation validation(&config);
    QVERIFY(validation.validateLanguages());
    QVERIFY(!validation.errorOccured());
    QVERIFY(!validation.validateInputFiles());
    QCOMPARE(validation.errorString(), QStringLiteral("No entries !"));
    // The combined checks must stop on the missing entries as well, with the same text as the
    // single check.
    QVERIFY(!validation.validateAllExceptApiKey());
    QCOMPARE(validation.errorString(), QStringLiteral("No entries !"));
    QVERIFY(!validation.validateMainEntriesFilesAndLanguages());
}

void TestValidation::fullValidationOrder()
{
    TrConfigProject config = validProject();
    // The only target is switched off but still listed: a disabled language counts as no target.
    config.langRefSettings().entries()[0].setEnabled(false);
    TrValidation validation(&config);
    QVERIFY(!validation.validateAllExceptApiKey());
    QCOMPARE(validation.errorString(), QStringLiteral("No langs target !"));

    // The validator was given a pointer to this project, so changes made after its construction
    // count at the next call.
    config.langRefSettings().entries()[0].setEnabled(true);
    // A default-constructed reference counts as not defined, although the target is enabled again.
    config.setLangRefItem(LangReferenceData());
    QVERIFY(!validation.validateAllExceptApiKey());
    QCOMPARE(validation.errorString(), QStringLiteral("Ref lang is not defined !"));

    // A pass after a failure empties the text but keeps the flag.
    config = validProject();
    // When a validator is used again, the return value tells the result of the latest call;
    // errorOccured() still reports the earlier failure.
    QVERIFY(validation.validateAllExceptApiKey());
    QVERIFY(validation.errorString().isEmpty());
    QVERIFY(validation.errorOccured());
    QCOMPARE(TrValidation::label_ErrorPleaseCheckSettings(),
        QStringLiteral("Error settings please check !"));
}

void TestValidation::unknownProjectTypeIsReported()
{
    TrConfigProject config = validProject();
    config.setTypeProject(QStringLiteral("android_xml"));
    TrValidation validation(&config);
    QVERIFY(!validation.validateAllExceptApiKey());
    // Just the type's name is looked for, which leaves the wording of the message free.
    QVERIFY2(validation.errorString().contains(QStringLiteral("android_xml")),
        qPrintable(validation.errorString()));
}

void TestValidation::relativeSourcesStartFromTheProjectFolder()
{
    TrConfigProject config = validProject();
    // entries() hands out the abstract entry type, and the source file can be set only on the
    // concrete one.
    auto* entry = dynamic_cast<InputFileEntryData*>(config.inputFilesData().entries().first());
    entry->setSourceInputFile(QStringLiteral("src/app.ts"));
    TrValidation validation(&config);
    // No project folder is set yet, so the relative path does not lead to the file. With the
    // folder set, it becomes src/app.ts below the test folder, which initTestCase() created.
    QVERIFY(!validation.validateAllExceptApiKey());
    config.setProjectFolder(mDir.path());
    QVERIFY2(validation.validateAllExceptApiKey(), qPrintable(validation.errorString()));
}

void TestValidation::serviceProbeOutcome()
{
    TrConfigProject config = validProject();
    TrValidation validation(&config);
    // No probe has run yet: a failure without a text.
    QVERIFY(!validation.validateApiKey());
    QVERIFY(validation.errorString().isEmpty());
    QVERIFY(validation.errorOccured());

    // The probe itself fails, and validateAll() then passes on the service's own text unchanged.
    QVERIFY(!FactoryModuleApiTranslate::checkCurrentService(QStringLiteral("probed"), nullptr));
    QVERIFY(!validation.validateAll());
    QCOMPARE(validation.errorString(), QStringLiteral("Key refused"));

    // Takes effect at the next probe, hence the second call of checkCurrentService() before
    // validating again.
    mService->refuse = false;
    QVERIFY(FactoryModuleApiTranslate::checkCurrentService(QStringLiteral("probed"), nullptr));
    QVERIFY(validation.validateAll());
    QVERIFY(validation.errorString().isEmpty());
}

// Codes are written as a project holds them, while the offered list uses upper case and hyphens.
// The error column is empty when the project may run.
void TestValidation::languageTheServiceDoesNotOfferIsRefused_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("error");
    const QStringList offered { "EN-GB", "EN-US", "DE", "FR", "ZH", "ZH-HANT" };
    // Matching is looser than plain text comparison: en passes though only EN-GB and EN-US are
    // offered, and zh_TW passes despite its underscore.
    QTest::newRow("all offered") << "en" << QStringList { "fr", "zh_TW" } << offered << "";
    // No display name is expected for this code, so the message shows the code alone; the next
    // rows have a name with the code in brackets.
    QTest::newRow("target unknown to the service")
        << "en" << QStringList { "fr", "tlh" } << offered
        << "The translation service does not offer the language tlh !";
    // NB is no substitute for nn: a related language does not count as offered.
    QTest::newRow("target with a close relative only")
        << "en" << QStringList { "nn" } << QStringList { "EN-GB", "NB" }
        << "The translation service does not offer the language Norsk nynorsk (nn) !";
    // The target is fine here, which shows that the source language is checked as well.
    QTest::newRow("reference")
        << "ko" << QStringList { "fr" } << offered
        << "The translation service does not offer the language 한국어 (ko) !";
    // Before the list is known nothing can be said.
    QTest::newRow("list unknown") << "en" << QStringList { "tlh" } << QStringList() << "";
}

void TestValidation::languageTheServiceDoesNotOfferIsRefused()
{
    QFETCH(QString, reference);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, offered);
    QFETCH(QString, error);
    const TrConfigProject config = TestSupport::ProjectBuilder()
                                       .reference(reference)
                                       .languages(targets)
                                       .inputFile(mDir.path() + QStringLiteral("/src/app.ts"),
                                           QStringLiteral("app_{{lang}}.ts"))
                                       .config();
    // The probe has to succeed first, otherwise validateApiKey() would fail on the key and the
    // language check would not show.
    mService->refuse = false;
    QVERIFY(FactoryModuleApiTranslate::checkCurrentService(QStringLiteral("probed"), nullptr));
    // The list is static in TrApi_Deepl and is consulted even though the probed service is the one
    // checked. It is set by hand after the probe, replacing whatever the previous row used.
    TrApi_Deepl::LIST_AVAILABLE_ISO_CODES = offered;

    TrValidation validation(&config);
    // The language check belongs to validateApiKey(): even the refused rows pass here, and fail in
    // the two calls that include the service.
    QVERIFY2(validation.validateAllExceptApiKey(), qPrintable(validation.errorString()));
    QCOMPARE(validation.validateApiKey(), error.isEmpty());
    QCOMPARE(validation.errorString(), error);
    QCOMPARE(validation.validateAll(), error.isEmpty());
    // An empty list means that the offer is unknown, so later validations are not judged by this
    // row's languages.
    TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
}

// Creates the files below shapes/name and returns that folder's path. The folders stay until the
// end of the test run, so each row needs a name of its own or it would find another row's files.
QString TestValidation::shapeFolder(const QString& name, const QStringList& files)
{
    const QString folder = mDir.filePath(QStringLiteral("shapes/") + name);
    for (const QString& file : files) {
        TestSupport::createFile(folder + QLatin1Char('/') + file);
    }
    return folder;
}

// Each row lays out real files and links on disk, because the outcome depends on what exists and
// where links lead. Conflict rows come first, followed by similar layouts that must be allowed.
void TestValidation::filesOneRunWouldOverwrite_data()
{
    using TestSupport::ProjectBuilder;
    QTest::addColumn<ProjectBuilder>("project");
    // Read instead of the built project when set.
    QTest::addColumn<QString>("projectFile");
    // Empty for a project that runs; else the text, naming the file relative to the project.
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("file");
    // The %1 is filled in by the test itself, with the path in the platform's separators.
    const QString sourceAndTarget = QStringLiteral("The file %1 is both a source and a target !");
    const QString twoInputs = QStringLiteral("The file %1 is the target of two inputs !");

    // "Add translation files" with the three siblings selected: each writes the others.
    QString folder = shapeFolder("siblings", { "app_en.ts", "app_de.ts", "app_fr.ts" });
    // For de, app_en.ts would be written to app_de.ts, which is itself the second source. That is
    // the first clash found and the one reported, although app_fr.ts is affected too.
    QTest::newRow("three siblings") << ProjectBuilder()
                                           .folder(folder)
                                           .languages({ "de", "fr" })
                                           .inputFile("app_en.ts", "app_{{lang}}.ts")
                                           .inputFile("app_de.ts", "app_{{lang}}.ts")
                                           .inputFile("app_fr.ts", "app_{{lang}}.ts")
                                    << "" << sourceAndTarget << "app_de.ts";
    folder = shapeFolder("same target", { "a/app.ts", "b/app.ts" });
    // Only the file name is carried to the output folder, so a/app.ts and b/app.ts both end up as
    // out/fr/app_fr.ts.
    QTest::newRow("two files, one output folder")
        << ProjectBuilder()
               .folder(folder)
               .language("fr")
               .outputFolder(folder + "/out/{{lang}}")
               .inputFileToOutputFolder("a/app.ts", "app_{{lang}}.ts")
               .inputFileToOutputFolder("b/app.ts", "app_{{lang}}.ts")
        << "" << twoInputs << "out/fr/app_fr.ts";
    folder = shapeFolder("same names", { "a/x.ts", "b/x.ts" });
    // Files of a folder entry keep their names, so x.ts from a and from b both become out/fr/x.ts.
    QTest::newRow("two folders, one output folder") << ProjectBuilder()
                                                           .folder(folder)
                                                           .language("fr")
                                                           .outputFolder(folder + "/out/{{lang}}")
                                                           .inputFolderToOutputFolder("a")
                                                           .inputFolderToOutputFolder("b")
                                                    << "" << twoInputs << "out/fr/x.ts";
    folder = shapeFolder("folder and file", { "src/app.ts", "locale/fr/app.ts" });
    // The folder entry turns src/app.ts into locale/fr/app.ts for fr, and the file entry reads
    // exactly that file.
    QTest::newRow("folder writes a file entry's source")
        << ProjectBuilder()
               .folder(folder)
               .languages({ "fr", "de" })
               .inputFolder("src", "locale/{{lang}}")
               .inputFile("locale/fr/app.ts", "app_{{lang}}.ts")
        << "" << sourceAndTarget << "locale/fr/app.ts";
    folder = shapeFolder("one code", { "app.ts" });
    // The last argument of the second language is the code used in file names. With fr for both
    // languages, the single input gives app_fr.ts twice, which has its own error text.
    QTest::newRow("two languages, one file name")
        << ProjectBuilder()
               .folder(folder)
               .language("fr")
               .language("fr-CA", ProjectBuilder::Enabled, "fr")
               .inputFile("app.ts", "app_{{lang}}.ts")
        << ""
        << "The file %1 is the target of two languages !"
        << "app_fr.ts";
    // The second entry names the same file through a link to its folder; the target does
    // not exist yet.
    folder = shapeFolder("link", { "src/app.ts" });
    // src/app_fr.ts and link/app_fr.ts are one file under two spellings. As it does not exist, the
    // comparison has to resolve the folder part; the message keeps the second entry's spelling.
    QVERIFY(QFile::link(folder + "/src", folder + "/link"));
    QTest::newRow("one target through a link") << ProjectBuilder()
                                                      .folder(folder)
                                                      .language("fr")
                                                      .inputFile("src/app.ts", "app_{{lang}}.ts")
                                                      .inputFile("link/app.ts", "app_{{lang}}.ts")
                                               << "" << twoInputs << "link/app_fr.ts";
    // The second entry's target is a link to the first one's, which the run has not written
    // yet: the write would follow it.
    folder = shapeFolder("dangling link", { "src/app.ts", "other/app.ts" });
    // A relative link is resolved from the folder it lies in: other/../src/app_fr.ts is the first
    // entry's target.
    QVERIFY(QFile::link("../src/app_fr.ts", folder + "/other/app_fr.ts"));
    QTest::newRow("dangling link to another input's target")
        << ProjectBuilder()
               .folder(folder)
               .language("fr")
               .inputFile("src/app.ts", "app_{{lang}}.ts")
               .inputFile("other/app.ts", "app_{{lang}}.ts")
        << "" << twoInputs << "other/app_fr.ts";
    // Through a second link, to a folder the run has not made yet.
    folder = shapeFolder("link chain", { "src/app.ts", "other/app.ts" });
    // Needed because shapeFolder() creates only the folders of the files it is given.
    QVERIFY(QDir().mkpath(folder + "/links"));
    // The chain goes from other/app_fr.ts to links/step.ts and on to out/fr/app_fr.ts, the first
    // entry's target. Following just one link would miss the clash, and the folder out does not
    // exist at this point.
    QVERIFY(QFile::link("../links/step.ts", folder + "/other/app_fr.ts"));
    QVERIFY(QFile::link("../out/fr/app_fr.ts", folder + "/links/step.ts"));
    QTest::newRow("chain of dangling links to another input's target")
        << ProjectBuilder()
               .folder(folder)
               .language("fr")
               .outputFolder(folder + "/out/{{lang}}")
               .inputFileToOutputFolder("src/app.ts", "app_{{lang}}.ts")
               .inputFile("other/app.ts", "app_{{lang}}.ts")
        << "" << twoInputs << "other/app_fr.ts";

    folder = shapeFolder("one source", { "app.ts", "app_fr.ts" });
    // app_fr.ts already exists but no entry reads it, so replacing it is what a run is meant to
    // do. An existing target alone is no conflict.
    QTest::newRow("one source") << ProjectBuilder()
                                       .folder(folder)
                                       .languages({ "fr", "de" })
                                       .inputFile("app.ts", "app_{{lang}}.ts")
                                << ""
                                << ""
                                << "";
    // The reference language's target is the source itself: the run does not write it.
    folder = shapeFolder("reference", { "locale/en/x.ts", "locale/en/y.ts", "src/app_en.ts" });
    // For en, locale/en/x.ts and src/app_en.ts are their own targets, which must not count as both
    // source and target. For fr the results are locale/fr/x.ts and src/app_fr.ts, which meet
    // nothing else. The output folder has no {{lang}}, as the file pattern carries it.
    QTest::newRow("reference target is its own source")
        << ProjectBuilder()
               .folder(folder)
               .languages({ "en", "fr" })
               .outputFolder(folder + "/src")
               .inputFolder("locale/en", "locale/{{lang}}")
               .inputFileToOutputFolder("src/app_en.ts", "app_{{lang}}.ts")
        << ""
        << ""
        << "";
    // Its files are targets and are not read as sources.
    folder = shapeFolder("inside", { "i18n/app.ts", "i18n/fr/app.ts" });
    // i18n/app.ts is written to i18n/fr/app.ts, which lies below the folder being read. Counted as
    // a source, it would be refused as both source and target.
    QTest::newRow("output folder inside the input folder")
        << ProjectBuilder().folder(folder).language("fr").inputFolder("i18n", "i18n/{{lang}}") << ""
        << ""
        << "";
    // The folder's listing leaves out the file entry's target.
    folder = shapeFolder("file in folder", { "src/a.ts", "src/a_fr.ts" });
    // Both entries read src/a.ts, which is allowed because their targets differ: out/fr/a.ts and
    // src/a_fr.ts. The latter lies in the folder entry's source folder and would clash if it were
    // listed there.
    QTest::newRow("file entry's target in a folder entry")
        << ProjectBuilder()
               .folder(folder)
               .language("fr")
               .inputFolder("src", "out/{{lang}}")
               .inputFile("src/a.ts", "a_{{lang}}.ts")
        << ""
        << ""
        << "";
    // The builder is only a placeholder in this row, since the project is read from the file.
    QTest::newRow("sample project")
        << ProjectBuilder() << TestSupport::sampleFolder() + "/notes.rsl"
        << ""
        << "";
}

void TestValidation::filesOneRunWouldOverwrite()
{
    QFETCH(TestSupport::ProjectBuilder, project);
    QFETCH(QString, projectFile);
    QFETCH(QString, error);
    QFETCH(QString, file);
    // This object owns the project that config and the validator refer to below, so it has to live
    // until the end of the test.
    ProjectData data = project.data();
    if (!projectFile.isEmpty()) {
        QString readError;
        QVERIFY2(data.read(projectFile, &readError), qPrintable(readError));
    }
    const TrConfigProject& config = data.trConfig();
    // arg() is left out for an empty error, as there is no marker to fill.
    const QString expected
        = error.isEmpty() ? QString() : error.arg(QDir::toNativeSeparators(file));

    TrValidation validation(&config);
    QCOMPARE(validation.validateAllExceptApiKey(), error.isEmpty());
    QCOMPARE(validation.errorString(), expected);
    // The settings sheet and the input files tile show it too.
    QCOMPARE(validation.validateCoherenceInputFiles(), error.isEmpty());
    // The same validator is used twice, so the equal text also shows that a second check replaces
    // the message and does not add to it.
    QCOMPARE(validation.errorString(), expected);
}

// No widgets are used here, so a plain core application is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TestValidation)
#include "tst_validation.moc"
