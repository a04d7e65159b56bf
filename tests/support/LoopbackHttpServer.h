#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <functional>

class LoopbackHttpServerWorker;

// A small HTTP/1.1 server for tests: bound to 127.0.0.1 on a free port, it runs on a thread of
// its own (so a client may block any other thread), records every request and answers as the
// test tells it. Each connection carries one request and is closed after the answer.
// Request bodies must come with a Content-Length (no chunked uploads).
class LoopbackHttpServer {
public:
    using HeaderList = QList<QPair<QByteArray, QByteArray>>;

    struct Request {
        QByteArray method;
        QByteArray target; // as sent: path and query
        HeaderList headers; // in the order received, names as sent
        QByteArray body;

        QByteArray path() const;
        QByteArray query() const;
        // Header names compare ignoring case; the first header of that name wins.
        bool hasHeader(const QByteArray& name) const;
        QByteArray header(const QByteArray& name) const;
        // The body read as a form ("+" as a blank, percent sequences decoded, UTF-8).
        QList<QPair<QString, QString>> formFields() const;
        QString formValue(const QString& key) const;
    };

    struct Response {
        int status = 200;
        QByteArray reason; // empty: the standard phrase of the status
        HeaderList headers; // Content-Length and Connection are added
        QByteArray body;
        int delayMs = 0; // before anything is sent
        bool stall = false; // send stallAfterBytes bytes of the answer, then nothing, never close
        int stallAfterBytes = 0;

        Response& addHeader(const QByteArray& name, const QByteArray& value);

        static Response ok(const QByteArray& body, const QByteArray& contentType = "text/plain");
        static Response withStatus(int code, const QByteArray& body = QByteArray());
        static Response stalled(int afterBytes = 0);
    };

    // Runs on the server's thread; when set it answers every request.
    using Handler = std::function<Response(const Request&)>;

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool start(QString* error = nullptr);
    // Serves HTTPS with the given PEM certificate and private key instead of plain HTTP.
    bool startTls(const QString& certificatePath, const QString& keyPath, QString* error = nullptr);
    quint16 port() const;
    // "http://127.0.0.1:<port>" (or https) followed by path (which should start with "/").
    QString url(const QString& path = QStringLiteral("/")) const;

    // Answer for every path that has no answer of its own (200 with an empty body at first).
    void setDefaultResponse(const Response& response);
    // Answer for one path, the query not included.
    void setResponse(const QByteArray& path, const Response& response);
    void setHandler(const Handler& handler);

    QList<Request> requests() const;
    int requestCount() const;
    Request lastRequest() const; // an empty request when none came
    bool waitForRequestCount(int count, int timeoutMs = 5000) const;
    void clearRequests();

private:
    friend class LoopbackHttpServerWorker;
    Response responseFor(const Request& request);
    void record(const Request& request);

    QThread mThread;
    LoopbackHttpServerWorker* mWorker = nullptr;
    quint16 mPort = 0;
    bool mTls = false;

    mutable QMutex mMutex;
    mutable QWaitCondition mRequestArrived;
    QList<Request> mRequests;
    Response mDefaultResponse;
    QMap<QByteArray, Response> mResponses;
    Handler mHandler;
};

// So that answers can sit in data-driven test tables.
Q_DECLARE_METATYPE(LoopbackHttpServer::Response)
