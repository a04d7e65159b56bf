/*
 * Runs the translation engine end to end over catalogues in a temporary folder, with the service
 * replaced by an in-process fake that records the texts it is asked for. A run first reads and
 * counts sources and targets, which ends in the checkup signal; in translate mode the requests
 * follow and the targets are written. The tests write files, run a project, then compare counts,
 * log, sent texts and resulting files. One fake serves the whole class, so init() resets it and
 * makes a new folder before each test. On later runs a digest kept in the translator comment tells
 * which machine translations are still current.
 */
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "CatalogueFiles.h"
#include "EngineRuns.h"
#include "FileFixtures.h"
#include "GettextTools.h"
#include "InputFileProcessThreadPooler.h"
#include "ProjectBuilder.h"
#include "TestSupport.h"
#include "TrApiModule_Base.h"
#include "TrApiProcessorContext.h"
#include "TrApiThreadPooler.h"
#include "TrFilesTranslatorEngine.h"
#include "TrInputFilesProcessor.h"
#include "TrMessageModelHelper.h"
#include "TrValidation.h"
#include "Translator.h"
#include "WriteFaults.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <optional>

namespace {

// Stands for the service: "[fr] " + the text, a refusal for texts holding "FAIL", or every
// request refused while failAll is set.
class FakeService : public TrApiModule_Base {
public:
    // Codes pass through unchanged, so the tag in an answer, such as "[fr]", is the very code the
    // project lists.
    QString filterIsoCodeAccordingApi(const QString& code) const override { return code; }
    QString friendlyName() const override { return QStringLiteral("Fake"); }
    void listLanguages(TrApiProcessorContext*) const override { }
    // Requests may run on several pool threads at once. The delay comes before the lock, so that
    // slow requests still overlap, and the text is recorded before the outcome is chosen, so
    // sentTexts() lists refused requests as well as answered ones.
    void run(TrApiProcessorContext* context) const override
    {
        if (delayMs > 0) {
            QThread::msleep(delayMs);
        }
        {
            QMutexLocker lock(&mutex);
            texts.append(context->mInputItem.mText);
        }
        if (failAll) {
            context->mOutputItem.setError(QStringLiteral("Quota exceeded"));
        } else if (context->mInputItem.mText.contains(QLatin1String("FAIL"))) {
            context->mOutputItem.setError(QStringLiteral("refused"));
        } else {
            // The blanks around the answer are deliberate: "  [fr] Open " has to reach the target
            // as "[fr] Open", which shows that the engine trims what comes back.
            context->mOutputItem.setTranslation(QStringLiteral("  [%1] %2 ")
                                                    .arg(context->mInputItem.isoLangTarget(),
                                                        answerFor(context->mInputItem.mText)));
        }
    }

    // "See <untr>:doc:`</untr>the guide <untr><guide/intro>`</untr>" comes back as "See :doc:` the
    // guide <guide/intro>` ". The blank after the opening backquote and the one at the end are
    // damage the engine has to undo.
    QString answerFor(const QString& text) const
    {
        // As the real service gives it: the protection tags come back as blanks, and double
        // blanks are folded twice.
        QString answer = text;
        answer.replace(QLatin1String("<untr>"), QLatin1String(" "));
        answer.replace(QLatin1String("</untr>"), QLatin1String(" "));
        // replace() does not look again at what it has just put in, so one pass turns four blanks
        // into two and the second pass turns those into one.
        answer.replace(QLatin1String("  "), QLatin1String(" "));
        answer.replace(QLatin1String("  "), QLatin1String(" "));
        return answer;
    }

    // Returns a copy taken under the lock. With several pool threads the order of the list is the
    // order in which the requests got the lock, so tests that send different texts sort it before
    // comparing.
    QStringList sentTexts() const
    {
        QMutexLocker lock(&mutex);
        return texts;
    }
    // Meant for the time between two runs: it drops the recorded texts and switches the failures
    // and the delay off. Tests call it before a second run so that sentTexts() shows that run
    // alone.
    void reset()
    {
        QMutexLocker lock(&mutex);
        texts.clear();
        failAll = false;
        delayMs = 0;
    }

    // run() is const in the module interface but has to record its text, hence the mutable mutex
    // and list.
    mutable QMutex mutex;
    mutable QStringList texts;
    bool failAll = false;
    int delayMs = 0;
};

// Holds bare pointers, so the strings must live until tsFile() has copied them. The comment goes
// into <translatorcomment>, where markers and exclusion tags are kept; it is not the <comment>
// that tells two messages with one source text apart.
struct Message {
    const char* source;
    const char* translation;
    const char* comment;
};

// Builds a catalogue with the single context "Main". The texts go in as they are, without XML
// escaping, so they must hold no "<" or "&". A null comment or translation counts as an empty one.
QByteArray tsFile(const char* language, const QList<Message>& messages)
{
    QByteArray out
        = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
          "language=\"";
    out += language;
    out += "\">\n<context>\n    <name>Main</name>\n";
    for (const Message& msg : messages) {
        out += "    <message>\n        <source>";
        out += msg.source;
        out += "</source>\n";
        if (msg.comment && *msg.comment) {
            out += QByteArray("        <translatorcomment>") + msg.comment
                + "</translatorcomment>\n";
        }
        // An empty translation is written as unfinished, the form of a message nobody has
        // translated yet. With all of them empty the file serves as a plain source; a single
        // filled one makes the engine treat it as a translated source.
        if (msg.translation && *msg.translation) {
            out += QByteArray("        <translation>") + msg.translation + "</translation>\n";
        } else {
            out += "        <translation type=\"unfinished\"></translation>\n";
        }
        out += "    </message>\n";
    }
    out += "</context>\n</TS>\n";
    return out;
}

using TestSupport::findMessage;
using TestSupport::loadCatalogue;

} // namespace

// Two-phase runs over real catalogues, with the service replaced by a test module.
class TestEngine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each test function and again before each data row, so a row starts
    // with a fresh folder and a fake that has recorded nothing.
    void init();
    void firstRunTranslatesEverything();
    void secondRunSendsNothing();
    void checkupCountsAndWritesNothing();
    void changedSourceResendsOnlyThatMessage();
    void translatedSourceSendsItsTranslations();
    void oneJobPerEntryAndSourceAndSummedCounts();
    void excludedMessageKeepsItsOldTranslation();
    void failedRequestKeepsTheOldTranslation();
    void everyRequestFailing();
    void unreadableTargetIsLeftAlone();
    void missingSourceWritesNoTarget();
    void onlyMessagesThatReachAFileCount_data();
    void onlyMessagesThatReachAFileCount();
    void targetChangedDuringTheRunIsLeftAsItIs_data();
    void targetChangedDuringTheRunIsLeftAsItIs();
    void referenceTargetHoldsTheSourceTexts();
    void threeFormFrenchTargetKeepsItsForms();
    void pluralMessagesCarryTheirRulesForms_data();
    void pluralMessagesCarryTheirRulesForms();
    void validOneFormTargetKeepsItsForms();
    void formsBeyondTheRuleAreLeftOut();
    void failedPluralTextLeavesTheMessageAsItWas_data();
    void failedPluralTextLeavesTheMessageAsItWas();
    void sphinxReferencesAreProtected_data();
    void sphinxReferencesAreProtected();
    void sphinxAnswerLosesTheBlankAfterTheRole();
    void unknownProjectTypeEndsTheRun();
    void cancelInPhaseOne();
    void cancelInPhaseTwo();
    void shareOfWorkNeverDividesByZero_data();
    void shareOfWorkNeverDividesByZero();
    void eachPoolIsAClassOfItsOwn();
    void disambiguatedMessagesKeepTheirOwnTranslations();
    void translatorsWorkInTheTargetIsKept();
    void obsoleteMessagesAreNeitherSentNorCounted_data();
    void obsoleteMessagesAreNeitherSentNorCounted();
    void emptyTranslationsAreUnfinished();
    void pluralOnlySourceIsATemplate();
    void idBasedSourceSaysWhatItLeftOut();
    void folderEntryNeverReadsItsOwnTargets();
    void unchangedTargetIsNotWrittenAgain();
    void outcomeTellsWhatFailed();
    void noJobOverwritesAnothersFiles_data();
    void noJobOverwritesAnothersFiles();

private:
    // The project over the test folder, with no input entry yet.
    TestSupport::ProjectBuilder project(const QStringList& langs = { "fr", "de" }) const;
    // With the one input file src/app.ts.
    TrConfigProject tsProject(const QStringList& langs = { "fr", "de" }) const;
    // With the one input file po/app.pot and targets po/<lang>.po.
    TrConfigProject poProject(const QStringList& langs) const;
    TestSupport::EngineRun runEngine(const TrConfigProject& config,
        TrApiProcessor::ModeProcess mode,
        const std::function<void(TrFilesTranslatorEngine&)>& during = {});
    // Gives an absolute path inside the folder of the current test, so it can be used once init()
    // has set mDir.
    QString path(const QString& relative) const
    {
        return mDir->path() + QLatin1Char('/') + relative;
    }

    // The pointer is handed to the factory in initTestCase() and kept here to set failures and
    // read the sent texts; this class does not delete it.
    FakeService* mService = nullptr;
    // reset() in init() destroys the previous QTemporaryDir, which removes its files, so nothing
    // written by one test is there for the next.
    QScopedPointer<QTemporaryDir> mDir;
};

// The fake takes the name "deepl" after the registered modules are cleared. The projects built
// here get their translations through that name, so a failed registration has to stop the class
// before its first test.
void TestEngine::initTestCase()
{
    FactoryModuleApiTranslate::cleanPlugins();
    mService = new FakeService();
    QVERIFY(FactoryModuleApiTranslate::initPlugin(QStringLiteral("deepl"), mService));
}

// The default source has three untranslated messages of 4, 7 and 4 characters, the numbers many
// counts below come from. "Save %1" carries a translator comment, to show that it survives behind
// the machine marker. Tests in need of another source overwrite the file.
void TestEngine::init()
{
    mService->reset();
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    TestSupport::createFile(path("src/app.ts"),
        tsFile("en", { { "Open", "", "" }, { "Save %1", "", "note" }, { "Quit", "", "" } }));
}

TestSupport::ProjectBuilder TestEngine::project(const QStringList& langs) const
{
    return TestSupport::ProjectBuilder().folder(mDir->path()).languages(langs);
}

// The target pattern is applied beside the source: src/app.ts with app_{{lang}}.ts gives
// src/app_fr.ts and src/app_de.ts.
TrConfigProject TestEngine::tsProject(const QStringList& langs) const
{
    return project(langs)
        .inputFile(QStringLiteral("src/app.ts"), QStringLiteral("app_{{lang}}.ts"))
        .config();
}

// The engine lives for this call alone, so a test that wants its outcome copies it inside the
// callback or builds its own engine. An engine busy before the start comes back as a failed run,
// which VERIFY_RUN_ENDED then reports, because QVERIFY cannot be used in a function that returns a
// value.
TestSupport::EngineRun TestEngine::runEngine(const TrConfigProject& config,
    TrApiProcessor::ModeProcess mode, const std::function<void(TrFilesTranslatorEngine&)>& during)
{
    TrFilesTranslatorEngine engine(config);
    engine.setModeProcess(mode);
    if (engine.isBusy()) {
        TestSupport::EngineRun refused;
        refused.failure = QStringLiteral("the engine was busy before run()");
        return refused;
    }
    return TestSupport::runToTheEnd(engine, [&]() {
        // Calling an empty std::function throws, and most callers pass none.
        if (during) {
            during(engine);
        }
    });
}

void TestEngine::firstRunTranslatesEverything()
{
    const TestSupport::EngineRun run = runEngine(tsProject(), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    QCOMPARE(run.finished, 1);
    QVERIFY(!run.busyAfter);
    QCOMPARE(run.checkups.size(), 1);
    const TrCheckupInformation info = run.checkups.first();
    // 4 + 7 + 4 = 15 characters. The source counts once, the work once per language, so two
    // languages give 30 characters to translate and six requests.
    const int characters = QString("OpenSave %1Quit").length();
    QCOMPARE(info.mMessagesInSource, 3);
    QCOMPARE(info.mCharacterInSource, characters);
    QCOMPARE(info.mCharacterToTranslate, 2 * characters);
    QCOMPARE(info.mCharacterToTranslate_ToPaid, 2 * characters);
    QCOMPARE(info.mSynchronizedTranslations, 0);
    QCOMPARE(run.logs, QStringList({ "Messages a traduire : 6", "6 messages ont été traduits !" }));
    QCOMPARE(mService->sentTexts().size(), 6);

    for (const char* lang : { "fr", "de" }) {
        const QString target = path(QStringLiteral("src/app_%1.ts").arg(lang));
        const Translator catalogue = loadCatalogue(target);
        QCOMPARE(catalogue.messageCount(), 3);
        QCOMPARE(catalogue.languageCode(), QString::fromLatin1(lang));
        const TranslatorMessage* save = findMessage(catalogue, "Save %1");
        QVERIFY(save);
        // arg() with two values replaces both places in one pass, so the "%1" put in for "%2"
        // stays as text: "[fr] Save %1".
        QCOMPARE(save->translation(), QStringLiteral("[%1] Save %2").arg(lang, "%1"));
        // Type 1 is Finished and 0 is Unfinished in the linguist message class; the bare numbers
        // below mean the same.
        QCOMPARE(int(save->type()), 1);
        // The marker with the digest of the source text comes first and the source's own note
        // follows it directly, with nothing between them.
        QCOMPARE(save->translatorComment(), TestSupport::machineMarker("Save %1") + "note");
        QString output;
        // lrelease reads the written file too, so that a file which only the project's own loader
        // would accept does not pass.
        QVERIFY2(GettextTools::runTool(QStringLiteral("lrelease"),
                     { QStringLiteral("-silent"), target, QStringLiteral("-qm"), target + ".qm" },
                     &output),
            qPrintable(output));
    }
}

void TestEngine::secondRunSendsNothing()
{
    VERIFY_RUN_ENDED(runEngine(tsProject(), TrApiProcessor::MODE_TRANSLATE));
    mService->reset();
    const TestSupport::EngineRun second = runEngine(tsProject(), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(second);
    QVERIFY(mService->sentTexts().isEmpty());
    QCOMPARE(second.checkups.first().mCharacterToTranslate, 0);
    // Three messages in two languages, all with a marker that matches the unchanged source, so
    // they count as done and cost nothing.
    QCOMPARE(second.checkups.first().mSynchronizedTranslations, 6);
    QCOMPARE(
        second.logs, QStringList({ "Messages a traduire : 0", "0 messages ont été traduits !" }));
    QCOMPARE(findMessage(loadCatalogue(path("src/app_de.ts")), "Quit")->translation(),
        QStringLiteral("[de] Quit"));
}

void TestEngine::checkupCountsAndWritesNothing()
{
    const TestSupport::EngineRun run = runEngine(tsProject(), TrApiProcessor::MODE_CHECKUP);
    VERIFY_RUN_ENDED(run);
    QCOMPARE(run.finished, 1);
    QCOMPARE(run.checkups.size(), 1);
    QCOMPARE(run.checkups.first().mCharacterToTranslate, 2 * QString("OpenSave %1Quit").length());
    // The counts equal those of a real first run, but no target exists yet, so nothing is
    // synchronised. A check-up also stays silent in the log when there is nothing to report.
    QVERIFY(run.checkups.first().noExistingSynchronizedTranslation());
    QVERIFY(run.logs.isEmpty());
    QVERIFY(mService->sentTexts().isEmpty());
    QVERIFY(!QFile::exists(path("src/app_fr.ts")));
}

void TestEngine::changedSourceResendsOnlyThatMessage()
{
    VERIFY_RUN_ENDED(runEngine(tsProject(), TrApiProcessor::MODE_TRANSLATE));
    TestSupport::createFile(path("src/app.ts"),
        tsFile("en", { { "Open", "", "" }, { "Save %1", "", "note" }, { "Quit now", "", "" } }));
    QList<TrCheckupInformation> seen;
    mService->reset();
    const TestSupport::EngineRun run = runEngine(tsProject(), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    // One changed message in two languages makes two requests. Both carry the same text, so the
    // order in which the threads record them does not matter. The two unchanged messages count as
    // synchronised in both languages, which gives 4 below.
    QCOMPARE(mService->sentTexts(), QStringList({ "Quit now", "Quit now" }));
    QCOMPARE(run.checkups.first().mSynchronizedTranslations, 4);
    const Translator fr = loadCatalogue(path("src/app_fr.ts"));
    QCOMPARE(fr.messageCount(), 3);
    // The source no longer has "Quit", so its translation leaves the target with it: a rebuilt
    // target follows the messages of its source.
    QVERIFY(!findMessage(fr, "Quit"));
    QCOMPARE(findMessage(fr, "Quit now")->translation(), QStringLiteral("[fr] Quit now"));
    QCOMPARE(findMessage(fr, "Open")->translation(), QStringLiteral("[fr] Open"));
}

void TestEngine::translatedSourceSendsItsTranslations()
{
    // One translated message makes the source a translated input: its translations are what
    // is counted, sent and hashed, and its untranslated messages are left out.
    TestSupport::createFile(path("src/app.ts"),
        tsFile("en",
            { { "menu.open", "Open the file", "" }, { "menu.quit", "Quit", "" },
                { "menu.later", "", "" } }));
    const TestSupport::EngineRun run = runEngine(tsProject(), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    // 13 + 4 = 17 characters of English text; the ids are not counted, nor is "menu.later", which
    // has no English text yet.
    const int characters = QString("Open the fileQuit").length();
    const TrCheckupInformation info = run.checkups.first();
    QCOMPARE(info.mMessagesInSource, 2);
    QCOMPARE(info.mCharacterInSource, characters);
    QCOMPARE(info.mCharacterToTranslate, 2 * characters);
    QCOMPARE(info.mCharacterToTranslate_ToPaid, 2 * characters);
    QCOMPARE(info.mSynchronizedTranslations, 0);
    QStringList sent = mService->sentTexts();
    sent.sort();
    QCOMPARE(sent, QStringList({ "Open the file", "Open the file", "Quit", "Quit" }));

    const Translator fr = loadCatalogue(path("src/app_fr.ts"));
    // The message left out of the work is still written to the target, with an empty translation,
    // so the catalogue keeps the same set of ids as its source.
    QCOMPARE(fr.messageCount(), 3);
    const TranslatorMessage* open = findMessage(fr, "menu.open");
    QVERIFY(open);
    QCOMPARE(open->translation(), QStringLiteral("[fr] Open the file"));
    // The digest is taken from the English text that was sent, not from the id. Rewording "Open
    // the file" under the same id therefore makes the French stale, although the source text of
    // the message has not changed.
    QCOMPARE(open->translatorComment(), TestSupport::machineMarker("Open the file"));
    QVERIFY(findMessage(fr, "menu.later")->translation().isEmpty());

    mService->reset();
    const TestSupport::EngineRun second = runEngine(tsProject(), TrApiProcessor::MODE_CHECKUP);
    VERIFY_RUN_ENDED(second);
    QCOMPARE(second.checkups.first().mCharacterToTranslate, 0);
    // Two translated messages in two languages. The empty "menu.later" is not among them, so it
    // does not hold the count down on later runs.
    QCOMPARE(second.checkups.first().mSynchronizedTranslations, 4);
}

void TestEngine::oneJobPerEntryAndSourceAndSummedCounts()
{
    // A folder entry over b.ts and a.ts, with the reference language among its outputs, and a
    // file entry naming a.ts again: three jobs, each source counted in each of its jobs.
    TestSupport::createFile(path("src/a.ts"), tsFile("en", { { "Open", "", "" } }));
    TestSupport::createFile(
        path("src/b.ts"), tsFile("en", { { "Save", "", "" }, { "Close", "", "" } }));
    const TrConfigProject config
        = project({ "fr", "en" })
              .inputFolder(path("src"), path("out/{{lang}}"))
              .inputFile(QStringLiteral("src/a.ts"), QStringLiteral("a_{{lang}}.ts"))
              .config();
    // init() made this file, and the folder entry would take it as one more source. Removing it
    // after config() is early enough, since the folder is scanned when the jobs are prepared.
    QFile::remove(path("src/app.ts"));

    QList<InputFileProcessorContext> jobs;
    // Called directly to look at the jobs themselves; the engine run further down shows their sums
    // alone.
    TrInputFilesProcessor::prepareMemory(config, jobs);
    QCOMPARE(jobs.size(), 3);
    // The files of the folder entry come in name order, a.ts before b.ts although b.ts also
    // exists, and the job of the file entry follows. a.ts appears twice because jobs are not
    // merged by source.
    const QStringList sources { path("src/a.ts"), path("src/b.ts"), path("src/a.ts") };
    for (int i = 0; i < jobs.size(); ++i) {
        QCOMPARE(QDir::cleanPath(jobs.at(i).sourceFile()), sources.at(i));
    }
    QCOMPARE(jobs.at(0).mTargets.size(), 2);
    QCOMPARE(jobs.at(0).mTargets.at(0).mFileInf.targetFile(), path("out/fr/a.ts"));
    QVERIFY(!jobs.at(0).mTargets.at(0).mIsReference);
    QCOMPARE(jobs.at(0).mTargets.at(1).mFileInf.targetFile(), path("out/en/a.ts"));
    QVERIFY(jobs.at(0).mTargets.at(1).mIsReference);
    // The file entry writes beside its source and leaves the reference language out.
    QCOMPARE(jobs.at(2).mTargets.size(), 1);
    QCOMPARE(QDir::cleanPath(jobs.at(2).mTargets.at(0).mFileInf.targetFile()), path("src/a_fr.ts"));

    const TestSupport::EngineRun run = runEngine(config, TrApiProcessor::MODE_CHECKUP);
    VERIFY_RUN_ENDED(run);
    QCOMPARE(run.checkups.size(), 1);
    const TrCheckupInformation info = run.checkups.first();
    // a.ts has one message, b.ts has two, and a.ts counts again in its second job: 4 messages and
    // 4 + 9 + 4 = 17 characters.
    QCOMPARE(info.mMessagesInSource, 1 + 2 + 1);
    QCOMPARE(info.mCharacterInSource, 2 * QString("Open").length() + QString("SaveClose").length());
    // The work equals the source count because each job has French as its one language to
    // translate into; the English targets of the folder entry add nothing to pay for.
    QCOMPARE(info.mCharacterToTranslate, info.mCharacterInSource);
    QCOMPARE(info.mCharacterToTranslate_ToPaid, info.mCharacterInSource);
    QCOMPARE(info.mSynchronizedTranslations, 0);
}

void TestEngine::excludedMessageKeepsItsOldTranslation()
{
    TestSupport::createFile(path("src/app.ts"),
        tsFile("en", { { "Open", "", "" }, { "Verdanto", "", "#NO_AUTO_TR brand name" } }));
    TestSupport::createFile(path("src/app_fr.ts"),
        tsFile("fr", { { "Verdanto", "Verdanto (marque)", "kept by hand" } }));
    const TestSupport::EngineRun run
        = runEngine(tsProject({ "fr" }), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    QCOMPARE(mService->sentTexts(), QStringList({ "Open" }));
    // The excluded message is left out of the source count as well as the requests, so it cannot
    // lower the share of work done for good.
    QCOMPARE(run.checkups.first().mMessagesInSource, 1);
    const Translator fr = loadCatalogue(path("src/app_fr.ts"));
    const TranslatorMessage* brand = findMessage(fr, "Verdanto");
    QVERIFY(brand);
    QCOMPARE(brand->translation(), QStringLiteral("Verdanto (marque)"));
    // The translation of the old target is carried over but its remark is not, and the exclusion
    // note of the source does not appear in the target either.
    QVERIFY(brand->translatorComment().isEmpty());
}

void TestEngine::failedRequestKeepsTheOldTranslation()
{
    VERIFY_RUN_ENDED(runEngine(tsProject({ "fr" }), TrApiProcessor::MODE_TRANSLATE));
    // Two machine translations whose sources changed since (their markers no longer match).
    Translator fr = loadCatalogue(path("src/app_fr.ts"));
    TestSupport::createFile(path("src/app.ts"),
        tsFile("en", { { "Open FAIL", "", "" }, { "Save %1", "", "note" }, { "Quit", "", "" } }));
    // "1" and "0" are no digests of the present texts, so the first two entries count as stale,
    // while "Quit" gets its true marker and stays out of the run. The bytes behind qPrintable()
    // live until the end of this statement, which is long enough for tsFile() to copy them.
    TestSupport::createFile(path("src/app_fr.ts"),
        tsFile("fr",
            { { "Open FAIL", "Ouvrir", "#AUTO_TR_@1@" },
                { "Save %1", "Enregistrer %1", "#AUTO_TR_@0@note" },
                { "Quit", "[fr] Quit", qPrintable(TestSupport::machineMarker("Quit")) } }));
    const TestSupport::EngineRun run
        = runEngine(tsProject({ "fr" }), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    // "Open FAIL" is refused and "Save %1" is answered; "Quit" was current and appears in neither
    // number. A run with errors closes with this wording in place of the plain count.
    QCOMPARE(run.logs.last(), QStringLiteral("1 error(s) , 1 messages traduits !"));
    fr = loadCatalogue(path("src/app_fr.ts"));
    const TranslatorMessage* open = findMessage(fr, "Open FAIL");
    QCOMPARE(open->translation(), QStringLiteral("Ouvrir"));
    // The old text is kept but marked unfinished, so a translator sees that it no longer belongs
    // to the current source.
    QCOMPARE(int(open->type()), 0);
    // Its old marker comes back: it does not match, so the next run sends the message again.
    QCOMPARE(open->translatorComment(), QStringLiteral("#AUTO_TR_@1@"));
    QCOMPARE(findMessage(fr, "Save %1")->translation(), QStringLiteral("[fr] Save %1"));

    // The next run sends the failed message again, and only that one.
    mService->reset();
    VERIFY_RUN_ENDED(runEngine(tsProject({ "fr" }), TrApiProcessor::MODE_TRANSLATE));
    QCOMPARE(mService->sentTexts(), QStringList({ "Open FAIL" }));
}

void TestEngine::everyRequestFailing()
{
    mService->failAll = true;
    const TestSupport::EngineRun run = runEngine(tsProject(), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    QCOMPARE(run.logs.last(), QStringLiteral("6 error(s) , 0 messages traduits !"));
    // The target is written even though nothing was translated: all three messages are there,
    // empty and unfinished, with no old translation to fall back on.
    const Translator fr = loadCatalogue(path("src/app_fr.ts"));
    QCOMPARE(fr.messageCount(), 3);
    for (int i = 0; i < fr.messageCount(); ++i) {
        QVERIFY(fr.message(i).translation().isEmpty());
        QCOMPARE(int(fr.message(i).type()), 0);
        // A marker here would carry the current digest and could make the next run take the empty
        // message for done.
        QVERIFY(!fr.message(i).translatorComment().contains("#AUTO_TR_@"));
    }
}

void TestEngine::unreadableTargetIsLeftAlone()
{
    // The XML breaks off in the middle of a message, so there may be translator's work in the file
    // that cannot be read. The bytes have to stay exactly as they are.
    const QByteArray broken = "<TS version=\"2.1\"><context><message>";
    TestSupport::createFile(path("src/app_fr.ts"), broken);
    const TestSupport::EngineRun run = runEngine(tsProject(), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    QCOMPARE(TestSupport::contentOf(path("src/app_fr.ts")), broken);
    QVERIFY(run.logs.first().contains(path("src/app_fr.ts")));
    // Three messages for German alone. The line that names the unreadable file comes before it,
    // because that is found while reading, before the work is counted.
    QCOMPARE(run.logs.at(1), QStringLiteral("Messages a traduire : 3"));
    QCOMPARE(loadCatalogue(path("src/app_de.ts")).messageCount(), 3);
    // What is sent counts German alone; French is not done either: its characters are not
    // translated, so the share of work done leaves them out.
    QCOMPARE(run.checkups.size(), 1);
    const TrCheckupInformation before = run.checkups.first();
    // With a source of 15 characters, German needs 15 and French is unreadable with 15. Of the 30
    // for two languages nothing is left as done, hence 0 percent below.
    QCOMPARE(before.mCharacterToTranslate, before.mCharacterInSource);
    QCOMPARE(before.mCharacterToTranslate_ToPaid, before.mCharacterInSource);
    QCOMPARE(before.mCharacterInUnreadableTargets, before.mCharacterInSource);
    QCOMPARE(before.percentDone(2), 0);

    const TestSupport::EngineRun after = runEngine(tsProject(), TrApiProcessor::MODE_CHECKUP);
    VERIFY_RUN_ENDED(after);
    const TrCheckupInformation counts = after.checkups.first();
    QCOMPARE(counts.mCharacterToTranslate, 0);
    QCOMPARE(counts.mCharacterInUnreadableTargets, counts.mCharacterInSource);
    // German is done by now and French is still unreadable: 30 - 0 - 15 = 15 of 30 characters,
    // which is 50 percent.
    QCOMPARE(counts.percentDone(2), 50);
}

void TestEngine::missingSourceWritesNoTarget()
{
    const QByteArray old = tsFile("fr", { { "Open", "Ouvrir", "" } });
    TestSupport::createFile(path("src/app_fr.ts"), old);
    // The source goes while an old French target exists: that target must keep its bytes, and no
    // German one may be created from nothing.
    QFile::remove(path("src/app.ts"));
    const TestSupport::EngineRun run = runEngine(tsProject(), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    QCOMPARE(run.finished, 1);
    QCOMPARE(TestSupport::contentOf(path("src/app_fr.ts")), old);
    QVERIFY(!QFile::exists(path("src/app_de.ts")));

    // A source that does not load is no better.
    TestSupport::createFile(path("src/app.ts"), "not a catalogue");
    // Both modes have to name the source in the log and still finish once, and neither may touch
    // the existing target.
    for (const TrApiProcessor::ModeProcess mode :
        { TrApiProcessor::MODE_TRANSLATE, TrApiProcessor::MODE_CHECKUP }) {
        const TestSupport::EngineRun broken = runEngine(tsProject(), mode);
        VERIFY_RUN_ENDED(broken);
        QCOMPARE(broken.finished, 1);
        QVERIFY2(!broken.logs.isEmpty()
                && broken.logs.first().startsWith(
                    QStringLiteral("Source %1 cannot be read").arg(path("src/app.ts"))),
            qPrintable(broken.logs.join(QLatin1Char('\n'))));
        QCOMPARE(TestSupport::contentOf(path("src/app_fr.ts")), old);
    }
}

void TestEngine::onlyMessagesThatReachAFileCount_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QStringList>("unwritable");
    QTest::addColumn<QString>("reason");
    // The number of messages the outcome should report: those in files that were really written, 3
    // for French when German alone is blocked.
    QTest::addColumn<int>("translated");
    const QStringList both { "out/fr/app_fr.ts", "out/de/app_de.ts" };
    // A file where a target folder should be.
    QTest::newRow("every folder blocked") << "out" << false << both << "Cant create folder" << 0;
    QTest::newRow("German folder blocked")
        << "out/de" << false << QStringList { "out/de/app_de.ts" } << "Cant create folder" << 3;
    // EFBIG is the system's error for a file that would pass the size limit, which takes the place
    // of a full disk here. The expected text comes from qt_error_string(), so it matches the
    // system's language.
    QTest::newRow("disk full") << "" << true << both << qt_error_string(EFBIG) << 0;
}

void TestEngine::onlyMessagesThatReachAFileCount()
{
    QFETCH(QString, blocker);
    QFETCH(bool, fullDisk);
    QFETCH(QStringList, unwritable);
    QFETCH(QString, reason);
    QFETCH(int, translated);
    const TrConfigProject config = project()
                                       .outputFolder(QStringLiteral("out/{{lang}}"))
                                       .inputFileToOutputFolder(QStringLiteral("src/app.ts"),
                                           QStringLiteral("app_{{lang}}.ts"))
                                       .config();
    // A plain file under the name of the folder keeps that folder from being created: "out" stops
    // both languages, "out/de" German alone.
    if (!blocker.isEmpty()) {
        TestSupport::createFile(path(blocker));
    }
    TrFilesTranslatorEngine engine(config);
    engine.setModeProcess(TrApiProcessor::MODE_TRANSLATE);
    // From the end of the reading to the end of the run, no file may grow past a few bytes.
    std::optional<TestSupport::ScopedFileSizeLimit> limit;
    if (fullDisk) {
        // The limit starts with the checkup signal, once sources and targets are read, so that it
        // is the writing of the targets that meets it.
        connect(
            &engine, &TrFilesTranslatorEngine::checkup, &engine, [&limit]() { limit.emplace(16); });
    }
    const TestSupport::EngineRun run = TestSupport::runToTheEnd(engine);
    // Lifted before the first check, so that nothing the checks themselves write falls under it.
    limit.reset();
    VERIFY_RUN_ENDED(run);
    // All six requests are answered in every row, also where no file can be written. The number of
    // translated messages must therefore come from the writing and not from the answers.
    QCOMPARE(mService->sentTexts().size(), 6);
    const TrRunOutcome& outcome = engine.outcome();
    QStringList expected;
    for (const QString& file : unwritable) {
        expected << path(file);
    }
    QCOMPARE(outcome.mUnwritableFiles, expected);
    QVERIFY2(outcome.mWriteErrors.value(0).contains(reason), qPrintable(outcome.mWriteErrors.value(0)));
    QCOMPARE(outcome.mTranslated, translated);
    // mFailed counts texts the service refused; a file that cannot be written is reported through
    // mUnwritableFiles and mWriteErrors.
    QCOMPARE(outcome.mFailed, 0);
    // The errors come after the files, then the count, the same as the outcome's.
    QCOMPARE(run.logs.size(), 2 + unwritable.size());
    for (int i = 0; i < unwritable.size(); ++i) {
        QVERIFY2(
            run.logs.at(1 + i).contains(path(unwritable.at(i))), qPrintable(run.logs.at(1 + i)));
    }
    QCOMPARE(run.logs.last(),
        QStringLiteral("%1 error(s) , %2 messages traduits !")
            .arg(unwritable.size())
            .arg(translated));
    if (translated > 0) {
        const Translator fr = loadCatalogue(path("out/fr/app_fr.ts"));
        QCOMPARE(fr.messageCount(), 3);
        QCOMPARE(findMessage(fr, "Quit")->translation(), QStringLiteral("[fr] Quit"));
    }
}

void TestEngine::targetChangedDuringTheRunIsLeftAsItIs_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("during");
    QTest::addColumn<bool>("timeSetBack");
    // What the following run sends, in sorted order. After "edited" the translator's file holds
    // "Open" and "Save %1", which leaves "Quit"; after "removed" there is nothing to keep, so all
    // three go out.
    QTest::addColumn<QStringList>("sentNext");
    const QByteArray open = tsFile("fr", { { "Open", "Ouvrir", "" } });
    // An empty text stands for no file.
    QTest::newRow("edited")
        << open << tsFile("fr", { { "Open", "Ouvrir", "" }, { "Save %1", "Enregistrer %1", "" } })
        << false << QStringList { "Quit" };
    // Only the digest tells this one.
    QTest::newRow("same size, time set back") << open << tsFile("fr", { { "Open", "OUVRIR", "" } })
                                              << true << QStringList { "Quit", "Save %1" };
    // No file existed when the targets were read, so there is no older content to compare with.
    // The file the translator has made meanwhile must still not be overwritten.
    QTest::newRow("created") << QByteArray() << open << false << QStringList { "Quit", "Save %1" };
    // The reverse case: the target was read and is gone at the time of writing. This run must not
    // bring it back, the next one may create it anew.
    QTest::newRow("removed") << open << QByteArray() << false
                             << QStringList { "Open", "Quit", "Save %1" };
}

void TestEngine::targetChangedDuringTheRunIsLeftAsItIs()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, during);
    QFETCH(bool, timeSetBack);
    QFETCH(QStringList, sentNext);
    const QString fr = path("src/app_fr.ts");
    if (!before.isEmpty()) {
        TestSupport::createFile(fr, before);
    }
    TrFilesTranslatorEngine engine(tsProject());
    engine.setModeProcess(TrApiProcessor::MODE_TRANSLATE);
    // The targets are read; the translator saves before the service has answered.
    bool changed = false;
    // The checkup signal falls between the reading of the targets and their writing, which is the
    // window this test is about. The slot runs directly within the signal, so the edit is complete
    // before the engine goes on.
    connect(&engine, &TrFilesTranslatorEngine::checkup, &engine, [&]() {
        const QFileInfo read(fr);
        // Taken before the file is rewritten, since that sets a new time. In the "created" row
        // there is no file yet and the value is not used.
        const QDateTime time = read.lastModified();
        if (during.isEmpty()) {
            changed = QFile::remove(fr);
            return;
        }
        TestSupport::createFile(fr, during);
        changed = true;
        // "Ouvrir" and "OUVRIR" have the same length, so once the old time is back neither size
        // nor time gives the edit away. The comparison afterwards makes sure the file system
        // really took the time.
        if (timeSetBack) {
            QFile file(fr);
            changed = file.open(QIODevice::ReadWrite)
                && file.setFileTime(time, QFileDevice::FileModificationTime);
            file.close();
            changed = changed && QFileInfo(fr).lastModified() == time
                && QFileInfo(fr).size() == read.size();
        }
    });
    const TestSupport::EngineRun run = TestSupport::runToTheEnd(engine);
    VERIFY_RUN_ENDED(run);
    // Shows that the slot ran and its edit succeeded; otherwise the checks below could pass on a
    // file nobody had touched.
    QVERIFY(changed);

    if (during.isEmpty()) {
        QVERIFY(!QFileInfo::exists(fr));
    } else {
        QCOMPARE(TestSupport::contentOf(fr), during);
    }
    const QString reason
        = QStringLiteral("Target %1 changed during the run, left as it is").arg(fr);
    // The file is reported like one that could not be written, with the reason beside it, although
    // the disk would have taken it.
    QCOMPARE(engine.outcome().mUnwritableFiles, QStringList { fr });
    QCOMPARE(engine.outcome().mWriteErrors.value(0), reason);
    QVERIFY(run.logs.contains(reason));
    // The other target is written, and only its messages count.
    QCOMPARE(engine.outcome().mTranslated, 3);
    QCOMPARE(run.logs.last(), QStringLiteral("1 error(s) , 3 messages traduits !"));
    QCOMPARE(findMessage(loadCatalogue(path("src/app_de.ts")), "Quit")->translation(),
        QStringLiteral("[de] Quit"));

    // The next run translates what the translator's file still lacks, and keeps the rest.
    mService->reset();
    const TestSupport::EngineRun next = runEngine(tsProject(), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(next);
    QStringList sent = mService->sentTexts();
    sent.sort();
    QCOMPARE(sent, sentNext);
    QCOMPARE(next.logs.last(), QStringLiteral("%1 messages ont été traduits !").arg(sent.size()));
    const Translator target = loadCatalogue(fr);
    QCOMPARE(target.messageCount(), 3);
    Translator translators;
    if (!during.isEmpty()) {
        // The next run has rewritten the real target by now, so the translator's version is stored
        // under a name of its own to be loaded and compared.
        TestSupport::createFile(path("translators.ts"), during);
        translators = loadCatalogue(path("translators.ts"));
    }
    for (int i = 0; i < target.messageCount(); ++i) {
        const TranslatorMessage& msg = target.message(i);
        // Messages that were sent must hold the machine's answer; those not sent must hold what
        // the translator wrote. Together the two branches cover all messages of the target.
        if (sent.contains(msg.sourceText())) {
            QCOMPARE(msg.translation(), "[fr] " + msg.sourceText());
            continue;
        }
        const TranslatorMessage* own = findMessage(translators, msg.sourceText());
        QVERIFY2(own, qPrintable(msg.sourceText()));
        QCOMPARE(msg.translation(), own->translation());
    }
}

void TestEngine::referenceTargetHoldsTheSourceTexts()
{
    const TrConfigProject config = project({ "en", "fr" })
                                       .outputFolder(QStringLiteral("out/{{lang}}"))
                                       .inputFileToOutputFolder(QStringLiteral("src/app.ts"),
                                           QStringLiteral("app_{{lang}}.ts"))
                                       .config();
    const TestSupport::EngineRun run = runEngine(config, TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    // Three requests, all for French: the English target is filled from the source and does not go
    // through the service.
    QCOMPARE(mService->sentTexts().size(), 3);
    const Translator en = loadCatalogue(path("out/en/app_en.ts"));
    QCOMPARE(en.messageCount(), 3);
    const TranslatorMessage* save = findMessage(en, "Save %1");
    // The reference target is a finished catalogue of its own, with the source text as translation
    // and its digest as marker, so that it can be told when the source text changes.
    QCOMPARE(save->translation(), QStringLiteral("Save %1"));
    QCOMPARE(int(save->type()), 1);
    QCOMPARE(TrMessageModelHelper::extractTrHash(*save), TrMessageModelHelper::digestOf("Save %1"));
    QCOMPARE(loadCatalogue(path("out/fr/app_fr.ts")).messageCount(), 3);
}

void TestEngine::threeFormFrenchTargetKeepsItsForms()
{
    // The header still has the words INTEGER and EXPRESSION, as xgettext leaves them in a
    // template. The template thus gives no plural rule, and each target needs one from its own
    // header or from its language.
    TestSupport::createFile(path("po/app.pot"),
        "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"\n\n"
        "msgid \"Open\"\nmsgstr \"\"\n\n"
        "msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n\n"
        "msgid \"%d folder\"\nmsgid_plural \"%d folders\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n");
    // QFile::copy does not create folders, so this has to follow createFile(), which made po/ for
    // the template.
    QFile::copy(
        TestSupport::dataPath(QStringLiteral("po/plural_three_forms_fr.po")), path("po/fr.po"));
    // copy() takes over the permissions of the original. Test data may be read-only, and then the
    // engine could not write its target.
    QFile::setPermissions(path("po/fr.po"), QFile::ReadOwner | QFile::WriteOwner);
    const TrConfigProject config
        = project({ "fr", "de" })
              .type(QStringLiteral("web_generic_po"))
              .inputFile(QStringLiteral("po/app.pot"), QStringLiteral("{{lang}}.pot"))
              .config();
    VERIFY_RUN_ENDED(runEngine(config, TrApiProcessor::MODE_TRANSLATE));

    const QByteArray fr = TestSupport::contentOf(path("po/fr.po"));
    QVERIFY2(fr.contains("Plural-Forms: nplurals=3;"), fr.constData());
    // The translator's own three forms stay; the new plural gets its singular in the first
    // form and its plural in the two others.
    QVERIFY(fr.contains("msgstr[0] \"%d fichier\"\nmsgstr[1] \"%d de fichiers\"\n"
                        "msgstr[2] \"%d fichiers\""));
    QVERIFY2(fr.contains("msgstr[0] \"[fr] %d folder\"\nmsgstr[1] \"[fr] %d folders\"\n"
                         "msgstr[2] \"[fr] %d folders\""),
        fr.constData());
    // German has no file yet, so it gets the usual two-form rule of its language; the third form
    // of the French file must not spill over into it.
    const QByteArray de = TestSupport::contentOf(path("po/de.po"));
    QVERIFY2(de.contains("Plural-Forms: nplurals=2; plural=(n != 1);"), de.constData());
    QVERIFY(!de.contains("msgstr[2]"));
    // msgfmt checks the header and the number of forms against each other, which a search for
    // pieces of text does not.
    for (const char* name : { "po/fr.po", "po/de.po" }) {
        QString output;
        QVERIFY2(GettextTools::msgfmtCheck(path(name), QString(), &output), qPrintable(output));
    }
}

void TestEngine::sphinxReferencesAreProtected_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("protectedText");
    QTest::newRow("none") << "Plain text" << true << "Plain text";
    QTest::newRow("titled reference")
        << "See :doc:`the guide <guide/intro>` now" << true
        << "See <untr>:doc:`</untr>the guide <untr><guide/intro>`</untr> now";
    // With no title, the text between the backquotes is the name of the target document.
    // Translating it would break the link, so the message is refused and not sent at all.
    QTest::newRow("bare reference refused") << "See :doc:`intro`" << false << "";
}

void TestEngine::sphinxReferencesAreProtected()
{
    QFETCH(QString, text);
    QFETCH(bool, sent);
    // The function changes its argument in place and returns whether the text may be sent. After a
    // refusal the text is of no use to the caller, so it is compared in the other rows alone.
    QCOMPARE(TrInputFilesProcessor::protectSphinxReferences(text), sent);
    if (sent) {
        QTEST(text, "protectedText");
    }
}

void TestEngine::sphinxAnswerLosesTheBlankAfterTheRole()
{
    TestSupport::createFile(path("doc/index.pot"),
        "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        "msgid \"See :doc:`the guide <guide/intro>`\"\nmsgstr \"\"\n\n"
        "msgid \"See :doc:`intro`\"\nmsgstr \"\"\n\n"
        "msgid \"Read :doc:`the guide <guide/intro>`\\n\"\nmsgstr \"\"\n");
    const TrConfigProject config
        = project({ "fr" })
              .type(QStringLiteral("sphinx_po"))
              .inputFile(QStringLiteral("doc/index.pot"), QStringLiteral("index_{{lang}}.pot"))
              .config();
    const TestSupport::EngineRun run = runEngine(config, TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    // Three messages but two requests: the one with the bare reference is held back.
    QCOMPARE(mService->sentTexts().size(), 2);
    // Counted on the texts as the source has them, 34 + 36 = 70 characters with the line end as
    // one. The protection tags that are added for sending do not count.
    QCOMPARE(run.checkups.first().mCharacterToTranslate,
        QString("See :doc:`the guide <guide/intro>`Read :doc:`the guide <guide/intro>`\n")
            .length());
    // The pattern ends in .pot but the target is index_fr.po: a template extension becomes that of
    // a catalogue.
    const Translator fr = loadCatalogue(path("doc/index_fr.po"));
    QCOMPARE(findMessage(fr, "See :doc:`the guide <guide/intro>`")->translation(),
        QStringLiteral("[fr] See :doc:`the guide <guide/intro>`"));
    // The blank that came back after the reference goes, the source's line end stays.
    QCOMPARE(findMessage(fr, "Read :doc:`the guide <guide/intro>`\n")->translation(),
        QStringLiteral("[fr] Read :doc:`the guide <guide/intro>`\n"));
    QString output;
    QVERIFY2(
        GettextTools::msgfmtCheck(path("doc/index_fr.po"), QString(), &output), qPrintable(output));
}

void TestEngine::unknownProjectTypeEndsTheRun()
{
    const TrConfigProject config
        = project()
              .type(QStringLiteral("android_xml"))
              .inputFile(QStringLiteral("src/app.ts"), QStringLiteral("app_{{lang}}.ts"))
              .config();
    // runEngine() destroys its engine on return, so the outcome is copied out while the engine
    // still exists.
    TrRunOutcome outcome;
    const TestSupport::EngineRun run = runEngine(config, TrApiProcessor::MODE_TRANSLATE,
        [&outcome](TrFilesTranslatorEngine& engine) { outcome = engine.outcome(); });
    VERIFY_RUN_ENDED(run);
    QCOMPARE(run.finished, 1);
    QCOMPARE(run.logs.size(), 1);
    QVERIFY(run.logs.first().contains(QStringLiteral("android_xml")));
    // The run stops before anything is read or counted, yet it still finishes once, so whoever
    // waits for the end is not left hanging.
    QVERIFY(run.checkups.isEmpty());
    // The reason reaches the outcome too, for the run panel to say.
    QVERIFY(!outcome.started());
    QVERIFY(outcome.hasFailures());
    QCOMPARE(outcome.mCouldNotStart, run.logs.first());
}

void TestEngine::cancelInPhaseOne()
{
    TestSupport::ProjectBuilder many = project({ "fr" }).inputFile(
        QStringLiteral("src/app.ts"), QStringLiteral("app_{{lang}}.ts"));
    const QByteArray old = tsFile("fr", { { "Open", "Ouvrir", "" } });
    // Forty further jobs make it likely that some are still waiting when the cancel comes. Each
    // has an old target with one translated message, so a file that was emptied or cut short would
    // show.
    for (int i = 0; i < 40; ++i) {
        TestSupport::createFile(path(QStringLiteral("many/app%1.ts").arg(i)),
            TestSupport::contentOf(path("src/app.ts")));
        TestSupport::createFile(path(QStringLiteral("many/app%1_fr.ts").arg(i)), old);
        many.inputFile(
            QStringLiteral("many/app%1.ts").arg(i), QStringLiteral("app%1_{{lang}}.ts").arg(i));
    }
    const TestSupport::EngineRun run = runEngine(many.config(), TrApiProcessor::MODE_TRANSLATE,
        [](TrFilesTranslatorEngine& engine) { engine.cancel(); });
    VERIFY_RUN_ENDED(run);
    QCOMPARE(run.finished, 1);
    // The counts are still sent once after a cancel, so a listener gets its checkup signal before
    // the end.
    QCOMPARE(run.checkups.size(), 1);
    // Every target is either untouched or fully rebuilt: never emptied.
    for (int i = 0; i < 40; ++i) {
        const Translator target = loadCatalogue(path(QStringLiteral("many/app%1_fr.ts").arg(i)));
        // One message means the old file, three means a target rebuilt from the source. Which of
        // them a file has depends on the moment of the cancel, so both are accepted, but "Open"
        // must keep a translation either way.
        QVERIFY(target.messageCount() == 1 || target.messageCount() == 3);
        QCOMPARE(findMessage(target, "Open")->translation().isEmpty(), false);
    }
}

void TestEngine::cancelInPhaseTwo()
{
    // Machine translations of older source texts: all three are sent again.
    TestSupport::createFile(path("src/app_fr.ts"),
        tsFile("fr",
            { { "Open", "Ouvrir", "#AUTO_TR_@1@" }, { "Save %1", "Enregistrer %1", "#AUTO_TR_@1@" },
                { "Quit", "Quitter", "#AUTO_TR_@1@" } }));
    // Long enough for the cancel, 50 ms after the log line, to fall within the first request.
    mService->delayMs = 200;
    // One pool thread: the requests after the first have not started when the cancel comes.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    const TestSupport::EngineRun run = runEngine(tsProject({ "fr" }),
        TrApiProcessor::MODE_TRANSLATE, [this](TrFilesTranslatorEngine& engine) {
            // The log line about the number of messages marks the start of the second phase. The
            // cancel goes through a timer so that it comes from the event loop while a request is
            // running, not from within the engine's own signal.
            connect(
                &engine, &TrFilesTranslatorEngine::log, &engine, [&engine](const QString& text) {
                    if (text.startsWith(QLatin1String("Messages a traduire"))) {
                        QTimer::singleShot(50, &engine, [&engine]() { engine.cancel(); });
                    }
                });
        });
    VERIFY_RUN_ENDED(run);
    pool->setMaxThreadCount(threads);
    QCOMPARE(run.finished, 1);
    // The request already running is allowed to end and its answer is used; the two behind it
    // never reach the service.
    QCOMPARE(mService->sentTexts(), QStringList({ "Open" }));
    // The requests that were dropped count as errors, so the closing line does not pass for a
    // complete run: 1 translated and 2 not.
    QCOMPARE(run.logs.last(), QStringLiteral("2 error(s) , 1 messages traduits !"));
    const Translator fr = loadCatalogue(path("src/app_fr.ts"));
    QCOMPARE(findMessage(fr, "Open")->translation(), QStringLiteral("[fr] Open"));
    for (const char* source : { "Save %1", "Quit" }) {
        const TranslatorMessage* kept = findMessage(fr, source);
        QVERIFY(!kept->translation().isEmpty());
        QCOMPARE(int(kept->type()), 0);
        // The stale marker comes back with the old translation. It matches no current text, so the
        // next run sends these two again.
        QCOMPARE(TrMessageModelHelper::extractTrHash(*kept), QStringLiteral("1"));
    }
}

void TestEngine::shareOfWorkNeverDividesByZero_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("toTranslate");
    QTest::addColumn<int>("languages");
    QTest::addColumn<int>("percent");
    // The whole is 100 * 2 = 200 characters, of which 100 are still to do: 100 of 200 is 50
    // percent.
    QTest::newRow("half done") << 100 << 100 << 2 << 50;
    // 3 - 1 = 2 of 3 characters would be 66.7 percent. Rounding down keeps unfinished work from
    // being shown as 100.
    QTest::newRow("rounded down") << 3 << 1 << 1 << 66;
    QTest::newRow("nothing done") << 10 << 20 << 2 << 0;
    // Nothing to measure: nothing counts as done, as the run panel shows it.
    QTest::newRow("no source characters") << 0 << 0 << 3 << 0;
    // Source characters times no language is again a whole of zero, reached through the other
    // factor.
    QTest::newRow("no language") << 50 << 0 << 0 << 0;
}

void TestEngine::shareOfWorkNeverDividesByZero()
{
    QFETCH(int, source);
    QFETCH(int, toTranslate);
    QFETCH(int, languages);
    TrCheckupInformation info;
    info.mCharacterInSource = source;
    info.mCharacterToTranslate = toTranslate;
    QTEST(info.percentDone(languages), "percent");
}

void TestEngine::eachPoolIsAClassOfItsOwn()
{
    // A plain QObject is enough as parent, and it deletes both pools when it goes out of scope.
    QObject engine;
    auto* input = new InputFileProcessThreadPooler(&engine);
    auto* requests = new TrApiThreadPooler(&engine);
    QCOMPARE(input->metaObject()->className(), "InputFileProcessThreadPooler");
    QCOMPARE(requests->metaObject()->className(), "TrApiThreadPooler");
    // findChild() goes by the meta-object. A pool class without Q_OBJECT would carry the name of
    // its base class, and a search for one pool could then return the other.
    QCOMPARE(engine.findChild<InputFileProcessThreadPooler*>(), input);
    QCOMPARE(engine.findChild<TrApiThreadPooler*>(), requests);
    QCOMPARE(qobject_cast<TrApiThreadPooler*>(static_cast<QObject*>(input)), nullptr);
    QCOMPARE(qobject_cast<InputFileProcessThreadPooler*>(static_cast<QObject*>(requests)), nullptr);
}

// Sets up a QCoreApplication, so these tests need no display. The macro defines main() and nothing
// else, so test functions of the class may still be defined after it.
QTEST_GUILESS_MAIN(TestEngine)
namespace {

// Leaves the context open: the caller adds its messages and then closes context and TS itself. It
// serves the tests whose messages need what tsFile() cannot write, such as <comment>, plural forms
// or obsolete types.
QByteArray tsHeader(const char* language)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                      "<TS version=\"2.1\" language=\"")
        + language + "\">\n<context>\n    <name>Main</name>\n";
}

// Overload for messages that share a source text and differ in their disambiguation. The pointer
// leads into the catalogue, so it is good while that object lives and is not changed; no match
// gives null.
const TranslatorMessage* findMessage(
    const Translator& catalogue, const QString& source, const QString& comment)
{
    for (int i = 0; i < catalogue.messageCount(); ++i) {
        if (catalogue.message(i).sourceText() == source
            && catalogue.message(i).comment() == comment) {
            return &catalogue.message(i);
        }
    }
    return nullptr;
}

} // namespace

void TestEngine::disambiguatedMessagesKeepTheirOwnTranslations()
{
    // "Open" the verb and "Open" the state: one source text, two messages.
    const auto writeSource = [this](const QByteArray& last) {
        // The two "Open" messages are fixed and the last message varies, so one call changes a
        // single message of the source.
        TestSupport::createFile(path("src/app.ts"),
            tsHeader("en")
                + "<message><source>Open</source><comment>verb</comment>"
                  "<translation type=\"unfinished\"></translation></message>\n"
                  "<message><source>Open</source><comment>state</comment>"
                  "<translation type=\"unfinished\"></translation></message>\n"
                  "<message><source>"
                + last + "</source><translation type=\"unfinished\"></translation></message>\n"
                + "</context>\n</TS>\n");
    };
    writeSource("Quit");
    // Both "Open" messages have the same marker because they have the same source text. The marker
    // alone therefore cannot tell them apart, and the comment has to take part in finding the old
    // translation.
    const QByteArray machine = TestSupport::machineMarker("Open").toUtf8();
    TestSupport::createFile(path("src/app_fr.ts"),
        tsHeader("fr") + "<message><source>Open</source><comment>verb</comment><translatorcomment>"
            + machine + "</translatorcomment><translation>Ouvrir</translation></message>\n"
            + "<message><source>Open</source><comment>state</comment><translatorcomment>" + machine
            + "</translatorcomment><translation>Ouvert</translation></message>\n"
            + "<message><source>Quit</source><translatorcomment>#AUTO_TR_@1@"
              "</translatorcomment><translation>Quitter</translation></message>\n"
              "</context>\n</TS>\n");

    // A good run sends only Quit; a failed one keeps all three as they were.
    TestSupport::EngineRun run = runEngine(tsProject({ "fr" }), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    // "Quit" has a marker that does not match, so it is sent, while both "Open" messages count as
    // synchronised.
    QCOMPARE(mService->sentTexts(), QStringList({ "Quit" }));
    QCOMPARE(run.checkups.first().mSynchronizedTranslations, 2);
    writeSource("Quit now");
    mService->reset();
    // With the service refusing everything and a new last message, the two "Open" messages must
    // come through from the old target alone, each with its own translation.
    mService->failAll = true;
    VERIFY_RUN_ENDED(runEngine(tsProject({ "fr" }), TrApiProcessor::MODE_TRANSLATE));
    const Translator fr = loadCatalogue(path("src/app_fr.ts"));
    QCOMPARE(findMessage(fr, "Open", "verb")->translation(), QStringLiteral("Ouvrir"));
    QCOMPARE(findMessage(fr, "Open", "state")->translation(), QStringLiteral("Ouvert"));
    QCOMPARE(
        findMessage(fr, "Open", "state")->translatorComment(), TestSupport::machineMarker("Open"));
    QCOMPARE(int(findMessage(fr, "Open", "verb")->type()), int(TranslatorMessage::Finished));
}

void TestEngine::translatorsWorkInTheTargetIsKept()
{
    // A finished translation without marker is the translator's; "#no_auto_tr" in the target
    // keeps a message away from the service as it does in the source.
    TestSupport::createFile(path("src/app_fr.ts"),
        tsFile(
            "fr", { { "Open", "Ouvrir", "" }, { "Save %1", "Garder %1", "#NO_AUTO_TR checked" } }));
    const TestSupport::EngineRun checkup
        = runEngine(tsProject({ "fr" }), TrApiProcessor::MODE_CHECKUP);
    VERIFY_RUN_ENDED(checkup);
    QCOMPARE(checkup.checkups.first().mCharacterToTranslate, QString("Quit").length());
    // "Open" counts as done. The message excluded in the target counts neither as done nor as
    // work, so of three messages one is synchronised and one, with 4 characters, is to be sent.
    QCOMPARE(checkup.checkups.first().mSynchronizedTranslations, 1);

    VERIFY_RUN_ENDED(runEngine(tsProject({ "fr" }), TrApiProcessor::MODE_TRANSLATE));
    QCOMPARE(mService->sentTexts(), QStringList({ "Quit" }));
    const Translator fr = loadCatalogue(path("src/app_fr.ts"));
    const TranslatorMessage* open = findMessage(fr, "Open");
    QCOMPARE(open->translation(), QStringLiteral("Ouvrir"));
    // No marker may be added to the translator's text: it would turn it into a machine
    // translation, which a later change of the source could replace.
    QVERIFY(open->translatorComment().isEmpty());
    QCOMPARE(int(open->type()), int(TranslatorMessage::Finished));
    const TranslatorMessage* save = findMessage(fr, "Save %1");
    QCOMPARE(save->translation(), QStringLiteral("Garder %1"));
    // Here the exclusion tag stands in the target itself and has to stay there, or the next run
    // would no longer find the message excluded.
    QCOMPARE(save->translatorComment(), QStringLiteral("#NO_AUTO_TR checked"));
    QCOMPARE(findMessage(fr, "Quit")->translation(), QStringLiteral("[fr] Quit"));
}

void TestEngine::obsoleteMessagesAreNeitherSentNorCounted_data()
{
    // Each row gives a source with "Open" in use and other messages retired, and an old target
    // where "Gone" is still an ordinary finished message with a stale marker. That marker would
    // have it sent if it counted as in use.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("oldTarget");
    // The old target still has the translation made while the message was in use.
    QTest::newRow("TS obsolete and vanished")
        << "src/app.ts"
        << (tsHeader("en")
               + "<message><source>Open</source><translation type=\"unfinished\"></translation>"
                 "</message>\n"
                 "<message><source>Gone</source><translation type=\"obsolete\"></translation>"
                 "</message>\n"
                 "<message><source>Vanished</source><translation type=\"vanished\">"
                 "</translation></message>\n</context>\n</TS>\n")
        << "src/app_fr.ts"
        << (tsHeader("fr")
               + "<message><source>Gone</source><translatorcomment>#AUTO_TR_@1@"
                 "</translatorcomment><translation>Parti</translation></message>\n"
                 "</context>\n</TS>\n");
    const QByteArray poHeader
        = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    // In PO files a retired message is one whose lines start with "#~". The old target has it
    // without that prefix, so the run has to retire it there too.
    QTest::newRow("PO #~") << "src/app.pot"
                           << poHeader
            + "msgid \"Open\"\nmsgstr \"\"\n\n#~ msgid \"Gone\"\n#~ msgstr \"\"\n"
                           << "src/fr.po"
                           << poHeader + "# #AUTO_TR_@1@\nmsgid \"Gone\"\nmsgstr \"Parti\"\n";
}

void TestEngine::obsoleteMessagesAreNeitherSentNorCounted()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, content);
    QFETCH(QString, target);
    QFETCH(QByteArray, oldTarget);
    TestSupport::createFile(path(source), content);
    TestSupport::createFile(path(target), oldTarget);
    // The extension decides both the project type and the pattern: src/app.pot with {{lang}}.pot
    // gives src/fr.po, and src/app.ts gives src/app_fr.ts.
    const bool gettext = source.endsWith(QLatin1String(".pot"));
    const TrConfigProject config
        = project({ "fr" })
              .type(gettext ? QStringLiteral("web_generic_po") : QStringLiteral("qt_ts"))
              .inputFile(source, gettext ? "{{lang}}.pot" : "app_{{lang}}.ts")
              .config();
    const TestSupport::EngineRun run = runEngine(config, TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    QCOMPARE(mService->sentTexts(), QStringList({ "Open" }));
    QCOMPARE(run.checkups.first().mMessagesInSource, 1);
    // The 4 characters of "Open"; the retired texts add nothing to the source or to the work.
    QCOMPARE(run.checkups.first().mCharacterInSource, 4);
    QCOMPARE(run.checkups.first().mCharacterToTranslate, 4);

    const QString written = path(target);
    const Translator fr = loadCatalogue(written);
    const TranslatorMessage* gone = findMessage(fr, "Gone");
    QVERIFY(gone);
    QVERIFY(TrMessageModelHelper::isObsolete(*gone));
    // The retired message is carried into the target with its old translation, so the work is
    // still there should the text come into use again.
    QCOMPARE(gone->translation(), QStringLiteral("Parti"));
    QString output;
    // The written file goes through the tool of its own format, msgfmt or lrelease, as retired
    // messages are written differently in the two.
    if (written.endsWith(QLatin1String(".po"))) {
        QVERIFY2(GettextTools::msgfmtCheck(written, QString(), &output), qPrintable(output));
    } else {
        QVERIFY2(GettextTools::runTool(QStringLiteral("lrelease"),
                     { QStringLiteral("-silent"), written, QStringLiteral("-qm"), written + ".qm" },
                     &output),
            qPrintable(output));
    }
}

void TestEngine::emptyTranslationsAreUnfinished()
{
    // Excluded without an old translation, and failed without one: nothing to show as done.
    TestSupport::createFile(path("src/app.ts"),
        tsFile(
            "en", { { "Open", "", "#no_auto_tr" }, { "Save FAIL", "", "" }, { "Quit", "", "" } }));
    // "Open" is excluded and "Save FAIL" is refused, so neither has a translation; "Quit" goes
    // through and shows that a good answer is still marked finished.
    VERIFY_RUN_ENDED(runEngine(tsProject({ "fr" }), TrApiProcessor::MODE_TRANSLATE));
    const Translator fr = loadCatalogue(path("src/app_fr.ts"));
    QCOMPARE(int(findMessage(fr, "Open")->type()), int(TranslatorMessage::Unfinished));
    QCOMPARE(int(findMessage(fr, "Save FAIL")->type()), int(TranslatorMessage::Unfinished));
    // Without a marker the message still counts as open, so a later run sends it again.
    QVERIFY(findMessage(fr, "Save FAIL")->translatorComment().isEmpty());
    QCOMPARE(int(findMessage(fr, "Quit")->type()), int(TranslatorMessage::Finished));
}

void TestEngine::pluralOnlySourceIsATemplate()
{
    // What "lupdate -pluralonly" leaves: only the numerus message carries (English) forms.
    TestSupport::createFile(path("src/app.ts"),
        tsHeader("en")
            + "<message><source>Open</source><translation type=\"unfinished\"></translation>"
              "</message>\n"
              "<message numerus=\"yes\"><source>%n file(s)</source><translation>"
              "<numerusform>%n file</numerusform><numerusform>%n files</numerusform>"
              "</translation></message>\n</context>\n</TS>\n");
    const TestSupport::EngineRun run
        = runEngine(tsProject({ "fr" }), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    QStringList sent = mService->sentTexts();
    sent.sort();
    // "Open" is sent although it has no translation while another message has one. Had the English
    // plural forms made this a translated source, "Open" would have been left out. What is sent
    // for the plural is its source text, not its forms.
    QCOMPARE(sent, QStringList({ "%n file(s)", "Open" }));
    QCOMPARE(run.checkups.first().mMessagesInSource, 2);
    const Translator fr = loadCatalogue(path("src/app_fr.ts"));
    // One request serves the plural message, and its answer fills both forms of the French rule.
    QCOMPARE(findMessage(fr, "%n file(s)")->translations(),
        QStringList({ "[fr] %n file(s)", "[fr] %n file(s)" }));
}

void TestEngine::idBasedSourceSaysWhatItLeftOut()
{
    TestSupport::createFile(path("src/app.ts"),
        tsFile("en",
            { { "menu.open", "Open the file", "" }, { "menu.quit", "", "" },
                { "menu.later", "", "" } }));
    const TestSupport::EngineRun run = runEngine(tsProject({ "fr" }), TrApiProcessor::MODE_CHECKUP);
    VERIFY_RUN_ENDED(run);
    QCOMPARE(run.checkups.first().mMessagesInSource, 1);
    // A check-up logs nothing when all is well, so this single line tells the user why 1 of 3
    // messages was counted: the other two have no English text to translate.
    QCOMPARE(run.logs.size(), 1);
    QVERIFY2(run.logs.first().contains(path("src/app.ts"))
            && run.logs.first().contains(QLatin1String("2 message(s)")),
        qPrintable(run.logs.first()));
}

void TestEngine::folderEntryNeverReadsItsOwnTargets()
{
    // Sources in locale/, their targets in locale/<lang>/: the scan must not take the
    // targets for sources.
    TestSupport::createFile(
        path("locale/app.ts"), tsFile("en", { { "Open", "", "" }, { "Quit", "", "" } }));
    const TrConfigProject config
        = project({ "de" })
              .inputFolder(QStringLiteral("locale"), QStringLiteral("locale/{{lang}}"))
              .config();

    const TestSupport::EngineRun first = runEngine(config, TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(first);
    // This run creates locale/de/app.ts inside the scanned folder, so the second run is the one
    // that could mistake it for a source.
    QCOMPARE(mService->sentTexts().size(), 2);
    QVERIFY(QFile::exists(path("locale/de/app.ts")));
    mService->reset();
    const TestSupport::EngineRun second = runEngine(config, TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(second);
    QVERIFY(mService->sentTexts().isEmpty());
    // A target taken for a source would raise this count, and its own output would land one level
    // deeper, in locale/de/de/.
    QCOMPARE(second.checkups.first().mCharacterInSource, first.checkups.first().mCharacterInSource);
    QVERIFY(!QFile::exists(path("locale/de/de/app.ts")));
    // The run copes with this layout, but the validation still warns about it and names the
    // folder. The ordinary project below, with its targets beside the source, gets no such
    // warning.
    const QString warning = TrValidation(&config).outputInsideInputWarning();
    QVERIFY2(warning.contains(QLatin1String("locale/de/")), qPrintable(warning));
    const TrConfigProject plain = tsProject();
    QVERIFY(TrValidation(&plain).outputInsideInputWarning().isEmpty());
}

void TestEngine::unchangedTargetIsNotWrittenAgain()
{
    VERIFY_RUN_ENDED(runEngine(tsProject({ "fr" }), TrApiProcessor::MODE_TRANSLATE));
    const QString target = path("src/app_fr.ts");
    // The target names the language it was translated from.
    QVERIFY(TestSupport::contentOf(target).contains("sourcelanguage=\"en\""));
    // Two days back, so that a rewrite, which would set the present time, cannot be mistaken for
    // the old one.
    const QDateTime old = QDateTime::currentDateTime().addDays(-2);
    {
        // The inner block closes the file before the engine opens it, so nothing of this handle
        // can change the time afterwards.
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    mService->reset();
    VERIFY_RUN_ENDED(runEngine(tsProject({ "fr" }), TrApiProcessor::MODE_TRANSLATE));
    QVERIFY(mService->sentTexts().isEmpty());
    // Compared in whole seconds, because file systems differ in how finely they store times.
    QCOMPARE(QFileInfo(target).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
}

void TestEngine::outcomeTellsWhatFailed()
{
    // The first and the last text are refused and the middle one is answered, so the outcome has
    // to go on counting after a failure and still keep the reason of the first.
    TestSupport::createFile(path("src/app.ts"),
        tsFile("en", { { "Open FAIL", "", "" }, { "Save %1", "", "" }, { "Quit FAIL", "", "" } }));
    TrFilesTranslatorEngine engine(tsProject({ "fr" }));
    engine.setModeProcess(TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(TestSupport::runToTheEnd(engine));
    const TrRunOutcome outcome = engine.outcome();
    QVERIFY(outcome.mTranslationRun);
    QCOMPARE(outcome.mTranslated, 1);
    QCOMPARE(outcome.mFailed, 2);
    QCOMPARE(outcome.mFirstFailure, QStringLiteral("refused"));
    QVERIFY(outcome.mUnwritableFiles.isEmpty());

    // A check-up of a source that is no catalogue says so, with the source's path.
    QByteArray noise(3000, '\0');
    // 37 is odd, so the formula runs through all 256 byte values before it repeats, zero included.
    // The content is no catalogue and is the same on each run of the test.
    for (int i = 0; i < noise.size(); ++i) {
        noise[i] = char((i * 37 + 11) % 256);
    }
    TestSupport::createFile(path("src/app.ts"), noise);
    TrFilesTranslatorEngine checkup(tsProject({ "fr" }));
    checkup.setModeProcess(TrApiProcessor::MODE_CHECKUP);
    VERIFY_RUN_ENDED(TestSupport::runToTheEnd(checkup));
    QVERIFY(!checkup.outcome().mTranslationRun);
    QCOMPARE(checkup.outcome().mUnreadableFiles, QStringList({ path("src/app.ts") }));
    QCOMPARE(checkup.outcome().mReadErrors.size(), 1);
    // The parser's own words follow.
    const QString reason = checkup.outcome().mReadErrors.first();
    const QString named
        = QStringLiteral("Source %1 cannot be read, its targets are left as they are : ")
              .arg(path("src/app.ts"));
    // Text has to follow the fixed part, so that the user learns why the file was not read and not
    // just which one it was.
    QVERIFY2(reason.startsWith(named) && reason.size() > named.size(), qPrintable(reason));
}

void TestEngine::noJobOverwritesAnothersFiles_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<bool>("toOutputFolder");
    // "link -> where it points", made before the run.
    QTest::addColumn<QStringList>("links");
    // Every source holds the same message, so that a second write would change no byte.
    QTest::addColumn<bool>("oneText");
    // Relative, one per target the run refuses.
    QTest::addColumn<QStringList>("refused");
    // A target that keeps the translation of the first source; empty when none is written.
    QTest::addColumn<QString>("firstKept");
    // The number of messages that reach a file, one per target that is not refused, as each source
    // holds a single message.
    QTest::addColumn<int>("translated");
    // Every target is itself an input here. app_en would write over both others, app_de over
    // app_fr and app_fr over app_de, which makes the four refusals. A source's own language leads
    // back to itself and is not among them.
    QTest::newRow("three siblings")
        << QStringList { "src/app_en.ts", "src/app_de.ts", "src/app_fr.ts" }
        << QStringList { "de", "fr" } << false << QStringList() << false
        << QStringList { "src/app_de.ts", "src/app_de.ts", "src/app_fr.ts", "src/app_fr.ts" } << ""
        << 0;
    // Both sources have the same file name, so their French targets meet in out/fr/app_fr.ts. The
    // first job writes it and the second is refused, so the file keeps "Open 0".
    QTest::newRow("two inputs, one target")
        << QStringList { "src/app.ts", "other/app.ts" } << QStringList { "fr" } << true
        << QStringList() << false << QStringList { "out/fr/app_fr.ts" } << "out/fr/app_fr.ts" << 1;
    // The second target is a link to the first, which does not exist until the run writes it.
    QTest::newRow("dangling link to another input's target")
        << QStringList { "src/app.ts", "other/app.ts" } << QStringList { "fr" } << false
        << QStringList { "other/app_fr.ts -> ../src/app_fr.ts" } << false
        << QStringList { "other/app_fr.ts" } << "src/app_fr.ts" << 1;
    // Two links have to be followed to see that the targets are one file. The equal texts make
    // both results identical, so comparing contents could not reveal the second write.
    QTest::newRow("chain of dangling links, same message")
        << QStringList { "src/app.ts", "other/app.ts" } << QStringList { "fr" } << false
        << QStringList { "other/app_fr.ts -> ../links/step.ts",
               "links/step.ts -> ../src/app_fr.ts" }
        << true << QStringList { "other/app_fr.ts" } << "src/app_fr.ts" << 1;
    // lib/ is a link to deep/real/lib, whose app_fr.ts links to ../notes.ts: a new
    // deep/real/notes.ts, not the second input's source that the text spells.
    QTest::newRow("'..' after a linked folder, beside another input's source")
        << QStringList { "lib/app.ts", "notes.ts" } << QStringList { "fr" } << false
        << QStringList { "deep/real/lib/app_fr.ts -> ../notes.ts", "lib -> deep/real/lib" } << false
        << QStringList() << "deep/real/notes.ts" << 2;
}

// A run started without the validation: no job writes what another job reads or wrote, and a
// target is written where that check saw it lead.
void TestEngine::noJobOverwritesAnothersFiles()
{
    QFETCH(QStringList, sources);
    QFETCH(QStringList, languages);
    QFETCH(bool, toOutputFolder);
    QFETCH(QStringList, links);
    QFETCH(bool, oneText);
    QFETCH(QStringList, refused);
    QFETCH(QString, firstKept);
    QFETCH(int, translated);
    TestSupport::ProjectBuilder builder = project(languages);
    builder.outputFolder(QStringLiteral("out/{{lang}}"));
    // First, so that a source may lie behind a linked folder.
    for (const QString& link : qAsConst(links)) {
        const QStringList ends = link.split(QStringLiteral(" -> "));
        // QFile::link does not create folders. For the last row this also makes deep/real/lib,
        // which the second link of that row then points to.
        QVERIFY(QDir().mkpath(QFileInfo(path(ends.first())).absolutePath()));
        // The first argument is what the link points to, taken as it stands and so relative to the
        // link's own folder; the second is the link itself. The thing pointed to need not exist.
        QVERIFY(QFile::link(ends.last(), path(ends.first())));
    }
    QMap<QString, QByteArray> before;
    for (int i = 0; i < sources.size(); ++i) {
        // The number tells from which source a translation came: "[fr] Open 0" is the work of the
        // first job. With oneText all sources get 0.
        const QByteArray text = "Open " + QByteArray::number(oneText ? 0 : i);
        TestSupport::createFile(
            path(sources.at(i)), tsFile("en", { { text.constData(), "", "" } }));
        // Read back from the disk after writing, so the comparison after the run is with the bytes
        // the engine found.
        before.insert(sources.at(i), TestSupport::contentOf(path(sources.at(i))));
        if (toOutputFolder) {
            builder.inputFileToOutputFolder(sources.at(i), QStringLiteral("app_{{lang}}.ts"));
        } else {
            builder.inputFile(sources.at(i), QStringLiteral("app_{{lang}}.ts"));
        }
    }
    TrFilesTranslatorEngine engine(builder.config());
    engine.setModeProcess(TrApiProcessor::MODE_TRANSLATE);
    const TestSupport::EngineRun run = TestSupport::runToTheEnd(engine);
    VERIFY_RUN_ENDED(run);

    for (const QString& source : qAsConst(sources)) {
        // The central rule: no source may change, even where another job names it as its target.
        QCOMPARE(TestSupport::contentOf(path(source)), before.value(source));
    }
    QStringList unwritable;
    for (const QString& file : engine.outcome().mUnwritableFiles) {
        // The engine may report a path with redundant parts such as "..", so it is put into its
        // plain form before being compared as text.
        unwritable.append(QDir::cleanPath(file));
    }
    // Each refused for what it is, before any write.
    const QRegularExpression overlap(
        QStringLiteral(" is (a source of another input|already written by this run), "));
    QStringList expected;
    for (const QString& file : qAsConst(refused)) {
        expected.append(path(file));
        // Both filters apply to the same line, so the reason must stand beside the very file and
        // not just somewhere in the log.
        QVERIFY2(!run.logs.filter(file).filter(overlap).isEmpty(), qPrintable(run.logs.join('\n')));
    }
    // The check for targets changed during the run could also stop a second write, but with a
    // misleading reason and only after the first one. The overlap has to be found before that.
    QVERIFY2(run.logs.filter(QStringLiteral("changed during the run")).isEmpty(),
        qPrintable(run.logs.join('\n')));
    unwritable.sort();
    // The refused files are compared in sorted order, so the rows have to list theirs sorted; a
    // target refused for two jobs appears twice.
    QCOMPARE(unwritable, expected);
    QCOMPARE(engine.outcome().hasFailures(), !refused.isEmpty());
    QCOMPARE(engine.outcome().mTranslated, translated);
    if (!firstKept.isEmpty()) {
        const Translator kept = loadCatalogue(path(firstKept));
        const TranslatorMessage* msg = findMessage(kept, QStringLiteral("Open 0"));
        QVERIFY(msg);
        QCOMPARE(msg->translation(), QStringLiteral("[fr] Open 0"));
        // One message means that the second job neither replaced nor added to what the first had
        // written.
        QCOMPARE(kept.messageCount(), 1);
    }
    for (const QString& link : qAsConst(links)) {
        // Writing has to go through a link to the file behind it. Replacing the link with a plain
        // file would part the user's two names for one catalogue.
        QVERIFY(QFileInfo(path(link.split(QStringLiteral(" -> ")).first())).isSymLink());
    }
}

namespace {

// One plural whose singular names no count, as English often has it, and one with %d in both.
const QByteArray PLURAL_POT
    = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
      "msgid \"Open\"\nmsgstr \"\"\n\n"
      "#, c-format\nmsgid \"One file\"\nmsgid_plural \"%d files\"\n"
      "msgstr[0] \"\"\nmsgstr[1] \"\"\n\n"
      "#, c-format\nmsgid \"%d folder\"\nmsgid_plural \"%d folders\"\n"
      "msgstr[0] \"\"\nmsgstr[1] \"\"\n";

// Writes a target whose header states a rule of one form, whatever the language. The messages
// follow the blank line that ends the header entry, so they can be given as complete entries.
QByteArray poTarget(const char* language, const QByteArray& messages)
{
    return QByteArray("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                      "\"Language: ")
        + language + "\\n\"\n\"Plural-Forms: nplurals=1; plural=0;\\n\"\n\n" + messages;
}

} // namespace

// The target is named by the language alone, so po/app.pot with "ja" gives po/ja.po.
TrConfigProject TestEngine::poProject(const QStringList& langs) const
{
    return project(langs)
        .type(QStringLiteral("web_generic_po"))
        .inputFile(QStringLiteral("po/app.pot"), QStringLiteral("{{lang}}.pot"))
        .config();
}

void TestEngine::pluralMessagesCarryTheirRulesForms_data()
{
    // The form each singular's translation takes, -1 for none: the one n = 1 selects, where
    // it selects no other count, or where the singular names the count as the plural does.
    QTest::addColumn<QString>("lang");
    // The number of forms the written header must announce and each plural message must have.
    QTest::addColumn<int>("forms");
    QTest::addColumn<int>("oneFileForm");
    QTest::addColumn<int>("folderForm");
    for (const char* lang : { "ja", "zh", "ko" }) {
        QTest::newRow(lang) << lang << 1 << -1 << -1;
    }
    // Form 0 is for n = 1 alone, so both singulars can stand there, also the one that names no
    // count.
    QTest::newRow("de") << "de" << 2 << 0 << 0;
    // Its first form serves 1, 21, 31...: "One file" would be wrong there.
    QTest::newRow("ru") << "ru" << 3 << -1 << 0;
    // Polish has three forms like Russian, but its first one is for exactly 1, so "One file" is
    // right there.
    QTest::newRow("pl") << "pl" << 3 << 0 << 0;
    QTest::newRow("cs") << "cs" << 3 << 0 << 0;
    // Its first form is for zero.
    QTest::newRow("ar") << "ar" << 6 << 1 << 1;
}

void TestEngine::pluralMessagesCarryTheirRulesForms()
{
    QFETCH(QString, lang);
    QFETCH(int, forms);
    QFETCH(int, oneFileForm);
    QFETCH(int, folderForm);
    TestSupport::createFile(path("po/app.pot"), PLURAL_POT);
    const TestSupport::EngineRun run
        = runEngine(poProject({ lang }), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    // Nothing was done before, whatever the texts the language needs sent.
    QCOMPARE(run.checkups.first().percentDone(1), 0);
    const QString written = path(QStringLiteral("po/%1.po").arg(lang));
    const QByteArray content = TestSupport::contentOf(written);
    QVERIFY2(content.contains(QByteArray("Plural-Forms: nplurals=") + QByteArray::number(forms)),
        content.constData());
    const Translator target = loadCatalogue(written);
    const QString tag = QLatin1Char('[') + lang + QLatin1String("] ");
    QStringList wanted { "Open" };
    // For Russian this gives "%d files" in all three forms for the first message, and "%d folder"
    // followed by "%d folders" twice for the second.
    const struct {
        QString singular;
        QString plural;
        int singularForm;
    } plurals[]
        = { { "One file", "%d files", oneFileForm }, { "%d folder", "%d folders", folderForm } };
    for (const auto& plural : plurals) {
        const TranslatorMessage* msg = findMessage(target, plural.singular);
        QVERIFY(msg);
        QStringList expected;
        for (int f = 0; f < forms; ++f) {
            // With a singularForm of -1 the comparison never holds, so every form expects the
            // plural's translation.
            expected.append(tag + (f == plural.singularForm ? plural.singular : plural.plural));
        }
        QCOMPARE(msg->translations(), expected);
        QCOMPARE(int(msg->type()), int(TranslatorMessage::Finished));
        // A singular no form shows is not paid for.
        wanted.append(plural.plural);
        // For Japanese three texts are sent: "Open" and the two plurals. German needs both
        // singulars as well, which makes five.
        if (plural.singularForm >= 0) {
            wanted.append(plural.singular);
        }
    }
    QStringList sent = mService->sentTexts();
    sent.sort();
    wanted.sort();
    QCOMPARE(sent, wanted);
    QString output;
    QVERIFY2(GettextTools::msgfmtCheck(written, QString(), &output), qPrintable(output));
    const TestSupport::EngineRun after
        = runEngine(poProject({ lang }), TrApiProcessor::MODE_CHECKUP);
    VERIFY_RUN_ENDED(after);
    // The forms just written must satisfy the next count, or the plural messages would be sent and
    // paid for again on every run.
    QCOMPARE(after.checkups.first().percentDone(1), 100);
}

void TestEngine::validOneFormTargetKeepsItsForms()
{
    // The translator's own form, a machine form of the current text, and a message that is
    // not there yet.
    TestSupport::createFile(path("po/ja.po"),
        poTarget("ja",
            "#, c-format\nmsgid \"One file\"\nmsgid_plural \"%d files\"\n"
            "msgstr[0] \"%d-ko no fairu\"\n\n"
            "# " + TestSupport::machineMarker("%d folder").toUtf8()
                + "\n#, c-format\nmsgid \"%d folder\"\nmsgid_plural \"%d folders\"\n"
                  "msgstr[0] \"[ja] %d folders\"\n"));
    TestSupport::createFile(path("po/app.pot"), PLURAL_POT);
    const TestSupport::EngineRun run
        = runEngine(poProject({ "ja" }), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    QCOMPARE(mService->sentTexts(), QStringList({ "Open" }));
    // The translator's message, which has no marker, and the machine message with a current marker
    // both count as done with a single form; two forms in the template do not make them
    // incomplete.
    QCOMPARE(run.checkups.first().mSynchronizedTranslations, 2);
    const Translator ja = loadCatalogue(path("po/ja.po"));
    const TranslatorMessage* human = findMessage(ja, "One file");
    QCOMPARE(human->translations(), QStringList({ "%d-ko no fairu" }));
    QVERIFY(human->translatorComment().isEmpty());
    // The form holds the plural's translation while the marker is made from the singular msgid, so
    // the two must not be expected to match each other.
    QCOMPARE(findMessage(ja, "%d folder")->translations(), QStringList({ "[ja] %d folders" }));
    // Trimmed because reading the comment from a PO file may leave blanks around the marker.
    QCOMPARE(findMessage(ja, "%d folder")->translatorComment().trimmed(),
        TestSupport::machineMarker("%d folder"));

    // A new plural message beside them gets one form too.
    TestSupport::createFile(path("po/app.pot"),
        PLURAL_POT
            + "\n#, c-format\nmsgid \"%d page\"\nmsgid_plural \"%d pages\"\n"
              "msgstr[0] \"\"\nmsgstr[1] \"\"\n");
    mService->reset();
    VERIFY_RUN_ENDED(runEngine(poProject({ "ja" }), TrApiProcessor::MODE_TRANSLATE));
    // The plural text alone is sent: with one form for all counts there is no place for the
    // singular "%d page".
    QCOMPARE(mService->sentTexts(), QStringList({ "%d pages" }));
    const Translator again = loadCatalogue(path("po/ja.po"));
    QCOMPARE(findMessage(again, "One file")->translations(), QStringList({ "%d-ko no fairu" }));
    QCOMPARE(findMessage(again, "%d page")->translations(), QStringList({ "[ja] %d pages" }));
    QString output;
    QVERIFY2(GettextTools::msgfmtCheck(path("po/ja.po"), QString(), &output), qPrintable(output));
}

void TestEngine::formsBeyondTheRuleAreLeftOut()
{
    // Two forms under a one-form rule: a machine message as older runs wrote it, with the
    // marker of its current text, and the translator's own.
    TestSupport::createFile(path("po/ja.po"),
        poTarget("ja",
            "#, c-format\nmsgid \"One file\"\nmsgid_plural \"%d files\"\n"
            "msgstr[0] \"%d-ko no fairu\"\nmsgstr[1] \"%d-ko no fairu-tachi\"\n\n"
            "# " + TestSupport::machineMarker("%d folder").toUtf8()
                + "\n#, c-format\nmsgid \"%d folder\"\nmsgid_plural \"%d folders\"\n"
                  "msgstr[0] \"[ja] %d folder\"\nmsgstr[1] \"[ja] %d folders\"\n"));
    // The template brings "Open" as the one new message; both plural messages are in the target
    // already, with a form too many.
    TestSupport::createFile(path("po/app.pot"), PLURAL_POT);
    const TestSupport::EngineRun run
        = runEngine(poProject({ "ja" }), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(run);
    // The machine one keeps its plural text's translation, the one form being for every count:
    // nothing is sent for it.
    QCOMPARE(mService->sentTexts(), QStringList({ "Open" }));
    const Translator ja = loadCatalogue(path("po/ja.po"));
    QCOMPARE(findMessage(ja, "%d folder")->translations(), QStringList({ "[ja] %d folders" }));
    QCOMPARE(findMessage(ja, "%d folder")->translatorComment().trimmed(),
        TestSupport::machineMarker("%d folder"));
    // gettext only ever shows the first of the translator's forms: that one stays in use, the
    // other stays in the comment, and the log says so.
    const TranslatorMessage* human = findMessage(ja, "One file");
    QCOMPARE(human->translations(), QStringList({ "%d-ko no fairu" }));
    QCOMPARE(human->translatorComment().trimmed(),
        QStringLiteral("msgstr[1] left out, beyond nplurals=1: %d-ko no fairu-tachi"));
    QCOMPARE(int(human->type()), int(TranslatorMessage::Finished));
    // One line that names the file and counts one message. The machine message lost a form as
    // well, but no translator's work went with it, so it is not in the number.
    QVERIFY2(run.logs.filter(path("po/ja.po")).filter("1 plural message(s)").size() == 1,
        qPrintable(run.logs.join(QLatin1Char('\n'))));
    QString output;
    QVERIFY2(GettextTools::msgfmtCheck(path("po/ja.po"), QString(), &output), qPrintable(output));

    // Once fitted, the target stays as it is.
    const QByteArray fitted = TestSupport::contentOf(path("po/ja.po"));
    mService->reset();
    const TestSupport::EngineRun second
        = runEngine(poProject({ "ja" }), TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(second);
    QVERIFY(mService->sentTexts().isEmpty());
    // Equal to the byte: the note about the form left out is not added a second time, and the file
    // settles after one run.
    QCOMPARE(TestSupport::contentOf(path("po/ja.po")), fitted);
}

void TestEngine::failedPluralTextLeavesTheMessageAsItWas_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("sent");
    // Where the singular's translation has a form of its own it is sent, but a message is
    // written whole or not at all.
    QTest::newRow("one form") << "ja" << QStringList { "%d FAIL files" };
    // In Polish the singular has form 0 to itself, so both texts go out. "One file" is answered
    // and the plural is refused, which leaves the message half translated.
    QTest::newRow("singular of its own") << "pl" << QStringList { "%d FAIL files", "One file" };
}

void TestEngine::failedPluralTextLeavesTheMessageAsItWas()
{
    QFETCH(QString, lang);
    TestSupport::createFile(path("po/app.pot"),
        "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        "#, c-format\nmsgid \"One file\"\nmsgid_plural \"%d FAIL files\"\n"
        "msgstr[0] \"\"\nmsgstr[1] \"\"\n");
    // The run itself ends normally; a refused text is a matter for the message, not for the run.
    VERIFY_RUN_ENDED(runEngine(poProject({ lang }), TrApiProcessor::MODE_TRANSLATE));
    QStringList sent = mService->sentTexts();
    sent.sort();
    QTEST(sent, "sent");
    const QString written = path(QStringLiteral("po/%1.po").arg(lang));
    const Translator target = loadCatalogue(written);
    const TranslatorMessage* msg = findMessage(target, "One file");
    QVERIFY(msg);
    // Never the singular's translation in a form that serves other counts: nothing, to be
    // sent again.
    for (const QString& form : msg->translations()) {
        QVERIFY2(form.isEmpty(), qPrintable(form));
    }
    // Unfinished and empty, so the next run takes up the whole message, the singular that had been
    // answered included.
    QCOMPARE(int(msg->type()), int(TranslatorMessage::Unfinished));
    QString output;
    QVERIFY2(GettextTools::msgfmtCheck(written, QString(), &output), qPrintable(output));
}

#include "tst_engine.moc"
