/*
 * Publishes files under a fixed base path on a loopback server and points the process at it.
 * start() serves over TLS and adds the server's certificate to the process-wide SSL defaults,
 * while startPlain() leaves those alone. Since exportAddress() copies the address into the
 * environment, the server has to be started before it. Both process-wide changes are undone by the
 * destructor, which relies on the values saved when they were made.
 */
#include "FakeUpdateFeed.h"

#include "TestSupport.h"

const QString FakeUpdateFeed::BASE_PATH = QStringLiteral("/download/VERDANTO/v2");

FakeUpdateFeed::FakeUpdateFeed()
{
    mServer.setDefaultResponse(LoopbackHttpServer::Response::withStatus(404, "no such file"));
}

FakeUpdateFeed::~FakeUpdateFeed()
{
    if (mTrusting)
        QSslConfiguration::setDefaultConfiguration(mOriginalSsl);
    if (!mVariable.isEmpty()) {
        // qgetenv() gives an empty array both for an unset variable and for an empty one, so this
        // flag decides between unsetting it and writing the empty value back.
        if (mHadPrevious)
            qputenv(mVariable.constData(), mPreviousValue);
        else
            qunsetenv(mVariable.constData());
    }
}

bool FakeUpdateFeed::start(QString* error)
{
    const QString certificate = TestSupport::dataPath("qthttp/self_signed_127.0.0.1.crt");
    if (!mServer.startTls(
            certificate, TestSupport::dataPath("qthttp/self_signed_127.0.0.1.key"), error))
        return false;
    mOriginalSsl = QSslConfiguration::defaultConfiguration();
    // Working on a copy of the default keeps the authorities it already had, and nothing
    // process-wide changes until the certificate has been added.
    QSslConfiguration trusting = mOriginalSsl;
    if (!trusting.addCaCertificates(certificate)) {
        if (error)
            *error = QStringLiteral("cannot trust %1").arg(certificate);
        return false;
    }
    QSslConfiguration::setDefaultConfiguration(trusting);
    mTrusting = true;
    return true;
}

bool FakeUpdateFeed::startPlain(QString* error)
{
    return mServer.start(error);
}

QString FakeUpdateFeed::serverAddress() const
{
    QString address = mServer.url(QStringLiteral("/"));
    address.chop(1);
    return address;
}

void FakeUpdateFeed::exportAddress(const char* variable)
{
    mVariable = variable;
    mHadPrevious = qEnvironmentVariableIsSet(variable);
    mPreviousValue = qgetenv(variable);
    qputenv(variable, serverAddress().toUtf8());
}

void FakeUpdateFeed::publish(const QString& channel, const QString& version,
    const QString& installerName, const QByteArray& installer)
{
    setFile(channel, QStringLiteral("version.xml"), versionDocument(version));
    setFile(channel, QStringLiteral("changes_fr.html"), changeLog(version, "2026-12-01", "fr"));
    setFile(channel, QStringLiteral("changes_en.html"), changeLog(version, "2026-12-01", "en"));
    if (!installerName.isEmpty())
        setFile(channel, installerName, installer);
}

void FakeUpdateFeed::setAnswer(
    const QString& channel, const QString& file, const LoopbackHttpServer::Response& answer)
{
    mServer.setResponse(path(channel, file), answer);
}

void FakeUpdateFeed::setFile(const QString& channel, const QString& file, const QByteArray& body)
{
    setAnswer(channel, file, LoopbackHttpServer::Response::ok(body, "application/octet-stream"));
}

QByteArray FakeUpdateFeed::versionDocument(const QString& version)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VersionContainer>\n    <version val=\""
        + version.toUtf8() + "\"/>\n</VersionContainer>\n";
}

QByteArray FakeUpdateFeed::changeLog(
    const QString& version, const QString& date, const QString& language)
{
    const QByteArray lang = language.toUtf8();
    return "<!-- Changes Marker -->\n" + date.toUtf8() + " - v" + version.toUtf8()
        + "\nFirst change (" + lang + ")\nSecond change (" + lang
        + ")\n<hr>\n2020-01-01 - v0.0.1\nAn old change that is never shown\n";
}

QByteArray FakeUpdateFeed::path(const QString& channel, const QString& file)
{
    // For "current" and "version.xml" this gives "/download/VERDANTO/v2/current/version.xml", the
    // key under which setAnswer() stores the response.
    return (BASE_PATH + QLatin1Char('/') + channel + QLatin1Char('/') + file).toUtf8();
}

QStringList FakeUpdateFeed::requestedFiles() const
{
    QStringList files;
    const QByteArray prefix = (BASE_PATH + QLatin1Char('/')).toUtf8();
    for (const LoopbackHttpServer::Request& request : mServer.requests()) {
        const QByteArray requested = request.path();
        // A request outside the base path is kept whole, with its leading slash, so it still shows
        // up in the list.
        files << QString::fromUtf8(
            requested.startsWith(prefix) ? requested.mid(prefix.size()) : requested);
    }
    return files;
}

LoopbackHttpServer& FakeUpdateFeed::server()
{
    return mServer;
}
