/*
 * Runs the translation engine from end to end against a local fake DeepL server that can be told
 * to refuse requests or alter its answers, then checks what reached the catalogues on disk. Each
 * test writes a source catalogue into a new temporary folder, builds a project for it, sets how
 * the server behaves and calls translate(). The verdict rests on the server's request counts and
 * on the target files read back. Server, settings and folder are shared members which init() must
 * prepare first. The global thread pool is shared too, so cleanup() puts its size back.
 */
#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Deepl/TrApi_Deepl.h"
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "AppSettings.h"
#include "CatalogueFiles.h"
#include "EngineRuns.h"
#include "FakeDeepLServer.h"
#include "FileFixtures.h"
#include "GettextTools.h"
#include "ProjectBuilder.h"
#include "TrFilesTranslatorEngine.h"
#include "Translator.h"

#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

namespace {

// Must stay above the accepted requests plus the largest thread count: with 3 accepted and 4
// threads at most 7 messages go out, so a refused run still leaves some of the 10 unsent.
const int MESSAGES = 10;

// Numbers the sources from 1 to count, so that no two messages share a text. The request counts
// below rely on one request per message. The empty unfinished translations are what gives the
// engine work to do.
QByteArray tsWithMessages(int count)
{
    QByteArray ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                    "<TS version=\"2.1\" language=\"en\">\n<context>\n<name>Main</name>\n";
    for (int i = 1; i <= count; ++i) {
        ts += "<message><source>Item " + QByteArray::number(i)
            + " of %1</source><translation type=\"unfinished\"></translation></message>\n";
    }
    return ts + "</context>\n</TS>\n";
}

// The forms whose placeholders the service must not touch, as a Qt and a gettext catalogue
// hold them.
const QByteArray TS_PLACEHOLDERS = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                   "<TS version=\"2.1\" language=\"en\">\n<context>\n"
                                   "<name>Main</name>\n"
                                   "<message><source>(%1)</source></message>\n"
                                   "<message><source>Size%1</source></message>\n"
                                   "<message><source>%1%</source></message>\n"
                                   "<message><source>&lt;a href=\"%1\"&gt;%2&lt;/a&gt;</source>"
                                   "</message>\n"
                                   "<message><source>%10 items, %3 left</source></message>\n"
                                   "<message><source>%L1 of %L2</source></message>\n"
                                   "<message><source>Save &amp;amp; quit</source></message>\n"
                                   "<message><source>a &lt; b</source></message>\n"
                                   "</context>\n</TS>\n";

// The flag line above each msgid is part of the test data: it decides whether a percent sign
// starts a placeholder. The header entry with the empty msgid declares the charset.
const QByteArray POT_PLACEHOLDERS = "msgid \"\"\nmsgstr \"\"\n"
                                    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                    "#, c-format\nmsgid \"%s has %d files\"\nmsgstr \"\"\n\n"
                                    "#, c-format\nmsgid \"%2$s before %1$s, %-5.2f%%\"\n"
                                    "msgstr \"\"\n\n"
                                    "#, python-format\nmsgid \"%(name)s sent %d\"\nmsgstr \"\"\n\n"
                                    "#, no-c-format\nmsgid \"100% of %s\"\nmsgstr \"\"\n";

} // namespace

// Whole runs through the DeepL module when the service refuses, fails or damages answers.
class TestEngineFailures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each test function and, where there is a _data
    // function, around each of its rows. No row sees the server or the files of another.
    void init();
    void cleanup();
    void refusalStopsTheSendingAndTheNextRunFinishesTheJob_data();
    void refusalStopsTheSendingAndTheNextRunFinishesTheJob();
    void placeholdersComeBackAsTheSourceHasThem();
    void answerThatLostAPlaceholderIsNotStoredAndIsSentAgain();
    void sphinxReferenceComesBackWhole_data();
    void sphinxReferenceComesBackWhole();

private:
    TestSupport::EngineRun translate(const TrConfigProject& config);
    // Usable only after init() has created the folder.
    QString path(const QString& relative) const
    {
        return mDir->path() + QLatin1Char('/') + relative;
    }
    // The pattern names the target, with {{lang}} replaced by the one language set here:
    // app_{{lang}}.ts becomes app_fr.ts beside its source.
    TrConfigProject project(
        const QString& type, const QString& source, const QString& pattern) const
    {
        return TestSupport::ProjectBuilder()
            .folder(mDir->path())
            .type(type)
            .language(QStringLiteral("fr"))
            .inputFile(source, pattern)
            .config();
    }
    static Translator load(const QString& file);
    static void checkWithTools(const QString& file);

    QScopedPointer<FakeDeepLServer> mServer;
    QScopedPointer<QTemporaryDir> mDir;
    // Points into the settings held by the AppSettings singleton, so it is not deleted here and
    // stays the same for all tests.
    TrApiSettings_Deepl* mSettings = nullptr;
    // Pool size found at the start, which cleanup() restores.
    int mThreads = 0;
};

void TestEngineFailures::initTestCase()
{
    // retries, first wait, longest wait, transfer time-out (ms): short for tests.
    TrApi_Deepl::setRetryPolicy({ 1, 10, 10, 2000 });
    // The cast yields null if the plugin settings are of another type. The check after it then
    // fails, and Qt Test runs none of the tests, which would use the pointer unchecked.
    mSettings = dynamic_cast<TrApiSettings_Deepl*>(
        AppSettings::instance()->mTrSettings.mTrApiSettings.getDatasPlugin(
            QStringLiteral("deepl"), true));
    QVERIFY(mSettings);
    mThreads = QThreadPool::globalInstance()->maxThreadCount();
}

void TestEngineFailures::init()
{
    // A new server drops the refusal limit and the translation rule that the previous test set.
    mServer.reset(new FakeDeepLServer());
    QString error;
    QVERIFY2(mServer->start(&error), qPrintable(error));
    mServer->exportBaseUrls();
    mSettings->setApiDeeplAuthKey(mServer->authKey());
    // This static list outlives a test, so it is emptied before the service check to keep codes
    // from an earlier server out of this one.
    TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
    QVERIFY(FactoryModuleApiTranslate::checkCurrentService(QStringLiteral("deepl"), mSettings));
    // Comes after the service check, so that requests made by the check are not counted as
    // requests of the test.
    mServer->resetCounters();
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
}

void TestEngineFailures::cleanup()
{
    // Done here and not at the end of the test, because a failed QCOMPARE returns from the test at
    // once while cleanup() still runs.
    QThreadPool::globalInstance()->setMaxThreadCount(mThreads);
    mServer.reset();
}

TestSupport::EngineRun TestEngineFailures::translate(const TrConfigProject& config)
{
    TrFilesTranslatorEngine engine(config);
    engine.setModeProcess(TrApiProcessor::MODE_TRANSLATE);
    return TestSupport::runToTheEnd(engine);
}

Translator TestEngineFailures::load(const QString& file)
{
    return TestSupport::loadCatalogue(file);
}

// Has the format's own tool read the result: lrelease for .ts, msgfmt for other files. A failed
// check returns from this helper only; the test is marked as failed, but the calling function goes
// on.
void TestEngineFailures::checkWithTools(const QString& file)
{
    QString output;
    if (file.endsWith(QLatin1String(".ts"))) {
        QVERIFY2(
            GettextTools::runTool(QStringLiteral("lrelease"),
                { QStringLiteral("-silent"), file, QStringLiteral("-qm"), file + ".qm" }, &output),
            qPrintable(output));
    } else {
        QVERIFY2(GettextTools::msgfmtCheck(file, QString(), &output), qPrintable(output));
    }
}

void TestEngineFailures::refusalStopsTheSendingAndTheNextRunFinishesTheJob_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("threads");
    QTest::newRow("quota spent, one request at a time") << 456 << 1;
    QTest::newRow("quota spent, four at a time") << 456 << 4;
    QTest::newRow("key refused") << 403 << 1;
}

void TestEngineFailures::refusalStopsTheSendingAndTheNextRunFinishesTheJob()
{
    QFETCH(int, status);
    QFETCH(int, threads);
    // Has to be set before the run starts, as it bounds how many requests can be under way when
    // the first refusal arrives.
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    TestSupport::createFile(path("app.ts"), tsWithMessages(MESSAGES));
    const TrConfigProject config = project(
        QStringLiteral("qt_ts"), QStringLiteral("app.ts"), QStringLiteral("app_{{lang}}.ts"));

    const int accepted = 3;
    mServer->refuseTranslationsAfter(accepted, status);
    const TestSupport::EngineRun stopped = translate(config);
    VERIFY_RUN_ENDED(stopped);
    QCOMPARE(stopped.finished, 1);
    // Refused requests are missing from this count but are included in requestCount(), so the
    // difference between the two is the number of refusals.
    QCOMPARE(mServer->translateRequestCount(), accepted);
    // The refusal itself, and at most what the other threads had already sent.
    const int sent = mServer->requestCount();
    // With 3 accepted and 4 threads, 4 to 7 requests are allowed. With one thread the range
    // shrinks to exactly 4.
    QVERIFY2(sent > accepted && sent <= accepted + threads, qPrintable(QString::number(sent)));
    if (threads == 1) {
        QCOMPARE(sent, accepted + 1);
    }
    Translator fr = load(path("app_fr.ts"));
    QCOMPARE(fr.messageCount(), MESSAGES);
    int translated = 0;
    // Only the number of translated messages is fixed, not which ones, since with several threads
    // the order of the requests can vary. A stored text has to match its own source, as in "[FR]
    // Item 2 of %1".
    for (int i = 0; i < fr.messageCount(); ++i) {
        const TranslatorMessage& msg = fr.message(i);
        if (!msg.translation().isEmpty()) {
            ++translated;
            QCOMPARE(msg.translation(), "[FR] " + msg.sourceText());
        }
    }
    QCOMPARE(translated, accepted);
    checkWithTools(path("app_fr.ts"));

    // The quota is back: the next run sends only what is left, and finishes.
    mServer->refuseTranslationsAfter(-1);
    // Without this the requests of the stopped run would be added to those of the second one.
    mServer->resetCounters();
    const TestSupport::EngineRun finished = translate(config);
    VERIFY_RUN_ENDED(finished);
    QCOMPARE(finished.finished, 1);
    // 10 - 3 = 7. Counting all requests, not just the accepted ones, also shows that nothing was
    // refused or sent twice.
    QCOMPARE(mServer->requestCount(), MESSAGES - accepted);
    fr = load(path("app_fr.ts"));
    for (int i = 0; i < fr.messageCount(); ++i) {
        QCOMPARE(fr.message(i).translation(), "[FR] " + fr.message(i).sourceText());
    }
    checkWithTools(path("app_fr.ts"));
}

void TestEngineFailures::placeholdersComeBackAsTheSourceHasThem()
{
    // The catalogue is XML, so its texts are decoded once on loading: &amp;amp; in the file is the
    // source text &amp;, and that entity has to survive the round trip as it stands.
    TestSupport::createFile(path("qt/app.ts"), TS_PLACEHOLDERS);
    TestSupport::createFile(path("web/site.pot"), POT_PLACEHOLDERS);
    mServer->setTranslationRule(FakeDeepLServer::echo());
    const TrConfigProject qt = project(
        QStringLiteral("qt_ts"), QStringLiteral("qt/app.ts"), QStringLiteral("app_{{lang}}.ts"));
    // The pattern ends in .pot like the template, but the translated catalogue is read back below
    // as web/fr.po.
    const TrConfigProject web = project(QStringLiteral("web_generic_po"),
        QStringLiteral("web/site.pot"), QStringLiteral("{{lang}}.pot"));
    for (const TrConfigProject& config : { qt, web }) {
        const TestSupport::EngineRun ran = translate(config);
        VERIFY_RUN_ENDED(ran);
        QCOMPARE(ran.finished, 1);
    }
    // 8 messages from the Qt catalogue and 4 from the gettext one; the PO header is not sent. Both
    // runs add to the same counters.
    QCOMPARE(mServer->translateRequestCount(), 12);
    // The message's own flag said which forms are placeholders.
    QStringList sent;
    for (const LoopbackHttpServer::Request& request : mServer->requests()) {
        sent.append(request.formValue(QStringLiteral("text")));
    }
    QVERIFY2(sent.contains(QStringLiteral("<untr>%(name)s</untr> sent <untr>%d</untr>")),
        qPrintable(sent.join('\n')));
    // Here no-c-format applies, so the text goes out without tags. Read as a printf format, "% o"
    // would be a valid conversion (space flag, octal).
    QVERIFY(sent.contains(QStringLiteral("100% of %s")));
    for (const QString& file : { path("qt/app_fr.ts"), path("web/fr.po") }) {
        const Translator fr = load(file);
        QVERIFY(fr.messageCount() > 0);
        for (int i = 0; i < fr.messageCount(); ++i) {
            const TranslatorMessage& msg = fr.message(i);
            if (msg.sourceText().isEmpty()) {
                continue; // the PO header
            }
            QCOMPARE(msg.translation(), msg.sourceText());
            QCOMPARE(int(msg.type()), int(TranslatorMessage::Type(1)));
        }
        checkWithTools(file);
    }
}

void TestEngineFailures::answerThatLostAPlaceholderIsNotStoredAndIsSentAgain()
{
    TestSupport::createFile(path("web/site.pot"), POT_PLACEHOLDERS);
    const TrConfigProject web = project(QStringLiteral("web_generic_po"),
        QStringLiteral("web/site.pot"), QStringLiteral("{{lang}}.pot"));
    // The service drops every protected stretch.
    mServer->setTranslationRule([](const QString& text, const QString&, const QString&) {
        // Since [^<]* cannot run past the next tag, each stretch is removed by itself: the
        // python-format message comes back as just " sent ", with both placeholders gone.
        return QString(text).remove(QRegularExpression(QStringLiteral("<untr>[^<]*</untr>")));
    });
    const TestSupport::EngineRun damaged = translate(web);
    VERIFY_RUN_ENDED(damaged);
    QCOMPARE(damaged.finished, 1);
    QCOMPARE(mServer->translateRequestCount(), 4);
    Translator fr = load(path("web/fr.po"));
    for (int i = 0; i < fr.messageCount(); ++i) {
        const TranslatorMessage& msg = fr.message(i);
        // The message whose flag declares no format has nothing protected, so nothing lost.
        const bool kept = msg.sourceText().startsWith(QLatin1String("100%"));
        // An answer without its placeholders must leave the translation empty, which is what makes
        // the next run pick the message up again.
        QCOMPARE(msg.translation().isEmpty(), !kept);
    }
    checkWithTools(path("web/fr.po"));

    mServer->setTranslationRule(FakeDeepLServer::echo());
    mServer->resetCounters();
    const TestSupport::EngineRun ran = translate(web);
    VERIFY_RUN_ENDED(ran);
    QCOMPARE(ran.finished, 1);
    // Of the 4 messages, the one starting with "100%" was stored by the first run, so 3 are left.
    QCOMPARE(mServer->translateRequestCount(), 3);
    fr = load(path("web/fr.po"));
    for (int i = 0; i < fr.messageCount(); ++i) {
        QCOMPARE(fr.message(i).translation(), fr.message(i).sourceText());
    }
    checkWithTools(path("web/fr.po"));
}

void TestEngineFailures::sphinxReferenceComesBackWhole_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("answered as sent") << ""
                                      << "";
    // The project type takes out the blank a service may leave after the role.
    QTest::newRow("blank after the role") << ":doc:`</untr>"
                                          << ":doc:`</untr> ";
}

void TestEngineFailures::sphinxReferenceComesBackWhole()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    // One message puts several hazards together: markup inside the role's title, a target in angle
    // brackets that looks like a tag, and a bare ampersand outside the role.
    TestSupport::createFile(path("doc/index.pot"),
        "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        "msgid \"See :doc:`the <b>guide</b> <guide/intro>` & more\"\nmsgstr \"\"\n");
    // The strings are captured by value because the server keeps the rule until cleanup(), when
    // the locals of this function are gone.
    mServer->setTranslationRule([from, to](const QString& text, const QString&, const QString&) {
        return from.isEmpty() ? text : QString(text).replace(from, to);
    });
    const TrConfigProject doc = project(QStringLiteral("sphinx_po"),
        QStringLiteral("doc/index.pot"), QStringLiteral("index_{{lang}}.pot"));
    const TestSupport::EngineRun ran = translate(doc);
    VERIFY_RUN_ENDED(ran);
    QCOMPARE(ran.finished, 1);
    QCOMPARE(mServer->translateRequestCount(), 1);
    const Translator fr = load(path("doc/index_fr.po"));
    QCOMPARE(fr.messageCount(), 1);
    // Both rows expect the same text, so a blank added after the opening backquote must not reach
    // the file.
    QCOMPARE(fr.message(0).translation(),
        QStringLiteral("See :doc:`the <b>guide</b> <guide/intro>` & more"));
    checkWithTools(path("doc/index_fr.po"));
}

QTEST_GUILESS_MAIN(TestEngineFailures)
#include "tst_enginefailures.moc"
