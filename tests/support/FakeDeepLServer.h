#pragma once

#include "LoopbackHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#include <functional>

// A stand-in for the DeepL API v2 on 127.0.0.1, answering "languages" and "translate" the way
// the service does: the key must come in "Authorization: DeepL-Auth-Key <key>" (403 otherwise,
// and a key in the body is refused too), a User-Agent of the client's own is required (400),
// "translate" checks its languages and that the text parses as XML under tag_handling=xml,
// and then answers XML as the service does: the rule's text is read and written again by an
// XML parser (character references come back as a writer spells them, an empty ignore tag
// as "<untr/>"). Faults can be queued: an error status, a stall or a reply that is not JSON;
// and a quota can run out.
//
//   FakeDeepLServer deepl;
//   QVERIFY(deepl.start());
//   deepl.exportBaseUrls();  // the module's free and pro addresses now point here
//   ... translate with the key deepl.authKey() ...
//   QCOMPARE(deepl.translateRequestCount(), 1);
class FakeDeepLServer {
public:
    // Gives the translated text for one "text" field; runs on the server's thread.
    using TranslationRule = std::function<QString(
        const QString& text, const QString& sourceLang, const QString& targetLang)>;

    // Environment variables read by the DeepL module for its base addresses.
    static const char* const ENV_URL_FREE;
    static const char* const ENV_URL_PRO;

    FakeDeepLServer();
    ~FakeDeepLServer();
    FakeDeepLServer(const FakeDeepLServer&) = delete;
    FakeDeepLServer& operator=(const FakeDeepLServer&) = delete;

    bool start(QString* error = nullptr);
    // "http://127.0.0.1:<port>/v2/", the form of the service's base addresses.
    QString baseUrl() const;
    // Points both of the module's base addresses at this server (until the variables are
    // changed again; the destructor does not restore them).
    void exportBaseUrls() const;

    // The one key accepted (default "good-key:fx").
    QString authKey() const;
    void setAuthKey(const QString& key);
    // Target codes in the service's form, in reply order (default EN-GB, EN-US, DE, FR, PT-BR,
    // PT-PT, JA). Source codes are the same without regions.
    QStringList targetLanguages() const;
    void setTargetLanguages(const QStringList& codes);
    // Default: "[" + target + "] " + text.
    void setTranslationRule(const TranslationRule& rule);
    // A rule that answers every text unchanged.
    static TranslationRule echo();
    // Waited before every answer.
    void setLatencyMs(int milliseconds);
    // Replaces the body of every successful "languages" answer (for replies that are JSON
    // but not a list, or an empty list); an empty value restores the real list.
    void setLanguagesBody(const QByteArray& body);

    // The next `count` requests (after the header checks) get this answer instead: an error
    // status with a JSON message, a stall that never ends, or a 200 whose body is not JSON.
    void queueStatus(int status, int count = 1);
    void queueStall(int count = 1);
    void queueNotJson(int count = 1);
    void clearQueuedFaults();
    // Once `accepted` translate requests have been answered, every further one gets `status`
    // (456: the quota is spent), until this is called with a negative count.
    void refuseTranslationsAfter(int accepted, int status = 456);

    // "http://127.0.0.1:<port>/v2/" on a port where nothing listens: the connection is refused.
    static QString closedPortBaseUrl();

    // Counters since start or resetCounters(): every request; those answered with a
    // translation or a language list; those refused by the key or User-Agent check.
    int requestCount() const;
    int languagesRequestCount() const;
    int translateRequestCount() const;
    int rejectedRequestCount() const;
    // Characters of the "text" fields that were translated.
    int translatedCharacterCount() const;
    void resetCounters();

    QList<LoopbackHttpServer::Request> requests() const;
    LoopbackHttpServer::Request lastRequest() const;
    bool waitForRequestCount(int count, int timeoutMs = 5000) const;

private:
    struct Fault {
        enum Kind { Status, Stall, NotJson } kind;
        int status;
    };

    LoopbackHttpServer::Response answer(const LoopbackHttpServer::Request& request);
    LoopbackHttpServer::Response answerLanguages(const LoopbackHttpServer::Request& request);
    LoopbackHttpServer::Response answerTranslate(const LoopbackHttpServer::Request& request);
    void queue(Fault fault, int count);
    // Every setting and counter is read and written under the mutex: the server answers on
    // its own thread.
    template <typename T> T locked(const T& member) const
    {
        QMutexLocker locker(&mMutex);
        return member;
    }
    template <typename T> void setLocked(T& member, const T& value)
    {
        QMutexLocker locker(&mMutex);
        member = value;
    }

    LoopbackHttpServer mHttp;
    mutable QMutex mMutex;
    QString mAuthKey;
    QStringList mTargetLanguages;
    TranslationRule mRule;
    int mLatencyMs = 0;
    QByteArray mLanguagesBody;
    QList<Fault> mFaults;
    int mAcceptedLimit = -1;
    int mRefusalStatus = 0;
    int mLanguagesCount = 0;
    int mTranslateCount = 0;
    int mRejectedCount = 0;
    int mCharacterCount = 0;
};
