/*
 * Plays the DeepL web service on the local machine, for tests that need its answers and its
 * failures. The HTTP server passes each request to answer(), which checks the path, the client
 * name and the key, then applies a queued fault or the translation limit, and only then lets
 * answerLanguages() or answerTranslate() reply. Tests steer it through setters and read counters
 * back; this shared state is guarded by mMutex, as settings may change while requests are served.
 * Call start() before handing out the base address.
 */
#include "FakeDeepLServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QTcpServer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using Request = LoopbackHttpServer::Request;
using Response = LoopbackHttpServer::Response;

const char* const FakeDeepLServer::ENV_URL_FREE = "VERDANTO_DEEPL_URL_FREE";
const char* const FakeDeepLServer::ENV_URL_PRO = "VERDANTO_DEEPL_URL_PRO";

namespace {

Response jsonResponse(int status, const QJsonDocument& document)
{
    Response response = Response::withStatus(status, document.toJson(QJsonDocument::Compact));
    response.addHeader("Content-Type", "application/json");
    return response;
}

Response messageResponse(int status, const QString& message)
{
    return jsonResponse(status, QJsonDocument(QJsonObject { { "message", message } }));
}

// Keeps what stands before the first hyphen, in upper case: "PT-BR" gives "PT" and "de" gives
// "DE".
QString regionLess(const QString& code)
{
    return code.section(QLatin1Char('-'), 0, 0).toUpper();
}

// Fields of the body and of the query together, as the service takes both.
QList<QPair<QString, QString>> allFields(const Request& request)
{
    QList<QPair<QString, QString>> fields = request.formFields();
    // A temporary request carries the query as its body, so the same form parser decodes both.
    // Body fields come first in the list, and fieldValue() therefore prefers them over the query.
    Request query;
    query.body = request.query();
    fields += query.formFields();
    return fields;
}

// The first match wins. A missing key gives a null string, which answer() relies on to tell
// whether auth_key was sent at all.
QString fieldValue(const QList<QPair<QString, QString>>& fields, const QString& key)
{
    for (const auto& field : fields) {
        if (field.first == key)
            return field.second;
    }
    return QString();
}

bool parsesAsXml(const QString& text)
{
    // The added root element lets plain text, or several elements side by side, parse as one
    // document. The loop also ends on bad input, since atEnd() turns true after an error.
    QXmlStreamReader reader(QStringLiteral("<r>") + text + QStringLiteral("</r>"));
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// The text as an XML engine gives it back: parsed, then written again. A text that does not
// parse (some rules of the tests answer anything) stays as it is.
QString asServiceXml(const QString& text)
{
    QXmlStreamReader reader(QStringLiteral("<r>") + text + QStringLiteral("</r>"));
    QString written;
    QXmlStreamWriter writer(&written);
    // Counts open elements so that the added root is left out of the result. For "a<b>c</b>" the
    // root raises depth from 0 to 1 unwritten, <b> is written at 1, </b> brings it back to 1 and
    // is written, and the root's end reaches 0 and is skipped.
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depth++ > 0)
                writer.writeCurrentToken(reader);
            break;
        case QXmlStreamReader::EndElement:
            if (--depth > 0)
                writer.writeCurrentToken(reader);
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            writer.writeCurrentToken(reader);
            break;
        default:
            break;
        }
    }
    return reader.hasError() ? text : written;
}

} // namespace

FakeDeepLServer::FakeDeepLServer()
    : mAuthKey(QStringLiteral("good-key:fx"))
    , mTargetLanguages({ "EN-GB", "EN-US", "DE", "FR", "PT-BR", "PT-PT", "JA" })
{
    mHttp.setHandler([this](const Request& request) { return answer(request); });
}

FakeDeepLServer::~FakeDeepLServer() = default;

bool FakeDeepLServer::start(QString* error)
{
    return mHttp.start(error);
}

QString FakeDeepLServer::baseUrl() const
{
    return mHttp.url(QStringLiteral("/v2/"));
}

// Both variables get the same address, so free and pro keys end up at this server. They belong to
// the whole process and stay set after the server is destroyed.
void FakeDeepLServer::exportBaseUrls() const
{
    qputenv(ENV_URL_FREE, baseUrl().toUtf8());
    qputenv(ENV_URL_PRO, baseUrl().toUtf8());
}

QString FakeDeepLServer::authKey() const
{
    return locked(mAuthKey);
}

void FakeDeepLServer::setAuthKey(const QString& key)
{
    setLocked(mAuthKey, key);
}

QStringList FakeDeepLServer::targetLanguages() const
{
    return locked(mTargetLanguages);
}

void FakeDeepLServer::setTargetLanguages(const QStringList& codes)
{
    setLocked(mTargetLanguages, codes);
}

// An empty rule brings back the default answer, which puts the target code before the text:
// "Hello" to DE becomes "[DE] Hello".
void FakeDeepLServer::setTranslationRule(const TranslationRule& rule)
{
    setLocked(mRule, rule);
}

FakeDeepLServer::TranslationRule FakeDeepLServer::echo()
{
    return [](const QString& text, const QString&, const QString&) { return text; };
}

// With accepted = 2, the third translation and those after it get the status; a negative number
// lifts the limit. The comparison uses the running translation count, so translations made before
// this call use up the allowance, and resetCounters() opens it again.
void FakeDeepLServer::refuseTranslationsAfter(int accepted, int status)
{
    QMutexLocker locker(&mMutex);
    mAcceptedLimit = accepted;
    mRefusalStatus = status;
}

QString FakeDeepLServer::closedPortBaseUrl()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port. Once the probe is closed nothing listens there, so
    // connections are refused as long as no other process takes the port. The result is empty when
    // listening fails.
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return QString();
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/v2/").arg(port);
}

void FakeDeepLServer::setLatencyMs(int milliseconds)
{
    setLocked(mLatencyMs, milliseconds);
}

void FakeDeepLServer::setLanguagesBody(const QByteArray& body)
{
    setLocked(mLanguagesBody, body);
}

// Adds to the end of the queue, so faults of different kinds come out in the order they were
// queued. Each one serves a single request, to either endpoint.
void FakeDeepLServer::queue(Fault fault, int count)
{
    QMutexLocker locker(&mMutex);
    for (int i = 0; i < count; ++i)
        mFaults.append(fault);
}

void FakeDeepLServer::queueStatus(int status, int count)
{
    queue({ Fault::Status, status }, count);
}

void FakeDeepLServer::queueStall(int count)
{
    queue({ Fault::Stall, 0 }, count);
}

void FakeDeepLServer::queueNotJson(int count)
{
    queue({ Fault::NotJson, 0 }, count);
}

void FakeDeepLServer::clearQueuedFaults()
{
    QMutexLocker locker(&mMutex);
    mFaults.clear();
}

int FakeDeepLServer::requestCount() const
{
    return mHttp.requestCount();
}

int FakeDeepLServer::languagesRequestCount() const
{
    return locked(mLanguagesCount);
}

int FakeDeepLServer::translateRequestCount() const
{
    return locked(mTranslateCount);
}

int FakeDeepLServer::rejectedRequestCount() const
{
    return locked(mRejectedCount);
}

int FakeDeepLServer::translatedCharacterCount() const
{
    return locked(mCharacterCount);
}

// Clears the recorded requests and the counts only. Queued faults, the translation limit, the
// latency, the key and the languages stay as they were set.
void FakeDeepLServer::resetCounters()
{
    mHttp.clearRequests();
    QMutexLocker locker(&mMutex);
    mLanguagesCount = 0;
    mTranslateCount = 0;
    mRejectedCount = 0;
    mCharacterCount = 0;
}

QList<LoopbackHttpServer::Request> FakeDeepLServer::requests() const
{
    return mHttp.requests();
}

LoopbackHttpServer::Request FakeDeepLServer::lastRequest() const
{
    return mHttp.lastRequest();
}

bool FakeDeepLServer::waitForRequestCount(int count, int timeoutMs) const
{
    return mHttp.waitForRequestCount(count, timeoutMs);
}

Response FakeDeepLServer::answer(const Request& request)
{
    // The checks sit in a lambda called on the spot, so that every early return still passes
    // through the latency set below, even a 404. Its locker is gone by the time the mutex is taken
    // again.
    Response response = [&] {
        const QByteArray path = request.path();
        if (path != "/v2/languages" && path != "/v2/translate")
            return messageResponse(404, QStringLiteral("Not found"));

        QMutexLocker locker(&mMutex);
        const QByteArray userAgent = request.header("User-Agent");
        // The network layer's own default does not name the client.
        if (userAgent.isEmpty() || userAgent == "Mozilla/5.0") {
            ++mRejectedCount;
            return messageResponse(400, QStringLiteral("User-Agent header missing"));
        }
        const QByteArray expected = "DeepL-Auth-Key " + mAuthKey.toUtf8();
        // A key sent as a form or query field is refused even when the Authorization header is
        // right.
        const bool keyInBody = !fieldValue(allFields(request), QStringLiteral("auth_key")).isNull();
        if (keyInBody || request.header("Authorization") != expected) {
            ++mRejectedCount;
            return messageResponse(403,
                keyInBody ? QStringLiteral("Legacy authentication method is no longer supported")
                          : QStringLiteral("Authorization failure, check auth_key"));
        }
        if (!mFaults.isEmpty()) {
            // Taken only after the client and key checks, so a rejected request does not use up a
            // fault. A faulted translation is not counted and leaves the translation limit
            // untouched.
            const Fault fault = mFaults.takeFirst();
            switch (fault.kind) {
            case Fault::Status:
                return messageResponse(fault.status, QStringLiteral("Queued fault"));
            case Fault::Stall:
                return Response::stalled();
            case Fault::NotJson:
                return Response::ok("<html>Service maintenance</html>", "text/html");
            }
        }
        if (path == "/v2/translate" && mAcceptedLimit >= 0 && mTranslateCount >= mAcceptedLimit)
            return messageResponse(mRefusalStatus, QStringLiteral("Quota exceeded"));
        // Both functions called next lock the mutex themselves; a non-recursive mutex still held
        // here would deadlock.
        locker.unlock();
        return path == "/v2/languages" ? answerLanguages(request) : answerTranslate(request);
    }();
    QMutexLocker locker(&mMutex);
    response.delayMs = mLatencyMs;
    return response;
}

Response FakeDeepLServer::answerLanguages(const Request& request)
{
    // Anything but "target", a missing type included, asks for source languages. These are listed
    // without region and once each: the seven default targets give EN, DE, FR, PT and JA.
    const bool source = fieldValue(allFields(request), QStringLiteral("type")) != "target";
    QMutexLocker locker(&mMutex);
    ++mLanguagesCount;
    // A body set by the test replaces the list for both types, and the request still counts.
    if (!mLanguagesBody.isEmpty()) {
        Response response = Response::ok(mLanguagesBody, "application/json");
        return response;
    }
    QStringList codes;
    for (const QString& code : qAsConst(mTargetLanguages)) {
        const QString listed = source ? regionLess(code) : code;
        if (!codes.contains(listed))
            codes.append(listed);
    }
    QJsonArray list;
    for (const QString& code : qAsConst(codes))
        list.append(QJsonObject { { "language", code }, { "name", code } });
    return jsonResponse(200, QJsonDocument(list));
}

Response FakeDeepLServer::answerTranslate(const Request& request)
{
    const QList<QPair<QString, QString>> fields = allFields(request);
    QStringList texts;
    for (const auto& field : fields) {
        if (field.first == "text")
            texts.append(field.second);
    }
    // Case does not matter, but the region does: with the default list "de" is accepted, while a
    // bare "EN" gets a 400.
    const QString target = fieldValue(fields, QStringLiteral("target_lang")).toUpper();
    const QString sourceGiven = fieldValue(fields, QStringLiteral("source_lang"));
    const QString source = sourceGiven.toUpper();
    const bool xml = fieldValue(fields, QStringLiteral("tag_handling")) == "xml";

    QMutexLocker locker(&mMutex);
    if (texts.isEmpty())
        return messageResponse(400, QStringLiteral("Parameter 'text' not specified."));
    if (!mTargetLanguages.contains(target))
        return messageResponse(400, QStringLiteral("Value for 'target_lang' not supported."));
    if (!source.isEmpty()) {
        bool known = false;
        // A source has to be given without region: "EN" matches through EN-GB, whereas "EN-GB"
        // itself matches nothing.
        for (const QString& code : qAsConst(mTargetLanguages))
            known = known || regionLess(code) == source;
        if (!known)
            return messageResponse(400, QStringLiteral("Value for 'source_lang' not supported."));
    }
    if (xml) {
        for (const QString& text : qAsConst(texts)) {
            if (!parsesAsXml(text))
                return messageResponse(
                    400, QStringLiteral("Tag handling parsing failed, please check input."));
        }
    }
    // The rule is copied under the lock and called after the unlock, so it may use this server's
    // setters without blocking itself, and a rule set meanwhile affects only later requests.
    const TranslationRule rule = mRule;
    ++mTranslateCount;
    // Counts UTF-16 units, so a character outside the basic plane, such as most emoji, adds 2.
    // Requests refused above add nothing to either counter.
    for (const QString& text : qAsConst(texts))
        mCharacterCount += text.size();
    locker.unlock();

    QJsonArray translations;
    for (const QString& text : qAsConst(texts)) {
        // Both arguments are filled in by one arg() call, so a "%1" inside the text itself stays
        // untouched.
        QString translated
            = rule ? rule(text, source, target) : QStringLiteral("[%1] %2").arg(target, text);
        if (xml)
            translated = asServiceXml(translated);
        // One entry per text, in the order received, so the client can match them by position.
        // Without a given source the answer names EN, whatever the text is.
        translations.append(QJsonObject {
            { "detected_source_language", source.isEmpty() ? QStringLiteral("EN") : source },
            { "text", translated } });
    }
    return jsonResponse(200, QJsonDocument(QJsonObject { { "translations", translations } }));
}
