#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Deepl/TrApi_Deepl.h"
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "AppSettings.h"
#include "CatalogueFiles.h"
#include "DeepLStandIn.h"
#include "EngineRuns.h"
#include "FakeDeepLServer.h"
#include "FileFixtures.h"
#include "GettextTools.h"
#include "ProjectBuilder.h"
#include "TestSupport.h"
#include "TrFilesTranslatorEngine.h"
#include "TrMessageModelHelper.h"
#include "Translator.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two messages: a plain one with an escaped ampersand and a numerus one. Read back, their texts
// are "Open %1 & close" (15 characters) and "%n file(s)" (10), the numbers the check-up's
// character count is built from.
const QByteArray TS_SOURCE = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                             "<TS version=\"2.1\" language=\"en\">\n<context>\n<name>Main</name>\n"
                             "<message><source>Open %1 &amp; close</source>"
                             "<translation type=\"unfinished\"></translation></message>\n"
                             "<message numerus=\"yes\"><source>%n file(s)</source>"
                             "<translation type=\"unfinished\"><numerusform></numerusform>"
                             "</translation></message>\n"
                             "</context>\n</TS>\n";

// Two messages besides the header entry, one with a msgid_plural. The header names no
// Plural-Forms, so the forms of a target cannot come from here.
const QByteArray POT_SOURCE = "msgid \"\"\nmsgstr \"\"\n"
                              "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                              "msgid \"Welcome\"\nmsgstr \"\"\n\n"
                              "msgid \"%d page\"\nmsgid_plural \"%d pages\"\n"
                              "msgstr[0] \"\"\nmsgstr[1] \"\"\n";

} // namespace

// Whole runs through the real DeepL module against the loopback stand-in of the service.
class TestEngineDeepL : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the tests, and init() and cleanup() around every test
    // function and every data row, so rows do not share files or recorded requests.
    void initTestCase();
    void init();
    void cleanup();
    void checkupThenTranslateThenNothingLeft();
    void refusedKeyKeepsEveryTranslation();

    // A plural rule that names more forms than any language has.
    void absurdPluralCountLeavesItsFileAlone_data();
    void absurdPluralCountLeavesItsFileAlone();
    // Plural messages of PO targets: every target written passes msgfmt's format checks.
    void pluralTargetOfAnOlderVersionPassesThroughAFailedRun_data();
    void pluralTargetOfAnOlderVersionPassesThroughAFailedRun();
    void pluralFormsFollowThePlaceholdersOfTheirFormat_data();
    void pluralFormsFollowThePlaceholdersOfTheirFormat();
    // White space at the ends of a text: a line end, a blank before what follows.
    void translationsKeepTheirSourcesEdges_data();
    void translationsKeepTheirSourcesEdges();
    void targetOfAnEarlierVersionGetsItsEdgesBack_data();
    void targetOfAnEarlierVersionGetsItsEdgesBack();
    void changedPluralTextOfATarget_data();
    void changedPluralTextOfATarget();
    // A rule a source carries that names more forms than a reader takes.
    void carriedPluralRuleBeyondTheBoundGivesWayToTheLanguages();
    // Numerus messages of Qt targets, which lrelease must take without a warning.
    void numerusMessageOfATsTargetTakesTheLanguagesForms_data();
    void numerusMessageOfATsTargetTakesTheLanguagesForms();

private:
    // The source and the pattern are both relative to the temporary directory. In the pattern
    // {{lang}} stands for the language as given in langs, so "app_{{lang}}.ts" with "fr" gives
    // qt/app_fr.ts beside qt/app.ts.
    TrConfigProject project(const QString& type, const QString& source, const QString& pattern,
        const QStringList& langs) const
    {
        return TestSupport::ProjectBuilder()
            .folder(mDir->path())
            .type(type)
            .languages(langs)
            .inputFile(source, pattern)
            .config();
    }
    // Runs one engine to its end in the given mode. Pass outcome to learn which files could not be
    // read, which the returned record of the run does not hold.
    TestSupport::EngineRun run(const TrConfigProject& config, TrApiProcessor::ModeProcess mode,
        TrRunOutcome* outcome = nullptr);
    QString path(const QString& relative) const
    {
        return mDir->path() + QLatin1Char('/') + relative;
    }
    // Checks each file with its tool: msgfmt -c, or lrelease, which must not warn either.
    void checkWithTools(const QStringList& files);
    // Compiles the file with lrelease: whether it accepts it, and what it says of it besides.
    static bool lrelease(const QString& file, QString* said);
    // The web project over po/messages.pot, with targets po/messages_<lang>.po.
    TrConfigProject messagesProject(const QStringList& langs) const
    {
        // The pattern ends in .pot like the template, yet the targets come out as .po:
        // messages_{{lang}}.pot with "de" is written as po/messages_de.po.
        return project(QStringLiteral("web_generic_po"), QStringLiteral("po/messages.pot"),
            QStringLiteral("messages_{{lang}}.pot"), langs);
    }
    // The texts of the translate requests since the last reset, sorted, as sent.
    QStringList sentTexts() const;
    // The project over the sources with white space at their ends, in TS or in PO, into de.
    TrConfigProject edgesProject(const QString& format) const;

    // Empty between cleanup() and the next init(), so it may be used only from within a test.
    QScopedPointer<FakeDeepLServer> mServer;
    // Replaced by init() and not by cleanup(): the files of a test stay until the next one starts
    // or the object goes.
    QScopedPointer<QTemporaryDir> mDir;
    // Fetched once and not deleted here. A value set on it in one test, such as the key, stays
    // until something sets it again.
    TrApiSettings_Deepl* mSettings = nullptr;
};

void TestEngineDeepL::initTestCase()
{
    mSettings = TestSupport::deeplSettingsTriedOnce();
    QVERIFY(mSettings);
}

// The server has to be up before a test runs an engine, and the settings are handed over with it
// so that the module can be pointed at this server. Both sources are written for every test,
// though many use neither and add their own files under po/ or qt/.
void TestEngineDeepL::init()
{
    mServer.reset(new FakeDeepLServer());
    QString error;
    QVERIFY2(TestSupport::startDeepLStandIn(*mServer, *mSettings, &error), qPrintable(error));
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    TestSupport::createFile(path("qt/app.ts"), TS_SOURCE);
    TestSupport::createFile(path("web/site.pot"), POT_SOURCE);
}

// Qt Test calls this after a failed test too. A check that fails returns from the test at once, so
// stopping the server at the end of each test body would not be enough.
void TestEngineDeepL::cleanup()
{
    mServer.reset();
}

// Each call builds its own engine, so the engine object carries nothing from one run to the next:
// a second run finds earlier work through the files in the directory.
TestSupport::EngineRun TestEngineDeepL::run(
    const TrConfigProject& config, TrApiProcessor::ModeProcess mode, TrRunOutcome* outcome)
{
    // The service is checked before a check-up and not before a translation. A test that only
    // translates therefore meets a refused key in the translate requests themselves, which is what
    // refusedKeyKeepsEveryTranslation() needs.
    if (mode == TrApiProcessor::MODE_CHECKUP) {
        FactoryModuleApiTranslate::checkCurrentService(config.pluginApiKey(), mSettings);
    }
    TrFilesTranslatorEngine engine(config);
    engine.setModeProcess(mode);
    const TestSupport::EngineRun result = TestSupport::runToTheEnd(engine);
    // Read after the run has ended and while the engine still exists, since it is a local of this
    // function.
    if (outcome) {
        *outcome = engine.outcome();
    }
    return result;
}

// A failed check returns from this helper only: the test is recorded as failed, but its caller
// goes on with the next statement. The remaining files of the list are then not checked.
void TestEngineDeepL::checkWithTools(const QStringList& files)
{
    for (const QString& file : files) {
        // Anything that does not end in .ts is taken for a PO file, so a target in a third format
        // would need its own branch.
        if (file.endsWith(QLatin1String(".ts"))) {
            QString said;
            // Acceptance alone is too weak for TS: lrelease also succeeds on a file it warns
            // about, for instance one with too many numerus forms. Hence its output has to be
            // empty as well.
            QVERIFY2(lrelease(file, &said) && said.isEmpty(), qPrintable(file + ": " + said));
        } else {
            QString output;
            QVERIFY2(GettextTools::msgfmtCheck(file, QString(), &output), qPrintable(output));
        }
    }
}

// The -silent option leaves out the usual progress text, so what remains in said is worth reading.
// The compiled file goes beside the source under its full name, app_fr.ts giving app_fr.ts.qm. The
// pointer is dereferenced without a check and must not be null.
bool TestEngineDeepL::lrelease(const QString& file, QString* said)
{
    const bool accepted = GettextTools::runTool(QStringLiteral("lrelease"),
        { QStringLiteral("-silent"), file, QStringLiteral("-qm"), file + ".qm" }, said);
    *said = said->trimmed();
    return accepted;
}

// Follows two projects through the normal life of a target: a check-up that only counts, a
// translation that writes, and a check-up that finds nothing more to do.
void TestEngineDeepL::checkupThenTranslateThenNothingLeft()
{
    const TrConfigProject qt = project(QStringLiteral("qt_ts"), QStringLiteral("qt/app.ts"),
        QStringLiteral("app_{{lang}}.ts"), { "fr", "de" });
    const TrConfigProject web = project(QStringLiteral("web_generic_po"),
        QStringLiteral("web/site.pot"), QStringLiteral("{{lang}}.pot"), { "fr", "pt_BR" });

    // The check-up comes first because it must see the state before any target exists; the checks
    // after it show that it neither sends a text nor creates a file.
    const TestSupport::EngineRun checkup = run(qt, TrApiProcessor::MODE_CHECKUP);
    VERIFY_RUN_ENDED(checkup);
    QVERIFY(FactoryModuleApiTranslate::currentTrServiceIsValid());
    QCOMPARE(checkup.finished, 1);
    QCOMPARE(checkup.checkups.first().mMessagesInSource, 2);
    // Characters are counted once per language on the decoded texts: 15 + 10 = 25 for each, 50 for
    // French and German. The numerus message counts its text once, however many forms the language
    // has, and &amp; counts as one character.
    QCOMPARE(checkup.checkups.first().mCharacterToTranslate,
        2 * QString("Open %1 & close%n file(s)").length());
    QCOMPARE(mServer->translateRequestCount(), 0);
    QVERIFY(!QFile::exists(path("qt/app_fr.ts")));

    // Each project reports 2 messages in 2 languages, so 4. The requests are one per text: 2 texts
    // in 2 languages for the Qt project make 4, and 3 texts in 2 languages for the web project
    // make 6, which gives the 10 asserted after the loop.
    for (const TrConfigProject& config : { qt, web }) {
        const TestSupport::EngineRun translated = run(config, TrApiProcessor::MODE_TRANSLATE);
        VERIFY_RUN_ENDED(translated);
        QCOMPARE(translated.finished, 1);
        // The summary is the last line logged, and its wording is compared as it stands, so
        // rewording it in the engine breaks this check.
        QCOMPARE(translated.logs.last(), QStringLiteral("4 messages ont été traduits !"));
    }
    // A gettext plural sends its msgid_plural too: two texts for that message in each language.
    QCOMPARE(mServer->translateRequestCount(), 10);
    const QStringList written
        = { path("qt/app_fr.ts"), path("qt/app_de.ts"), path("web/fr.po"), path("web/pt_BR.po") };
    checkWithTools(written);

    Translator fr;
    ConversionData data;
    QVERIFY(fr.load(path("qt/app_fr.ts"), data, QStringLiteral("auto")));
    QCOMPARE(fr.message(0).translation(), QStringLiteral("[FR] Open %1 & close"));
    // Read as bytes, not through a loader, to see the forms as they stand in the file. The tag
    // reads PT-BR while the file is named pt_BR: the project's code is turned into the service's
    // form for the request.
    const QByteArray pt = TestSupport::contentOf(path("web/pt_BR.po"));
    QVERIFY2(pt.contains("msgstr[0] \"[PT-BR] %d page\""), pt.constData());
    QVERIFY(pt.contains("msgstr[1] \"[PT-BR] %d pages\""));

    // From here the count covers the second round alone, so that 0 means these check-ups sent
    // nothing.
    mServer->resetCounters();
    for (const TrConfigProject& config : { qt, web }) {
        const TestSupport::EngineRun again = run(config, TrApiProcessor::MODE_CHECKUP);
        VERIFY_RUN_ENDED(again);
        QCOMPARE(again.checkups.first().mCharacterToTranslate, 0);
        QCOMPARE(again.checkups.first().mSynchronizedTranslations, 4);
    }
    QCOMPARE(mServer->translateRequestCount(), 0);
}

// A failed request must not cost the translation the target already had. The message whose text
// changed keeps its old translation but becomes unfinished, so that it stays due, and the other
// message is left as it was.
void TestEngineDeepL::refusedKeyKeepsEveryTranslation()
{
    const TrConfigProject qt = project(QStringLiteral("qt_ts"), QStringLiteral("qt/app.ts"),
        QStringLiteral("app_{{lang}}.ts"), { "fr" });
    const TestSupport::EngineRun first = run(qt, TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(first);
    QVERIFY(first.logs.last().startsWith(QLatin1String("2 messages")));
    // The source changes and the key is refused from now on.
    QByteArray changed = TS_SOURCE;
    // The replacement works on the file's bytes, so the ampersand has to be given in its escaped
    // form; with a bare one nothing would match and the source would stay unchanged.
    changed.replace("Open %1 &amp; close", "Open %1 &amp; quit");
    TestSupport::createFile(path("qt/app.ts"), changed);
    // The target's source text is moved to the new wording too, so the message is still found
    // under it, while its translation and marker belong to the old wording. The <source> tag in
    // the search text keeps the French translation, which contains the same words, from being
    // altered.
    TestSupport::createFile(path("qt/app_fr.ts"),
        TestSupport::contentOf(path("qt/app_fr.ts"))
            .replace("<source>Open %1 &amp; close", "<source>Open %1 &amp; quit"));
    mSettings->setApiDeeplAuthKey(QStringLiteral("revoked-key:fx"));
    const TestSupport::EngineRun refused = run(qt, TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(refused);
    // The run ends normally despite the refusal. One error is logged, not two, because the numerus
    // message still carries a current marker and is not sent.
    QCOMPARE(refused.finished, 1);
    QCOMPARE(refused.logs.last(), QStringLiteral("1 error(s) , 0 messages traduits !"));
    Translator fr;
    ConversionData data;
    QVERIFY(fr.load(path("qt/app_fr.ts"), data, QStringLiteral("auto")));
    QCOMPARE(fr.message(0).sourceText(), QStringLiteral("Open %1 & quit"));
    QCOMPARE(fr.message(0).translation(), QStringLiteral("[FR] Open %1 & close"));
    // Type 0 is TranslatorMessage::Unfinished: the old translation is present but not taken as
    // done.
    QCOMPARE(int(fr.message(0).type()), 0);
    QCOMPARE(fr.message(1).translations(), QStringList({ "[FR] %n file(s)", "[FR] %n file(s)" }));
    checkWithTools({ path("qt/app_fr.ts") });
}

// Requests for other things, such as a check of the key, are left out by their path. The result is
// sorted because the order of sending is not part of what the tests assert, so an expected list
// has to be sorted too. Texts keep the <untr> tags put around placeholders for the service.
QStringList TestEngineDeepL::sentTexts() const
{
    QStringList texts;
    for (const LoopbackHttpServer::Request& request : mServer->requests()) {
        if (request.path() == "/v2/translate") {
            texts.append(request.formValue(QStringLiteral("text")));
        }
    }
    texts.sort();
    return texts;
}

namespace {

const QByteArray POT_HEADER = "msgid \"\"\nmsgstr \"\"\n"
                              "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

// The header of a target, which names its language and its plural rule. The rule is written as
// given, so it has to bring its own closing semicolon.
QByteArray poHeader(const QString& lang, const QByteArray& rule)
{
    return "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Language: "
        + lang.toUtf8() + "\\n\"\n\"Plural-Forms: " + rule + "\\n\"\n\n";
}

// msgstr[0] "..." msgstr[1] "..." ...
QByteArray msgstrs(const QStringList& forms)
{
    // The forms are written unescaped, so a form with a quote, a backslash or a line end would
    // break the file; poQuoted() is for those. An empty string gives an untranslated form.
    QByteArray out;
    for (int f = 0; f < forms.size(); ++f) {
        out += "msgstr[" + QByteArray::number(f) + "] \"" + forms.at(f).toUtf8() + "\"\n";
    }
    return out;
}

// The service offers the languages whose rules these tests need.
void offerPluralLanguages(FakeDeepLServer& server)
{
    server.setTargetLanguages(server.targetLanguages() + QStringList { "RU", "PL" });
    TrApi_Deepl::LIST_AVAILABLE_ISO_CODES = server.targetLanguages();
}

// Form 0 for exactly 1 and form 1 for every other number, as in English and German.
const QByteArray SANE_RULE = "nplurals=2; plural=(n != 1);";

// An empty language makes a template: no Language header, and the extra message "Welcome". With a
// language the file is a target that lacks "Welcome", so a run that did accept it would have
// something to send.
QByteArray poWithRule(const QByteArray& language, const QByteArray& rule, const QByteArray& page)
{
    QByteArray file = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    if (!language.isEmpty()) {
        file += "\"Language: " + language + "\\n\"\n";
    }
    file += "\"Plural-Forms: " + rule + "\\n\"\n\n";
    if (language.isEmpty()) {
        file += "msgid \"Welcome\"\nmsgstr \"\"\n\n";
    }
    return file + "#, c-format\nmsgid \"%d page\"\nmsgid_plural \"%d pages\"\n" + page;
}

} // namespace

// The bound is 16, so 17 is the first count refused. 2147483647 is the largest 32-bit signed
// integer, and the last value does not fit 64 bits either: a reader that converts it has to refuse
// the overflow and not go on with a wrapped or zero count.
void TestEngineDeepL::absurdPluralCountLeavesItsFileAlone_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<bool>("inTemplate");
    for (const char* count : { "17", "1000", "10000000", "2147483647", "99999999999999999999" }) {
        QTest::addRow("target, nplurals=%s", count) << QByteArray(count) << false;
    }
    // The same check with the rule in the source, where the refusal stops every language and not
    // one target.
    for (const char* count : { "10000000", "2147483647" }) {
        QTest::addRow("template, nplurals=%s", count) << QByteArray(count) << true;
    }
}

// The file that carries the rule is named and left as it is, and nothing is sent for it; the
// source's other targets are translated as usual, and a template's rule leaves all of them.
void TestEngineDeepL::absurdPluralCountLeavesItsFileAlone()
{
    QFETCH(QByteArray, count);
    QFETCH(bool, inTemplate);
    // Only the count is out of range; the expression itself is a good one. The refusal can
    // therefore be put down to nplurals alone.
    const QByteArray absurd = "nplurals=" + count + "; plural=(n != 1);";
    TestSupport::createFile(path("po/messages.pot"),
        poWithRule(
            QByteArray(), inTemplate ? absurd : SANE_RULE, "msgstr[0] \"\"\nmsgstr[1] \"\"\n"));
    const QString de = path("po/messages_de.po");
    TestSupport::createFile(de,
        poWithRule("de", inTemplate ? SANE_RULE : absurd,
            "msgstr[0] \"%d Seite\"\nmsgstr[1] \"%d Seiten\"\n"));
    // Taken before the first run, as both modes have to leave the file byte for byte as it was.
    const QByteArray before = TestSupport::contentOf(de);
    const QString refused = inTemplate ? path("po/messages.pot") : de;
    const TrConfigProject web = project(QStringLiteral("web_generic_po"),
        QStringLiteral("po/messages.pot"), QStringLiteral("messages_{{lang}}.pot"), { "de", "fr" });

    // The check-up goes first, so the translation meets a file that was refused once already and
    // must refuse it again in the same way.
    for (const TrApiProcessor::ModeProcess mode :
        { TrApiProcessor::MODE_CHECKUP, TrApiProcessor::MODE_TRANSLATE }) {
        TrRunOutcome outcome;
        const TestSupport::EngineRun done = run(web, mode, &outcome);
        VERIFY_RUN_ENDED(done);
        // An exact list: the file with the rule is there and no other, so a refused target does
        // not take the template or the French target with it.
        QCOMPARE(outcome.mUnreadableFiles, QStringList { refused });
        QVERIFY2(outcome.mReadErrors.value(0).contains("Plural-Forms")
                && outcome.mReadErrors.value(0).contains("nplurals may be at most 16"),
            qPrintable(outcome.mReadErrors.value(0)));
        QCOMPARE(TestSupport::contentOf(de), before);
        if (mode == TrApiProcessor::MODE_CHECKUP) {
            continue;
        }
        const QString shown = done.logs.join(QLatin1Char('\n'));
        // The two filters together pick the log lines that name the file and say it cannot be
        // read. Exactly one has to be left, so the refusal is neither silent nor repeated.
        QVERIFY2(done.logs.filter(refused).filter("cannot be read").size() == 1, qPrintable(shown));
    }

    // Nothing renamed, nor left beside the files.
    const QStringList files = QDir(path("po")).entryList(QDir::Files | QDir::Hidden);
    // Hidden files are listed too, so a temporary file or a backup under a dotted name would show
    // up. The French target is expected only when the template itself could be read.
    QCOMPARE(files,
        inTemplate ? QStringList({ "messages.pot", "messages_de.po" })
                   : QStringList({ "messages.pot", "messages_de.po", "messages_fr.po" }));
    const QString fr = path("po/messages_fr.po");
    if (inTemplate) {
        QCOMPARE(mServer->translateRequestCount(), 0);
        QVERIFY(!QFile::exists(fr));
        return;
    }
    // Without this check the loop below would also pass on an empty list of requests.
    QVERIFY(mServer->translateRequestCount() > 0);
    // The refused German target must not cost any characters of the service: every request that
    // names a target language has to name French.
    for (const LoopbackHttpServer::Request& request : mServer->requests()) {
        for (const auto& field : request.formFields()) {
            QVERIFY2(field.first != "target_lang" || field.second.toUpper() == "FR",
                qPrintable(field.second));
        }
    }
    Translator written;
    ConversionData data;
    QVERIFY2(written.load(fr, data, QStringLiteral("auto")), qPrintable(data.error()));
    QCOMPARE(written.messageCount(), 2);
    QCOMPARE(written.message(0).translation(), QStringLiteral("[FR] Welcome"));
    // The template says n != 1 while the French target says n > 1, which puts 0 with the singular.
    // The rule is thus taken from the language and not copied from the source.
    QVERIFY2(TestSupport::contentOf(fr).contains("Plural-Forms: nplurals=2; plural=(n > 1);"),
        TestSupport::contentOf(fr).constData());
    checkWithTools({ fr });
}

// Each row gives a target as found on disk, the texts a run has to send for it, and its forms
// after a run in which the service fails and after one in which it works. An empty list of sent
// texts means that the message is put right, or left alone, without the service.
void TestEngineDeepL::pluralTargetOfAnOlderVersionPassesThroughAFailedRun_data()
{
    // The forms of a plural message in the target, with the marker of its current text.
    QTest::addColumn<QString>("lang");
    // Goes into the target's header. The template of these tests has no rule at all.
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<QString>("singular");
    QTest::addColumn<QStringList>("old");
    // The message's texts sent, as the service gets them, in the failed run and in the next.
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("afterFailure");
    QTest::addColumn<QStringList>("final");
    const QByteArray ja = "nplurals=1; plural=0;";
    // Form 0 serves 1, 21 and 31 but not 11. Traced: 21 % 10 is 1 and 21 % 100 is 21, so 0; 11 %
    // 100 is 11, so the first test fails, 11 % 10 is not between 2 and 4, and the result is 2; 22
    // gives 1, while 12 gives 2 because 12 lies between 10 and 19.
    const QByteArray ru = "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
                          "(n%100<10 || n%100>=20) ? 1 : 2);";
    const QByteArray de = "nplurals=2; plural=(n != 1);";
    const QByteArray c = "c-format";
    // The previous version gave the singular's translation the first form, and at least two.
    const QStringList oneForm { "%d-ko no fairu" };
    // Japanese has one form for every number, so the form without a number cannot stay: it would
    // read "one file" for 5 as well. The form that holds the placeholder is kept, and the surplus
    // one dropped.
    QTest::newRow("one form, as the previous version wrote it")
        << "ja" << ja << c << "One file" << QStringList { "hitotsu no fairu", "%d-ko no fairu" }
        << QStringList() << oneForm << oneForm;
    const QStringList threeForms { "%d fajlov", "%d fajlov", "%d fajlov" };
    // The first form also serves 21, where a text that says "one" is wrong and lacks the %d. It is
    // replaced by the plural's translation, which is already in the file, so no request is needed.
    QTest::newRow("form of 1 and 21, as the previous version wrote it")
        << "ru" << ru << c << "One file" << QStringList { "odin fajl", "%d fajlov", "%d fajlov" }
        << QStringList() << threeForms << threeForms;
    // gettext accepts it: under a format whose placeholders are not read here, it stays.
    const QStringList unread { "%d fajl", "%d fajlov", "%d fajlov" };
    QTest::newRow("form of 1 and 21 under a format not read here")
        << "ru" << ru << QByteArray("javascript-format") << "%d file" << unread << QStringList()
        << unread << unread;
    const QStringList twoForms { "eine Datei", "%d Dateien" };
    // The control row: in German the first form serves 1 alone, so it may do without the number,
    // and nothing changes in either run.
    QTest::newRow("as every version writes it")
        << "de" << de << c << "One file" << twoForms << QStringList() << twoForms << twoForms;
    // Both of its texts fail: it keeps the rule's forms, and nothing says it is done.
    QTest::newRow("a form beyond the rule, both texts failing")
        << "de" << de << c << "One file" << QStringList { "eine Datei", "%d Dateien", "%d Dateien" }
        << QStringList { "<untr>%d</untr> files", "One file" } << twoForms
        << QStringList { "[DE] One file", "[DE] %d files" };
    // Its form of 0 and 1 is not checked against the plural text: gettext accepts it.
    const QStringList fr { "un fichier", "%d fichiers" };
    // The first form serves 0 and 1 here and names no number. It stays as it is in both runs,
    // which is the difference from the Russian row, whose first form serves 21 too.
    QTest::newRow("form of 0 and 1, as the previous version wrote it")
        << "fr" << QByteArray("nplurals=2; plural=(n > 1);") << c << "One file" << fr
        << QStringList() << fr << fr;
    // Not a layout that can be read: sent again, and due until it is translated.
    QTest::newRow("one form, the plural's missing")
        << "ja" << ja << c << "One file" << QStringList { "hitotsu no fairu", "" }
        << QStringList { "<untr>%d</untr> files" } << QStringList { "hitotsu no fairu" }
        << QStringList { "[JA] %d files" };
}

// Takes a target through a run where every request fails, a check-up, and a run that works. After
// each translation the file has to pass msgfmt, so even a failed run must not leave a number of
// forms that disagrees with the header.
void TestEngineDeepL::pluralTargetOfAnOlderVersionPassesThroughAFailedRun()
{
    QFETCH(QString, lang);
    QFETCH(QByteArray, rule);
    QFETCH(QByteArray, flag);
    QFETCH(QString, singular);
    QFETCH(QStringList, old);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, afterFailure);
    QFETCH(QStringList, final);
    offerPluralLanguages(*mServer);
    // Shared by the template and the target, so that msgid, msgid_plural and flag agree and the
    // plural message is not taken for a changed one.
    const QByteArray plural
        = "#, " + flag + "\nmsgid \"" + singular.toUtf8() + "\"\nmsgid_plural \"%d files\"\n";
    TestSupport::createFile(path("po/messages.pot"),
        POT_HEADER + "msgid \"Open\"\nmsgstr \"\"\n\n" + plural
            + msgstrs({ QString(), QString() }));
    // Made from the msgid alone. It says that the translation belongs to the current text, so
    // anything still sent for this message is due to the layout of its forms.
    const QString marker = TestSupport::machineMarker(singular);
    const QString target = path(QStringLiteral("po/messages_%1.po").arg(lang));
    // The target leaves out "Open". That message is due in each row, which guarantees that both
    // runs have a request to make even where the plural message needs none.
    TestSupport::createFile(
        target, poHeader(lang, rule) + "# " + marker.toUtf8() + "\n" + plural + msgstrs(old));
    const TrConfigProject config = messagesProject({ lang });
    QStringList expectedSent = sent;
    expectedSent.append(QStringLiteral("Open"));
    expectedSent.sort();
    // Characters are counted on the texts as they stand, without the protection tags.
    int dueCharacters = QString("Open").length();
    // The loop variable is a copy because remove() changes the string in place. With "Open" (4),
    // "%d files" (8) and "One file" (8) the total is 20, while the text as sent, "<untr>%d</untr>
    // files", is longer.
    for (QString text : sent) {
        dueCharacters
            += text.remove(QStringLiteral("<untr>")).remove(QStringLiteral("</untr>")).length();
    }

    // No translate request is answered well from the first one on; each gets status 500. Whatever
    // differs in the target afterwards was made from what it already held.
    mServer->refuseTranslationsAfter(0, 500);
    const TestSupport::EngineRun failed = run(config, TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(failed);
    QCOMPARE(sentTexts(), expectedSent);
    const Translator afterFailed = TestSupport::loadCatalogue(target);
    const TranslatorMessage* msg = TestSupport::findMessage(afterFailed, singular);
    QVERIFY(msg);
    QCOMPARE(msg->translations(), afterFailure);
    if (!sent.isEmpty()) {
        // Its marker went with the failure, and nothing came in its place.
        QCOMPARE(int(msg->type()), int(TranslatorMessage::Unfinished));
        QVERIFY2(msg->translatorComment().isEmpty(), qPrintable(msg->translatorComment()));
    } else {
        // Nothing was sent for the message, so the failure of "Open" in the same run must not
        // touch its marker or its type.
        QCOMPARE(msg->translatorComment().trimmed(), marker);
        QCOMPARE(int(msg->type()), int(TranslatorMessage::Finished));
    }
    checkWithTools({ target });
    const TestSupport::EngineRun checkup = run(config, TrApiProcessor::MODE_CHECKUP);
    VERIFY_RUN_ENDED(checkup);
    // "Open" failed and cannot count, so the only message that may count as done is the plural
    // one, and only where it needed no request.
    QCOMPARE(checkup.checkups.first().mSynchronizedTranslations, sent.isEmpty() ? 1 : 0);
    QCOMPARE(checkup.checkups.first().mCharacterToTranslate, dueCharacters);

    // Lifts the refusal. The counters are then reset, so that sentTexts() returns the texts of the
    // second run alone.
    mServer->refuseTranslationsAfter(-1);
    mServer->resetCounters();
    VERIFY_RUN_ENDED(run(config, TrApiProcessor::MODE_TRANSLATE));
    // The same texts go out again: the failed run neither marked anything as done nor made further
    // texts due.
    QCOMPARE(sentTexts(), expectedSent);
    const Translator afterNext = TestSupport::loadCatalogue(target);
    msg = TestSupport::findMessage(afterNext, singular);
    QVERIFY(msg);
    QCOMPARE(msg->translations(), final);
    QCOMPARE(int(msg->type()), int(TranslatorMessage::Finished));
    checkWithTools({ target });
}

// In the rows the singular names no number and the plural does. That is the case where it matters
// which forms may take the singular's text.
void TestEngineDeepL::pluralFormsFollowThePlaceholdersOfTheirFormat_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<QString>("singular");
    QTest::addColumn<QString>("plural");
    // The placeholder is a whole macro in angle brackets. Read as a bare percent sign, or missed,
    // the plural would seem to have no placeholder and the difference between the two texts would
    // go unseen.
    QTest::newRow("c-format, a macro of inttypes.h")
        << QByteArray("c-format") << "The bundle contains this ref:"
        << "The bundle contains these %<PRIuMAX> refs:";
    // The dollar sign is plain text to this format; the placeholder is {resultCount}.
    QTest::newRow("python-brace-format")
        << QByteArray("python-brace-format")
        << "Search finished, found one page matching the search query."
        << "Search finished, found ${resultCount} pages matching the search query.";
    // Placeholders that cannot be compared here.
    QTest::newRow("a format not read here") << QByteArray("javascript-format") << "One file"
                                            << "%d files";
    QTest::newRow("a brace format not read here") << QByteArray("perl-brace-format") << "One file"
                                                  << "{count} files";
}

// Translates one plural message into three languages with different rules and compares every form.
// No target exists beforehand, so the layout comes from the engine alone.
void TestEngineDeepL::pluralFormsFollowThePlaceholdersOfTheirFormat()
{
    QFETCH(QByteArray, flag);
    QFETCH(QString, singular);
    QFETCH(QString, plural);
    offerPluralLanguages(*mServer);
    TestSupport::createFile(path("po/messages.pot"),
        POT_HEADER + "#, " + flag + "\nmsgid \"" + singular.toUtf8() + "\"\nmsgid_plural \""
            + plural.toUtf8() + "\"\n" + msgstrs({ QString(), QString() }));
    VERIFY_RUN_ENDED(run(messagesProject({ "ru", "pl", "de" }), TrApiProcessor::MODE_TRANSLATE));
    // The form of 1 takes the singular's text where it serves 1 alone; Russian's serves 21 too.
    const struct {
        const char* lang;
        int forms;
        // Index of the form that holds the singular's translation, or -1 where no form may hold
        // it.
        int singularForm;
    } targets[] = { { "ru", 3, -1 }, { "pl", 3, 0 }, { "de", 2, 0 } };
    // For "One file" and "%d files" this expects "[DE] One file" and "[DE] %d files" in German,
    // the singular once and the plural twice in Polish, and three times "[RU] %d files" in
    // Russian, whose first form has to fit 21 as well.
    for (const auto& expected : targets) {
        const QString written = path(QStringLiteral("po/messages_%1.po").arg(expected.lang));
        const Translator catalogue = TestSupport::loadCatalogue(written);
        const TranslatorMessage* msg = TestSupport::findMessage(catalogue, singular);
        QVERIFY2(msg, expected.lang);
        const QString tag = QStringLiteral("[%1] ").arg(QString(expected.lang).toUpper());
        QStringList forms;
        for (int f = 0; f < expected.forms; ++f) {
            forms.append(tag + (f == expected.singularForm ? singular : plural));
        }
        QCOMPARE(msg->translations(), forms);
        checkWithTools({ written });
    }
}

namespace {

// Backslashes are doubled first. Done later, that step would also double the ones put in for
// quotes, line ends and tabs: a line end would become a backslash, a second backslash and an n,
// which reads back as two characters of text.
QByteArray poQuoted(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return '"' + escaped.toUtf8() + '"';
}

// A message of a PO file, c-format where it names a count; a machine translation carries the
// marker of its current text.
QByteArray poMessage(const QString& msgid, const QString& plural = QString(),
    const QStringList& forms = {}, bool machine = false)
{
    QByteArray out;
    if (machine) {
        out += "# " + TestSupport::machineMarker(msgid).toUtf8() + "\n";
    }
    // The flag makes msgfmt compare the placeholders of msgid and msgstr. Without it a translation
    // that lost its %s would pass the check.
    if ((msgid + plural).contains(QLatin1Char('%'))) {
        out += "#, c-format\n";
    }
    out += "msgid " + poQuoted(msgid) + '\n';
    // Forms beyond the first are ignored here, and value(0) gives an empty string for an empty
    // list, which is how a template message is written.
    if (plural.isEmpty()) {
        return out + "msgstr " + poQuoted(forms.value(0)) + "\n\n";
    }
    out += "msgid_plural " + poQuoted(plural) + '\n';
    // At least two msgstr lines, so that a plural message of a template, for which no forms are
    // given, still gets an empty msgstr[0] and msgstr[1].
    for (int f = 0; f < qMax(2, int(forms.size())); ++f) {
        out += "msgstr[" + QByteArray::number(f) + "] " + poQuoted(forms.value(f)) + '\n';
    }
    return out + '\n';
}

// The same as poMessage() with the marker set. The forms come before the plural here, because most
// callers have no plural to give.
QByteArray poMachineMessage(
    const QString& msgid, const QStringList& forms, const QString& plural = QString())
{
    return poMessage(msgid, plural, forms, true);
}

// Texts as C and Qt programs have them: line ends, a blank before what follows, a tab, white
// space alone, and a text without any; plural texts whose edges differ.
const QByteArray EDGES_POT = POT_HEADER + poMessage("Removed %s\n")
    + poMessage("\nUsage: %s [options]\n") + poMessage("Capture saved as ")
    + poMessage("\tIndented") + poMessage("Plain") + poMessage("\n")
    + poMessage("Removed one file\n", "Removed %d files\n") + poMessage("One page ", "%d pages\t");

// The source goes in as it is, so it has to be valid XML already. A %n in it makes the message a
// numerus one, and rest then has to hold numerusform elements.
QByteArray tsMessage(const QByteArray& source, const QByteArray& rest)
{
    return "<message" + QByteArray(source.contains("%n") ? " numerus=\"yes\"" : "") + "><source>"
        + source + "</source>" + rest + "</message>\n";
}

// The marker is made from the bytes handed in, not from the text a reader gets. A source with an
// entity such as &amp; would thus carry a marker that does not match its text.
QByteArray tsMachineMessage(const QByteArray& source, const QByteArray& translation)
{
    return tsMessage(source,
        "<translatorcomment>" + TestSupport::machineMarker(QString::fromUtf8(source)).toUtf8()
            + "</translatorcomment>" + translation);
}

QByteArray tsCatalogue(const QByteArray& language, const QByteArray& messages)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
           "language=\""
        + language + "\">\n<context>\n<name>Main</name>\n" + messages + "</context>\n</TS>\n";
}

// This and the next constant have to stay above EDGES_TS, which is built from them at start-up:
// constants of one source file are initialized in the order in which they are written.
const QByteArray UNFINISHED = "<translation type=\"unfinished\"></translation>";
const QByteArray NUMERUS_UNFINISHED
    = "<translation type=\"unfinished\"><numerusform></numerusform></translation>";

// Line ends and tabs stand as real characters inside the source elements. The six messages cover a
// blank or line end after the text, white space before it, none at all, white space alone, and a
// numerus text.
const QByteArray EDGES_TS = tsCatalogue("en",
    tsMessage("Capture saved as ", UNFINISHED)
        + tsMessage("Unrecognized setting: '%1'\n", UNFINISHED)
        + tsMessage("\n\tDetails", UNFINISHED) + tsMessage("Plain", UNFINISHED)
        + tsMessage(" ", UNFINISHED) + tsMessage("%n file(s) removed\n", NUMERUS_UNFINISHED));

// The white space a text begins and ends with.
QStringList edgesOf(const QString& text)
{
    // The middle part is lazy, so the last group takes all the white space at the end: "\nUsage:
    // %s\n" gives "\n" and "\n". The dot has to match line ends too, or a text with one inside
    // would not match. For white space alone the first group takes everything and the second stays
    // empty.
    static const QRegularExpression edges(
        QStringLiteral("^(\\s*).*?(\\s*)\\z"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = edges.match(text);
    return { match.captured(1), match.captured(2) };
}

// The text the form of a message translates: its plural text fills every form after the first
// in German.
QString textOfForm(const TranslatorMessage& msg, int form)
{
    // Empty for messages of a TS file, whose numerus forms all translate the one source text. For
    // "One page " and "%d pages\t" form 0 has to end with a blank and form 1 with a tab.
    const QString plural = msg.extra(TrMessageModelHelper::PO_MSGID_PLURAL);
    return form > 0 && !plural.isEmpty() ? plural : msg.sourceText();
}

} // namespace

// Also writes the source file, so it has to be called before a run and gives back the original
// source if a test calls it again. An existing target is not touched.
TrConfigProject TestEngineDeepL::edgesProject(const QString& format) const
{
    if (format == QLatin1String("po")) {
        TestSupport::createFile(path("po/messages.pot"), EDGES_POT);
        return messagesProject({ "de" });
    }
    TestSupport::createFile(path("qt/edges.ts"), EDGES_TS);
    return project(QStringLiteral("qt_ts"), QStringLiteral("qt/edges.ts"),
        QStringLiteral("edges_{{lang}}.ts"), { "de" });
}

// Six rows: both formats with each of three ways a service may treat white space. The result must
// not depend on which one it is.
void TestEngineDeepL::translationsKeepTheirSourcesEdges_data()
{
    QTest::addColumn<QString>("format");
    // What the service does with the white space at the ends of what it is sent.
    QTest::addColumn<QString>("service");
    for (const char* format : { "po", "ts" }) {
        for (const char* service : { "keeps it", "trims it", "adds its own" }) {
            QTest::addRow("%s, the service %s", format, service) << format << service;
        }
    }
}

// Every form begins and ends with the white space of the text it translates, and a text of
// white space alone is its own translation; nothing is due afterwards.
void TestEngineDeepL::translationsKeepTheirSourcesEdges()
{
    QFETCH(QString, format);
    QFETCH(QString, service);
    mServer->setTranslationRule([service](const QString& text, const QString&, const QString& to) {
        const QString tag = QStringLiteral("[%1] ").arg(to);
        if (service == QLatin1String("keeps it")) {
            return tag + text;
        }
        if (service == QLatin1String("trims it")) {
            return tag + text.trimmed();
        }
        return QStringLiteral(" \n\t") + tag + text.trimmed() + QStringLiteral("\t \n");
    });
    offerPluralLanguages(*mServer);
    const TrConfigProject config = edgesProject(format);
    VERIFY_RUN_ENDED(run(config, TrApiProcessor::MODE_TRANSLATE));
    const QString written
        = format == QLatin1String("po") ? path("po/messages_de.po") : path("qt/edges_de.ts");
    checkWithTools({ written });

    const Translator source = TestSupport::loadCatalogue(
        format == QLatin1String("po") ? path("po/messages.pot") : path("qt/edges.ts"));
    const Translator target = TestSupport::loadCatalogue(written);
    QCOMPARE(target.messageCount(), source.messageCount());
    // Guards against a source that could not be loaded: with no messages the loop would check
    // nothing and the test would pass.
    QVERIFY(source.messageCount() >= 6);
    for (int i = 0; i < source.messageCount(); ++i) {
        const TranslatorMessage& input = source.message(i);
        // Looked up by the full source text, white space included, so a target whose source text
        // had been trimmed would fail here.
        const TranslatorMessage* msg = TestSupport::findMessage(target, input.sourceText());
        QVERIFY2(msg, qPrintable(input.sourceText()));
        const QStringList forms = msg->translations();
        // German has two forms, in PO as in TS; a message without a plural has one.
        QCOMPARE(forms.size(), input.isPlural() ? 2 : 1);
        for (int f = 0; f < forms.size(); ++f) {
            const QString text = textOfForm(input, f);
            // Text of white space alone is expected unchanged and without the language tag, so no
            // answer of the service may end up in it.
            if (text.trimmed().isEmpty()) {
                QCOMPARE(forms.at(f), text);
                continue;
            }
            QCOMPARE(edgesOf(forms.at(f)), edgesOf(text));
            // The ends were compared above, so it is enough here that the tag and the text are
            // both present; white space between them may differ with the service's behaviour.
            QVERIFY2(forms.at(f).contains(QLatin1String("[DE] "))
                    && forms.at(f).contains(text.trimmed()),
                qPrintable(forms.at(f)));
        }
        QCOMPARE(int(msg->type()), int(TranslatorMessage::Finished));
        // The digest is taken of the untrimmed source text. If it were taken of the text without
        // its edges, a later run would see a changed source and send the message again.
        QCOMPARE(TrMessageModelHelper::extractTrHash(*msg),
            TrMessageModelHelper::digestOf(input.sourceText()));
    }

    // Kept to compare with the file after a second translation, which has to find everything done,
    // send nothing and leave every byte as it is.
    const QByteArray bytes = TestSupport::contentOf(written);
    mServer->resetCounters();
    const TestSupport::EngineRun again = run(config, TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(again);
    QCOMPARE(again.checkups.first().mSynchronizedTranslations, source.messageCount());
    QCOMPARE(mServer->translateRequestCount(), 0);
    QCOMPARE(TestSupport::contentOf(written), bytes);
}

void TestEngineDeepL::targetOfAnEarlierVersionGetsItsEdgesBack_data()
{
    // The target an earlier version wrote: its machine translations trimmed, with the markers
    // of their current texts; "Plain" is new.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("old");
    // Source text -> forms, after the run.
    QTest::addColumn<QVariantMap>("expected");
    // The messages a check-up has to count as done before anything is mended: all of the old
    // target, 7 in PO and 5 in TS. "Plain" is missing from the target and is the only one left.
    QTest::addColumn<int>("synchronized");
    // The message "\tIndented" has no marker and so counts as a translator's: its missing tab is
    // not put back. The others are machine translations; their ends are filled in from the text
    // each form translates, unless the form already has white space there.
    QTest::newRow("po")
        << "po"
        << poHeader("de", SANE_RULE) + poMachineMessage("Removed %s\n", { "%s entfernt" })
            + poMachineMessage("\nUsage: %s [options]\n", { "Aufruf: %s [Optionen]" })
            // White space of its own at that end: left as it is.
            + poMachineMessage("Capture saved as ", { "Aufnahme gespeichert als\t" })
            + poMessage("\tIndented", QString(), { "Eingerückt" })
            // White space alone, trimmed to nothing.
            + poMachineMessage("\n", { "" })
            + poMachineMessage("Removed one file\n",
                { "Eine Datei entfernt", "%d Dateien entfernt" }, "Removed %d files\n")
            + poMachineMessage("One page ", { "Eine Seite", "%d Seiten" }, "%d pages\t")
        << QVariantMap { { "Removed %s\n", QStringList { "%s entfernt\n" } },
               { "\nUsage: %s [options]\n", QStringList { "\nAufruf: %s [Optionen]\n" } },
               { "Capture saved as ", QStringList { "Aufnahme gespeichert als\t" } },
               { "\tIndented", QStringList { "Eingerückt" } }, { "\n", QStringList { "\n" } },
               { "Removed one file\n",
                   QStringList { "Eine Datei entfernt\n", "%d Dateien entfernt\n" } },
               { "One page ", QStringList { "Eine Seite ", "%d Seiten\t" } } }
        << 7;
    // The blank message is unfinished and empty in the target although it has a marker. It is
    // expected to hold the blank itself afterwards, and it counts as done from the start.
    QTest::newRow("ts")
        << "ts"
        << tsCatalogue("de",
               tsMachineMessage(
                   "Capture saved as ", "<translation>Aufnahme gespeichert als</translation>")
                   + tsMachineMessage("Unrecognized setting: '%1'\n",
                       "<translation>Unbekannte Einstellung: '%1'</translation>")
                   + tsMessage("\n\tDetails", "<translation>Einzelheiten</translation>")
                   + tsMachineMessage(" ", UNFINISHED)
                   + tsMachineMessage("%n file(s) removed\n",
                       "<translation><numerusform>%n Datei entfernt</numerusform>"
                       "<numerusform>%n Dateien entfernt</numerusform></translation>"))
        << QVariantMap { { "Capture saved as ", QStringList { "Aufnahme gespeichert als " } },
               { "Unrecognized setting: '%1'\n", QStringList { "Unbekannte Einstellung: '%1'\n" } },
               { "\n\tDetails", QStringList { "Einzelheiten" } }, { " ", QStringList { " " } },
               { "%n file(s) removed\n",
                   QStringList { "%n Datei entfernt\n", "%n Dateien entfernt\n" } } }
        << 5;
}

// Such a message is mended where it stands, without a request, and counts as done; its marker
// stays. A translator's message keeps its edges, whatever its source's.
void TestEngineDeepL::targetOfAnEarlierVersionGetsItsEdgesBack()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, old);
    QFETCH(QVariantMap, expected);
    QFETCH(int, synchronized);
    offerPluralLanguages(*mServer);
    const TrConfigProject config = edgesProject(format);
    const QString target
        = format == QLatin1String("po") ? path("po/messages_de.po") : path("qt/edges_de.ts");
    TestSupport::createFile(target, old);
    // Loaded now because the run rewrites the file; the translator comments are compared with
    // these at the end.
    const Translator before = TestSupport::loadCatalogue(target);

    const TestSupport::EngineRun checkup = run(config, TrApiProcessor::MODE_CHECKUP);
    VERIFY_RUN_ENDED(checkup);
    QCOMPARE(checkup.checkups.first().mSynchronizedTranslations, synchronized);
    QCOMPARE(checkup.checkups.first().mCharacterToTranslate, QString("Plain").length());
    // The check-up counts the messages to be mended as done but does not write the mended forms;
    // that is left to the translation.
    QCOMPARE(TestSupport::contentOf(target), old);

    const TestSupport::EngineRun translated = run(config, TrApiProcessor::MODE_TRANSLATE);
    VERIFY_RUN_ENDED(translated);
    // The heart of the test: one text goes to the service, and every other change in the file
    // comes from the sources.
    QCOMPARE(sentTexts(), QStringList { "Plain" });
    checkWithTools({ target });
    const Translator after = TestSupport::loadCatalogue(target);
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const TranslatorMessage* msg = TestSupport::findMessage(after, it.key());
        QVERIFY2(msg, qPrintable(it.key()));
        QCOMPARE(msg->translations(), it.value().toStringList());
        const TranslatorMessage* was = TestSupport::findMessage(before, it.key());
        QVERIFY(was);
        // Compares the whole comment, so a machine translation keeps its marker and a translator's
        // message does not gain one. The trimming leaves out blanks that reading and writing may
        // add around it.
        QCOMPARE(msg->translatorComment().trimmed(), was->translatorComment().trimmed());
    }
}

// The rows differ in who made the forms and in whether the message is excluded from machine
// translation, in the source or in the target.
void TestEngineDeepL::changedPluralTextOfATarget_data()
{
    // The target's forms were made for the plural text before the change: by a run, or by hand
    // (with the translator comments the source and the target give the message).
    QTest::addColumn<bool>("machine");
    QTest::addColumn<QByteArray>("sourceComment");
    QTest::addColumn<QByteArray>("targetComment");
    // After the run, and what the check-ups before and after it count.
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<bool>("fuzzy");
    // Counted after the template has changed and before the target has been brought up to date.
    // The translator's forms count as done at that point and stop doing so once the run has made
    // them fuzzy.
    QTest::addColumn<int>("synchronizedBefore");
    QTest::addColumn<bool>("dueAfter");
    const QStringList human { "Das Bündel enthält diese Referenz:",
        "Das Bündel enthält diese %d Referenzen:" };
    // Both texts are sent although only the plural changed, since the forms of a message are made
    // together.
    QTest::newRow("machine translation: sent again, both texts")
        << true << QByteArray() << QByteArray()
        << QStringList { "[DE] The bundle contains this ref:",
               "[DE] The bundle contains these %<PRIuMAX> refs:" }
        << false << 0 << false;
    // As msgmerge marks them; a later run treats them as any fuzzy message.
    QTest::newRow("translator's forms: kept, fuzzy")
        << false << QByteArray() << QByteArray() << human << true << 1 << true;
    QTest::newRow("translator's forms, excluded in the target: kept, fuzzy")
        << false << QByteArray() << QByteArray("#no_auto_tr") << human << true << 0 << false;
    QTest::newRow("translator's forms, excluded in the source: kept, fuzzy")
        << false << QByteArray("#no_auto_tr") << QByteArray() << human << true << 0 << false;
}

// A first phase leaves a target that fits the old plural text; then the template alone changes and
// the target is taken through a check-up, a translation and another check-up. The msgid stays the
// same throughout, so the message is still found.
void TestEngineDeepL::changedPluralTextOfATarget()
{
    QFETCH(bool, machine);
    QFETCH(QByteArray, sourceComment);
    QFETCH(QByteArray, targetComment);
    QFETCH(QStringList, forms);
    QFETCH(bool, fuzzy);
    QFETCH(int, synchronizedBefore);
    QFETCH(bool, dueAfter);
    const QString singular = QStringLiteral("The bundle contains this ref:");
    const QString plural = QStringLiteral("The bundle contains these %<PRIuMAX> refs:");
    // One builder for the template and the target, so that they differ only in the comment and the
    // plural text passed in. The comment line stands before the flag line, the usual order in a PO
    // file.
    const auto message = [&](const QByteArray& comment, const QString& pluralText) {
        return (comment.isEmpty() ? QByteArray() : "# " + comment + "\n") + "#, c-format\nmsgid \""
            + singular.toUtf8() + "\"\nmsgid_plural \"" + pluralText.toUtf8() + "\"\n";
    };
    // The old text uses %d and the new one a macro placeholder. Under c-format the two do not
    // agree, so old forms left as finished would no longer fit their message.
    const QString oldPlural = QStringLiteral("The bundle contains these %d refs:");
    TestSupport::createFile(path("po/messages.pot"),
        POT_HEADER + message(sourceComment, oldPlural) + msgstrs({ QString(), QString() }));
    const TrConfigProject config = messagesProject({ "de" });
    const QString target = path("po/messages_de.po");
    // The machine's target is produced by a real run, so its marker and layout are the engine's
    // own and not an imitation of them.
    if (machine) {
        VERIFY_RUN_ENDED(run(config, TrApiProcessor::MODE_TRANSLATE));
    } else {
        TestSupport::createFile(target,
            poHeader("de", "nplurals=2; plural=(n != 1);") + message(targetComment, oldPlural)
                + msgstrs({ "Das Bündel enthält diese Referenz:",
                    "Das Bündel enthält diese %d Referenzen:" }));
    }
    checkWithTools({ target });

    TestSupport::createFile(path("po/messages.pot"),
        POT_HEADER + message(sourceComment, plural) + msgstrs({ QString(), QString() }));
    // 29 for the singular and 42 for the plural, 71 together: a message is due with both of its
    // texts or not at all.
    const int characters = singular.length() + plural.length();
    const TestSupport::EngineRun before = run(config, TrApiProcessor::MODE_CHECKUP);
    VERIFY_RUN_ENDED(before);
    QCOMPARE(before.checkups.first().mCharacterToTranslate, machine ? characters : 0);
    QCOMPARE(before.checkups.first().mSynchronizedTranslations, synchronizedBefore);
    mServer->resetCounters();
    VERIFY_RUN_ENDED(run(config, TrApiProcessor::MODE_TRANSLATE));
    QCOMPARE(mServer->translateRequestCount(), machine ? 2 : 0);
    const Translator de = TestSupport::loadCatalogue(target);
    const TranslatorMessage* msg = TestSupport::findMessage(de, singular);
    QVERIFY(msg);
    // The target takes over the new plural text in every row, including those where the forms are
    // kept.
    QCOMPARE(msg->extra(TrMessageModelHelper::PO_MSGID_PLURAL), plural);
    QCOMPARE(msg->translations(), forms);
    QCOMPARE(
        int(msg->type()), int(fuzzy ? TranslatorMessage::Unfinished : TranslatorMessage::Finished));
    // The marker covers the msgid alone and is the same before and after the change. The new
    // plural text therefore has to be noticed by other means than the marker. A translator's
    // message has none, so the result is empty.
    QCOMPARE(TrMessageModelHelper::extractTrHash(*msg),
        machine ? TrMessageModelHelper::digestOf(singular) : QString());
    checkWithTools({ target });

    const TestSupport::EngineRun after = run(config, TrApiProcessor::MODE_CHECKUP);
    VERIFY_RUN_ENDED(after);
    // The kept forms are now fuzzy, and a later run would send the message, unless it is excluded:
    // then it is neither due nor counted as done.
    QCOMPARE(after.checkups.first().mCharacterToTranslate, dueAfter ? characters : 0);
    QCOMPARE(after.checkups.first().mSynchronizedTranslations, machine ? 1 : 0);
}

// The language's own rule takes its place, and the log names the target and the rule left
// out; every target written reads again.
void TestEngineDeepL::carriedPluralRuleBeyondTheBoundGivesWayToTheLanguages()
{
    // The two elements are how a TS file carries a plural rule and the language it belongs to.
    // They are put before the only <context> of the source; the closing tag does not match the
    // search text.
    QByteArray source = TS_SOURCE;
    source.replace("<context>",
        "<extra-po-own-plural-forms>nplurals=2147483647; plural=n;</extra-po-own-plural-forms>\n"
        "<extra-po-own-plural-forms-language>de</extra-po-own-plural-forms-language>\n"
        "<context>");
    TestSupport::createFile(path("qt/app.ts"), source);
    // The source is TS and the targets are PO, the format whose header has to name a rule. The
    // carried rule belongs to German, so French serves as the control.
    const TrConfigProject config = project(QStringLiteral("qt_ts"), QStringLiteral("qt/app.ts"),
        QStringLiteral("app_{{lang}}.po"), { "de", "fr" });
    TrRunOutcome outcome;
    const TestSupport::EngineRun translated = run(config, TrApiProcessor::MODE_TRANSLATE, &outcome);
    VERIFY_RUN_ENDED(translated);
    // Unlike a refused target, the source stays readable: the rule is dropped and the file is not.
    QCOMPARE(outcome.mUnreadableFiles, QStringList());
    QCOMPARE(translated.logs.last(), QStringLiteral("4 messages ont été traduits !"));
    const QString de = path("qt/app_de.po");
    const QString shown = translated.logs.join(QLatin1Char('\n'));
    // One line has to name both the German target and the rule as it was written, so that a user
    // can find what was left out.
    QVERIFY2(translated.logs.filter(de).filter("nplurals=2147483647; plural=n;").size() == 1,
        qPrintable(shown));
    QVERIFY2(translated.logs.filter("app_fr.po").isEmpty(), qPrintable(shown));
    const QByteArray written = TestSupport::contentOf(de);
    QVERIFY2(
        written.contains("Plural-Forms: nplurals=2; plural=(n != 1);\\n"), written.constData());
    // The number may not survive anywhere in the target, for example as a comment or an extra
    // field, where a later run could pick it up again.
    QVERIFY2(!written.contains("2147483647"), written.constData());
    const Translator catalogue = TestSupport::loadCatalogue(de);
    const TranslatorMessage* files = TestSupport::findMessage(catalogue, "%n file(s)");
    QVERIFY(files);
    QCOMPARE(files->translations(), QStringList({ "[DE] %n file(s)", "[DE] %n file(s)" }));
    checkWithTools({ de, path("qt/app_fr.po") });

    // A check-up reads the targets just written. Had one of them kept a rule beyond the bound, it
    // would be listed as unreadable and its two messages would be missing from the 4.
    mServer->resetCounters();
    const TestSupport::EngineRun checkup = run(config, TrApiProcessor::MODE_CHECKUP, &outcome);
    VERIFY_RUN_ENDED(checkup);
    QCOMPARE(outcome.mUnreadableFiles, QStringList());
    QCOMPARE(checkup.checkups.first().mCharacterToTranslate, 0);
    QCOMPARE(checkup.checkups.first().mSynchronizedTranslations, 4);
    QCOMPARE(mServer->translateRequestCount(), 0);
}

void TestEngineDeepL::numerusMessageOfATsTargetTakesTheLanguagesForms_data()
{
    // The message "%n file(s)" as a Russian target holds it, and after the run.
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<QByteArray>("translation");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QStringList>("forms");
    // What lrelease says of the target after the run.
    QTest::addColumn<QString>("warning");
    // Russian has three forms. Qt numerus messages have one source text, so all three get the same
    // translation.
    const QStringList machine { "[RU] %n file(s)", "[RU] %n file(s)", "[RU] %n file(s)" };
    // The text in the fourth slot is unfinished and has no place in Russian. The message counts as
    // due, and the new translation leaves three forms.
    QTest::newRow("unfinished, a fourth slot with a translator's unreviewed text")
        << QByteArray()
        << QByteArray("<translation type=\"unfinished\"><numerusform></numerusform>"
                      "<numerusform></numerusform><numerusform></numerusform>"
                      "<numerusform>Удаление записей...</numerusform></translation>")
        << true << machine << QString();
    // The marker belongs to another text, so the message is taken for an outdated machine
    // translation and sent; the two old forms are replaced by three.
    QTest::newRow("machine translation of an older text, in two forms")
        << TestSupport::machineMarker("%n old file(s)").toUtf8()
        << QByteArray("<translation><numerusform>[RU] %n staryj fajl</numerusform>"
                      "<numerusform>[RU] %n staryh fajla</numerusform></translation>")
        << true << machine << QString();
    // The translator's, as it stands; lrelease says of it what it said before the run.
    QTest::newRow("translator's, finished, four forms")
        << QByteArray()
        << QByteArray("<translation><numerusform>%n fajl</numerusform><numerusform>%n fajla"
                      "</numerusform><numerusform>%n fajlov</numerusform><numerusform>%n fajly"
                      "</numerusform></translation>")
        << false << QStringList { "%n fajl", "%n fajla", "%n fajlov", "%n fajly" }
        << "Removed plural forms as the target language has less forms.";
}

// Starts from a Russian target with one message in an unusual state and checks its forms after a
// single run, together with what lrelease makes of them.
void TestEngineDeepL::numerusMessageOfATsTargetTakesTheLanguagesForms()
{
    QFETCH(QByteArray, comment);
    QFETCH(QByteArray, translation);
    QFETCH(bool, sent);
    QFETCH(QStringList, forms);
    QFETCH(QString, warning);
    offerPluralLanguages(*mServer);
    const QString target = path("qt/app_ru.ts");
    // The target lacks the source's first message, "Open %1 & close", which is therefore sent in
    // every row, whatever happens to the numerus message.
    TestSupport::createFile(target,
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
        "<TS version=\"2.1\" language=\"ru\">\n<context>\n<name>Main</name>\n"
        "<message numerus=\"yes\"><source>%n file(s)</source>"
            + (comment.isEmpty() ? QByteArray()
                                 : "<translatorcomment>" + comment + "</translatorcomment>")
            + translation + "</message>\n</context>\n</TS>\n");
    VERIFY_RUN_ENDED(run(project(QStringLiteral("qt_ts"), QStringLiteral("qt/app.ts"),
                             QStringLiteral("app_{{lang}}.ts"), { "ru" }),
        TrApiProcessor::MODE_TRANSLATE));
    // Filtered to leave out that other text. The filter uses the end of the text because the
    // placeholder in front may be wrapped in tags when it is sent.
    QCOMPARE(sentTexts().filter(QStringLiteral("file(s)")).size(), sent ? 1 : 0);
    const Translator ru = TestSupport::loadCatalogue(target);
    const TranslatorMessage* msg = TestSupport::findMessage(ru, "%n file(s)");
    QVERIFY(msg);
    QCOMPARE(msg->translations(), forms);
    QCOMPARE(int(msg->type()), int(TranslatorMessage::Finished));
    QString said;
    // Called directly and not through checkWithTools(), which would fail on the warning that the
    // last row expects.
    QVERIFY2(lrelease(target, &said), qPrintable(said));
    // Without an expected warning lrelease has to be silent. Otherwise its output has to begin
    // with the warning, and what follows may vary.
    QVERIFY2(warning.isEmpty() ? said.isEmpty() : said.startsWith(warning), qPrintable(said));
}

// Starts the tests with a core application, without a GUI. It still provides the event loop that
// network requests and the loopback server depend on.
QTEST_GUILESS_MAIN(TestEngineDeepL)
#include "tst_enginedeepl.moc"
