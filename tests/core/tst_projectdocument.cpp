/*
 * Checks the project document as data: how it is written to XML and read back, how its language
 * list is edited and looked up, and how it turns patterns and paths into output names. Most tests
 * build a TrConfigProject or LangOutputDatas in memory and compare the results; the round trip
 * test writes a real file, and the test of odd shapes reads one from the test data. Language codes
 * are matched without regard to case, while the {{lang}} placeholder and file extensions are
 * matched exactly. ProjectBuilder supplies the language entries and the sample project.
 */
#include "FileFixtures.h"
#include "InputFileEntryData.h"
#include "InputFolderEntryData.h"
#include "ProjectBuilder.h"
#include "ProjectData.h"
#include "TestSupport.h"
#include "VerdantoIdentity.h"

#include <QTemporaryDir>
#include <QtTest>

using TestSupport::ProjectBuilder;

// The project file and its languages.
class TestProjectDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void newDocumentCarriesTheRunningVersion();
    void writtenDocumentReadsBackWhole();
    void handWrittenFileReadsWithItsOddShapes();
    void insertOverwritesInPlaceIgnoringCase();
    void moveAndRemoveKeepTheirBounds();
    void targetLanguagesAreTheEnabledOnes();
    void langPatternReplacement_data();
    void langPatternReplacement();
    void templateExtensionOfGettextTargets_data();
    void templateExtensionOfGettextTargets();
    void copiedConfigurationKeepsEntryKeys();
    void pathsInsideTheProjectFolderAreStoredRelative_data();
    void pathsInsideTheProjectFolderAreStoredRelative();
    void everyProjectUsesTheOneModule();

private:
    // Reduces the entries to their codes in list order, so that a comparison checks the order as
    // well as the content.
    static QStringList isoCodes(const QList<LangOutputEntryData>& langs)
    {
        return TestSupport::textsOf(langs, &LangOutputEntryData::langIsoCode);
    }

    QTemporaryDir mDir;
};

void TestProjectDocument::initTestCase()
{
    QVERIFY(mDir.isValid());
    TestSupport::setVerdantoIdentity();
}

void TestProjectDocument::newDocumentCarriesTheRunningVersion()
{
    ProjectData project;
    // The running version comes from the identity set in initTestCase(). The same number is
    // expected in the XML of the round trip test, so the two change together.
    QCOMPARE(project.projectVersion(), QStringLiteral("1.0.8"));
    // A new document is not valid until it has a project type.
    QVERIFY(!project.isValid());
    project.trConfig().setTypeProject(QStringLiteral("qt_ts"));
    QVERIFY(project.isValid());
}

void TestProjectDocument::writtenDocumentReadsBackWhole()
{
    // The two languages differ on purpose: "fr" is enabled without a pattern of its own, "de" is
    // disabled with one. This lets the round trip show that neither the state nor the pattern is
    // lost. No reference language is set, and "en" is expected further down.
    ProjectData project
        = ProjectBuilder()
              .type(QStringLiteral("sphinx_po"))
              .language(QStringLiteral("fr"))
              .language(QStringLiteral("de"), ProjectBuilder::Disabled, QStringLiteral("de-DE"))
              .outputFolder(QStringLiteral("/out/{{lang}}"))
              .inputFileToOutputFolder(
                  QStringLiteral("/src/app.pot"), QStringLiteral("app_{{lang}}.pot"))
              .inputFolder(QStringLiteral("/docs"), QStringLiteral("/locale/{{lang}}"))
              .data();
    // Refers to an entry inside project, so it is valid only while project lives and the entry
    // stays in its list. Its key is not known beforehand, which is why the XML check below is
    // built from it.
    const InputAbstractEntryData& file = *project.inputFilesData().entries().at(0);

    const QString path = mDir.filePath(QStringLiteral("roundtrip.rsl"));
    QString error;
    QVERIFY2(project.save(path, &error), qPrintable(error));
    const QByteArray xml = TestSupport::contentOf(path);
    QVERIFY(xml.contains("<ProjectData>"));
    QVERIFY(xml.contains("<TypeProject val=\"sphinx_po\"/>"));
    QVERIFY(xml.contains("<ProjectVersion val=\"1.0.8\"/>"));
    QVERIFY(xml.contains("type=\"SmartList[InputAbstractEntryData*]\""));
    // The class attribute names the concrete class of the entry, so that reading can create a file
    // entry or a folder entry from a list of the abstract type.
    QVERIFY(xml.contains("<ITEM class=\"InputFileEntryData\" id=\"" + file.key().toUtf8() + "\">"));

    ProjectData read;
    QVERIFY2(read.read(path, &error), qPrintable(error));
    // Comparing the whole text covers fields that the single checks below do not name.
    QCOMPARE(read.toString(), project.toString());
    const TrConfigProject& readConfig = read.trConfig();
    QCOMPARE(readConfig.langIsoCodeReference(), QStringLiteral("en"));
    // The disabled "de" is listed too; only the target languages leave disabled ones out.
    QCOMPARE(isoCodes(readConfig.allLangRefEntries()), QStringList({ "fr", "de" }));
    QCOMPARE(readConfig.langItemFromIsoCode(QStringLiteral("DE")).langPatternFile(),
        QStringLiteral("de-DE"));
    QCOMPARE(readConfig.inputFilesData().count(), 2);
    const auto* readFile
        = dynamic_cast<const InputFileEntryData*>(readConfig.inputFilesData().entries().at(0));
    QVERIFY(readFile);
    QCOMPARE(readFile->key(), file.key());
    QCOMPARE(readFile->customPatternOutputFile(), QStringLiteral("app_{{lang}}.pot"));
    // The cast succeeds only if the entry was created again as its own class.
    QVERIFY(dynamic_cast<const InputFolderEntryData*>(readConfig.inputFilesData().entries().at(1)));
}

void TestProjectDocument::handWrittenFileReadsWithItsOddShapes()
{
    ProjectData project;
    QString error;
    QVERIFY2(
        project.read(
            TestSupport::dataPath(QStringLiteral("project/handwritten_odd_shapes.rsl")), &error),
        qPrintable(error));
    // The stored version wins over the running one and is written back unchanged.
    QCOMPARE(project.projectVersion(), QStringLiteral("0.9.1"));
    QVERIFY(project.toString().contains(QStringLiteral("<ProjectVersion val=\"0.9.1\"/>")));
    const TrConfigProject& config = project.trConfig();
    QCOMPARE(config.typeProject(), QStringLiteral("web_generic_po"));
    QCOMPARE(config.langRefItem().langPatternFile(), QStringLiteral("en"));
    QCOMPARE(isoCodes(config.langTargetEntries()), QStringList({ "fr", "pt_BR" }));
    // Looked up as "pt_br" though stored as "pt_BR". The pattern "pt-br" is a separate value, used
    // in paths in place of the code.
    QCOMPARE(config.langItemFromIsoCode(QStringLiteral("pt_br")).langPatternFile(),
        QStringLiteral("pt-br"));
    QCOMPARE(config.inputFilesData().customOutputPath(), QStringLiteral("build/{{lang}}"));
    const QList<InputAbstractEntryData*> entries = config.inputFilesData().entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->key(), QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    const auto* file = dynamic_cast<const InputFileEntryData*>(entries.at(0));
    QVERIFY(file);
    QCOMPARE(file->typeOutput(), int(InputFileEntryData::OUTPUT_CUSTOM_GLOBAL_FOLDER));
    QVERIFY(file->customFolder().isEmpty());
    const auto* folder = dynamic_cast<const InputFolderEntryData*>(entries.at(1));
    QVERIFY(folder);
    QCOMPARE(folder->sourceFolder(), QStringLiteral("docs/"));
    // The output folder is asked for with the configuration, yet it comes back with {{lang}} still
    // in it and with its closing slash. Filling in a language is a separate step.
    QCOMPARE(folder->outPutFolder(&config), QStringLiteral("locale/{{lang}}/LC_MESSAGES/"));
}

void TestProjectDocument::insertOverwritesInPlaceIgnoringCase()
{
    LangOutputDatas langs;
    langs.insertItem(ProjectBuilder::outputLanguage(QStringLiteral("fr")));
    langs.insertItem(ProjectBuilder::outputLanguage(QStringLiteral("de")));
    // "FR" matches the "fr" already present and replaces it at index 0, bringing its own spelling,
    // pattern and state, so the order is FR, de and not de, FR.
    langs.insertItem(ProjectBuilder::outputLanguage(
        QStringLiteral("FR"), ProjectBuilder::Disabled, QStringLiteral("fr-FR")));
    QCOMPARE(langs.langIsoCodes(), QStringList({ "FR", "de" }));
    QCOMPARE(langs.item(QStringLiteral("fr")).langPatternFile(), QStringLiteral("fr-FR"));
    QVERIFY(!langs.item(QStringLiteral("fr")).enabled());

    // An entry without a code is ignored and the list stays at two, since nothing could find it
    // again.
    langs.insertItem(
        ProjectBuilder::outputLanguage(QString(), ProjectBuilder::Enabled, QStringLiteral("xx")));
    QCOMPARE(langs.entries().size(), 2);
    QVERIFY(langs.isLangConfigured(QStringLiteral("DE")));
    QCOMPARE(langs.indexOf(QStringLiteral("it")), -1);
    // An unknown code gives an empty entry and no error, so callers have to test the code or use
    // isLangConfigured() first.
    QVERIFY(langs.item(QStringLiteral("it")).langIsoCode().isEmpty());
}

void TestProjectDocument::moveAndRemoveKeepTheirBounds()
{
    LangOutputDatas langs;
    for (const char* code : { "fr", "de", "it" }) {
        langs.insertItem(ProjectBuilder::outputLanguage(QString::fromLatin1(code)));
    }
    // Moving the first one up, the last one down or an unknown code changes nothing, yet returns
    // true. The result therefore does not tell whether anything moved.
    QVERIFY(langs.upItem(QStringLiteral("fr")));
    QVERIFY(langs.downItem(QStringLiteral("it")));
    QVERIFY(langs.upItem(QStringLiteral("nl")));
    QCOMPARE(langs.langIsoCodes(), QStringList({ "fr", "de", "it" }));
    // From fr, de, it: moving "IT" up gives fr, it, de, and moving "fr" down then gives it, fr,
    // de.
    QVERIFY(langs.upItem(QStringLiteral("IT")));
    QVERIFY(langs.downItem(QStringLiteral("fr")));
    QCOMPARE(langs.langIsoCodes(), QStringList({ "it", "fr", "de" }));
    // Removing an unknown code does nothing, while "Fr" removes "fr".
    langs.remove(QStringLiteral("nl"));
    langs.remove(QStringLiteral("Fr"));
    QCOMPARE(langs.langIsoCodes(), QStringList({ "it", "de" }));
}

// Disabled languages stay in the configuration but are no targets, so a project can have two
// languages and nothing to translate into.
void TestProjectDocument::targetLanguagesAreTheEnabledOnes()
{
    TrConfigProject config;
    config.langRefSettings().insertItem(
        ProjectBuilder::outputLanguage(QStringLiteral("fr"), ProjectBuilder::Disabled));
    config.langRefSettings().insertItem(
        ProjectBuilder::outputLanguage(QStringLiteral("de"), ProjectBuilder::Disabled));
    QVERIFY(config.langTargetEntries().isEmpty());
    QCOMPARE(config.allLangRefEntries().size(), 2);
    // Inserting "de" again, this time enabled, overwrites the disabled entry, which makes it the
    // one valid language.
    config.langRefSettings().insertItem(ProjectBuilder::outputLanguage(QStringLiteral("de")));
    QCOMPARE(isoCodes(config.validLangEntries()), QStringList({ "de" }));
}

// An entry's pattern goes before its iso code: with "de" and "de-DE", both places in
// "{{lang}}/{{lang}}.ts" become "de-DE". Without a pattern the iso code is used.
void TestProjectDocument::langPatternReplacement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pattern code") << "{{lang}}/{{lang}}.ts"
                                  << "de"
                                  << "de-DE"
                                  << "de-DE/de-DE.ts";
    QTest::newRow("iso code") << "{{lang}}/{{lang}}.ts"
                              << "de"
                              << ""
                              << "de/de.ts";
    // The placeholder is matched with its case, so {{LANG}} is ordinary text.
    QTest::newRow("capitals untouched") << "{{LANG}}.ts"
                                        << "de"
                                        << ""
                                        << "{{LANG}}.ts";
    // With neither code nor pattern the placeholder stays visible, so the result is not a
    // plausible but wrong name such as "x_.po".
    QTest::newRow("no code at all") << "x_{{lang}}.po"
                                    << ""
                                    << ""
                                    << "x_{{lang}}.po";
}

void TestProjectDocument::langPatternReplacement()
{
    QFETCH(QString, text);
    QFETCH(QString, iso);
    QFETCH(QString, pattern);
    TrConfigProject config;
    // QTEST compares the result with the "expected" column of the current row.
    QTEST(config.replaceLangPattern(
              text, ProjectBuilder::outputLanguage(iso, ProjectBuilder::Enabled, pattern)),
        "expected");
}

void TestProjectDocument::templateExtensionOfGettextTargets_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("qt keeps pot") << "qt_ts"
                                  << "x/app.pot"
                                  << "x/app.pot";
    QTest::newRow("website") << "web_generic_po"
                             << "x/app.pot"
                             << "x/app.po";
    QTest::newRow("sphinx") << "sphinx_po"
                            << "/out/fr/app.pot"
                            << "/out/fr/app.po";
    // A changed path is put together again from its folder and its name, so a name without a
    // folder gains "./".
    QTest::newRow("bare name") << "web_generic_po"
                               << "app.pot"
                               << "./app.po";
    QTest::newRow("po unchanged") << "sphinx_po"
                                  << "x/app.po"
                                  << "x/app.po";
    // The extension is compared with its case, so .POT is not taken for a template.
    QTest::newRow("capitals unchanged") << "web_generic_po"
                                        << "APP.POT"
                                        << "APP.POT";
    // Only the end of the file name counts; ".pot" in a folder's name is left as it is.
    QTest::newRow("dot in folder") << "web_generic_po"
                                   << "a.pot/readme"
                                   << "a.pot/readme";
    QTest::newRow("unknown type") << "nope"
                                  << "x/app.pot"
                                  << "x/app.pot";
}

void TestProjectDocument::templateExtensionOfGettextTargets()
{
    QFETCH(QString, type);
    QFETCH(QString, path);
    TrConfigProject config;
    config.setTypeProject(type);
    QTEST(config.fixOutputExtension(path), "expected");
}

// Assignment makes new entry objects but keeps their keys, so an entry can be found in the copy by
// the key it had in the original.
void TestProjectDocument::copiedConfigurationKeepsEntryKeys()
{
    TrConfigProject config;
    InputFileEntryData file;
    file.setSourceInputFile(QStringLiteral("/a.ts"));
    config.inputFilesData().insertItem(&file);
    config.setProjectFolder(QStringLiteral("/projects"));

    TrConfigProject copy;
    copy = config;
    QCOMPARE(copy.inputFilesData().count(), 1);
    QCOMPARE(copy.inputFilesData().entries().at(0)->key(), file.key());
    // Different addresses show that the two configurations do not share the entry, so changing it
    // in one does not reach the other.
    QVERIFY(copy.inputFilesData().entries().at(0) != config.inputFilesData().entries().at(0));
    QCOMPARE(copy.projectFolder(), QStringLiteral("/projects"));
}

void TestProjectDocument::pathsInsideTheProjectFolderAreStoredRelative_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");
    QTest::newRow("file below") << "/work/demo"
                                << "/work/demo/src/app.ts"
                                << "src/app.ts";
    // The slash at the end of the project folder makes no difference, while the one at the end of
    // the path is kept, so a folder still reads as a folder.
    QTest::newRow("folder with its slash") << "/work/demo/"
                                           << "/work/demo/tr/"
                                           << "tr/";
    // The path is cleaned before it is compared: "/work/demo/./a/../app.ts" becomes
    // "/work/demo/app.ts" and is stored as "app.ts".
    QTest::newRow("unclean path") << "/work/demo"
                                  << "/work/demo/./a/../app.ts"
                                  << "app.ts";
    QTest::newRow("outside") << "/work/demo"
                             << "/work/other/app.ts"
                             << "/work/other/app.ts";
    // A match must end at a folder boundary. A plain comparison of the beginnings would take
    // "/work/demo2" for something inside "/work/demo".
    QTest::newRow("name that only starts alike") << "/work/demo"
                                                 << "/work/demo2/app.ts"
                                                 << "/work/demo2/app.ts";
    // The folder itself stays absolute, since nothing would be left of it as a relative path.
    QTest::newRow("the folder itself") << "/work/demo"
                                       << "/work/demo/"
                                       << "/work/demo/";
    QTest::newRow("already relative") << "/work/demo"
                                      << "src/app.ts"
                                      << "src/app.ts";
    QTest::newRow("no project file yet") << ""
                                         << "/work/demo/app.ts"
                                         << "/work/demo/app.ts";
}

void TestProjectDocument::pathsInsideTheProjectFolderAreStoredRelative()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QFETCH(QString, stored);
    TrConfigProject config;
    config.setProjectFolder(folder);
    QCOMPARE(config.relativePath(path), stored);
    // Storing must not change where a path leads: the stored form and the original must resolve to
    // the same place. Both are cleaned first, as one row starts from an unclean path.
    QCOMPARE(QDir::cleanPath(config.absolutePath(stored)),
        QDir::cleanPath(config.absolutePath(path)));
}

// The module key is there before a project type is chosen and stays the same afterwards, so it
// does not depend on the type.
void TestProjectDocument::everyProjectUsesTheOneModule()
{
    ProjectData project;
    QCOMPARE(project.pluginApiKey(), QStringLiteral("deepl"));
    project.trConfig().setTypeProject(QStringLiteral("qt_ts"));
    QCOMPARE(project.trConfig().pluginApiKey(), QStringLiteral("deepl"));
}

// These tests use no widgets, so they run without a display.
QTEST_GUILESS_MAIN(TestProjectDocument)
#include "tst_projectdocument.moc"
