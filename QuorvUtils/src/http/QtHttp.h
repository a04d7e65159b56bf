#pragma once

#include "http/HttpQueryParameters.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Blocking HTTP client: each call waits for its reply in a local event loop of the calling
// thread, which keeps dispatching that thread's events meanwhile. One request at a time; each
// request has its own network access manager. Redirects are not followed and TLS is verified.
class QtHttp : public QObject {
    Q_OBJECT

public:
    // Longest time a request may go without receiving anything before it fails.
    static const int DEFAULT_TRANSFER_TIMEOUT_MS = 30000;

    explicit QtHttp(QObject* parent = nullptr);
    ~QtHttp() override;

    bool getQtDatas(const QString& url, QByteArray& out);
    bool getQtFile(const QString& url, const QString& filePath);
    // Form-encoded POST; every value is percent-encoded, so it reaches the server unchanged.
    bool postHttp(const QString& url, const HttpQueryParameters& parameters);

    const QByteArray& response() const;
    QString errorMessage() const;
    bool errorOccured() const;
    // HTTP status of the last reply (0 when no reply came: refused, timed out, interrupted).
    int httpStatus() const;
    // The last request failed because the server sent nothing for the transfer time-out.
    bool timedOut() const;

    // Sent with POST only; a GET clears it.
    QString userAgent() const;
    void setUserAgent(const QString& userAgent);

    // An extra header for every request of this client (GET and POST), kept by clear(); an
    // empty value removes it. A name or value holding a line break or a zero byte is refused.
    // Values are never logged.
    bool setRequestHeader(const QByteArray& name, const QByteArray& value);

    int transferTimeout() const;
    // Non-positive values restore the default: a request never waits without limit.
    void setTransferTimeout(int milliseconds);

    // A larger answer (announced or received) is aborted and fails; 0 or less: no limit.
    qint64 maximumResponseSize() const;
    void setMaximumResponseSize(qint64 bytes);

    // Ends the request in progress as failed ("Interrupted by user") and aborts it.
    void interrupt();
    // Empties response, error and user agent; a request in progress still ends normally.
    void clear();

    static bool isDistantUrl(const QString& text);

signals:
    // Bytes of the answer received so far; total is -1 while the size is unknown.
    void downloadProgress(qint64 received, qint64 total);

public slots:
    void onfinishAsyncFile(QNetworkReply* reply);
    void onfinishAsyncDatas(QNetworkReply* reply);
    void onfinishPostDatas(QNetworkReply* reply);

private:
    enum class Method { Get, Post };
    bool execute(Method method, const QString& url, const QByteArray& body, const char* slot);
    void finishRequest(QNetworkReply* reply);
    void fail(const QString& text);

    QEventLoop* mWait = nullptr;
    QByteArray mResponse;
    QString mErrorMessage;
    bool mErrorFlag = false;
    int mHttpStatus = 0;
    QString mUserAgent;

    QList<QPair<QByteArray, QByteArray>> mHeaders;
    int mTransferTimeout = DEFAULT_TRANSFER_TIMEOUT_MS;
    qint64 mMaximumResponseSize = 0;
    bool mCurrentTooLarge = false;
    bool mTimedOut = false;
    // The request the current wait expects; replies of other managers are ignored.
    QNetworkAccessManager* mCurrentManager = nullptr;
    QNetworkReply* mCurrentReply = nullptr;
    bool mCurrentFinished = false;
};
