/*
 * Runs the DeepL module against a fake server on this computer and checks what it sends, how it
 * treats the answers and when it gives up. A test fills a context, passes it to listLanguages() or
 * run(), and reads the result from the context's output item, while the server's request count
 * shows what really went out. The retry policy and the list of languages are static members of
 * TrApi_Deepl and outlive a test. init() refills the list each time, but a test that changes the
 * policy has to put it back.
 */
#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Deepl/TrApi_Deepl.h"
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "CurrencyUtils.h"
#include "FakeDeepLServer.h"
#include "LogCapture.h"
#include "TrApiAppSettings.h"
#include "TrApiProcessorContext.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

using Request = LoopbackHttpServer::Request;

namespace {
// A record of some other module: the DeepL module must not take it for its own.
class OtherRecord : public TrApiAppSettingsEntry {
public:
    void sync() override { TrApiAppSettingsEntry::sync(); }
    // Claims to be valid, so when the module turns this record down the reason is its class and
    // not its state.
    bool isValid() const override { return true; }
};
} // namespace

// For a slot with a _data partner, init() and cleanup() run around each row, so a row starts with
// a new server and a request count of zero.
class TestDeepLModule : public QObject {
    Q_OBJECT

private:
    // Owned by the test: created in init(), deleted in cleanup() and null in between.
    FakeDeepLServer* mServer = nullptr;
    // Lives through the whole run, so init() sets both key and type again after tests that alter
    // them.
    TrApiSettings_Deepl mSettings;

    // Goes through the factory, so the registration under this name is tested as well. The result
    // is null if the name is unknown or belongs to another class.
    static const TrApi_Deepl* module()
    {
        return dynamic_cast<const TrApi_Deepl*>(FactoryModuleApiTranslate::getPlugin("deepl"));
    }

    // Builds a complete translation request. A null settings argument means the shared mSettings;
    // a test that wants no record at all has to clear the pointer afterwards.
    TrApiProcessorContext context(const QString& text, const QString& source = "en",
        const QString& target = "de", const TrApiAppSettingsEntry* settings = nullptr)
    {
        TrApiProcessorContext context;
        context.mKeyPlugin = "deepl";
        context.mModeProcess = TrApiProcessor::MODE_TRANSLATE;
        context.mSettings = settings ? settings : &mSettings;
        context.mInputItem.mText = text;
        context.mInputItem.mIsoLangSource = source;
        context.mInputItem.mIsoLangTarget = target;
        context.mInputItem.mTypeText = TrDatasContext::TYPE_TEXT_MESSAGE;
        return context;
    }

    // Asks for the language list with nothing but a record in the context, and returns a copy of
    // the outcome. The list itself goes into the module's static member.
    TrOutputItem probe(const TrApiAppSettingsEntry* settings)
    {
        TrApiProcessorContext probe;
        probe.mSettings = settings;
        module()->listLanguages(&probe);
        return probe.mOutputItem;
    }

    // Blocks until the module has an answer or has used up its retries. Tests that must act while
    // a request is running use a thread of their own instead.
    TrOutputItem translate(
        const QString& text, const QString& source = "en", const QString& target = "de")
    {
        TrApiProcessorContext request = context(text, source, target);
        module()->run(&request);
        return request.mOutputItem;
    }

    QString sentText() const { return mServer->lastRequest().formValue("text"); }

private slots:
    void initTestCase()
    {
        // The helpers use the pointer without checking it. A failure here ends the whole run
        // before one of them can be reached.
        QVERIFY(module());
        // retries, first wait, longest wait, transfer time-out (ms): short for tests.
        TrApi_Deepl::setRetryPolicy({ 2, 20, 30, 300 });
    }

    void init()
    {
        mServer = new FakeDeepLServer;
        QString error;
        QVERIFY2(mServer->start(&error), qPrintable(error));
        // The addresses reach the module through environment variables, which urlApi() reads when
        // asked. Exporting them here also undoes what an earlier test did to them.
        mServer->exportBaseUrls();
        mSettings.setApiDeeplAuthKey(mServer->authKey());
        mSettings.setTypeApi(TrApiSettings_Deepl::TYPE_KEY_FREE);
        // With the list filled beforehand no test needs to fetch it first, so the request count
        // holds translations alone. Tests of the fetch clear it again.
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES = mServer->targetLanguages();
    }

    void cleanup()
    {
        // Qt Test calls this even after a failed test, so the server does not outlive its test.
        delete mServer;
        mServer = nullptr;
    }

    void missingOrBlankKeyFailsWithoutARequest_data()
    {
        QTest::addColumn<int>("record"); // 0 none, 1 another class, 2 blanks
        QTest::newRow("no record") << 0;
        QTest::newRow("record of another module") << 1;
        QTest::newRow("key of blanks") << 2;
    }

    void missingOrBlankKeyFailsWithoutARequest()
    {
        QFETCH(int, record);
        OtherRecord other;
        TrApiSettings_Deepl blank;
        // Made of a space, a tab and a line end: a key that is not empty as a string but has
        // nothing left once trimmed.
        blank.setApiDeeplAuthKey(" \t\n ");
        const TrApiAppSettingsEntry* settings = nullptr;
        if (record == 1)
            settings = &other;
        if (record == 2)
            settings = &blank;
        // A filled list would spare the probe its request anyway. Only with an empty one does the
        // count of zero at the end prove that the key was checked first.
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
        const TrOutputItem probed = probe(settings);
        QVERIFY(probed.errorOccured());
        QCOMPARE(probed.errorString(), QString("Your Api key is empty !"));

        TrApiProcessorContext request = context("Hello", "en", "de", settings);
        // context() replaced the null pointer with the shared record, whose key is good, so it has
        // to be taken out again.
        if (!settings)
            request.mSettings = nullptr;
        module()->run(&request);
        QVERIFY(request.mOutputItem.errorOccured());
        QCOMPARE(request.mOutputItem.errorString(), QString("Your Api key is empty !"));
        QCOMPARE(mServer->requestCount(), 0);
    }

    void probeFetchesTheListOnceItSucceeds()
    {
        // An empty list is what makes the probe contact the server.
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
        TrApiSettings_Deepl wrong;
        wrong.setApiDeeplAuthKey("wrong-key");
        const TrOutputItem refused = probe(&wrong);
        QVERIFY(refused.errorOccured());
        QVERIFY2(refused.errorString().contains("check your Api key"),
            qPrintable(refused.errorString()));
        // A refused probe must leave the list empty, or the next one would take it for fetched.
        QVERIFY(module()->availableIsoCodes().isEmpty());

        QVERIFY(!probe(&mSettings).errorOccured());
        QCOMPARE(module()->availableIsoCodes(), mServer->targetLanguages());
        const Request request = mServer->lastRequest();
        QCOMPARE(request.path(), QByteArray("/v2/languages"));
        // Asks for target languages, and the comparison also rules out any further field.
        QCOMPARE(request.formFields(), (QList<QPair<QString, QString>>({ { "type", "target" } })));

        // Later probes check the key only.
        QVERIFY(!probe(&wrong).errorOccured());
        // One request was refused and one brought the list. The third probe passed with a wrong
        // key because the list was already there and the key was not blank.
        QCOMPARE(mServer->requestCount(), 2);
    }

    void unusableLanguageListFailsTheProbe_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Valid JSON of the wrong shape, next to an empty array and a text that is no JSON: none
        // of them may count as a list.
        QTest::newRow("an object") << QByteArray("{\"language\":\"DE\"}");
        QTest::newRow("an empty list") << QByteArray("[]");
        QTest::newRow("not JSON") << QByteArray("<html>maintenance</html>");
    }

    void unusableLanguageListFailsTheProbe()
    {
        QFETCH(QByteArray, body);
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
        mServer->setLanguagesBody(body);
        const TrOutputItem probed = probe(&mSettings);
        QVERIFY(probed.errorOccured());
        QVERIFY(!probed.errorString().isEmpty());
        QVERIFY(module()->availableIsoCodes().isEmpty());
        // Without a list no language is accepted, so a failed probe cannot lead to a translation
        // request with an unchecked code.
        QVERIFY(!module()->compliantWithAPI("de"));
        QCOMPARE(module()->filterIsoCodeAccordingApi("de"), QString());
    }

    void requestCarriesTheKeyInTheHeaderAndTheFieldsInOrder()
    {
        // Has to exist before the request is made, since the messages logged during it are
        // searched for the key.
        LogCapture logs;
        const TrOutputItem answer = translate("Hello", "en", "pt_BR");
        QVERIFY(answer.success());
        QVERIFY(!answer.errorOccured());
        // The fake server's usual answer puts the target code in front of the text, so this also
        // shows that pt_BR went out as PT-BR.
        QCOMPARE(answer.mText, QString("[PT-BR] Hello"));

        const Request request = mServer->lastRequest();
        QCOMPARE(request.path(), QByteArray("/v2/translate"));
        QCOMPARE(request.header("Authorization"), "DeepL-Auth-Key " + mServer->authKey().toUtf8());
        QCOMPARE(request.header("User-Agent"), QByteArray("Quorvane/Verdanto"));
        const QList<QPair<QString, QString>> expected { { "text", "Hello" },
            { "source_lang", "EN" }, { "target_lang", "PT-BR" }, { "preserve_formatting", "1" },
            { "tag_handling", "xml" }, { "ignore_tags", "untr" }, { "splitting_tags", "br" } };
        // Compares an ordered list of pairs: a field that is missing, added or moved fails the
        // test.
        QCOMPARE(request.formFields(), expected);
        // The key belongs in the header alone, not in the request's address.
        QVERIFY(!request.target.contains(mServer->authKey().toUtf8()));
        for (const QString& text : logs.texts())
            QVERIFY(!text.contains(mServer->authKey()));
    }

    // Each row gives the text, its format flags, the form the server must receive and the text
    // expected back. Placeholders travel inside untr tags, which the request names in ignore_tags;
    // the rest is escaped as XML. An echoing server then shows whether the way back undoes both
    // steps exactly.
    void everyUntranslatedCharacterComesBackThroughAnEcho_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("answer");
        const QStringList qt;
        const QStringList c { "c-format" };
        const QStringList python { "python-format" };
        QTest::newRow("between words") << "Delete %1 files" << qt << "Delete <untr>%1</untr> files"
                                       << "Delete %1 files";
        QTest::newRow("in brackets") << "(%1)" << qt << "(<untr>%1</untr>)"
                                     << "(%1)";
        QTest::newRow("glued to a word") << "Size%1" << qt << "Size<untr>%1</untr>"
                                         << "Size%1";
        QTest::newRow("before a percent sign") << "%1%" << qt << "<untr>%1</untr>%"
                                               << "%1%";
        // The markup of the text itself is escaped, and only the untr tags are real ones. The
        // service therefore sees one tag inside what reads as an attribute value.
        QTest::newRow("in an attribute")
            << "<a href=\"%1\">link</a>" << qt << "&lt;a href=\"<untr>%1</untr>\"&gt;link&lt;/a&gt;"
            << "<a href=\"%1\">link</a>";
        QTest::newRow("two digits") << "%10 items" << qt << "<untr>%10</untr> items"
                                    << "%10 items";
        // Qt reads at most two digits after the percent sign, so %100 is the marker %10 followed
        // by a plain 0, and just the first part is protected.
        QTest::newRow("three digits read as Qt does") << "%100" << qt << "<untr>%10</untr>0"
                                                      << "%100";
        QTest::newRow("past two") << "%3 of %99" << qt << "<untr>%3</untr> of <untr>%99</untr>"
                                  << "%3 of %99";
        QTest::newRow("localised") << "%L1 and %Ln" << qt << "<untr>%L1</untr> and <untr>%Ln</untr>"
                                   << "%L1 and %Ln";
        QTest::newRow("plural") << "%n file(s)" << qt << "<untr>%n</untr> file(s)"
                                << "%n file(s)";
        // References already in the text are escaped once more, so that decoding once gives them
        // back: the ampersand of &lt; becomes &amp; and the rest follows unchanged.
        QTest::newRow("literal reference")
            << "a &amp; b &lt; &#38;" << qt << "a &amp;amp; b &amp;lt; &amp;#38;"
            << "a &amp; b &lt; &#38;";
        QTest::newRow("bare signs") << "a < b > c & d" << qt << "a &lt; b &gt; c &amp; d"
                                    << "a < b > c & d";
        // XML parsers turn a carriage return and line feed into a line feed alone. Sending the
        // return as a character reference is what carries it through.
        QTest::newRow("line ends") << "one\r\ntwo" << qt << "one&#13;\ntwo"
                                   << "one\r\ntwo";
        QTest::newRow("printf") << "%s has %d files" << c
                                << "<untr>%s</untr> has <untr>%d</untr> files"
                                << "%s has %d files";
        // The double percent sign is protected as a piece of its own, even where it touches the
        // conversion before it.
        QTest::newRow("printf numbered and padded")
            << "%1$s: %-5.2f%% %ld" << c
            << "<untr>%1$s</untr>: <untr>%-5.2f</untr><untr>%%</untr> <untr>%ld</untr>"
            << "%1$s: %-5.2f%% %ld";
        // The macro name and its angle brackets belong to the conversion, so they stay inside the
        // tag, and the brackets are escaped there like any others.
        QTest::newRow("printf macros of inttypes.h")
            << "%<PRIuMAX> refs, %5<PRId64> and %1$-*.3<PRIxLEAST16>" << c
            << "<untr>%&lt;PRIuMAX&gt;</untr> refs, <untr>%5&lt;PRId64&gt;</untr> and "
               "<untr>%1$-*.3&lt;PRIxLEAST16&gt;</untr>"
            << "%<PRIuMAX> refs, %5<PRId64> and %1$-*.3<PRIxLEAST16>";
        QTest::newRow("printf glibc's I flag")
            << "%Id of %'I5.2f" << c << "<untr>%Id</untr> of <untr>%'I5.2f</untr>"
            << "%Id of %'I5.2f";
        // This weaker flag is enough to have printf conversions protected.
        QTest::newRow("printf flag gettext may check")
            << "%s" << QStringList { "possible-c-format" } << "<untr>%s</untr>"
            << "%s";
        QTest::newRow("python named")
            << "%(name)s has %d" << python << "<untr>%(name)s</untr> has <untr>%d</untr>"
            << "%(name)s has %d";
        const QStringList brace { "python-brace-format" };
        QTest::newRow("python brace fields")
            << "{name} has {0} of {user.name} in {items[0]} and {}" << brace
            << "<untr>{name}</untr> has <untr>{0}</untr> of <untr>{user.name}</untr> in "
               "<untr>{items[0]}</untr> and <untr>{}</untr>"
            << "{name} has {0} of {user.name} in {items[0]} and {}";
        // The last field holds another field as its width. The closing brace must be matched by
        // depth, or the stretch would end one brace too early.
        QTest::newRow("python brace conversions and formatting")
            << "{0!r:>10}, {total:.2f} and {0:{width}}" << brace
            << "<untr>{0!r:&gt;10}</untr>, <untr>{total:.2f}</untr> and <untr>{0:{width}}</untr>"
            << "{0!r:>10}, {total:.2f} and {0:{width}}";
        // Doubled braces stand for literal ones, so each pair is protected while the word between
        // them stays open to translation. The single closing brace at the end matches nothing and
        // goes out bare.
        QTest::newRow("python brace literal braces")
            << "{{name}} or }" << brace << "<untr>{{</untr>name<untr>}}</untr> or }"
            << "{{name}} or }";
        // The dollar sign is not part of the field and stays outside the tag.
        QTest::newRow("python brace after a sign")
            << "found ${resultCount} pages" << brace << "found $<untr>{resultCount}</untr> pages"
            << "found ${resultCount} pages";
        // Brace fields need their flag, whereas the Qt marker in the same text is protected
        // without one.
        QTest::newRow("python brace undeclared")
            << "{name} of %1" << qt << "{name} of <untr>%1</untr>"
            << "{name} of %1";
        // A flag for another brace format does not switch on the Python rules, so the text goes
        // out unmarked.
        QTest::newRow("brace format not read here")
            << "{count} files" << QStringList { "perl-brace-format" } << "{count} files"
            << "{count} files";
        // The negated flag must not be mistaken for the one it contains: %s goes out bare, and the
        // Qt marker is still protected.
        QTest::newRow("flag declaring none")
            << "%s and %1" << QStringList { "no-c-format" } << "%s and <untr>%1</untr>"
            << "%s and %1";
        QTest::newRow("printf undeclared") << "50%d" << qt << "50%d"
                                           << "50%d";
        // The text arrives with untr tags of its own. They are kept as tags, their content is
        // escaped, and the %1 inside one gets no second tag. On the way back the tags are removed,
        // so the answer is plain text.
        QTest::newRow("stretch protected before")
            << "See <untr>:doc:`</untr>the guide <untr><guide/%1>`</untr> now" << qt
            << "See <untr>:doc:`</untr>the guide <untr>&lt;guide/%1&gt;`</untr> now"
            << "See :doc:`the guide <guide/%1>` now";
    }

    void everyUntranslatedCharacterComesBackThroughAnEcho()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, flags);
        QFETCH(QString, answer);
        mServer->setTranslationRule(FakeDeepLServer::echo());
        TrApiProcessorContext request = context(text);
        request.mInputItem.mFormatFlags = flags;
        module()->run(&request);
        QVERIFY2(request.mOutputItem.success(), qPrintable(request.mOutputItem.errorString()));
        // QTEST looks the expected value up in the column called sent, which is why that column is
        // not fetched above.
        QTEST(sentText(), "sent");
        QCOMPARE(request.mOutputItem.mText, answer);
    }

    // The server replaces from by to in the marked text it receives, which imitates a translation
    // that damages a placeholder. The last column says whether the answer may still be kept.
    void answerThatChangesAPlaceholderIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("stored");
        QTest::newRow("dropped") << "Delete %1 files" << QStringList() << "<untr>%1</untr>"
                                 << "" << false;
        // The tag survives but its content is gone, so counting tags would not be enough to
        // notice.
        QTest::newRow("emptied ignore tag") << "%n of %2" << QStringList() << "<untr>%n</untr>"
                                            << "<untr></untr>" << false;
        // The replacement works inside the tag: the server gets a marked %1 and returns a marked
        // %2.
        QTest::newRow("renumbered") << "Delete %1 files" << QStringList() << "%1"
                                    << "%2" << false;
        // Both copies are intact, yet one was sent and two came back, so the number of occurrences
        // matters as well.
        QTest::newRow("doubled") << "Delete %1 files" << QStringList() << "<untr>%1</untr>"
                                 << "<untr>%1</untr> <untr>%1</untr>" << false;
        QTest::newRow("printf conversion changed")
            << "%d page" << QStringList { "c-format" } << "<untr>%d</untr>"
            << "%s" << false;
        // The text had no placeholder at all, so the check must also look for new ones.
        QTest::newRow("placeholder added") << "Save" << QStringList() << "Save"
                                           << "Save %1" << false;
        // Word order differs between languages. The same placeholders in another order are
        // accepted, here and for brace fields below.
        QTest::newRow("reordered")
            << "%1 of %2" << QStringList() << "<untr>%1</untr> of <untr>%2</untr>"
            << "<untr>%2</untr> de <untr>%1</untr>" << true;
        const QStringList brace { "python-brace-format" };
        QTest::newRow("brace field renamed") << "found {count} pages" << brace << "{count}"
                                             << "{Anzahl}" << false;
        QTest::newRow("printf macro changed")
            << "these %<PRIuMAX> refs" << QStringList { "c-format" } << "PRIuMAX"
            << "PRIdMAX" << false;
        QTest::newRow("brace fields reordered")
            << "{0} of {1}" << brace << "<untr>{0}</untr> of <untr>{1}</untr>"
            << "<untr>{1}</untr> de <untr>{0}</untr>" << true;
    }

    void answerThatChangesAPlaceholderIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, flags);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, stored);
        mServer->setTranslationRule([from, to](const QString& in, const QString&, const QString&) {
            return QString(in).replace(from, to);
        });
        TrApiProcessorContext request = context(text);
        request.mInputItem.mFormatFlags = flags;
        module()->run(&request);
        QCOMPARE(request.mOutputItem.success(), stored);
        QCOMPARE(request.mOutputItem.errorOccured(), !stored);
        if (!stored) {
            QCOMPARE(request.mOutputItem.errorString(), QString("placeholders changed"));
            // A refused answer leaves no text behind, so a caller cannot store it by accident.
            QVERIFY(request.mOutputItem.mText.isEmpty());
        }
    }

    // The policy allows two retries, so one translation makes at most 1 + 2 = 3 requests. Rows
    // marked as throughout queue five failures, more than those attempts can use up.
    void errorStatusesSayWhatToDoAndOnlyBusyOnesAreRetried_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("error");
        // A refused key or a spent quota would get the same answer again, so there is a single
        // request.
        QTest::newRow("403") << 403 << 1 << false << 1 << "check your Api key";
        QTest::newRow("456") << 456 << 1 << false << 1 << "quota";
        // Two failures use up both retries, and the third request is answered normally.
        QTest::newRow("429 then fine") << 429 << 2 << true << 3 << "";
        QTest::newRow("503 then fine") << 503 << 1 << true << 2 << "";
        QTest::newRow("500 throughout") << 500 << 5 << false << 3 << "Internal Server Error";
        QTest::newRow("429 throughout") << 429 << 5 << false << 3 << "Too Many Requests";
        // Status 0 stands for a stalled answer, which ends in the transfer time-out.
        QTest::newRow("time-out then fine") << 0 << 1 << true << 2 << "";
        QTest::newRow("time-out throughout") << 0 << 5 << false << 3 << "could not be reached";
    }

    void errorStatusesSayWhatToDoAndOnlyBusyOnesAreRetried()
    {
        QFETCH(int, status);
        QFETCH(int, failures);
        QFETCH(bool, translated);
        QFETCH(int, requests);
        QFETCH(QString, error);
        if (status == 0)
            mServer->queueStall(failures);
        else
            mServer->queueStatus(status, failures);
        const TrOutputItem output = translate("Hello");
        QCOMPARE(output.success(), translated);
        QCOMPARE(output.errorOccured(), !translated);
        // The rows that succeed expect an empty string, which every text contains, so this check
        // has effect only for the failures.
        QVERIFY2(output.errorString().contains(error), qPrintable(output.errorString()));
        QCOMPARE(mServer->requestCount(), requests);
    }

    void unusableAnswersAreFailures_data()
    {
        QTest::addColumn<int>("fault"); // 0 not JSON, 1 stall, 2 key type without address
        QTest::newRow("not JSON") << 0;
        QTest::newRow("stall throughout") << 1;
        QTest::newRow("unknown key type") << 2;
    }

    void unusableAnswersAreFailures()
    {
        QFETCH(int, fault);
        if (fault == 0)
            mServer->queueNotJson();
        if (fault == 1)
            mServer->queueStall(5);
        // Seven is a key type without an address, so there is nowhere to send the request. init()
        // sets the type back for the next test.
        if (fault == 2)
            mSettings.setTypeApi(static_cast<TrApiSettings_Deepl::TypeKey>(7));
        const TrOutputItem output = translate("Hello");
        QVERIFY(!output.success());
        QVERIFY(output.errorOccured());
        QVERIFY(!output.errorString().isEmpty());
        // Indexed by fault: an answer that is not JSON is final after one request, a stall is
        // tried three times, and a key type without an address sends nothing.
        QCOMPARE(mServer->requestCount(), QList<int>({ 1, 3, 0 }).at(fault));
    }

    void cancelEndsAWaitAtOnce()
    {
        TrApi_Deepl::RetryPolicy policy = TrApi_Deepl::retryPolicy();
        // The first wait lasts five seconds, far beyond the limits below, so the run can only end
        // in time if the cancel cuts the wait short.
        const TrApi_Deepl::RetryPolicy slow { 3, 5000, 5000, 300 };
        TrApi_Deepl::setRetryPolicy(slow);
        mServer->queueStatus(429, 4);
        TrApiProcessorContext request = context("Hello");
        QElapsedTimer timer;
        // run() blocks its caller, so it gets a thread of its own and this one stays free to
        // cancel.
        QThread* worker = QThread::create([&request] { module()->run(&request); });
        timer.start();
        worker->start();
        QVERIFY(mServer->waitForRequestCount(1));
        // The server has counted the request, but the worker may not have read the answer yet. The
        // pause lets it reach the wait before a retry.
        QTest::qWait(50);
        request.mCancellation.cancel();
        QVERIFY(worker->wait(2000));
        delete worker;
        // Restored ahead of the checks that follow, because a failing check leaves the function at
        // once and the slow policy would carry over to later tests.
        TrApi_Deepl::setRetryPolicy(policy);
        QVERIFY(timer.elapsed() < 1500);
        QVERIFY(request.mOutputItem.errorOccured());
        QVERIFY(!request.mOutputItem.success());
        QCOMPARE(mServer->requestCount(), 1);
    }

    void cancelInterruptsARequestInFlight()
    {
        mServer->setLatencyMs(3000);
        TrApiProcessorContext request = context("Hello");
        // Copied before the run starts: copies of a context share one cancellation state, so
        // cancelling this copy has to stop the run of the other.
        TrApiProcessorContext sharing = request;
        QThread* worker = QThread::create([&request] { module()->run(&request); });
        QElapsedTimer timer;
        timer.start();
        worker->start();
        QVERIFY(mServer->waitForRequestCount(1));
        sharing.mCancellation.cancel();
        QVERIFY(worker->wait(2000));
        delete worker;
        QVERIFY(timer.elapsed() < 1500);
        QVERIFY(request.mOutputItem.errorOccured());
    }

    void cancelledRunSendsNoFurtherRequest()
    {
        // A request that starts after its run was cancelled, as in a phase 2 that follows a
        // cancelled count.
        TrApiProcessorContext request = context("Hello");
        request.mCancellation.cancel();
        module()->run(&request);
        // A cancelled item counts as an error, so it cannot pass for a translation that happened
        // to be empty.
        QVERIFY(request.mOutputItem.errorOccured());
        QVERIFY(!request.mOutputItem.success());
        QCOMPARE(mServer->requestCount(), 0);
    }

    // Each row names how the message must begin, what it must contain and how many requests the
    // server sees.
    void probeSaysWhyTheServiceCannotBeUsed_data()
    {
        QTest::addColumn<int>("fault"); // 0 closed port, 1 stall, 2 wrong key, 3 500s
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("requests");
        // The request goes to a closed port and not to the fake server, so the count stays at
        // zero.
        QTest::newRow("connection refused") << 0 << "The translation service could not be reached: "
                                            << "Connection refused" << 0;
        // A probe gives up after its first time-out, whereas a translation tries a stalled server
        // three times.
        QTest::newRow("no answer") << 1 << "The translation service could not be reached: "
                                   << "Time-out" << 1;
        QTest::newRow("key refused") << 2 << "Please check your Api key !"
                                     << "HTTP 403" << 1;
        // Status 500 is retried in a probe as in a translation, which makes three requests. The
        // empty start matches any message.
        QTest::newRow("service failing") << 3 << ""
                                         << "Internal Server Error" << 3;
    }

    void probeSaysWhyTheServiceCannotBeUsed()
    {
        QFETCH(int, fault);
        QFETCH(QString, start);
        QFETCH(QString, reason);
        QFETCH(int, requests);
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
        TrApiSettings_Deepl settings;
        settings.setApiDeeplAuthKey(fault == 2 ? "wrong-key" : mServer->authKey());
        if (fault == 0) {
            // Changes the address after the server has exported its own; the next init() sets it
            // right again.
            qputenv(FakeDeepLServer::ENV_URL_FREE, FakeDeepLServer::closedPortBaseUrl().toUtf8());
        }
        if (fault == 1)
            mServer->queueStall(5);
        if (fault == 3)
            mServer->queueStatus(500, 5);
        const TrOutputItem probed = probe(&settings);
        QVERIFY(probed.errorOccured());
        const QString error = probed.errorString();
        QVERIFY2(error.startsWith(start) && error.contains(reason), qPrintable(error));
        // Only a refused key speaks of the key.
        QCOMPARE(error.contains("Api key"), fault == 2);
        QCOMPARE(mServer->requestCount(), requests);
        // Whatever the reason, the list stays empty, so the next probe will ask the service again.
        QVERIFY(module()->availableIsoCodes().isEmpty());
    }

    // A refused key or a spent quota would fail every later item too, so it stops the whole run. A
    // failing service may recover and stops just the one item.
    void refusedKeyOrSpentQuotaHaltsTheRun_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("halts");
        QTest::newRow("key refused") << 403 << true;
        QTest::newRow("quota spent") << 456 << true;
        QTest::newRow("service failing") << 500 << false;
    }

    void refusedKeyOrSpentQuotaHaltsTheRun()
    {
        QFETCH(int, status);
        QFETCH(bool, halts);
        // Ten failures are more than the two translations can use up, which is at most three
        // requests each.
        mServer->queueStatus(status, 10);
        TrApiProcessorContext first = context("Hello");
        TrApiProcessorContext second = context("World");
        // Sharing the cancellation is what makes the two items parts of one run.
        second.mCancellation = first.mCancellation;
        module()->run(&first);
        QVERIFY(first.mOutputItem.errorOccured());
        // This item did reach the service, unlike the second one after a halt. notSent() keeps the
        // two kinds of failure apart.
        QVERIFY(!first.mOutputItem.notSent());
        QCOMPARE(first.mCancellation.isHalted(), halts);
        const int sent = mServer->requestCount();
        module()->run(&second);
        QVERIFY(second.mOutputItem.errorOccured());
        QCOMPARE(second.mOutputItem.notSent(), halts);
        if (halts) {
            // The reason for the halt is the first item's error, and the item held back repeats
            // it, so the user reads the same cause for both.
            QCOMPARE(first.mCancellation.haltReason(), first.mOutputItem.errorString());
            QCOMPARE(second.mOutputItem.errorString(), first.mOutputItem.errorString());
            QCOMPARE(mServer->requestCount(), sent);
        } else {
            // With status 500 the second item goes through its own attempts: three requests become
            // six.
            QVERIFY(mServer->requestCount() > sent);
        }
    }

    // A halt differs from a cancel in bringing a reason, which must show up as the error of an
    // item that was waiting to try again.
    void haltEndsTheWaitBeforeARetry()
    {
        const TrApi_Deepl::RetryPolicy policy = TrApi_Deepl::retryPolicy();
        // As in the cancel test, a wait of five seconds is too long for the limits below unless
        // the halt breaks it off.
        TrApi_Deepl::setRetryPolicy({ 3, 5000, 5000, 300 });
        mServer->queueStatus(429, 4);
        TrApiProcessorContext request = context("Hello");
        QThread* worker = QThread::create([&request] { module()->run(&request); });
        QElapsedTimer timer;
        timer.start();
        worker->start();
        QVERIFY(mServer->waitForRequestCount(1));
        request.mCancellation.halt("Quota spent elsewhere");
        QVERIFY(worker->wait(2000));
        delete worker;
        // Put back before the checks, so that a failing one cannot leave the slow policy in place.
        TrApi_Deepl::setRetryPolicy(policy);
        QVERIFY(timer.elapsed() < 1500);
        QCOMPARE(request.mOutputItem.errorString(), QString("Quota spent elsewhere"));
        QCOMPARE(mServer->requestCount(), 1);
    }

    void keyTravelsOnlyOverHttpsOrToThisComputer_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://api.deepl.com/v2/translate" << true;
        QTest::newRow("https, upper case") << "HTTPS://api-free.deepl.com/v2/" << true;
        QTest::newRow("loopback") << "http://127.0.0.1:8080/v2/translate" << true;
        // Any address that begins with 127 is this computer, not just 127.0.0.1.
        QTest::newRow("loopback range") << "http://127.4.5.6/v2/" << true;
        QTest::newRow("localhost") << "http://LOCALHOST:99/v2/" << true;
        QTest::newRow("loopback v6") << "http://[::1]:99/v2/" << true;
        QTest::newRow("plain http") << "http://api.deepl.com/v2/translate" << false;
        // The host only starts like a loopback address, so a comparison of prefixes would be
        // fooled.
        QTest::newRow("loopback look-alike") << "http://127.0.0.1.example.com/v2/" << false;
        QTest::newRow("local network") << "http://10.0.0.1/v2/" << false;
        QTest::newRow("any address") << "http://0.0.0.0/v2/" << false;
        QTest::newRow("other scheme") << "ftp://127.0.0.1/v2/" << false;
        QTest::newRow("no scheme") << "translate" << false;
        QTest::newRow("empty") << "" << false;
    }

    void keyTravelsOnlyOverHttpsOrToThisComputer()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        // Returns the reason for refusing an address, or an empty string if the address may be
        // used.
        const QString refusal = TrApi_Deepl::addressRefusal(url);
        QCOMPARE(refusal.isEmpty(), accepted);
    }

    void plainHttpAddressIsRefusedBeforeAnythingIsSent()
    {
        // 0.0.0.0 reaches this computer, so a request that slipped through would show here.
        const QString plain = QString(mServer->baseUrl()).replace("127.0.0.1", "0.0.0.0");
        qputenv(FakeDeepLServer::ENV_URL_FREE, ("http://user:secret@" + plain.mid(7)).toUtf8());
        // Cleared so that the probe has to use the address; filled again below, so that the
        // translation passes the language check and is stopped by the address instead.
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
        const TrOutputItem probed = probe(&mSettings);
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES = mServer->targetLanguages();
        const TrOutputItem translated = translate("Hello");
        for (const TrOutputItem& output : { probed, translated }) {
            QVERIFY(output.errorOccured());
            QVERIFY2(output.errorString().contains("https://"), qPrintable(output.errorString()));
            // The message must not repeat the login part of the address.
            QVERIFY(!output.errorString().contains("secret"));
        }
        QCOMPARE(mServer->requestCount(), 0);
    }

    void languageCodesMapToTheServiceCodes_data()
    {
        QTest::addColumn<QStringList>("offered"); // empty: the server's default list
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("mapped");
        const QStringList chinese { "DE", "ZH", "ZH-HANS", "ZH-HANT" };
        // The server's list has English only with a region, so the plain code has to be given one
        // of them.
        QTest::newRow("language listed with regions only") << QStringList() << "en"
                                                           << "EN-GB";
        QTest::newRow("exact region") << QStringList() << "en_US"
                                      << "EN-US";
        QTest::newRow("hyphen and case") << QStringList() << "pt-br"
                                         << "PT-BR";
        QTest::newRow("plain") << QStringList() << "DE"
                               << "DE";
        // Without an entry for the region the plain language is used, which is better than
        // refusing.
        QTest::newRow("region not listed") << QStringList() << "fr_CA"
                                           << "FR";
        QTest::newRow("not offered") << QStringList() << "ko"
                                     << "";
        // The region decides the script: Taiwan and Hong Kong write traditional characters, so
        // neither may fall back to plain ZH while the list tells the scripts apart.
        QTest::newRow("Taiwan: traditional") << chinese << "zh_TW"
                                             << "ZH-HANT";
        QTest::newRow("Hong Kong: traditional") << chinese << "zh-HK"
                                                << "ZH-HANT";
        QTest::newRow("script named") << chinese << "zh_Hant"
                                      << "ZH-HANT";
        // Plain ZH is preferred for simplified Chinese; ZH-HANS is used when plain is missing, as
        // a later row shows.
        QTest::newRow("China: simplified") << chinese << "zh_CN"
                                           << "ZH";
        QTest::newRow("plain Chinese") << chinese << "zh"
                                       << "ZH";
        QTest::newRow("simplified without plain") << QStringList { "ZH-HANT", "ZH-HANS" } << "zh_CN"
                                                  << "ZH-HANS";
        // ZH-HANS in the list shows that the service distinguishes scripts, so ZH cannot be taken
        // to cover traditional Chinese and the code is refused. With ZH alone, as in the next row,
        // it is accepted.
        QTest::newRow("traditional not offered") << QStringList { "ZH", "ZH-HANS" } << "zh_TW"
                                                 << "";
        QTest::newRow("scripts not told apart") << QStringList { "ZH" } << "zh_TW"
                                                << "ZH";
        // A code Qt does not know must not slide to some other language in the list; it maps only
        // to an entry of the same name.
        QTest::newRow("unknown to Qt, not offered") << QStringList { "AY", "DE" } << "tlh"
                                                    << "";
        QTest::newRow("unknown to Qt, offered") << QStringList { "AY", "DE" } << "ay"
                                                << "AY";
        // The two Norwegian forms are not interchangeable: nn finds nothing in a list with NB,
        // while the general code no maps to it.
        QTest::newRow("Nynorsk is not Bokmal") << QStringList { "NB", "DE" } << "nn"
                                               << "";
        QTest::newRow("Norwegian is Bokmal") << QStringList { "NB", "DE" } << "no"
                                             << "NB";
    }

    void languageCodesMapToTheServiceCodes()
    {
        QFETCH(QStringList, offered);
        QFETCH(QString, code);
        QFETCH(QString, mapped);
        // An empty column keeps the list that init() took from the server.
        if (!offered.isEmpty())
            TrApi_Deepl::LIST_AVAILABLE_ISO_CODES = offered;
        QCOMPARE(module()->filterIsoCodeAccordingApi(code), mapped);
        // The two methods must agree: a code is compliant exactly when it maps to something.
        QCOMPARE(module()->compliantWithAPI(code), !mapped.isEmpty());
    }

    void languageNotOfferedIsNeverSent_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::newRow("target") << "en"
                                << "tlh";
        QTest::newRow("target without a close relative") << "en"
                                                         << "nn";
        QTest::newRow("source") << "tlh"
                                << "de";
    }

    void languageNotOfferedIsNeverSent()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        const TrOutputItem output = translate("Hello", source, target);
        QVERIFY(output.errorOccured());
        QVERIFY(!output.success());
        // The message quotes the code that was refused, so the user can see which of the two
        // languages is the problem.
        QVERIFY2(
            output.errorString().contains("\"tlh\"") || output.errorString().contains("\"nn\""),
            qPrintable(output.errorString()));
        QCOMPARE(mServer->requestCount(), 0);
    }

    void traditionalChineseGoesOutAsTheServiceNamesIt()
    {
        // The server and the module both get this list, so the codes chosen by one are known to
        // the other.
        mServer->setTargetLanguages({ "EN-GB", "ZH", "ZH-HANS", "ZH-HANT" });
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES = mServer->targetLanguages();
        QVERIFY(translate("Open", "en", "zh_TW").success());
        QCOMPARE(mServer->lastRequest().formValue("target_lang"), QString("ZH-HANT"));
        QVERIFY(translate("Open", "en", "zh_CN").success());
        QCOMPARE(mServer->lastRequest().formValue("target_lang"), QString("ZH"));
    }

    void sourceLanguageIsSentWithoutRegion()
    {
        QVERIFY(translate("Colour", "en_GB", "fr").success());
        // The region is dropped for the source only: en_GB goes out as EN, although as a target
        // the region would be kept.
        QCOMPARE(mServer->lastRequest().formValue("source_lang"), QString("EN"));
        QCOMPARE(mServer->lastRequest().formValue("target_lang"), QString("FR"));
    }

    void costEstimate_data()
    {
        QTest::addColumn<qulonglong>("characters");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << 0ULL << CurrencyUtils::formatPrice(0, "EUR");
        // At 20 euros for a million characters, 499 characters cost 0.00998, which is shown as
        // less than a cent. One more gives exactly 0.01, and zero characters show a plain zero.
        QTest::newRow("below a cent") << 499ULL << "< " + CurrencyUtils::formatPrice(0.01, "EUR");
        QTest::newRow("one cent") << 500ULL << CurrencyUtils::formatPrice(0.01, "EUR");
        QTest::newRow("a million") << 1000000ULL << CurrencyUtils::formatPrice(20, "EUR");
    }

    void costEstimate()
    {
        QFETCH(qulonglong, characters);
        QFETCH(QString, expected);
        QCOMPARE(module()->estimationCost(characters, nullptr), expected);
    }

    void addressesFollowTheKeyType()
    {
        TrApiSettings_Deepl record;
        QCOMPARE(record.keyPlugin(), QString("deepl"));
        // A new record has the free key type, so this is the free address from the environment
        // with the feature's name appended.
        QCOMPARE(record.urlApi(TrApiSettings_Deepl::FEATURE_LANGUAGES),
            mServer->baseUrl() + "languages");
        // With both variables gone the built-in addresses apply. Nothing is requested here, so the
        // real service is not contacted, and init() exports the variables again.
        qunsetenv(FakeDeepLServer::ENV_URL_FREE);
        qunsetenv(FakeDeepLServer::ENV_URL_PRO);
        QCOMPARE(record.urlApi(TrApiSettings_Deepl::FEATURE_TRANSLATE),
            TrApiSettings_Deepl::URL_API_FREE + "translate");
        record.setTypeApi(TrApiSettings_Deepl::TYPE_KEY_PRO);
        QCOMPARE(record.urlApi(TrApiSettings_Deepl::FEATURE_TRANSLATE),
            TrApiSettings_Deepl::URL_API_PRO + "translate");
        QVERIFY(TrApiSettings_Deepl::URL_API_FREE.startsWith("https://"));
        // The feature's name is appended directly, so the base address has to end in a slash.
        QVERIFY(TrApiSettings_Deepl::URL_API_FREE.endsWith("/v2/"));
        QVERIFY(TrApiSettings_Deepl::URL_API_PRO.endsWith("/v2/"));
        QCOMPARE(TrApiSettings_Deepl::friendlyNameKeyType(TrApiSettings_Deepl::TYPE_KEY_PRO),
            QString("PRO api key"));
        QCOMPARE(record.friendlyNameKeyType(), QString("PRO api key"));
        // A number outside the known key types gets an empty name.
        QVERIFY(
            TrApiSettings_Deepl::friendlyNameKeyType(TrApiSettings_Deepl::TypeKey(5)).isEmpty());
    }
};

// No widgets are involved, so an application object without a user interface is enough.
QTEST_GUILESS_MAIN(TestDeepLModule)
#include "tst_deeplmodule.moc"
