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
    bool isValid() const override { return true; }
};
} // namespace

class TestDeepLModule : public QObject {
    Q_OBJECT

private:
    FakeDeepLServer* mServer = nullptr;
    TrApiSettings_Deepl mSettings;

    static const TrApi_Deepl* module()
    {
        return dynamic_cast<const TrApi_Deepl*>(FactoryModuleApiTranslate::getPlugin("deepl"));
    }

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

    TrOutputItem probe(const TrApiAppSettingsEntry* settings)
    {
        TrApiProcessorContext probe;
        probe.mSettings = settings;
        module()->listLanguages(&probe);
        return probe.mOutputItem;
    }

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
        QVERIFY(module());
        TrApi_Deepl::RetryPolicy fast;
        fast.retries = 2;
        fast.firstWaitMs = 20;
        fast.maxWaitMs = 30;
        fast.transferTimeoutMs = 300;
        TrApi_Deepl::setRetryPolicy(fast);
    }

    void init()
    {
        mServer = new FakeDeepLServer;
        QString error;
        QVERIFY2(mServer->start(&error), qPrintable(error));
        mServer->exportBaseUrls();
        mSettings.setApiDeeplAuthKey(mServer->authKey());
        mSettings.setTypeApi(TrApiSettings_Deepl::TYPE_KEY_FREE);
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES = mServer->targetLanguages();
    }

    void cleanup()
    {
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
        blank.setApiDeeplAuthKey(" \t\n ");
        const TrApiAppSettingsEntry* settings = nullptr;
        if (record == 1)
            settings = &other;
        if (record == 2)
            settings = &blank;
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
        const TrOutputItem probed = probe(settings);
        QVERIFY(probed.errorOccured());
        QCOMPARE(probed.errorString(), QString("Your Api key is empty !"));

        TrApiProcessorContext request = context("Hello", "en", "de", settings);
        if (!settings)
            request.mSettings = nullptr;
        module()->run(&request);
        QVERIFY(request.mOutputItem.errorOccured());
        QCOMPARE(request.mOutputItem.errorString(), QString("Your Api key is empty !"));
        QCOMPARE(mServer->requestCount(), 0);
    }

    void probeFetchesTheListOnceItSucceeds()
    {
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
        TrApiSettings_Deepl wrong;
        wrong.setApiDeeplAuthKey("wrong-key");
        const TrOutputItem refused = probe(&wrong);
        QVERIFY(refused.errorOccured());
        QVERIFY2(refused.errorString().contains("check your Api key"),
            qPrintable(refused.errorString()));
        QVERIFY(module()->availableIsoCodes().isEmpty());

        QVERIFY(!probe(&mSettings).errorOccured());
        QCOMPARE(module()->availableIsoCodes(), mServer->targetLanguages());
        const Request request = mServer->lastRequest();
        QCOMPARE(request.path(), QByteArray("/v2/languages"));
        QCOMPARE(request.formFields(), (QList<QPair<QString, QString>>({ { "type", "target" } })));

        // Later probes check the key only.
        QVERIFY(!probe(&wrong).errorOccured());
        QCOMPARE(mServer->requestCount(), 2);
    }

    void unusableLanguageListFailsTheProbe_data()
    {
        QTest::addColumn<QByteArray>("body");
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
        QVERIFY(!module()->compliantWithAPI("de"));
        QCOMPARE(module()->filterIsoCodeAccordingApi("de"), QString());
    }

    void requestCarriesTheKeyInTheHeaderAndTheFieldsInOrder()
    {
        LogCapture logs;
        const TrOutputItem answer = translate("Hello", "en", "pt_BR");
        QVERIFY(answer.success());
        QVERIFY(!answer.errorOccured());
        QCOMPARE(answer.mText, QString("[PT-BR] Hello"));

        const Request request = mServer->lastRequest();
        QCOMPARE(request.path(), QByteArray("/v2/translate"));
        QCOMPARE(request.header("Authorization"), "DeepL-Auth-Key " + mServer->authKey().toUtf8());
        QCOMPARE(request.header("User-Agent"), QByteArray("Quorvane/Verdanto"));
        const QList<QPair<QString, QString>> expected { { "text", "Hello" },
            { "source_lang", "EN" }, { "target_lang", "PT-BR" }, { "preserve_formatting", "1" },
            { "tag_handling", "xml" }, { "ignore_tags", "untr" }, { "splitting_tags", "br" } };
        QCOMPARE(request.formFields(), expected);
        QVERIFY(!request.target.contains(mServer->authKey().toUtf8()));
        for (const QString& text : logs.texts())
            QVERIFY(!text.contains(mServer->authKey()));
    }

    void placeholdersAndAmpersandsSurviveTheService_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("answer");
        QTest::newRow("placeholder between words") << "Delete %1 files"
                                                   << "Delete <untr>%1</untr> files"
                                                   << "Delete %1 files";
        QTest::newRow("plural and two arguments") << "%n of %2"
                                                  << "<untr>%n</untr> of <untr>%2</untr>"
                                                  << " of ";
        QTest::newRow("longer placeholder is cut") << "%10"
                                                   << "<untr>%1</untr>0"
                                                   << " %1 0";
        QTest::newRow("bare ampersand") << "Save & quit"
                                        << "Save &amp; quit"
                                        << "Save & quit";
        QTest::newRow("references stay") << "a &amp; b &lt; &#38;"
                                         << "a &amp; b &lt; &#38;"
                                         << "a & b &lt; &#38;";
    }

    void placeholdersAndAmpersandsSurviveTheService()
    {
        QFETCH(QString, text);
        QFETCH(QString, sent);
        QFETCH(QString, answer);
        // The service keeps ignored stretches; this rule drops the placeholders of row two
        // to show the blanks left by the tags.
        mServer->setTranslationRule([](const QString& in, const QString&, const QString&) {
            QString out = in;
            return out.replace("<untr>%n</untr>", "<untr></untr>")
                .replace("<untr>%2</untr>", "<untr></untr>");
        });
        const TrOutputItem output = translate(text);
        QVERIFY2(output.success(), qPrintable(output.errorString()));
        QCOMPARE(sentText(), sent);
        QCOMPARE(output.mText, answer);
    }

    void errorStatusesSayWhatToDoAndOnlyBusyOnesAreRetried_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("error");
        QTest::newRow("403") << 403 << 1 << false << 1 << "check your Api key";
        QTest::newRow("456") << 456 << 1 << false << 1 << "quota";
        QTest::newRow("429 then fine") << 429 << 2 << true << 3 << "";
        QTest::newRow("503 then fine") << 503 << 1 << true << 2 << "";
        QTest::newRow("500 throughout") << 500 << 5 << false << 3 << "Internal Server Error";
        QTest::newRow("429 throughout") << 429 << 5 << false << 3 << "Too Many Requests";
    }

    void errorStatusesSayWhatToDoAndOnlyBusyOnesAreRetried()
    {
        QFETCH(int, status);
        QFETCH(int, failures);
        QFETCH(bool, translated);
        QFETCH(int, requests);
        QFETCH(QString, error);
        mServer->queueStatus(status, failures);
        const TrOutputItem output = translate("Hello");
        QCOMPARE(output.success(), translated);
        QCOMPARE(output.errorOccured(), !translated);
        QVERIFY2(output.errorString().contains(error), qPrintable(output.errorString()));
        QCOMPARE(mServer->requestCount(), requests);
    }

    void unusableAnswersAreFailures_data()
    {
        QTest::addColumn<int>("fault"); // 0 not JSON, 1 stall, 2 key type without address
        QTest::newRow("not JSON") << 0;
        QTest::newRow("stall") << 1;
        QTest::newRow("unknown key type") << 2;
    }

    void unusableAnswersAreFailures()
    {
        QFETCH(int, fault);
        if (fault == 0)
            mServer->queueNotJson();
        if (fault == 1)
            mServer->queueStall();
        if (fault == 2)
            mSettings.setTypeApi(static_cast<TrApiSettings_Deepl::TypeKey>(7));
        const TrOutputItem output = translate("Hello");
        QVERIFY(!output.success());
        QVERIFY(output.errorOccured());
        QVERIFY(!output.errorString().isEmpty());
        QCOMPARE(mServer->requestCount(), fault == 2 ? 0 : 1);
    }

    void cancelEndsAWaitAtOnce()
    {
        TrApi_Deepl::RetryPolicy policy = TrApi_Deepl::retryPolicy();
        const TrApi_Deepl::RetryPolicy slow { 3, 5000, 5000, 300 };
        TrApi_Deepl::setRetryPolicy(slow);
        mServer->queueStatus(429, 4);
        TrApiProcessorContext request = context("Hello");
        QElapsedTimer timer;
        QThread* worker = QThread::create([&request] { module()->run(&request); });
        timer.start();
        worker->start();
        QVERIFY(mServer->waitForRequestCount(1));
        QTest::qWait(50);
        request.mCancellation.cancel();
        QVERIFY(worker->wait(2000));
        delete worker;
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
        QVERIFY(request.mOutputItem.errorOccured());
        QVERIFY(!request.mOutputItem.success());
        QCOMPARE(mServer->requestCount(), 0);
    }

    void languageCodesMapToTheServiceCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("mapped");
        QTest::newRow("language listed with regions only") << "en"
                                                           << "EN-GB";
        QTest::newRow("exact region") << "en_US"
                                      << "EN-US";
        QTest::newRow("hyphen and case") << "pt-br"
                                         << "PT-BR";
        QTest::newRow("plain") << "DE"
                               << "DE";
        QTest::newRow("region not listed") << "fr_CA"
                                           << "FR";
        QTest::newRow("not offered") << "ko"
                                     << "";
    }

    void languageCodesMapToTheServiceCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, mapped);
        QCOMPARE(module()->filterIsoCodeAccordingApi(code), mapped);
        QCOMPARE(module()->compliantWithAPI(code), !mapped.isEmpty());
    }

    void sourceLanguageIsSentWithoutRegion()
    {
        QVERIFY(translate("Colour", "en_GB", "fr").success());
        QCOMPARE(mServer->lastRequest().formValue("source_lang"), QString("EN"));
        QCOMPARE(mServer->lastRequest().formValue("target_lang"), QString("FR"));
    }

    void costEstimate_data()
    {
        QTest::addColumn<qulonglong>("characters");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << 0ULL << CurrencyUtils::formatPrice(0, "EUR");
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
        QCOMPARE(record.urlApi(TrApiSettings_Deepl::FEATURE_LANGUAGES),
            mServer->baseUrl() + "languages");
        qunsetenv(FakeDeepLServer::ENV_URL_FREE);
        qunsetenv(FakeDeepLServer::ENV_URL_PRO);
        QCOMPARE(record.urlApi(TrApiSettings_Deepl::FEATURE_TRANSLATE),
            TrApiSettings_Deepl::URL_API_FREE + "translate");
        record.setTypeApi(TrApiSettings_Deepl::TYPE_KEY_PRO);
        QCOMPARE(record.urlApi(TrApiSettings_Deepl::FEATURE_TRANSLATE),
            TrApiSettings_Deepl::URL_API_PRO + "translate");
        QVERIFY(TrApiSettings_Deepl::URL_API_FREE.startsWith("https://"));
        QVERIFY(TrApiSettings_Deepl::URL_API_FREE.endsWith("/v2/"));
        QVERIFY(TrApiSettings_Deepl::URL_API_PRO.endsWith("/v2/"));
        QCOMPARE(TrApiSettings_Deepl::friendlyNameKeyType(TrApiSettings_Deepl::TYPE_KEY_PRO),
            QString("PRO api key"));
        QCOMPARE(record.friendlyNameKeyType(), QString("PRO api key"));
        QVERIFY(
            TrApiSettings_Deepl::friendlyNameKeyType(TrApiSettings_Deepl::TypeKey(5)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDeepLModule)
#include "tst_deeplmodule.moc"
