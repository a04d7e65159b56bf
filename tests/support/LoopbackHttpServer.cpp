/*
 * Serves HTTP, or HTTPS when given a certificate, on a loopback port from a thread of its own.
 * startTls() moves a worker to that thread and waits while it begins to listen. The worker gathers
 * a connection's bytes until they form a whole request, records it, asks responseFor() for the
 * answer and writes that after the response's delay. A connection gets one answer at most. The
 * recorded requests and configured answers are shared with the calling threads, so they are used
 * under mMutex.
 */
#include "LoopbackHttpServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray standardReason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    case 429:
        return "Too Many Requests";
    case 456:
        return "Quota Exceeded";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QByteArray serialise(const LoopbackHttpServer::Response& response)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + (response.reason.isEmpty() ? standardReason(response.status) : response.reason) + "\r\n";
    for (const auto& header : response.headers)
        out += header.first + ": " + header.second + "\r\n";
    // The length is taken from the body here, so callers do not add this header themselves.
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    return out + response.body;
}

QString formDecode(QByteArray text)
{
    // Plus signs must be replaced before percent-decoding: "a+b%2Bc" becomes "a b+c", while the
    // other order would turn the encoded plus into a space as well.
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

// Reads one request out of the bytes received so far; false while it is incomplete.
bool parseRequest(const QByteArray& buffer, LoopbackHttpServer::Request* request)
{
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // value() gives an empty array for a missing part, so a short request line leaves an empty
    // method or target instead of reading past the list.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request->method = requestLine.value(0);
    request->target = requestLine.value(1);
    request->headers.clear();
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            request->headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
    }
    // Without this header the conversion gives 0, and the request is complete at the blank line.
    const int length = request->header("Content-Length").toInt();
    const int bodyStart = headerEnd + 4;
    // With the blank line found at 100 the body starts at 104, so a length of 20 needs 124 bytes
    // in the buffer.
    if (buffer.size() - bodyStart < length)
        return false;
    request->body = buffer.mid(bodyStart, length);
    return true;
}

// Wraps each connection in TLS when a certificate is given.
class ListeningSocket : public QTcpServer {
public:
    ListeningSocket(const QSslCertificate& certificate, const QSslKey& key, QObject* parent)
        : QTcpServer(parent)
        , mCertificate(certificate)
        , mKey(key)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (mCertificate.isNull()) {
            QTcpServer::incomingConnection(descriptor);
            return;
        }
        // As a child of the listener, the socket is destroyed with it at the latest.
        QSslSocket* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(mCertificate);
        socket->setPrivateKey(mKey);
        // QTcpServer emits newConnection after this method returns, so the socket must be queued
        // by then for accept() to find it. The handshake goes on in the background, and readFrom()
        // sees decrypted bytes.
        addPendingConnection(socket);
        socket->startServerEncryption();
    }

private:
    QSslCertificate mCertificate;
    QSslKey mKey;
};

} // namespace

// Lives on the server's thread: owns the listening socket and the connections.
class LoopbackHttpServerWorker : public QObject {
public:
    explicit LoopbackHttpServerWorker(LoopbackHttpServer* server)
        : mServer(server)
    {
    }

    // Must run on the worker's thread, so that the listener and its sockets belong to it. Both
    // pointers must be valid; the port is written on success and the error on failure.
    bool listen(
        const QSslCertificate& certificate, const QSslKey& key, quint16* port, QString* error)
    {
        mListener = new ListeningSocket(certificate, key, this);
        // Port 0 lets the system pick a free port, so servers can run side by side.
        if (!mListener->listen(QHostAddress::LocalHost, 0)) {
            *error = mListener->errorString();
            return false;
        }
        *port = mListener->serverPort();
        QObject::connect(mListener, &QTcpServer::newConnection, this, [this] { accept(); });
        return true;
    }

private:
    void accept()
    {
        // One signal may stand for several waiting connections, hence the loop.
        while (QTcpSocket* socket = mListener->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(
                socket, &QTcpSocket::readyRead, socket, [this, socket] { readFrom(socket); });
        }
    }

    void readFrom(QTcpSocket* socket)
    {
        // The bytes so far are kept on the socket itself, since a request may arrive in pieces,
        // and they vanish with the connection.
        QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        socket->setProperty("buffer", buffer);
        if (socket->property("answered").toBool())
            return;
        LoopbackHttpServer::Request request;
        if (!parseRequest(buffer, &request))
            return;
        // Set before the delay begins, so bytes that arrive while the answer is waiting cannot
        // start a second one.
        socket->setProperty("answered", true);
        mServer->record(request);
        // A handler runs right here on the server's thread, so a slow one holds up the other
        // connections; delayMs does not, as it only sets a timer.
        const LoopbackHttpServer::Response response = mServer->responseFor(request);
        QPointer<QTcpSocket> guarded(socket);
        // With the socket as context, the timer's call is dropped if the connection is destroyed
        // during the delay.
        QTimer::singleShot(response.delayMs, socket, [guarded, response] {
            if (guarded)
                answer(guarded, response);
        });
    }

    static void answer(QTcpSocket* socket, const LoopbackHttpServer::Response& response)
    {
        const QByteArray bytes = serialise(response);
        if (response.stall) {
            // The count starts at the status line, headers included, so 20 sends just the first 20
            // bytes of the reply. The connection then stays open, leaving the client waiting.
            socket->write(bytes.left(response.stallAfterBytes));
            return;
        }
        socket->write(bytes);
        // Closes only after the pending bytes have been written.
        socket->disconnectFromHost();
    }

    LoopbackHttpServer* mServer;
    QTcpServer* mListener = nullptr;
};

QByteArray LoopbackHttpServer::Request::path() const
{
    // "/v2/translate?x=1" gives "/v2/translate"; responses set by path are looked up with this
    // form, so a query does not affect the match.
    const int mark = target.indexOf('?');
    return mark < 0 ? target : target.left(mark);
}

QByteArray LoopbackHttpServer::Request::query() const
{
    const int mark = target.indexOf('?');
    return mark < 0 ? QByteArray() : target.mid(mark + 1);
}

bool LoopbackHttpServer::Request::hasHeader(const QByteArray& name) const
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray LoopbackHttpServer::Request::header(const QByteArray& name) const
{
    for (const auto& header : headers) {
        // The first of several equal names wins. An absent header and an empty one both give an
        // empty value; hasHeader() tells them apart.
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

QList<QPair<QString, QString>> LoopbackHttpServer::Request::formFields() const
{
    QList<QPair<QString, QString>> fields;
    if (body.isEmpty())
        return fields;
    // Splitting comes before decoding, so an encoded "&" or "=" stays inside its value. Order and
    // repeated keys are kept: "a=1&b&c=x=y" gives a with "1", b with an empty value and c with
    // "x=y".
    for (const QByteArray& pair : body.split('&')) {
        const int equals = pair.indexOf('=');
        if (equals < 0)
            fields.append({ formDecode(pair), QString() });
        else
            fields.append({ formDecode(pair.left(equals)), formDecode(pair.mid(equals + 1)) });
    }
    return fields;
}

QString LoopbackHttpServer::Request::formValue(const QString& key) const
{
    for (const auto& field : formFields()) {
        if (field.first == key)
            return field.second;
    }
    return QString();
}

LoopbackHttpServer::Response& LoopbackHttpServer::Response::addHeader(
    const QByteArray& name, const QByteArray& value)
{
    // Adds without replacing, so giving the same name twice sends two headers.
    headers.append(qMakePair(name, value));
    return *this;
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::ok(
    const QByteArray& body, const QByteArray& contentType)
{
    Response response;
    response.addHeader("Content-Type", contentType);
    response.body = body;
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::withStatus(
    int code, const QByteArray& body)
{
    Response response;
    response.status = code;
    response.body = body;
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::stalled(int afterBytes)
{
    Response response;
    response.stall = true;
    response.stallAfterBytes = afterBytes;
    return response;
}

LoopbackHttpServer::LoopbackHttpServer()
{
    mThread.setObjectName(QStringLiteral("LoopbackHttpServer"));
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    if (mThread.isRunning()) {
        // Deleting the worker on its own thread closes every connection, stalled ones too.
        QObject::connect(&mThread, &QThread::finished, mWorker, &QObject::deleteLater);
        mThread.quit();
        // The worker calls back into this object, so the thread has to end before the members are
        // destroyed.
        mThread.wait();
    }
}

bool LoopbackHttpServer::start(QString* error)
{
    // Empty paths select plain HTTP.
    return startTls(QString(), QString(), error);
}

bool LoopbackHttpServer::startTls(
    const QString& certificatePath, const QString& keyPath, QString* error)
{
    // A later call starts nothing new and only tells whether a port is set. Unreadable certificate
    // files return before the worker exists, so that case can be tried again.
    if (mWorker)
        return mPort != 0;
    QSslCertificate certificate;
    QSslKey key;
    if (!certificatePath.isEmpty()) {
        QFile certificateFile(certificatePath);
        QFile keyFile(keyPath);
        if (certificateFile.open(QIODevice::ReadOnly))
            certificate = QSslCertificate(&certificateFile, QSsl::Pem);
        if (keyFile.open(QIODevice::ReadOnly))
            key = QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem);
        if (certificate.isNull() || key.isNull()) {
            if (error)
                *error = QStringLiteral("cannot read %1 or %2").arg(certificatePath, keyPath);
            return false;
        }
        mTls = true;
    }
    mWorker = new LoopbackHttpServerWorker(this);
    mWorker->moveToThread(&mThread);
    mThread.start();
    bool listening = false;
    QString reason;
    // The call runs on mThread while the caller blocks, which keeps the captured locals alive and
    // makes the port known on return. Calling from mThread itself would deadlock.
    QMetaObject::invokeMethod(
        mWorker, [&] { listening = mWorker->listen(certificate, key, &mPort, &reason); },
        Qt::BlockingQueuedConnection);
    if (!listening && error)
        *error = reason;
    return listening;
}

quint16 LoopbackHttpServer::port() const
{
    return mPort;
}

QString LoopbackHttpServer::url(const QString& path) const
{
    return QStringLiteral("%1://127.0.0.1:%2")
               .arg(mTls ? QStringLiteral("https") : QStringLiteral("http"))
               .arg(mPort)
        + path;
}

void LoopbackHttpServer::setDefaultResponse(const Response& response)
{
    QMutexLocker locker(&mMutex);
    mDefaultResponse = response;
}

void LoopbackHttpServer::setResponse(const QByteArray& path, const Response& response)
{
    QMutexLocker locker(&mMutex);
    mResponses.insert(path, response);
}

void LoopbackHttpServer::setHandler(const Handler& handler)
{
    QMutexLocker locker(&mMutex);
    mHandler = handler;
}

QList<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    QMutexLocker locker(&mMutex);
    return mRequests;
}

int LoopbackHttpServer::requestCount() const
{
    QMutexLocker locker(&mMutex);
    return mRequests.size();
}

LoopbackHttpServer::Request LoopbackHttpServer::lastRequest() const
{
    QMutexLocker locker(&mMutex);
    return mRequests.isEmpty() ? Request() : mRequests.last();
}

bool LoopbackHttpServer::waitForRequestCount(int count, int timeoutMs) const
{
    // One deadline covers all the waits, so a stream of requests cannot stretch the total time
    // beyond timeoutMs.
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&mMutex);
    while (mRequests.size() < count) {
        // wait() releases the mutex while it sleeps, which lets record() add requests; after a
        // timeout the count is checked once more.
        if (!mRequestArrived.wait(&mMutex, deadline))
            return mRequests.size() >= count;
    }
    return true;
}

void LoopbackHttpServer::clearRequests()
{
    QMutexLocker locker(&mMutex);
    mRequests.clear();
}

LoopbackHttpServer::Response LoopbackHttpServer::responseFor(const Request& request)
{
    Handler handler;
    {
        QMutexLocker locker(&mMutex);
        // Without a handler the path table decides, falling back to the default response; once a
        // handler is set, the table is not consulted.
        if (!mHandler)
            return mResponses.value(request.path(), mDefaultResponse);
        // Copied so that it runs without the lock and may itself call methods that take it, such
        // as requests().
        handler = mHandler;
    }
    return handler(request);
}

void LoopbackHttpServer::record(const Request& request)
{
    QMutexLocker locker(&mMutex);
    mRequests.append(request);
    // This happens before the answer is chosen, so waitForRequestCount() can return while the
    // client is still waiting for its reply.
    mRequestArrived.wakeAll();
}
