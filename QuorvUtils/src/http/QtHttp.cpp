/*
 * Sends GET and form-encoded POST requests and turns Qt's asynchronous reply into a blocking call.
 * The public calls reset the old result, then execute() starts the request and runs a local event
 * loop until finishRequest() or interrupt() quits it. finishRequest() sorts the outcome into
 * mResponse or, through fail(), into the error flag and text. mCurrentManager and mCurrentReply
 * mark the request being waited for, and signals of a different one are dropped. Other code of the
 * thread can run during the wait, and may call interrupt(), before the call returns.
 */
#include "http/QtHttp.h"

#include "FileUtils.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// A line break would end the header early and turn the rest into a further header line, so text
// holding one is rejected whole, not trimmed.
bool isSafeHeaderText(const QByteArray& text)
{
    return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
}

} // namespace

QtHttp::QtHttp(QObject* parent)
    : QObject(parent)
{
}

QtHttp::~QtHttp()
{
    // The managers are children; a reply they abort on the way must find no request.
    mCurrentManager = nullptr;
}

// The caller's array is assigned only after success; on failure it keeps its old bytes.
bool QtHttp::getQtDatas(const QString& url, QByteArray& out)
{
    clear();
    if (!execute(Method::Get, url, QByteArray(), SLOT(onfinishAsyncDatas(QNetworkReply*))))
        return false;
    out = mResponse;
    return true;
}

// The body is held in memory and written once the request has succeeded, so a failed download does
// not touch filePath. A write error also goes through fail(), while httpStatus() still shows the
// status of the reply.
bool QtHttp::getQtFile(const QString& url, const QString& filePath)
{
    clear();
    if (!execute(Method::Get, url, QByteArray(), SLOT(onfinishAsyncFile(QNetworkReply*))))
        return false;
    QString error;
    if (!FileUtils::writeFileContent(filePath, mResponse, &error)) {
        fail(error);
        return false;
    }
    return true;
}

bool QtHttp::postHttp(const QString& url, const HttpQueryParameters& parameters)
{
    // Reset field by field because clear() would also empty the user agent that execute() is about
    // to send.
    mResponse.clear();
    mErrorMessage.clear();
    mErrorFlag = false;

    QList<HttpInternalQueryMemoryParameter> fields;
    for (int i = 0; i < parameters.count(); ++i) {
        const HttpQuerySingleParameter parameter = parameters.at(i);
        fields.append({ parameter.key().toUtf8(), parameter.value().toUtf8() });
    }
    // Keys and values alike are encoded, so "+", "%", "&", "=" and non-ASCII text arrive as
    // they were given.
    QByteArray body;
    for (const HttpInternalQueryMemoryParameter& field : fields) {
        // Works as the test for the first field because each field adds at least its "=".
        if (!body.isEmpty())
            body += '&';
        // Key "a b" with value "1&2" becomes "a%20b=1%262".
        body += field.key.toPercentEncoding() + '=' + field.value.toPercentEncoding();
    }
    return execute(Method::Post, url, body, SLOT(onfinishPostDatas(QNetworkReply*)));
}

bool QtHttp::execute(Method method, const QString& url, const QByteArray& body, const char* slot)
{
    QNetworkAccessManager* manager = new QNetworkAccessManager(this);
    // The slot is looked up by its text at run time: a renamed slot would still compile, but the
    // connection would fail and no finish would end the wait.
    connect(manager, SIGNAL(finished(QNetworkReply*)), this, slot);
    // Deleting the manager also deletes its child reply. It is deferred because the reply is still
    // in use while the signal is delivered.
    connect(manager, SIGNAL(finished(QNetworkReply*)), manager, SLOT(deleteLater()));

    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(mTransferTimeout);
    for (const auto& header : mHeaders)
        request.setRawHeader(header.first, header.second);

    // Set before the request starts, so that even an early finish is recognised as the current
    // one.
    mCurrentManager = manager;
    mCurrentFinished = false;
    mCurrentTooLarge = false;
    mTimedOut = false;
    mHttpStatus = 0;
    if (method == Method::Post) {
        // Set after the extra headers, so these values replace an extra header of the same name.
        if (!mUserAgent.isEmpty())
            request.setHeader(QNetworkRequest::UserAgentHeader, mUserAgent.toLatin1());
        request.setHeader(QNetworkRequest::ContentTypeHeader,
            QByteArrayLiteral("application/x-www-form-urlencoded"));
        mCurrentReply = manager->post(request, body);
    } else {
        mCurrentReply = manager->get(request);
    }
    QNetworkReply* reply = mCurrentReply;
    // Stopped as soon as the size shows (announced or received), so an endless answer
    // never fills the memory.
    auto tooLarge = [this, reply](qint64 bytes) {
        if (reply != mCurrentReply || mMaximumResponseSize <= 0 || bytes <= mMaximumResponseSize)
            return false;
        // Must be set before abort(), which emits the finish at once: finishRequest() reads the
        // flag to report the size as the cause.
        mCurrentTooLarge = true;
        reply->abort();
        return true;
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, tooLarge] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid())
            tooLarge(announced.toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, this,
        [this, reply, tooLarge](qint64 received, qint64 total) {
            // An unknown total of -1 passes the limit test. The first condition also silences
            // progress after interrupt().
            if (reply != mCurrentReply || tooLarge(received) || tooLarge(total))
                return;
            emit downloadProgress(received, total);
        });

    // If the request has already finished or been interrupted, its quit() is past and the loop
    // would have nothing left to end it.
    if (!mCurrentFinished && mCurrentManager) {
        QEventLoop loop;
        mWait = &loop;
        loop.exec();
        mWait = nullptr;
    }
    mCurrentManager = nullptr;
    mCurrentReply = nullptr;
    return !mErrorFlag;
}

void QtHttp::onfinishAsyncFile(QNetworkReply* reply)
{
    finishRequest(reply);
}

void QtHttp::onfinishAsyncDatas(QNetworkReply* reply)
{
    finishRequest(reply);
}

void QtHttp::onfinishPostDatas(QNetworkReply* reply)
{
    finishRequest(reply);
}

void QtHttp::finishRequest(QNetworkReply* reply)
{
    // Each request has its own manager: a reply of an interrupted request is ignored.
    if (!mCurrentManager || reply->manager() != mCurrentManager)
        return;
    mCurrentFinished = true;

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    mHttpStatus = status;
    // Tested before the cancel error, because the abort for size ends with that same error and
    // would be reported as a time-out.
    if (mCurrentTooLarge) {
        fail(tr("The answer is larger than %1 bytes").arg(mMaximumResponseSize));
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        mTimedOut = true;
        fail(tr("Time-out: the server sent nothing for %1 ms").arg(mTransferTimeout));
    } else if (reply->error() != QNetworkReply::NoError) {
        // An HTTP error status such as 404 arrives here as a reply error: its body is not kept,
        // but mHttpStatus has the number.
        fail(reply->errorString());
    } else if (status >= 300 && status < 400) {
        // Redirects are not followed; their body is not what was asked for.
        fail(tr("The server redirected the request (HTTP %1) to '%2'; redirects are not "
                "followed")
                 .arg(status)
                 .arg(QString::fromUtf8(reply->rawHeader("Location"))));
    } else {
        mResponse = reply->readAll();
        // Checks the bytes really held, since the earlier checks rely on reported sizes. With a
        // limit of 1000, 1000 bytes pass and 1001 fail.
        if (mMaximumResponseSize > 0 && mResponse.size() > mMaximumResponseSize) {
            mResponse.clear();
            fail(tr("The answer is larger than %1 bytes").arg(mMaximumResponseSize));
        }
    }
    // Null when the finish comes before the loop has started; execute() then sees
    // mCurrentFinished.
    if (mWait)
        mWait->quit();
}

void QtHttp::fail(const QString& text)
{
    mErrorFlag = true;
    mErrorMessage = text;
}

const QByteArray& QtHttp::response() const
{
    return mResponse;
}

QString QtHttp::errorMessage() const
{
    return mErrorMessage;
}

bool QtHttp::errorOccured() const
{
    return mErrorFlag;
}

int QtHttp::httpStatus() const
{
    return mHttpStatus;
}

bool QtHttp::timedOut() const
{
    return mTimedOut;
}

QString QtHttp::userAgent() const
{
    return mUserAgent;
}

void QtHttp::setUserAgent(const QString& userAgent)
{
    mUserAgent = userAgent;
}

// A refused header leaves the list unchanged. Names are unique ignoring case, so setting "x-id"
// after "X-Id" replaces it and moves it to the end.
bool QtHttp::setRequestHeader(const QByteArray& name, const QByteArray& value)
{
    if (name.isEmpty() || name.contains(':') || !isSafeHeaderText(name) || !isSafeHeaderText(value))
        return false;
    for (int i = 0; i < mHeaders.size(); ++i) {
        if (mHeaders.at(i).first.compare(name, Qt::CaseInsensitive) == 0) {
            mHeaders.removeAt(i);
            break;
        }
    }
    if (!value.isEmpty())
        mHeaders.append(qMakePair(name, value));
    return true;
}

int QtHttp::transferTimeout() const
{
    return mTransferTimeout;
}

void QtHttp::setTransferTimeout(int milliseconds)
{
    // Qt takes zero as no time-out, hence the fallback to the default.
    mTransferTimeout = milliseconds > 0 ? milliseconds : DEFAULT_TRANSFER_TIMEOUT_MS;
}

qint64 QtHttp::maximumResponseSize() const
{
    return mMaximumResponseSize;
}

void QtHttp::setMaximumResponseSize(qint64 bytes)
{
    mMaximumResponseSize = bytes > 0 ? bytes : 0;
}

void QtHttp::interrupt()
{
    // Sets the error flag that makes the waiting execute() return false.
    fail(tr("Interrupted by user"));
    if (QNetworkReply* reply = mCurrentReply) {
        // Forgotten first, so the finish that abort() emits is ignored.
        mCurrentManager = nullptr;
        mCurrentReply = nullptr;
        reply->abort();
    }
    if (mWait)
        mWait->quit();
}

// Leaves mWait and the mCurrent fields alone, so a running execute() can still recognise its
// reply.
void QtHttp::clear()
{
    mResponse.clear();
    mErrorMessage.clear();
    mErrorFlag = false;
    mUserAgent.clear();
}

bool QtHttp::isDistantUrl(const QString& text)
{
    return text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}
