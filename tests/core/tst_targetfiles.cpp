/*
 * Checks which source and target path pairs an input entry yields for a project: ProjectBuilder
 * makes the config, a file or folder entry is filled in, and the records of filesToGenerate are
 * compared with written-out paths. Where a test passes a list for problems, its size is compared
 * as well, which separates a target dropped with a report from one dropped silently. Folder
 * entries scan the disk, so their target tests mostly create real files in a temporary directory,
 * while the table for file entries works on path text alone. The last tests cover the list that
 * holds the entries and the slash at the end of a source folder.
 */
#include "FileFixtures.h"
#include "InputFileEntryData.h"
#include "InputFolderEntryData.h"
#include "ProjectBuilder.h"
#include "ProjectData.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using TestSupport::ProjectBuilder;

// QStringList comparison is ordered, so tests that compare this result directly also fix the order
// of the languages in the output.
QStringList targetsOf(const QList<FileTranslationInf>& records)
{
    return TestSupport::textsOf(records, &FileTranslationInf::targetFile);
}

} // namespace

// Which target catalogues the input entries of a project produce.
class TestTargetFiles : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here and pairs a slot with its table by
    // the _data suffix, so both names must change together.
    void fileEntryTargets_data();
    void fileEntryTargets();
    void recordCarriesBothLanguages();
    void folderScanIsRecursiveAndFiltered();
    void folderTemplateInTopFolder();
    void folderEntryWithoutOutputFolderWritesNothing();
    void targetOverSourceIsLeftOut();
    void unknownProjectTypeIsReported();
    void relativePathsStartFromTheProjectFile();
    void entryListKeysAndDuplicates();
    void folderPathsGetOneSlash_data();
    void folderPathsGetOneSlash();
};

void TestTargetFiles::fileEntryTargets_data()
{
    // The row carries the builder instead of a finished config because the test function still has
    // to add the row's output folder to it.
    QTest::addColumn<ProjectBuilder>("project");
    // Handed to setTypeOutput unchanged: 0 writes beside the source, 2 writes into the project's
    // output folder, and 1 gives no target for a file entry.
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QStringList>("targets");
    // Zero problems together with a missing target means that the language was skipped on purpose
    // and without a message.
    QTest::addColumn<int>("problems");

    const ProjectBuilder qt;
    const ProjectBuilder web = ProjectBuilder().type(QStringLiteral("web_generic_po"));
    // The shared builders are const, so each row extends a copy and cannot alter the base of a
    // later row.
    const ProjectBuilder qtFr = ProjectBuilder(qt).language(QStringLiteral("fr"));
    // The source language is en. Its target would be /src/app_en.po beside the template, and it is
    // dropped without a problem. The two remaining targets swap .pot for .po.
    QTest::newRow("same folder skips the reference")
        << ProjectBuilder(web).languages({ "fr", "de", "en" }) << 0 << "/src/app.pot"
        << "app_{{lang}}.pot"
        << "" << QStringList({ "/src/app_fr.po", "/src/app_de.po" }) << 0;
    // The code fills the placeholder in the folder as well as in the file name, so en gives
    // /out/en/app_en.po. In a folder apart from the source the reference language is kept.
    QTest::newRow("global folder keeps the reference")
        << ProjectBuilder(web).languages({ "fr", "de", "en" }) << 2 << "/src/app.pot"
        << "app_{{lang}}.pot"
        << "/out/{{lang}}"
        << QStringList({ "/out/fr/app_fr.po", "/out/de/app_de.po", "/out/en/app_en.po" }) << 0;
    // The folder needs no placeholder of its own; the missing separator is put between /out and
    // app_fr.ts.
    QTest::newRow("global folder gets its slash")
        << qtFr << 2 << "/src/app.ts"
        << "app_{{lang}}.ts"
        << "/out" << QStringList({ "/out/app_fr.ts" }) << 0;
    QTest::newRow("qt keeps its extension") << qtFr << 0 << "/src/app.ts"
                                            << "app_{{lang}}.ts"
                                            << "" << QStringList({ "/src/app_fr.ts" }) << 0;
    // The third argument of language() replaces the iso code in the path: pt_BR is written as
    // app_pt-br.ts. The language de has no such code and falls back to its iso code.
    QTest::newRow("pattern code in place of the iso code")
        << ProjectBuilder(qt)
               .language(QStringLiteral("pt_BR"), ProjectBuilder::Enabled, QStringLiteral("pt-br"))
               .language(QStringLiteral("de"))
        << 0 << "/src/app.ts"
        << "app_{{lang}}.ts"
        << "" << QStringList({ "/src/app_pt-br.ts", "/src/app_de.ts" }) << 0;
    QTest::newRow("disabled language")
        << ProjectBuilder(qt)
               .language(QStringLiteral("fr"), ProjectBuilder::Disabled)
               .language(QStringLiteral("de"))
        << 0 << "/src/app.ts"
        << "app_{{lang}}.ts"
        << "" << QStringList({ "/src/app_de.ts" }) << 0;
    // A folder is set and a language is enabled, so the empty result comes from the output type
    // alone.
    QTest::newRow("output type 1") << qtFr << 1 << "/src/app.ts"
                                   << "app_{{lang}}.ts"
                                   << "/out" << QStringList() << 0;
    // For a file entry an unset global folder is no problem, unlike the folder entry tested
    // further down, which reports its missing output folder.
    QTest::newRow("global folder not set") << qtFr << 2 << "/src/app.ts"
                                           << "app_{{lang}}.ts"
                                           << "" << QStringList() << 0;
    // With this code /out/{{lang}}/ would turn into /out/../../etc/x/, which lies outside /out.
    // That language is left out with one problem, and fr is still produced.
    QTest::newRow("code climbing out of the folder")
        << ProjectBuilder(qtFr).language(
               QStringLiteral("xx"), ProjectBuilder::Enabled, QStringLiteral("../../etc/x"))
        << 2 << "/src/app.ts"
        << "{{lang}}.ts"
        << "/out/{{lang}}/" << QStringList({ "/out/fr/fr.ts" }) << 1;
    // Here the iso code itself holds the slash. It would give /src/app_fr/sub.ts, a file in
    // another folder, so the language is reported and only de remains.
    QTest::newRow("code holding a separator")
        << ProjectBuilder(qt).languages({ "fr/sub", "de" }) << 0 << "/src/app.ts"
        << "app_{{lang}}.ts"
        << "" << QStringList({ "/src/app_de.ts" }) << 1;
}

void TestTargetFiles::fileEntryTargets()
{
    QFETCH(ProjectBuilder, project);
    QFETCH(int, output);
    QFETCH(QString, source);
    QFETCH(QString, pattern);
    QFETCH(QString, custom);
    // An empty custom value leaves the project without an output folder. The config is kept in a
    // local variable because filesToGenerate takes its address.
    const TrConfigProject config = project.outputFolder(custom).config();
    InputFileEntryData entry;
    entry.setSourceInputFile(source);
    entry.setCustomPatternOutputFile(pattern);
    entry.setTypeOutput(output);

    QStringList problems;
    const QList<FileTranslationInf> records = entry.filesToGenerate(&config, &problems);
    QTEST(targetsOf(records), "targets");
    // QTEST looks up the column by the type of its first argument, and the column is declared as
    // int, hence the cast of size().
    QTEST(int(problems.size()), "problems");
    // Every record must name the source exactly as it was set, whichever language it is for.
    for (const FileTranslationInf& record : records) {
        QCOMPARE(record.sourceFile(), source);
    }
}

void TestTargetFiles::recordCarriesBothLanguages()
{
    // Not const, because the project type is changed at the end of the test.
    TrConfigProject config
        = ProjectBuilder()
              .language(QStringLiteral("de"), ProjectBuilder::Enabled, QStringLiteral("de-DE"))
              .config();
    InputFileEntryData entry;
    entry.setSourceInputFile(QStringLiteral("/src/app.ts"));
    entry.setCustomPatternOutputFile(QStringLiteral("app_{{lang}}.ts"));
    const QList<FileTranslationInf> records = entry.filesToGenerate(&config);
    // Checked first, since at(0) on an empty list would stop the program instead of failing the
    // test.
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).sourceLang().langIsoCode(), QStringLiteral("en"));
    QCOMPARE(records.at(0).targetLang().langIsoCode(), QStringLiteral("de"));
    // The file name uses the pattern code de-DE, while the language printed after it is the iso
    // code de.
    QCOMPARE(records.at(0).dump(),
        QStringLiteral("source : /src/app.ts  en\ntarget : /src/app_de-DE.ts  de"));
    QCOMPARE(entry.filesToTranslate(&config), QStringList({ "/src/app.ts" }));
    // The entry is unchanged, but its .ts source is no longer offered for translation once the
    // project has a PO type.
    config.setTypeProject(QStringLiteral("web_generic_po"));
    QVERIFY(entry.filesToTranslate(&config).isEmpty());
}

void TestTargetFiles::folderScanIsRecursiveAndFiltered()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path() + QStringLiteral("/src");
    TestSupport::createFile(root + QStringLiteral("/sub/a.ts"));
    TestSupport::createFile(root + QStringLiteral("/b.ts"));
    // The scan must pass over this file and the next two: a dot file, a catalogue of another
    // format, and a name that differs from a wanted one only by the capitals in its extension.
    TestSupport::createFile(root + QStringLiteral("/.DS_Store"));
    TestSupport::createFile(root + QStringLiteral("/c.po"));
    TestSupport::createFile(root + QStringLiteral("/d.TS"));

    const TrConfigProject config = ProjectBuilder().languages({ "fr", "de" }).config();
    InputFolderEntryData entry;
    entry.setSourceFolder(root);
    entry.setTypeOutput(InputFolderEntryData::OUTPUT_CUSTOM_FOLDER);
    entry.setCustomOutPutFolder(dir.path() + QStringLiteral("/out/{{lang}}"));

    // The paths are relative to the source folder. They are sorted because the order of a
    // directory listing is not fixed.
    QStringList found = entry.filesToTranslate(&config);
    found.sort();
    QCOMPARE(found, QStringList({ "b.ts", "sub/a.ts" }));

    const QList<FileTranslationInf> records = entry.filesToGenerate(&config);
    // Two matching files times two languages.
    QCOMPARE(records.size(), 4);
    QStringList fr, de;
    // Records are grouped by language in project order: 0 and 1 are fr, 2 and 3 are de. The order
    // of the files within a group is left open, so each group is collected apart and sorted before
    // it is compared.
    for (int i = 0; i < 4; ++i) {
        const FileTranslationInf& record = records.at(i);
        QCOMPARE(record.targetLang().langIsoCode(), QLatin1String(i < 2 ? "fr" : "de"));
        QVERIFY(record.sourceFile().startsWith(root + QLatin1Char('/')));
        (i < 2 ? fr : de).append(record.targetFile());
    }
    fr.sort();
    de.sort();
    // The subfolder is rebuilt below the language folder: src/sub/a.ts becomes out/fr/sub/a.ts.
    QCOMPARE(fr, QStringList({ dir.path() + "/out/fr/b.ts", dir.path() + "/out/fr/sub/a.ts" }));
    QCOMPARE(de, QStringList({ dir.path() + "/out/de/b.ts", dir.path() + "/out/de/sub/a.ts" }));

    // A source folder that does not exist gives an empty list.
    entry.setSourceFolder(dir.path() + QStringLiteral("/missing"));
    QVERIFY(entry.filesToGenerate(&config).isEmpty());
}

void TestTargetFiles::folderTemplateInTopFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestSupport::createFile(dir.path() + QStringLiteral("/pot/app.pot"));
    const TrConfigProject config = ProjectBuilder()
                                       .type(QStringLiteral("sphinx_po"))
                                       .languages({ "fr", "en" })
                                       .outputFolder(dir.path() + QStringLiteral("/out/{{lang}}"))
                                       .config();
    InputFolderEntryData entry;
    entry.setSourceFolder(dir.path() + QStringLiteral("/pot"));
    // A new folder entry starts with this output type, so the targets below are built from the
    // project's output folder without a call to setTypeOutput.
    QCOMPARE(entry.typeOutput(), int(InputFolderEntryData::OUTPUT_CUSTOM_GLOBAL_FOLDER));
    // For this project type a file directly in the source folder gets ./ as its relative folder,
    // which stays in the path text. The Qt project above gives out/fr/b.ts without it. A change
    // that cleans the paths has to update this expectation.
    QCOMPARE(targetsOf(entry.filesToGenerate(&config)),
        QStringList({ dir.path() + "/out/fr/./app.po", dir.path() + "/out/en/./app.po" }));
}

void TestTargetFiles::folderEntryWithoutOutputFolderWritesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestSupport::createFile(dir.path() + QStringLiteral("/a.ts"));
    const TrConfigProject config = ProjectBuilder().language(QStringLiteral("fr")).config();
    InputFolderEntryData entry;
    entry.setSourceFolder(dir.path());
    entry.setTypeOutput(InputFolderEntryData::OUTPUT_CUSTOM_FOLDER);
    // The output type asks for the entry's own folder, which was never set, so there is nothing to
    // build a target from.
    QVERIFY(entry.outPutFolder(&config).isEmpty());
    QStringList problems;
    // A matching file and an enabled language are present, so only the missing output folder can
    // empty the result, and it must be reported.
    QVERIFY(entry.filesToGenerate(&config, &problems).isEmpty());
    QCOMPARE(problems.size(), 1);
}

void TestTargetFiles::targetOverSourceIsLeftOut()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The reference catalogue sits where the pattern puts the reference target.
    TestSupport::createFile(dir.path() + QStringLiteral("/locale/en/app.po"));
    TrConfigProject config = ProjectBuilder()
                                 .type(QStringLiteral("web_generic_po"))
                                 .languages({ "en", "fr" })
                                 .config();
    InputFolderEntryData folder;
    folder.setSourceFolder(dir.path() + QStringLiteral("/locale/en"));
    folder.setTypeOutput(InputFolderEntryData::OUTPUT_CUSTOM_FOLDER);
    folder.setCustomOutPutFolder(dir.path() + QStringLiteral("/locale/{{lang}}"));
    QStringList problems;
    // For en the folder becomes locale/en, and the target app.po would be the source file itself.
    // That one is reported and left out, while fr is written beside it.
    QCOMPARE(targetsOf(folder.filesToGenerate(&config, &problems)),
        QStringList({ dir.path() + "/locale/fr/app.po" }));
    QCOMPARE(problems.size(), 1);
    // The message must name the file concerned, so that a user can find the entry.
    QVERIFY2(
        problems.at(0).contains(QStringLiteral("/locale/en/app.po")), qPrintable(problems.at(0)));

    // The same through a path spelled differently.
    config.inputFilesData().setCustomOutputPath(dir.path() + QStringLiteral("/locale/x/../en"));
    InputFileEntryData file;
    file.setSourceInputFile(dir.path() + QStringLiteral("/locale/en/app.po"));
    file.setCustomPatternOutputFile(QStringLiteral("app.po"));
    file.setTypeOutput(InputFileEntryData::OUTPUT_CUSTOM_GLOBAL_FOLDER);
    // Emptied so that the count below covers the file entry alone.
    problems.clear();
    // Neither the folder nor the pattern has a placeholder, so en and fr both lead to
    // locale/x/../en/app.po, which is the source once the dots are resolved. That makes two
    // problems, one for each language. Comparing the paths as plain text would miss both.
    QVERIFY(file.filesToGenerate(&config, &problems).isEmpty());
    QCOMPARE(problems.size(), 2);
}

void TestTargetFiles::unknownProjectTypeIsReported()
{
    const TrConfigProject config = ProjectBuilder()
                                       .type(QStringLiteral("android_xml"))
                                       .language(QStringLiteral("fr"))
                                       .config();
    InputFileEntryData file;
    file.setSourceInputFile(QStringLiteral("/src/app.ts"));
    file.setCustomPatternOutputFile(QStringLiteral("app_{{lang}}.ts"));
    InputFolderEntryData folder;
    folder.setSourceFolder(QStringLiteral("/src"));
    const QList<const InputAbstractEntryData*> entries = { &file, &folder };
    // Both kinds of entry go through the base class and must agree. The list of problems is
    // created anew in each round, so one entry's report cannot hide that the other gave none.
    for (const InputAbstractEntryData* entry : entries) {
        QStringList problems;
        QVERIFY(entry->filesToGenerate(&config, &problems).isEmpty());
        QCOMPARE(problems.size(), 1);
        // The report has to quote the type that was not recognised.
        QVERIFY2(
            problems.at(0).contains(QStringLiteral("android_xml")), qPrintable(problems.at(0)));
        QVERIFY(entry->filesToTranslate(&config).isEmpty());
    }
}

void TestTargetFiles::relativePathsStartFromTheProjectFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Relative paths are expected to start from repo, the folder of this file, and not from the
    // working directory of the test.
    const QString project = dir.path() + QStringLiteral("/repo/site.rsl");
    TestSupport::createFile(dir.path() + QStringLiteral("/repo/docs/guide.pot"));

    // The output folder of the project, both sources and the output folder of the second entry are
    // all relative.
    const ProjectBuilder written
        = ProjectBuilder()
              .type(QStringLiteral("web_generic_po"))
              .language(QStringLiteral("fr"))
              .outputFolder(QStringLiteral("build/{{lang}}"))
              .inputFileToOutputFolder(
                  QStringLiteral("docs/guide.pot"), QStringLiteral("guide.pot"))
              .inputFolder(QStringLiteral("docs"), QStringLiteral("locale/{{lang}}"));
    // The project is saved and read back so that the config has a project file from which relative
    // paths can be counted.
    QVERIFY(written.save(project));

    ProjectData read;
    QVERIFY(read.read(project));
    const TrConfigProject copy = read.trConfig();
    const QList<InputAbstractEntryData*> entries = copy.inputFilesData().entries();
    QCOMPARE(entries.size(), 2);
    const QList<FileTranslationInf> fileTargets = entries.at(0)->filesToGenerate(&copy);
    // build/{{lang}} becomes repo/build/fr, and the pattern guide.pot ends up as guide.po.
    QCOMPARE(targetsOf(fileTargets), QStringList({ dir.path() + "/repo/build/fr/guide.po" }));
    QCOMPARE(fileTargets.at(0).sourceFile(), dir.path() + "/repo/docs/guide.pot");
    // The folder entry writes into its own locale/{{lang}} and ignores the build folder of the
    // project.
    QCOMPARE(targetsOf(entries.at(1)->filesToGenerate(&copy)),
        QStringList({ dir.path() + "/repo/locale/fr/./guide.po" }));

    // Absolute paths are used as they stand.
    TrConfigProject absolute = copy;
    absolute.inputFilesData().setCustomOutputPath(QStringLiteral("/elsewhere/{{lang}}"));
    // The entry comes from the first config but is given the changed one: the global output folder
    // is taken from the argument, not remembered by the entry.
    QCOMPARE(targetsOf(entries.at(0)->filesToGenerate(&absolute)),
        QStringList({ "/elsewhere/fr/guide.po" }));
}

void TestTargetFiles::entryListKeysAndDuplicates()
{
    InputDatas inputs;
    InputFileEntryData first;
    first.setSourceInputFile(QStringLiteral("/src/App.ts"));
    inputs.insertItem(&first);
    InputFileEntryData second;
    second.setSourceInputFile(QStringLiteral("/src/other.ts"));
    inputs.insertItem(&second);
    QCOMPARE(inputs.count(), 2);
    // The list holds an object of its own, so a later change to first reaches it only through
    // another insertItem.
    QVERIFY(inputs.entries().at(0) != &first);

    InputFileEntryData sameInCapitals;
    sameInCapitals.setSourceInputFile(QStringLiteral("/SRC/app.TS"));
    // Entries are matched by key without regard to case, so /SRC/app.TS counts as /src/App.ts.
    QVERIFY(inputs.containstemplate(&sameInCapitals));
    InputFolderEntryData unrelated;
    unrelated.setSourceFolder(QStringLiteral("/src"));
    // A folder entry is no duplicate of a file entry that lies inside that folder.
    QVERIFY(!inputs.containstemplate(&unrelated));

    first.setCustomPatternOutputFile(QStringLiteral("app_{{lang}}.ts"));
    // The pattern is not part of the key, so this second insert updates the stored entry at index
    // 0 and adds nothing.
    inputs.insertItem(&first);
    QCOMPARE(inputs.count(), 2);
    // The list returns base class pointers, and the pattern exists only on the file entry.
    const auto* updated = dynamic_cast<const InputFileEntryData*>(inputs.entries().at(0));
    QCOMPARE(updated->customPatternOutputFile(), QStringLiteral("app_{{lang}}.ts"));
    QCOMPARE(inputs.indexOf(first.key().toUpper()), 0);

    QVERIFY(inputs.downItem(first.key()));
    QCOMPARE(inputs.indexOf(first.key()), 1);
    // The entry is already last: the call still returns true and the position stays 1.
    QVERIFY(inputs.downItem(first.key()));
    QCOMPARE(inputs.indexOf(first.key()), 1);
    // An unknown key is ignored, so the count of 1 below is due to the second removal alone.
    inputs.remove(QStringLiteral("no such key"));
    inputs.remove(first.key());
    QCOMPARE(inputs.count(), 1);
    QCOMPARE(inputs.indexOf(first.key()), -1);
}

void TestTargetFiles::folderPathsGetOneSlash_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "/a/b"
                           << "/a/b/";
    QTest::newRow("with slash") << "/a/b/"
                                << "/a/b/";
    // An empty folder stays empty. A slash added here would turn an unset folder into the root
    // directory.
    QTest::newRow("empty") << ""
                           << "";
}

void TestTargetFiles::folderPathsGetOneSlash()
{
    QFETCH(QString, stored);
    InputFolderEntryData entry;
    entry.setSourceFolder(stored);
    QTEST(entry.sourceFolder(), "folder");
    // The hash keeps the text as stored, without the added slash, so /a/b and /a/b/ give different
    // hashes although sourceFolder() returns the same for both.
    QCOMPARE(entry.unicityPropertyHash(), stored);
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestTargetFiles)
#include "tst_targetfiles.moc"
