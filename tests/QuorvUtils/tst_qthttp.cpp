/*
 * Drives QtHttp against an HTTP server on the local machine and checks both what the caller gets
 * back and what really went over the wire. A fresh server is started for each test and data row
 * and deleted afterwards, so its list of recorded requests starts empty. A test first sets the
 * answers, then makes a blocking get or post, then compares the result, the error text and the
 * recorded requests. Errors, delays and stalls are provoked through fields of the answer. Several
 * tests reuse one client for a second request, to show that the outcome of the first does not
 * carry over.
 */
#include "FileUtils.h"
#include "LogUtils.h"
#include "LoopbackHttpServer.h"
#include "TestSupport.h"
#include "http/QtHttp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

using Response = LoopbackHttpServer::Response;

class TestQtHttp : public QObject {
    Q_OBJECT

private:
    // Owned by this class: init creates it and cleanup deletes it. A test that deletes it earlier
    // must set it to null, so that cleanup does not delete it twice.
    LoopbackHttpServer* mServer = nullptr;

    // Returns the first recorded request. It can only warn about a wrong count, because QVERIFY
    // contains a plain return and does not compile in a function that returns a value.
    LoopbackHttpServer::Request onlyRequest()
    {
        const QList<LoopbackHttpServer::Request> requests = mServer->requests();
        if (requests.size() != 1)
            qWarning() << "requests received:" << requests.size();
        // For an empty list value(0) gives a default request, so the caller's comparisons fail
        // instead of the program stopping on a bad index.
        return requests.value(0);
    }

private slots:
    void init()
    {
        mServer = new LoopbackHttpServer;
        QString error;
        QVERIFY2(mServer->start(&error), qPrintable(error));
    }

    // Qt Test calls this after a failed test too, so the server does not outlive it.
    void cleanup()
    {
        delete mServer;
        mServer = nullptr;
    }

    // The scheme must stand at the very start and be followed by two slashes; its case does not
    // matter. A local path that merely contains such a scheme is not distant.
    void distantUrlsAreHttpAndHttpsOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("distant");
        QTest::newRow("capital scheme") << "HTTP://example.org/a.png" << true;
        QTest::newRow("https") << "https://example.org" << true;
        QTest::newRow("mixed case https") << "hTTpS://x" << true;
        QTest::newRow("ftp") << "ftp://example.org" << false;
        QTest::newRow("single slash") << "http:/example.org" << false;
        QTest::newRow("local path") << "/tmp/http://x" << false;
        QTest::newRow("empty") << "" << false;
    }

    void distantUrlsAreHttpAndHttpsOnly()
    {
        QFETCH(QString, text);
        QFETCH(bool, distant);
        QCOMPARE(QtHttp::isDistantUrl(text), distant);
    }

    void getIntoMemoryReturnsTheBodyWithoutOurUserAgent()
    {
        // The length is given because the constructor would otherwise stop at the zero byte and
        // keep 7 of the 17 bytes.
        const QByteArray body("version\0with zero", 17);
        // The answer is registered for the path alone and also serves the request with "?x=1"
        // behind it.
        mServer->setResponse("/v/version.xml", Response::ok(body, "text/xml"));
        QtHttp http;
        http.setUserAgent("Quorvane/Verdanto");
        QByteArray out;
        QVERIFY(http.getQtDatas(mServer->url("/v/version.xml?x=1"), out));
        QCOMPARE(out, body);
        QCOMPARE(http.response(), body);
        QVERIFY(!http.errorOccured());
        QVERIFY(http.errorMessage().isEmpty());
        // A get drops the user agent set above, whereas a post sends it and keeps it.
        QVERIFY(http.userAgent().isEmpty());
        QCOMPARE(http.httpStatus(), 200);

        const LoopbackHttpServer::Request request = onlyRequest();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, QByteArray("/v/version.xml?x=1"));
        // Without a user agent of ours the network layer puts in its own default.
        QCOMPARE(request.header("User-Agent"), QByteArray("Mozilla/5.0"));
    }

    void failingGetLeavesTheCallersBytesAlone()
    {
        mServer->setDefaultResponse(Response::withStatus(404, "missing page"));
        QtHttp http;
        // A marker value: on failure the caller's buffer must be neither cleared nor filled with
        // the text of the error page.
        QByteArray out("kept");
        QVERIFY(!http.getQtDatas(mServer->url("/none"), out));
        QCOMPARE(out, QByteArray("kept"));
        QVERIFY(http.response().isEmpty());
        QVERIFY(http.errorOccured());
    }

    void errorStatusesFailWithTheNetworkLayersText_data()
    {
        QTest::addColumn<bool>("post");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        // Runs the six statuses through both methods, which gives twelve rows, so get and post
        // must report failures in the same way.
        for (bool post : { false, true }) {
            const char* method = post ? "POST " : "GET ";
            // The row name is a temporary, which is fine because newRow makes its own copy.
            QTest::newRow(QByteArray(method + QByteArray("400")))
                << post << 400 << QByteArray("Bad Request");
            QTest::newRow(QByteArray(method + QByteArray("403")))
                << post << 403 << QByteArray("Forbidden");
            QTest::newRow(QByteArray(method + QByteArray("404")))
                << post << 404 << QByteArray("Not Found");
            // 456 is not a standard status, so its text has to come from the reason the server
            // sends and not from a table of known codes.
            QTest::newRow(QByteArray(method + QByteArray("456 quota")))
                << post << 456 << QByteArray("Quota Exceeded");
            QTest::newRow(QByteArray(method + QByteArray("500")))
                << post << 500 << QByteArray("Internal Server Error");
            QTest::newRow(QByteArray(method + QByteArray("503")))
                << post << 503 << QByteArray("Service Unavailable");
        }
    }

    void errorStatusesFailWithTheNetworkLayersText()
    {
        QFETCH(bool, post);
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        // The body is there to show that it is ignored: response() must stay empty although the
        // server did send it.
        Response response = Response::withStatus(status, "{\"message\":\"body not read\"}");
        response.reason = reason;
        mServer->setDefaultResponse(response);

        QtHttp http;
        QByteArray out;
        const QString url = mServer->url("/v2/translate");
        const bool ok
            = post ? http.postHttp(url, HttpQueryParameters()) : http.getQtDatas(url, out);
        QVERIFY(!ok);
        QVERIFY(http.errorOccured());
        QCOMPARE(http.errorMessage(),
            QString("Error transferring %1 - server replied: %2").arg(url, reason));
        QVERIFY(http.response().isEmpty());
        // The status stays readable after a failure, so a caller can tell a 403 from a 503 without
        // parsing the text.
        QCOMPARE(http.httpStatus(), status);
    }

    void refusedConnectionFails()
    {
        // The address is read while the server still exists; once it is deleted, nothing listens
        // there.
        const QString url = mServer->url("/");
        delete mServer;
        mServer = nullptr;
        QtHttp http;
        QByteArray out;
        QVERIFY(!http.getQtDatas(url, out));
        QCOMPARE(http.errorMessage(), QString("Connection refused"));
        // Zero means that no HTTP answer arrived at all. Together with timedOut() being false,
        // this sets a refusal apart from an error status and from a silent server.
        QCOMPARE(http.httpStatus(), 0);
        QVERIFY(!http.timedOut());
    }

    void httpsServerMustBeTrusted_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("self-signed, untrusted") << false;
        QTest::newRow("trusted by this process") << true;
    }

    void httpsServerMustBeTrusted()
    {
        QFETCH(bool, trusted);
        const QString certificate = TestSupport::dataPath("qthttp/self_signed_127.0.0.1.crt");
        // A second server is used because the one from init speaks plain HTTP.
        LoopbackHttpServer tls;
        QString error;
        QVERIFY2(tls.startTls(certificate,
                     TestSupport::dataPath("qthttp/self_signed_127.0.0.1.key"), &error),
            qPrintable(error));
        tls.setDefaultResponse(Response::ok("over tls"));
        // The default configuration applies to the whole process. It is saved here and put back
        // right after the request, before any check on the result can leave the function, since
        // later tests would otherwise trust the certificate as well.
        const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
        if (trusted) {
            QSslConfiguration configuration = original;
            // Adding the self-signed certificate to the accepted authorities is the sole
            // difference between the two rows.
            QVERIFY(configuration.addCaCertificates(certificate));
            QSslConfiguration::setDefaultConfiguration(configuration);
        }

        QtHttp http;
        QByteArray out;
        const bool ok = http.getQtDatas(tls.url("/v2/languages"), out);
        QSslConfiguration::setDefaultConfiguration(original);
        if (trusted) {
            QVERIFY2(ok, qPrintable(http.errorMessage()));
            QCOMPARE(out, QByteArray("over tls"));
        } else {
            QVERIFY(!ok);
            QVERIFY(out.isEmpty());
            QCOMPARE(http.errorMessage(), QString("SSL handshake failed"));
            // The connection breaks off during the handshake, before any HTTP is sent, so paths,
            // headers and parameters do not reach a server whose certificate is not accepted.
            QCOMPARE(tls.requestCount(), 0);
        }
    }

    void redirectIsNotFollowedAndFails()
    {
        Response redirect = Response::withStatus(302, "<html>moved</html>");
        redirect.addHeader("Location", mServer->url("/elsewhere").toUtf8());
        mServer->setResponse("/installer.dmg", redirect);
        const QString target = QDir(QDir::tempPath()).filePath("installer.dmg");

        QtHttp http;
        QVERIFY(!http.getQtFile(mServer->url("/installer.dmg"), target));
        // The message names both the status and the new address, so a user can see where the file
        // has moved.
        QVERIFY(http.errorMessage().contains("HTTP 302"));
        QVERIFY(http.errorMessage().contains(mServer->url("/elsewhere")));
        QVERIFY(!QFile::exists(target));
        // The wait keeps the event loop running for a moment, so that a late second request would
        // still show up in the count.
        QTest::qWait(50);
        QCOMPARE(mServer->requestCount(), 1);
    }

    void getIntoFileCreatesItsFolders()
    {
        // The pattern repeats every 251 bytes, which does not line up with usual buffer sizes. A
        // lost block of 4096 bytes, for example, would shift the rest by 80 values and fail the
        // comparison.
        QByteArray body;
        for (int i = 0; i < 200000; ++i)
            body += char(i % 251);
        mServer->setDefaultResponse(Response::ok(body, "application/octet-stream"));
        QTemporaryDir dir;
        // The folders "current" and "new" do not exist in the temporary folder, so the download
        // has to create them.
        const QString target = dir.filePath("current/new/installer.dmg");

        QtHttp http;
        QVERIFY(http.getQtFile(mServer->url("/current/installer.dmg"), target));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), body);
    }

    void getIntoFileReportsTheWritersErrorAfterASuccessfulDownload()
    {
        mServer->setDefaultResponse(Response::ok("data"));
        QTemporaryDir dir;
        // A plain file stands where a folder would be needed, so the target cannot be created.
        const QString blocker = dir.filePath("plain_file");
        QVERIFY(FileUtils::writeFileContent(blocker, "x", nullptr));
        const QString target = blocker + "/sub/out.bin";
        QString writerError;
        // The same write is tried directly first to learn the writer's own error text, which the
        // download must then report unchanged.
        QVERIFY(!FileUtils::writeFileContent(target, "data", &writerError));

        QtHttp http;
        QVERIFY(!http.getQtFile(mServer->url("/file"), target));
        QVERIFY(http.errorOccured());
        QCOMPARE(http.errorMessage(), writerError);
        // The failed write does not trigger another download.
        QCOMPARE(mServer->requestCount(), 1);
    }

    void failedDownloadWritesNoFile()
    {
        mServer->setDefaultResponse(Response::withStatus(500));
        QTemporaryDir dir;
        // The folder exists and nothing blocks the file, so its absence can only come from the
        // failed request.
        const QString target = dir.filePath("out.bin");
        QtHttp http;
        QVERIFY(!http.getQtFile(mServer->url("/file"), target));
        QVERIFY(!QFile::exists(target));
    }

    void postSendsEveryValueSoTheServerReadsItUnchanged_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("encoded");
        QTest::addColumn<QByteArray>("onTheWire");
        // The rows with and without the mark expect the same bytes, so the third argument of
        // addParam must make no difference to what is sent.
        for (bool encoded : { false, true }) {
            const QByteArray mark = encoded ? " (marked)" : "";
            // In a form a bare plus is read as a blank, so a real plus has to go out as %2B; the
            // blank itself goes out as %20.
            QTest::newRow("plus and blank" + mark) << "a+b c" << encoded << QByteArray("a%2Bb%20c");
            // Sent as it stands, "%41" would reach the server as the letter A. Encoding the
            // percent sign gives "%2541", which decodes back to "%41".
            QTest::newRow("percent sequence" + mark) << "%41" << encoded << QByteArray("%2541");
            QTest::newRow("ampersand and equals" + mark)
                << "x&y=z" << encoded << QByteArray("x%26y%3Dz");
            // Text is turned into UTF-8 first and each byte is then encoded, so one accented
            // letter takes two escapes and one Japanese character takes three.
            QTest::newRow("non-ASCII" + mark) << QString::fromUtf8("été 日本") << encoded
                                              << QByteArray("%C3%A9t%C3%A9%20%E6%97%A5%E6%9C%AC");
            QTest::newRow("xml tags" + mark)
                << "<untr>%1</untr>" << encoded << QByteArray("%3Cuntr%3E%251%3C%2Funtr%3E");
            // An empty value is still sent, as "text=" with nothing behind it.
            QTest::newRow("empty" + mark) << "" << encoded << QByteArray();
        }
    }

    void postSendsEveryValueSoTheServerReadsItUnchanged()
    {
        QFETCH(QString, value);
        QFETCH(bool, encoded);
        QFETCH(QByteArray, onTheWire);
        mServer->setDefaultResponse(Response::ok("{\"translations\":[]}", "application/json"));
        HttpQueryParameters parameters;
        parameters.addParam("auth_key", "k-1");
        parameters.addParam("text", value, encoded);
        parameters.addParam("target_lang", "FR");

        QtHttp http;
        http.setUserAgent("Quorvane/Verdanto");
        QVERIFY(http.postHttp(mServer->url("/v2/translate"), parameters));
        QCOMPARE(http.response(), QByteArray("{\"translations\":[]}"));

        const LoopbackHttpServer::Request request = onlyRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path(), QByteArray("/v2/translate"));
        // Parameters keep the order in which they were added. The first row gives
        // "auth_key=k-1&text=a%2Bb%20c&target_lang=FR".
        QCOMPARE(request.body, "auth_key=k-1&text=" + onTheWire + "&target_lang=FR");
        // The round trip counts most: after decoding, the server has exactly the text the caller
        // passed in.
        QCOMPARE(request.formValue("text"), value);
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.header("User-Agent"), QByteArray("Quorvane/Verdanto"));
    }

    void postWithoutParametersSendsAnEmptyForm()
    {
        QtHttp http;
        QVERIFY(http.postHttp(mServer->url("/v2/languages"), HttpQueryParameters()));
        const LoopbackHttpServer::Request request = onlyRequest();
        QVERIFY(request.body.isEmpty());
        // Even without parameters the length is stated as 0 and the form type is set, so the
        // server does not have to guess whether a body follows.
        QCOMPARE(request.header("Content-Length"), QByteArray("0"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.header("User-Agent"), QByteArray("Mozilla/5.0"));
    }

    void postAfterAFailedPostReportsItsOwnOutcome()
    {
        mServer->setResponse("/bad", Response::withStatus(403));
        mServer->setResponse("/good", Response::ok("fine"));
        QtHttp http;
        http.setUserAgent("Quorvane/Verdanto");
        QVERIFY(!http.postHttp(mServer->url("/bad"), HttpQueryParameters()));
        QVERIFY(!http.errorMessage().isEmpty());

        // The second post starts from a clean state: the error flag and the error text of the 403
        // must be gone.
        QVERIFY(http.postHttp(mServer->url("/good"), HttpQueryParameters()));
        QVERIFY(!http.errorOccured());
        QVERIFY(http.errorMessage().isEmpty());
        QCOMPARE(http.response(), QByteArray("fine"));
        // The user agent set once before the failed post is still sent with this one.
        QCOMPARE(mServer->lastRequest().header("User-Agent"), QByteArray("Quorvane/Verdanto"));
    }

    void extraHeadersGoWithEveryRequestAndAreNeverLogged()
    {
        // Contains a word that the later checks search for in the error text and in everything
        // logged.
        const QByteArray secret("DeepL-Auth-Key 0f1e2d3c-secret:fx");
        QStringList logged;
        connect(LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log, this,
            [&logged](LogUtils::LogType, const QString& text, const QString&) { logged << text; });
        mServer->setResponse("/fail", Response::withStatus(403));

        QtHttp http;
        QVERIFY(http.setRequestHeader("Authorization", secret));
        QVERIFY(http.postHttp(mServer->url("/v2/languages"), HttpQueryParameters()));
        QByteArray out;
        QVERIFY(http.getQtDatas(mServer->url("/feed"), out));
        QVERIFY(!http.postHttp(mServer->url("/fail"), HttpQueryParameters()));
        // Covers both posts, the failing one included, and the get between them, so the header is
        // set once per client and not once per request.
        for (const LoopbackHttpServer::Request& request : mServer->requests())
            QCOMPARE(request.header("Authorization"), secret);
        QVERIFY(!http.errorMessage().contains("secret"));
        for (const QString& text : logged)
            QVERIFY(!text.contains("secret"));

        // An empty value removes the header and counts as success. The name is written in lower
        // case here, so header names must be compared without regard to case.
        QVERIFY(http.setRequestHeader("authorization", QByteArray()));
        QVERIFY(http.getQtDatas(mServer->url("/feed"), out));
        QVERIFY(!mServer->lastRequest().hasHeader("Authorization"));
    }

    void headerWithLineBreakOrZeroIsRefused_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        // A line break inside a value would end the header line and let the rest pass as a header
        // of its own, here X-Injected.
        QTest::newRow("CR LF in value")
            << QByteArray("Authorization") << QByteArray("key\r\nX-Injected: 1");
        QTest::newRow("LF in value") << QByteArray("Authorization") << QByteArray("key\nX: 1");
        // The explicit length of 3 keeps the zero byte and the letter behind it in the value.
        QTest::newRow("zero in value") << QByteArray("Authorization") << QByteArray("k\0y", 3);
        // The first colon ends a header name, so this name would be read as "X-A" with a different
        // value.
        QTest::newRow("colon in name") << QByteArray("X-A: b") << QByteArray("c");
        QTest::newRow("empty name") << QByteArray() << QByteArray("c");
    }

    void headerWithLineBreakOrZeroIsRefused()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QtHttp http;
        QVERIFY(!http.setRequestHeader(name, value));
        QByteArray out;
        // The refused header leaves the client usable: the next request goes through and carries
        // no part of it.
        QVERIFY(http.getQtDatas(mServer->url("/"), out));
        const LoopbackHttpServer::Request request = onlyRequest();
        QVERIFY(!request.hasHeader("X-Injected"));
        QVERIFY(!request.hasHeader("Authorization"));
    }

    void stalledServerFailsAfterTheTransferTimeout_data()
    {
        QTest::addColumn<bool>("post");
        // A column can hold this type only if Qt's meta-type system knows it.
        QTest::addColumn<Response>("response");
        QTest::newRow("GET, nothing sent") << false << Response::stalled();
        QTest::newRow("POST, nothing sent") << true << Response::stalled();
        // 1000 bytes are announced and 200 sent before the silence. The time-out must therefore
        // also catch a pause within the body and not just a missing first byte.
        Response partial = Response::ok(QByteArray(1000, 'x'));
        partial.stall = true;
        partial.stallAfterBytes = 200;
        QTest::newRow("GET, stalled inside the body") << false << partial;
    }

    void stalledServerFailsAfterTheTransferTimeout()
    {
        QFETCH(bool, post);
        QFETCH(Response, response);
        mServer->setDefaultResponse(response);
        QtHttp http;
        // A new client starts with the default time-out until another one is set.
        QCOMPARE(http.transferTimeout(), QtHttp::DEFAULT_TRANSFER_TIMEOUT_MS);
        http.setTransferTimeout(300);
        QCOMPARE(http.transferTimeout(), 300);

        QElapsedTimer clock;
        clock.start();
        QByteArray out;
        const QString url = mServer->url("/v2/translate");
        QVERIFY(!(post ? http.postHttp(url, HttpQueryParameters()) : http.getQtDatas(url, out)));
        // The limit is far above the 300 ms set, which leaves room for a slow machine but still
        // catches a wait that does not end.
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(http.errorMessage(), QString("Time-out: the server sent nothing for 300 ms"));
        QVERIFY(http.timedOut());
        // In the row that stalls inside the body, the 200 bytes that did arrive are not handed on
        // as a result.
        QVERIFY(http.response().isEmpty());
    }

    void slowAnswerWithinTheTimeoutSucceeds()
    {
        Response slow = Response::ok("late");
        // 150 ms of silence lies well within the 2000 ms allowed, so a slow answer must not be
        // taken for a dead server.
        slow.delayMs = 150;
        mServer->setDefaultResponse(slow);
        QtHttp http;
        http.setTransferTimeout(2000);
        QByteArray out;
        QVERIFY(http.getQtDatas(mServer->url("/"), out));
        QCOMPARE(out, QByteArray("late"));

        // Zero restores the default time-out and does not switch it off, unlike
        // setMaximumResponseSize, where zero lifts the limit.
        http.setTransferTimeout(0);
        QCOMPARE(http.transferTimeout(), QtHttp::DEFAULT_TRANSFER_TIMEOUT_MS);
    }

    // The limit is inclusive: with 1000 set, a body of 1000 bytes passes and one of 1001 fails.
    void answerLargerThanTheLimitFails_data()
    {
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<bool>("stalled");
        QTest::addColumn<bool>("ok");
        QTest::newRow("exactly the limit") << 1000 << false << true;
        QTest::newRow("one byte more") << 1001 << false << false;
        QTest::newRow("large answer that stalls") << 1000000 << true << false;
    }

    void answerLargerThanTheLimitFails()
    {
        QFETCH(int, bodySize);
        QFETCH(bool, stalled);
        QFETCH(bool, ok);
        Response response = Response::ok(QByteArray(bodySize, 'x'));
        response.stall = stalled;
        // Where the server stalls, just 100 bytes arrive, which is below the limit. The refusal
        // must then rest on the announced length and not on the bytes counted so far.
        response.stallAfterBytes = 100;
        mServer->setDefaultResponse(response);
        QtHttp http;
        // Much longer than the 5 seconds checked below, so a client that waited for the time-out
        // would fail the test.
        http.setTransferTimeout(20000);
        http.setMaximumResponseSize(1000);
        QTemporaryDir dir;
        const QString target = dir.filePath("answer.bin");

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(http.getQtFile(mServer->url("/big"), target), ok);
        // The announced size is enough: a stalled answer does not wait for the time-out.
        QVERIFY(clock.elapsed() < 5000);
        // The file appears on success alone; an answer that is too large leaves nothing behind.
        QCOMPARE(QFile::exists(target), ok);
        if (!ok)
            QCOMPARE(http.errorMessage(), QString("The answer is larger than 1000 bytes"));
        QByteArray out;
        // Zero means no limit, so the body of 1001 bytes refused above now passes. The stalling
        // row is left out, since without a limit it would wait for the full time-out.
        http.setMaximumResponseSize(0);
        QCOMPARE(http.maximumResponseSize(), qint64(0));
        if (!stalled)
            QVERIFY(http.getQtDatas(mServer->url("/big"), out));
    }

    void downloadProgressCountsTheBytesReceived()
    {
        const QByteArray body(300000, 'b');
        mServer->setResponse("/file", Response::ok(body));
        QtHttp http;
        QList<qint64> received;
        // A set, so that a single differing total in any signal would show up as an extra element.
        QSet<qint64> totals;
        // The signals arrive while the blocking get below is running, so the connection has to be
        // made first.
        connect(&http, &QtHttp::downloadProgress, this, [&](qint64 bytes, qint64 total) {
            received << bytes;
            totals << total;
        });
        QByteArray out;
        QVERIFY(http.getQtDatas(mServer->url("/file"), out));
        QVERIFY(!received.isEmpty());
        // The count is a running total and not the size of each piece, so the last value equals
        // the body size and the list is in rising order.
        QCOMPARE(received.last(), qint64(body.size()));
        QVERIFY(std::is_sorted(received.begin(), received.end()));
        QCOMPARE(totals, QSet<qint64>({ qint64(body.size()) }));
    }

    void interruptEndsTheWaitAtOnce_data()
    {
        QTest::addColumn<bool>("post");
        QTest::newRow("GET") << false;
        QTest::newRow("POST") << true;
    }

    void interruptEndsTheWaitAtOnce()
    {
        QFETCH(bool, post);
        // This path gets no answer, so a quick return can only come from the interrupt.
        mServer->setResponse("/stall", Response::stalled());
        mServer->setResponse("/after", Response::ok("next"));
        QtHttp http;
        // Raised by an event that the local loop dispatches during the wait.
        QTimer::singleShot(100, &http, [&http] { http.interrupt(); });
        QElapsedTimer clock;
        clock.start();
        QByteArray out("kept");
        const QString url = mServer->url("/stall");
        QVERIFY(!(post ? http.postHttp(url, HttpQueryParameters()) : http.getQtDatas(url, out)));
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(http.errorMessage(), QString("Interrupted by user"));
        // An interrupt counts as a failure, so the caller's bytes stay untouched as they do for an
        // error status.
        QCOMPARE(out, QByteArray("kept"));

        // The interrupted request is dropped: it cannot end or spoil the next one.
        QVERIFY(http.getQtDatas(mServer->url("/after"), out));
        // The same client works again without a call to clear(): the new body replaces the old
        // bytes and the interrupt message is gone.
        QCOMPARE(out, QByteArray("next"));
        QVERIFY(http.errorMessage().isEmpty());
    }

    void interruptWithoutRequestOnlyMarksFailure()
    {
        QtHttp http;
        // With no request running there is nothing to stop, but the client still reports failure
        // with the usual text until clear() is called.
        http.interrupt();
        QVERIFY(http.errorOccured());
        QCOMPARE(http.errorMessage(), QString("Interrupted by user"));
        http.clear();
        QVERIFY(!http.errorOccured());
        QVERIFY(http.errorMessage().isEmpty());
    }

    void clientsOnSeveralThreadsWorkAtTheSameTime()
    {
        // Each answer repeats the path asked for, so a result that ended up with the wrong client
        // would be noticed. The delay of 100 ms makes the four requests overlap.
        mServer->setHandler([](const LoopbackHttpServer::Request& request) {
            Response response = Response::ok(request.path());
            response.delayMs = 100;
            return response;
        });
        QList<QThread*> threads;
        // Sized before the threads start and not resized while they run. Each thread writes its
        // own element, so no lock is needed.
        QVector<QByteArray> results(4);
        for (int i = 0; i < results.size(); ++i) {
            const QString url = mServer->url(QString("/job%1").arg(i));
            // The client is created inside the thread that uses it, because a QObject belongs to
            // the thread that made it. The address is captured by value, since the loop variable
            // is gone before the thread ends.
            threads << QThread::create([url, &results, i] {
                QtHttp http;
                QByteArray out;
                if (http.getQtDatas(url, out))
                    results[i] = out;
            });
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            // This blocks the thread without running its event loop, so the server must be able to
            // answer without it. The results are read after the loop, when all threads have ended.
            QVERIFY(thread->wait(5000));
            delete thread;
        }
        for (int i = 0; i < results.size(); ++i)
            QCOMPARE(results.at(i), QString("/job%1").arg(i).toUtf8());
    }
};

// The network classes need an application object for their events, and one without a display is
// enough.
QTEST_GUILESS_MAIN(TestQtHttp)
#include "tst_qthttp.moc"
