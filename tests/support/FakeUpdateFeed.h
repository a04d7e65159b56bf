#pragma once

#include "LoopbackHttpServer.h"

#include <QByteArray>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

// The maker's update feed, served from 127.0.0.1: below "/download/VERDANTO/v2" each channel
// folder ("current", "currentNB") holds "version.xml", the two change logs and the installer.
// Served over HTTPS with a certificate that this process trusts while the feed lives; a file
// nobody published answers 404.
class FakeUpdateFeed {
public:
    static const QString BASE_PATH;

    FakeUpdateFeed();
    ~FakeUpdateFeed();
    FakeUpdateFeed(const FakeUpdateFeed&) = delete;
    FakeUpdateFeed& operator=(const FakeUpdateFeed&) = delete;

    bool start(QString* error = nullptr);
    // Plain HTTP, for what must refuse it.
    bool startPlain(QString* error = nullptr);
    // "https://127.0.0.1:<port>" (or http): the server part of every feed address.
    QString serverAddress() const;
    // Sets the environment variable to serverAddress() until the feed is destroyed.
    void exportAddress(const char* variable);

    // version.xml, both change logs (newest entry for version) and, when given, the installer.
    void publish(const QString& channel, const QString& version,
        const QString& installerName = QString(), const QByteArray& installer = QByteArray());
    void setAnswer(
        const QString& channel, const QString& file, const LoopbackHttpServer::Response& answer);
    void setFile(const QString& channel, const QString& file, const QByteArray& body);

    // The document a channel serves for this version text.
    static QByteArray versionDocument(const QString& version);
    // A change log whose newest entry is version, dated date, with two lines of changes.
    static QByteArray changeLog(
        const QString& version, const QString& date, const QString& language);
    static QByteArray path(const QString& channel, const QString& file);

    // Files asked for, in order, as "<channel>/<file>".
    QStringList requestedFiles() const;
    LoopbackHttpServer& server();

private:
    LoopbackHttpServer mServer;
    QSslConfiguration mOriginalSsl;
    bool mTrusting = false;
    QByteArray mVariable;
    QByteArray mPreviousValue;
    bool mHadPrevious = false;
};
