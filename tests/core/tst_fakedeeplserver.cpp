#include "FakeDeepLServer.h"
#include "http/QtHttp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The stand-in service answers as the real one does, so that the module's and the engine's
// tests can trust what it refuses.
class TestFakeDeepLServer : public QObject {
    Q_OBJECT

private:
    // Set only between init() and cleanup(). post() and goodAuthorization() use it unchecked, so
    // neither may be called from a data function, which QtTest runs before init().
    FakeDeepLServer* mServer = nullptr;

    // Holds the outcome after the client is gone. ok and status are both needed: a refusal gives a
    // false ok with its HTTP status, a stall gives a false ok with status 0, and an unreadable
    // body still gives a true ok.
    struct Call {
        bool ok;
        int status;
        QByteArray body;
    };

    // Sends one request with a new client, so no header or user agent is left over from an earlier
    // call. The path is appended to baseUrl() as it stands, so callers pass "translate" with no
    // leading slash.
    Call post(const QString& path, const HttpQueryParameters& fields,
        const QByteArray& authorization, const QString& userAgent = "Quorvane/Verdanto")
    {
        QtHttp http;
        // This limit lets a request that the server never answers come to an end. It has to stay
        // above the 150 ms that latencyDelaysEveryAnswer sets, or that test's request would be cut
        // off before its answer.
        http.setTransferTimeout(300);
        http.setUserAgent(userAgent);
        http.setRequestHeader("Authorization", authorization);
        const bool ok = http.postHttp(mServer->baseUrl() + path, fields);
        return { ok, http.httpStatus(), http.response() };
    }

    QByteArray goodAuthorization() const { return "DeepL-Auth-Key " + mServer->authKey().toUtf8(); }

    // Builds a request the server accepts as long as text and source are good, so a refusal can be
    // traced to the one thing a test changes.
    static HttpQueryParameters translateFields(const QString& text, const QString& source)
    {
        HttpQueryParameters fields;
        // The text can hold characters such as & that separate the fields of a form body, so it is
        // added with addParamEncoded, unlike the plain codes below.
        fields.addParamEncoded("text", text);
        fields.addParam("source_lang", source);
        fields.addParam("target_lang", "DE");
        // With XML handling on, the text has to be well-formed: "a &#38; b" is accepted while "a &
        // b" is refused with 400.
        fields.addParam("tag_handling", "xml");
        return fields;
    }

private slots:
    // A failed check here makes QtTest skip the test function, so no test runs against a server
    // that did not start.
    void init()
    {
        mServer = new FakeDeepLServer;
        QString error;
        QVERIFY2(mServer->start(&error), qPrintable(error));
    }

    void cleanup()
    {
        delete mServer;
        mServer = nullptr;
    }

    void targetLanguagesComeAsAList()
    {
        mServer->setTargetLanguages({ "EN-GB", "DE" });
        HttpQueryParameters fields;
        fields.addParam("type", "target");
        const Call call = post("languages", fields, goodAuthorization());
        QVERIFY(call.ok);
        // The languages answer is a bare array, unlike the translate answer, whose list sits under
        // "translations". Any other shape would give an empty array here and fail the size check.
        const QJsonArray list = QJsonDocument::fromJson(call.body).array();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).toObject().value("language").toString(), QString("EN-GB"));
        QCOMPARE(mServer->languagesRequestCount(), 1);
    }

    void translationFollowsTheRuleAndIsCounted()
    {
        // The rule changes entities and tags along with the words, which shows that it is given
        // the text as sent. Its result is no longer well-formed, as &AMP; is not an entity XML
        // knows, and the test expects it back unchanged.
        mServer->setTranslationRule(
            [](const QString& text, const QString&, const QString&) { return text.toUpper(); });
        const Call call = post(
            "translate", translateFields("Hello &amp; <untr>%1</untr>", "EN"), goodAuthorization());
        QVERIFY(call.ok);
        const QJsonObject first = QJsonDocument::fromJson(call.body)
                                      .object()
                                      .value("translations")
                                      .toArray()
                                      .at(0)
                                      .toObject();
        QCOMPARE(first.value("text").toString(), QString("HELLO &AMP; <UNTR>%1</UNTR>"));
        QCOMPARE(mServer->translateRequestCount(), 1);
        // Markup counts as characters: "Hello " is 6, "&amp;" 5, the space 1, "<untr>" 6, "%1" 2
        // and "</untr>" 7, which makes 27.
        QCOMPARE(mServer->translatedCharacterCount(), 27);
    }

    // Each row departs from an acceptable request in one point, so the expected status belongs to
    // that point alone.
    void refusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<QString>("userAgent");
        QTest::addColumn<bool>("keyInBody");
        QTest::addColumn<int>("status");
        // Written out because mServer is still null when QtTest calls this function. It has to
        // match the server's authKey(), or the rows below that use it would be refused for their
        // key and not for what they test.
        const QByteArray good = "DeepL-Auth-Key good-key:fx";
        QTest::newRow("no key") << "a"
                                << "EN" << QByteArray() << "Quorvane/Verdanto" << false << 403;
        QTest::newRow("wrong key")
            << "a"
            << "EN" << QByteArray("DeepL-Auth-Key other") << "Quorvane/Verdanto" << false << 403;
        // The header is right here; the key sent a second time, as a form field, is what brings
        // the 403.
        QTest::newRow("key in the body") << "a"
                                         << "EN" << good << "Quorvane/Verdanto" << true << 403;
        QTest::newRow("network layer's user agent") << "a"
                                                    << "EN" << good << "" << false << 400;
        // A region is refused for the source language, although the same EN-GB can stand in the
        // list of target languages.
        QTest::newRow("source with a region")
            << "a"
            << "EN-GB" << good << "Quorvane/Verdanto" << false << 400;
        QTest::newRow("bare ampersand") << "a & b"
                                        << "EN" << good << "Quorvane/Verdanto" << false << 400;
    }

    void refusals()
    {
        QFETCH(QString, text);
        QFETCH(QString, source);
        QFETCH(QByteArray, authorization);
        QFETCH(QString, userAgent);
        QFETCH(bool, keyInBody);
        QFETCH(int, status);
        HttpQueryParameters fields = translateFields(text, source);
        if (keyInBody)
            fields.addParam("auth_key", mServer->authKey());
        const Call call = post("translate", fields, authorization, userAgent);
        QVERIFY(!call.ok);
        QCOMPARE(call.status, status);
        // The server is new for each row, so 0 means that the refused request did not count as a
        // translation.
        QCOMPARE(mServer->translateRequestCount(), 0);
    }

    // Each queued fault is used up by one request, first in, first out. The same fields are sent
    // four times, so the different outcomes come from the queue alone.
    void queuedFaultsComeInOrderThenTheServiceRecovers()
    {
        mServer->queueStatus(456);
        mServer->queueNotJson();
        mServer->queueStall();
        const HttpQueryParameters fields = translateFields("a", "EN");
        QCOMPARE(post("translate", fields, goodAuthorization()).status, 456);
        const Call notJson = post("translate", fields, goodAuthorization());
        // ok speaks for the HTTP exchange only. A caller has to check the body as well, since a
        // successful status can come with something that does not parse.
        QVERIFY(notJson.ok);
        QVERIFY(QJsonDocument::fromJson(notJson.body).isNull());
        const Call stalled = post("translate", fields, goodAuthorization());
        QVERIFY(!stalled.ok);
        // No status had arrived when the transfer was given up, so it stays 0.
        QCOMPARE(stalled.status, 0);
        QVERIFY(post("translate", fields, goodAuthorization()).ok);
        // requestCount() includes the three faulty exchanges; translateRequestCount() has only the
        // last one, which was really translated.
        QCOMPARE(mServer->requestCount(), 4);
        QCOMPARE(mServer->translateRequestCount(), 1);
    }

    // The answer is parsed and written out anew, so it may differ in spelling even when the rule
    // changes nothing: "&#38;" returns as "&amp;" and "<untr></untr>" as "<untr/>", while "&gt;"
    // stays. A caller must not expect its own bytes back.
    void xmlAnswersAreWrittenAgainAsXml()
    {
        mServer->setTranslationRule(FakeDeepLServer::echo());
        const Call call = post("translate",
            translateFields("a &#38; b &gt; c <untr></untr><untr>%1</untr>", "EN"),
            goodAuthorization());
        QVERIFY(call.ok);
        const QString text = QJsonDocument::fromJson(call.body)
                                 .object()
                                 .value("translations")
                                 .toArray()
                                 .at(0)
                                 .toObject()
                                 .value("text")
                                 .toString();
        QCOMPARE(text, QString("a &amp; b &gt; c <untr/><untr>%1</untr>"));
    }

    void spentQuotaRefusesUntilItIsBack()
    {
        // Unlike a queued status, this limit is not used up by a refusal: requests three and four
        // both get 456, until -1 lifts it.
        mServer->refuseTranslationsAfter(2);
        const HttpQueryParameters fields = translateFields("a", "EN");
        QVERIFY(post("translate", fields, goodAuthorization()).ok);
        QVERIFY(post("translate", fields, goodAuthorization()).ok);
        QCOMPARE(post("translate", fields, goodAuthorization()).status, 456);
        QCOMPARE(post("translate", fields, goodAuthorization()).status, 456);
        mServer->refuseTranslationsAfter(-1);
        QVERIFY(post("translate", fields, goodAuthorization()).ok);
        // Two translations before the limit and one after it make 3; the two refusals bring the
        // number of requests to 5.
        QCOMPARE(mServer->translateRequestCount(), 3);
        QCOMPARE(mServer->requestCount(), 5);
    }

    // closedPortBaseUrl() is static and names a port where nothing listens. The exact message is
    // compared, so that a timeout or another network error cannot pass for a refused connection.
    void closedPortRefusesTheConnection()
    {
        const QString base = FakeDeepLServer::closedPortBaseUrl();
        QVERIFY(base.startsWith("http://127.0.0.1:"));
        QtHttp http;
        QVERIFY(!http.postHttp(base + "languages", HttpQueryParameters()));
        QCOMPARE(http.errorMessage(), QString("Connection refused"));
    }

    void latencyDelaysEveryAnswer()
    {
        mServer->setLatencyMs(150);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(post("translate", translateFields("a", ""), goodAuthorization()).ok);
        // The bound is 10 ms below the latency set, which leaves room for a timer that fires
        // slightly early.
        QVERIFY(timer.elapsed() >= 140);
    }
};

// Needs no display, but still creates the QCoreApplication that Qt's event loop and network
// classes rely on. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestFakeDeepLServer)
#include "tst_fakedeeplserver.moc"
