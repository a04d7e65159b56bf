/*
 * Drives the update checker through whole checks against a loopback feed and compares what it
 * requested, what it left on disk and what it reports afterwards. A test publishes files or
 * special answers on the feed, runs a check, then reads the checker's getters, the download area
 * and the feed's list of requests. The feed has to be filled before the check starts, because the
 * requests arrive while the check runs. The checker, the feed and the running and next version
 * numbers are shared by the tests, so init() and cleanup() frame each one with a fresh feed.
 */
#include "ApplicationUtils.h"
#include "FakeUpdateFeed.h"
#include "FileUtils.h"
#include "LocalisationTools.h"
#include "Updater/ApplicationVersionChecker.h"
#include "UpdaterTesting.h"
#include "VerdantoIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using Response = LoopbackHttpServer::Response;

namespace {

// The channel folders, as the feed names them.
const QString STABLE = QStringLiteral("current");
const QString PREVIEW = QStringLiteral("currentNB");

// Builds 3 MiB (3145728 bytes), large enough for a download to report progress between its start
// and its end.
QByteArray installerBytes()
{
    QByteArray bytes;
    // The pattern repeats every 253 bytes, which does not line up with power-of-two buffers. Byte
    // 4096 has the value 48 where byte 0 has 0, so a lost or repeated 4 KiB block changes the
    // content and shows up in a comparison.
    for (int i = 0; i < 3 * 1024 * 1024; ++i)
        bytes += char(i % 253);
    return bytes;
}

} // namespace

// QObject has to stay the first base, as moc requires. The fixture is a second, private base, so
// its members can be used here without a prefix.
class TestUpdateChecker : public QObject, private UpdaterTesting::CheckerFixture {
    Q_OBJECT

private:
    // True means that the check came to its end, not that it succeeded: the failure tests below
    // expect true as well and then read the error getters.
    bool runCheck(bool autoDownload, bool preview)
    {
        return UpdaterTesting::runCheck(mChecker, autoDownload, preview);
    }

    // Gives the folder of one version inside a channel's download area, for example the stable
    // area followed by "/9.0". It is worked out apart from the checker, so it can serve as the
    // expected value for the checker's own paths.
    QString versionFolder(bool preview, const QString& version) const
    {
        return UpdaterTesting::downloadArea(preview) + "/" + version;
    }

private slots:
    void initTestCase()
    {
        setUpChecker();
        // The other version numbers are derived from this one with nextVersion(), so a malformed
        // value would make the later failures misleading. The value itself is the failure message.
        QVERIFY2(ApplicationVersionChecker::isWellFormedVersion(mCurrent), qPrintable(mCurrent));
    }

    // Qt Test calls this before each test function and again before each data row, but after the
    // _data function has filled the table. If the feed does not start, the test body is skipped.
    void init()
    {
        QString error;
        QVERIFY2(startFreshFeed(&error), qPrintable(error));
        // Some tests set 500 or 60000 on the shared checker. Setting the value again here keeps it
        // from carrying over into the next test.
        mChecker->setTransferTimeout(0);
    }

    // Runs after a failed test too, and a feed that does not stop cleanly fails the test it
    // belongs to.
    void cleanup() { QVERIFY(stopFeed()); }

    void theLocalCopyNamesTheRunningVersion()
    {
        QCOMPARE(mCurrent, QString(VERDANTO_VERSION));
        // Other tests publish under installer() but expect "Verdanto.dmg" in requests and paths,
        // so they depend on this name.
        QCOMPARE(ApplicationVersionChecker::applicationPackName(), QString("Verdanto.dmg"));
        QVERIFY(mChecker->localChangelog().contains("v" + mCurrent));
    }

    void addressesOfBothChannels_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("channel");
        QTest::newRow("stable") << false << "current";
        QTest::newRow("preview") << true << "currentNB";
    }

    void addressesOfBothChannels()
    {
        QFETCH(bool, preview);
        QFETCH(QString, channel);
        // The first argument is auto-download, the second preview mode. No check is started: the
        // addresses and paths follow from setup() and the feed's address alone.
        mChecker->setup(false, preview);
        const QString base = mFeed->serverAddress() + "/download/VERDANTO/v2";
        QCOMPARE(ApplicationVersionChecker::urlCheckup(), base);
        // The stable document and the stable installer keep the "current" folder in both rows.
        // With preview on, the target addresses move to "currentNB" while these two stay.
        QCOMPARE(mChecker->lastStableVersionInfoFileURL(), base + "/current/version.xml");
        QCOMPARE(mChecker->targetVersionInfoFileURL(), base + "/" + channel + "/version.xml");
        QCOMPARE(mChecker->targetVersionChangeLogFR(), base + "/" + channel + "/changes_fr.html");
        QCOMPARE(mChecker->targetVersionChangeLogEN(), base + "/" + channel + "/changes_en.html");
        QCOMPARE(mChecker->targetVersionInstallerFileURL(), base + "/" + channel + "/Verdanto.dmg");
        QCOMPARE(mChecker->stableVersionURL(), base + "/current/Verdanto.dmg");
        QCOMPARE(mChecker->tmpPath(), UpdaterTesting::downloadArea(preview));
        QCOMPARE(mChecker->dispatcherFilePath(),
            UpdaterTesting::downloadArea(preview) + "/dispatcher.txt");
        QCOMPARE(mChecker->displayPreviewVersion(), preview);
    }

    void noNewerVersionRemovesAnEarlierUpdate_data()
    {
        QTest::addColumn<int>("step");
        // The number is the step given to nextVersion(): 0 stands for the running version itself
        // and -1 for one before it.
        QTest::newRow("the running version") << 0;
        QTest::newRow("an older version") << -1;
    }

    void noNewerVersionRemovesAnEarlierUpdate()
    {
        QFETCH(int, step);
        // What an earlier check left behind.
        QVERIFY(FileUtils::writeFileContent(mChecker->dispatcherFilePath(), mNext.toLatin1()));
        QVERIFY(FileUtils::writeFileContent(versionFolder(false, mNext) + "/" + installer(), "x"));
        // Proves that the planted files count as an update, so that the opposite result after the
        // check can be put down to the check.
        QVERIFY(mChecker->updateAvailable());

        mFeed->publish(STABLE, UpdaterTesting::nextVersion(mCurrent, step));
        QVERIFY(runCheck(true, false));
        QVERIFY(!mChecker->updateAvailable());
        // The whole download area goes, not just the version folder or "dispatcher.txt".
        QVERIFY(!QFileInfo::exists(UpdaterTesting::downloadArea(false)));
        QVERIFY(!mChecker->errorConnectinServerOccured());
        QVERIFY(mChecker->lastCheckError().isEmpty());
        // Outside preview mode the stable document is the target too, fetched twice.
        QCOMPARE(
            mFeed->requestedFiles(), QStringList({ "current/version.xml", "current/version.xml" }));
    }

    void updateFoundOnEachChannel_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("stable");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("requested");
        // The order of the list matters, as it is compared as a whole: both version documents come
        // first, then the French and the English change log.
        QTest::newRow("stable channel")
            << false << mNext << mNext
            << QStringList({ "current/version.xml", "current/version.xml",
                   "current/changes_fr.html", "current/changes_en.html" });
        // The stable channel offers the running version here, so an update can only have been
        // found through the preview document. Its version lies two steps ahead, which also sets it
        // apart from mNext.
        QTest::newRow("preview channel")
            << true << mCurrent << UpdaterTesting::nextVersion(mCurrent, 2)
            << QStringList({ "current/version.xml", "currentNB/version.xml",
                   "currentNB/changes_fr.html", "currentNB/changes_en.html" });
    }

    void updateFoundOnEachChannel()
    {
        QFETCH(bool, preview);
        QFETCH(QString, stable);
        QFETCH(QString, target);
        QFETCH(QStringList, requested);
        mFeed->publish(STABLE, stable, installer(), "stable installer");
        if (preview)
            mFeed->publish(PREVIEW, target, installer(), "preview installer");

        QVERIFY(runCheck(false, preview));
        QVERIFY2(mChecker->lastCheckError().isEmpty(), qPrintable(mChecker->lastCheckError()));
        QVERIFY(!mChecker->errorConnectinServerOccured());
        QCOMPARE(mFeed->requestedFiles(), requested);
        QCOMPARE(mChecker->stableVersion(), stable);
        QVERIFY(mChecker->updateAvailable());
        QCOMPARE(mChecker->updateAvailableVersion(), target.toLatin1());
        // Read straight from disk rather than through the checker: the file holds the bare
        // version, with no line end.
        QCOMPARE(
            FileUtils::readFileContent(UpdaterTesting::downloadArea(preview) + "/dispatcher.txt"),
            target.toLatin1());
        QCOMPARE(mChecker->downloadedVersionPath(), versionFolder(preview, target));
        QCOMPARE(
            mChecker->updateDownloadedFilePath(), versionFolder(preview, target) + "/Verdanto.dmg");
        QVERIFY(mChecker->updateAvailableChangelog().contains("v" + target));
        // Without auto-download the check ends after the change logs.
        QVERIFY(!mChecker->updateDownloaded());
        // In QFile::Permissions the mask 0x0077 covers the group bits (0x0070) and the bits for
        // others (0x0007). A folder open to its owner alone, 0x7700, gives 0 here, while read
        // access for the group would leave 0x0040.
        QCOMPARE(QFileInfo(UpdaterTesting::downloadArea(preview)).permissions() & 0x0077,
            QFile::Permissions());
        QCOMPARE(QFileInfo(UpdaterTesting::downloadArea(false)).permissions() & 0x0077,
            QFile::Permissions());
        QCOMPARE(
            QFileInfo(versionFolder(preview, target)).permissions() & 0x0077, QFile::Permissions());
    }

    void changeLogFollowsTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("fr") << "fr"
                            << "FR";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "FR";
        // The language decides, not the country, so Canadian French still gets the French text. A
        // language other than French, such as German below, gets the English one.
        QTest::newRow("fr_CA") << "fr_CA"
                               << "FR";
        QTest::newRow("en_US") << "en_US"
                               << "EN";
        QTest::newRow("de_DE") << "de_DE"
                               << "EN";
    }

    void changeLogFollowsTheInterfaceLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        mFeed->publish(STABLE, mNext);
        // The check fetches both change logs, so it can run before the locale is changed. The
        // choice between them is made when the text is read.
        QVERIFY(runCheck(false, false));
        // A default-constructed QLocale takes the current default, which is kept here to be put
        // back below.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const QString language = ApplicationVersionChecker::codeLangForChangeLog();
        const QString changes = mChecker->updateAvailableChangelog();
        const QString local = mChecker->localChangelog();
        // The default locale belongs to the whole process. It is restored before the first
        // comparison because a failing QCOMPARE returns at once and would leave the changed locale
        // to the following tests.
        QLocale::setDefault(before);
        QCOMPARE(language, code);
        QVERIFY(changes.contains(code == "FR" ? "(fr)" : "(en)"));
        // The file name is appended without a separator, so pathVersion() has to end with one.
        QCOMPARE(local,
            QString::fromUtf8(FileUtils::readFileContent(ApplicationUtils::pathVersion()
                + (code == "FR" ? "changes_fr.html" : "changes_en.html"))));
    }

    void emptyPreviewChannelFallsBackToTheStableOne()
    {
        mFeed->publish(STABLE, mNext, installer(), "stable installer");
        // The document exists but is empty, which counts as a channel with nothing to offer. An
        // HTTP error on the same file is a failed check instead, as the "preview version 500" row
        // shows.
        mFeed->setFile(PREVIEW, "version.xml", QByteArray());
        QVERIFY(runCheck(true, true));
        // After the empty preview document the remaining requests all go to "current", the
        // installer included.
        QCOMPARE(mFeed->requestedFiles(),
            QStringList({ "current/version.xml", "currentNB/version.xml", "current/changes_fr.html",
                "current/changes_en.html", "current/Verdanto.dmg" }));
        QCOMPARE(mChecker->updateAvailableVersion(), mNext.toLatin1());
        QCOMPARE(FileUtils::readFileContent(mChecker->updateDownloadedFilePath()),
            QByteArray("stable installer"));
    }

    void installerIsDownloadedOnceWithProgress()
    {
        const QByteArray bytes = installerBytes();
        mFeed->publish(STABLE, mNext, installer(), bytes);
        // The spy has to exist before the check starts, or the first signal, 0, would be missed.
        QSignalSpy progress(mChecker, &ApplicationVersionChecker::progress);
        QVERIFY(runCheck(true, false));
        QVERIFY2(mChecker->lastCheckError().isEmpty(), qPrintable(mChecker->lastCheckError()));
        QVERIFY(mChecker->updateDownloaded());
        QCOMPARE(FileUtils::readFileContent(mChecker->updateDownloadedFilePath()), bytes);
        // The ".tmp" file beside the installer must be gone once the download has succeeded.
        QVERIFY(!QFileInfo::exists(mChecker->updateDownloadedFilePath() + ".tmp"));
        QVERIFY(!mChecker->isDownloadingInstaller());

        // Three signals are the least that can show a start, a value in between and an end. This
        // also guards first() and last() below, which need a list that is not empty.
        QVERIFY(progress.size() >= 3);
        QCOMPARE(progress.first().at(0).toDouble(), 0.0);
        QCOMPARE(progress.last().at(0).toDouble(), 100.0);
        // Skips the first and last signals: with five signals, indexes 1 to 3 are tested. Values
        // from 1 to 99 in between mean that 0 and 100 are kept for the two ends.
        for (int i = 1; i < progress.size() - 1; ++i) {
            const double value = progress.at(i).at(0).toDouble();
            QVERIFY(value >= 1.0 && value <= 99.0);
        }

        // A second check for the same version keeps the installer it has.
        mFeed->server().clearRequests();
        QVERIFY(runCheck(true, false));
        QVERIFY(!mFeed->requestedFiles().contains("current/Verdanto.dmg"));
        QVERIFY(mChecker->updateDownloaded());
    }

    void failedCheck_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("file");
        QTest::addColumn<Response>("answer");
        QTest::addColumn<QString>("error");
        // Tells whether the failure comes late enough for the new version to be on record: false
        // for the version documents, true for the change logs and the installer.
        QTest::addColumn<bool>("updateNamed");

        // Redirects are expected to fail the check rather than be followed, for the version
        // document as well as for the installer.
        Response redirect = Response::withStatus(302);
        redirect.addHeader("Location", "https://127.0.0.1:1/elsewhere");
        // Announces 100000 bytes but stops after 5000, so the download has begun when the transfer
        // timeout ends it.
        Response partial = Response::ok(QByteArray(100000, 'i'));
        partial.stall = true;
        partial.stallAfterBytes = 5000;
        // A valid document padded with blanks, which XML allows after the root element. The
        // padding alone is as long as the limit, 65536, so the total exceeds it by the length of
        // the document and size is the sole reason to refuse it.
        const QByteArray bigDocument = FakeUpdateFeed::versionDocument("9.9.9")
            + QByteArray(ApplicationVersionChecker::VERSION_FILE_MAX_BYTES, ' ');

        QTest::newRow("stable version 404")
            << false << STABLE << "version.xml" << Response::withStatus(404)
            << "Unable to check update server! #1 " << false;
        QTest::newRow("stable version 500")
            << false << STABLE << "version.xml" << Response::withStatus(500) << "#1" << false;
        QTest::newRow("stable version stalls")
            << false << STABLE << "version.xml" << Response::stalled() << "#1" << false;
        QTest::newRow("stable version redirected")
            << false << STABLE << "version.xml" << redirect << "#1" << false;
        QTest::newRow("version document over 64 KiB")
            << false << STABLE << "version.xml" << Response::ok(bigDocument)
            << "larger than 65536 bytes" << false;
        QTest::newRow("preview version 500")
            << true << PREVIEW << "version.xml" << Response::withStatus(500) << "#2" << false;
        QTest::newRow("French change log 404")
            << false << STABLE << "changes_fr.html" << Response::withStatus(404) << "#3" << true;
        // One byte over the limit: 1048577 bytes against 1048576 allowed.
        QTest::newRow("English change log over 1 MiB")
            << false << STABLE << "changes_en.html"
            << Response::ok(QByteArray(ApplicationVersionChecker::CHANGELOG_MAX_BYTES + 1, 'c'))
            << "larger than 1048576 bytes" << true;
        QTest::newRow("installer 404")
            << false << STABLE << "Verdanto.dmg" << Response::withStatus(404) << "#5" << true;
        QTest::newRow("installer empty")
            << false << STABLE << "Verdanto.dmg" << Response::ok(QByteArray()) << "0 bytes" << true;
        // 204 is a success status in HTTP, yet it brings no content, so it must not pass for a
        // downloaded installer.
        QTest::newRow("installer 204")
            << false << STABLE << "Verdanto.dmg" << Response::withStatus(204) << "HTTP 204" << true;
        QTest::newRow("installer redirected")
            << false << STABLE << "Verdanto.dmg" << redirect << "redirect" << true;
        QTest::newRow("installer download interrupted")
            << false << STABLE << "Verdanto.dmg" << partial << "Time-out" << true;
    }

    void failedCheck()
    {
        QFETCH(bool, preview);
        QFETCH(QString, channel);
        QFETCH(QString, file);
        QFETCH(Response, answer);
        QFETCH(QString, error);
        QFETCH(bool, updateNamed);
        // Publishes a complete, working feed first and then replaces one answer, so that the
        // failure can come from that file alone. The order matters: setAnswer() has to come last
        // to override what publish() set.
        mFeed->publish(STABLE, mNext, installer(), installerBytes());
        if (preview)
            mFeed->publish(
                PREVIEW, UpdaterTesting::nextVersion(mCurrent, 2), installer(), "preview");
        mFeed->setAnswer(channel, file, answer);
        // Keeps the rows with a stalled answer short, as it is the timeout that ends them.
        mChecker->setTransferTimeout(500);
        QSignalSpy progress(mChecker, &ApplicationVersionChecker::progress);

        QVERIFY(runCheck(true, preview));
        QVERIFY(mChecker->errorConnectinServerOccured());
        QVERIFY2(
            mChecker->lastCheckError().contains(error), qPrintable(mChecker->lastCheckError()));
        // "dispatcher.txt" is written before the change logs are fetched.
        QCOMPARE(mChecker->updateAvailable(), updateNamed);
        QVERIFY(!mChecker->updateDownloaded());
        // Without a recorded version downloadedVersionPath() is empty, and the paths below would
        // point to the root of the file system.
        if (updateNamed) {
            const QString folder = mChecker->downloadedVersionPath();
            QVERIFY(!QFileInfo::exists(folder + "/Verdanto.dmg"));
            QVERIFY(!QFileInfo::exists(folder + "/Verdanto.dmg.tmp"));
        }
        // A failed check ends by setting progress back to 0, even when part of the installer had
        // arrived. last() needs at least one signal, so this also relies on checks that fail at
        // the first document reporting progress.
        QCOMPARE(progress.last().at(0).toDouble(), 0.0);
    }

    void nextCheckAfterAFailureStartsClean()
    {
        mFeed->setAnswer(STABLE, "version.xml", Response::withStatus(500));
        QVERIFY(runCheck(false, false));
        QVERIFY(mChecker->errorConnectinServerOccured());

        // Replaces the answer 500 set above, so the second check can succeed and has to clear both
        // the flag and the text of the first one.
        mFeed->publish(STABLE, mCurrent);
        QVERIFY(runCheck(false, false));
        QVERIFY(!mChecker->errorConnectinServerOccured());
        QVERIFY(mChecker->lastCheckError().isEmpty());
    }

    // The version from the feed becomes a folder name in the download area, so anything but a
    // plain dotted number must be refused before it is used in a path.
    void versionThatCannotNameAFolderFailsTheCheck_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("parent folders") << "../../../outside";
        QTest::newRow("version then path") << "9.0/../../x";
        QTest::newRow("absolute path") << "/tmp/x";
        QTest::newRow("trailing blank") << "9.0 ";
        QTest::newRow("five parts") << "9.0.0.0.1";
        // These are Arabic-Indic digits, which Unicode-aware tests such as QChar::isDigit()
        // accept. They must not count as a version here.
        QTest::newRow("other script digits") << QString::fromUtf8("٩.٠");
        QTest::newRow("no version member") << QString();
    }

    void versionThatCannotNameAFolderFailsTheCheck()
    {
        QFETCH(QString, version);
        mFeed->publish(STABLE, mCurrent);
        // The row with the null string gets a document that parses but contains no version, so it
        // reaches the same error by another way.
        mFeed->setFile(STABLE, "version.xml",
            version.isEmpty() ? QByteArray("<VersionContainer/>")
                              : FakeUpdateFeed::versionDocument(version));
        QVERIFY(runCheck(false, false));
        QVERIFY(mChecker->errorConnectinServerOccured());
        QVERIFY2(mChecker->lastCheckError().contains("invalid version"),
            qPrintable(mChecker->lastCheckError()));
        QVERIFY(!QFileInfo::exists(UpdaterTesting::downloadArea(false)));
        QVERIFY(!QFileInfo::exists(
            QFileInfo(UpdaterTesting::downloadArea(false) + "/../outside").absoluteFilePath()));
        // Both version documents are fetched and nothing after them: the check stops before the
        // change logs.
        QCOMPARE(mFeed->requestedFiles().size(), 2);
    }

    void unreadableVersionDocumentLeavesTheServerFlagAlone()
    {
        mFeed->publish(STABLE, mNext);
        // The tags do not match, so this is not well-formed XML. The server did answer, which is
        // why the connection flag stays false and the problem is found in lastCheckError() alone;
        // a caller that reads just the flag would miss it.
        mFeed->setFile(STABLE, "version.xml", "<html>maintenance</p>");
        QVERIFY(runCheck(false, false));
        QVERIFY(!mChecker->errorConnectinServerOccured());
        QVERIFY(mChecker->lastCheckError().contains("Unable to read the version document"));
        QVERIFY(!mChecker->updateAvailable());
    }

    void installerIsOnlyFetchedOverHttps()
    {
        // Swaps the feed started by init() for one without TLS. The new one goes into the same
        // member, so cleanup() stops it like any other. Its address is exported after the start,
        // to take the place of the earlier one.
        delete mFeed;
        mFeed = new FakeUpdateFeed;
        QVERIFY(mFeed->startPlain());
        mFeed->exportAddress(ApplicationVersionChecker::UPDATE_SERVER_VARIABLE);
        mFeed->publish(STABLE, mNext, installer(), "over plain http");

        QVERIFY(runCheck(true, false));
        // Version documents and change logs are accepted over plain HTTP, so the update is still
        // announced. The installer is refused before a request for it is sent.
        QVERIFY(mChecker->updateAvailable());
        QVERIFY(!mChecker->updateDownloaded());
        QVERIFY(mChecker->lastCheckError().contains("HTTPS"));
        QVERIFY(!mFeed->requestedFiles().contains("current/Verdanto.dmg"));
    }

    void availableUpdateComesFromTheDispatcherFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<bool>("available");
        QTest::newRow("newer version")
            << UpdaterTesting::nextVersion(mCurrent).toLatin1() << true << true;
        QTest::newRow("running version") << mCurrent.toLatin1() << true << false;
        QTest::newRow("older version")
            << UpdaterTesting::nextVersion(mCurrent, -1).toLatin1() << true << false;
        QTest::newRow("path instead of a version") << QByteArray("9.0/../../x") << false << false;
        // The content is not trimmed: one line end after a newer version is enough to make it
        // malformed.
        QTest::newRow("line end") << (UpdaterTesting::nextVersion(mCurrent) + "\n").toLatin1()
                                  << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
    }

    void availableUpdateComesFromTheDispatcherFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, wellFormed);
        QFETCH(bool, available);
        // No check runs in this test, so the answers below can come only from the file written
        // next.
        QVERIFY(!mChecker->updateAvailable());
        QVERIFY(FileUtils::writeFileContent(mChecker->dispatcherFilePath(), content));
        QCOMPARE(mChecker->updateAvailable(), available);
        // A running or older version is still returned here, although updateAvailable() is false
        // for it. Malformed content gives an empty value, and then the folder path is empty too,
        // so "9.0/../../x" does not get into a path.
        QCOMPARE(mChecker->updateAvailableVersion(), wellFormed ? content : QByteArray());
        QCOMPARE(mChecker->downloadedVersionPath(),
            wellFormed ? versionFolder(false, QString::fromLatin1(content)) : QString());
    }

    void linksInTheDownloadAreaAreNeverFollowed()
    {
        QTemporaryDir elsewhere;
        const QString planted = elsewhere.filePath("planted");
        // The target holds a valid newer version, so a refusal can be put down to the link and not
        // to the content.
        QVERIFY(FileUtils::writeFileContent(planted, mNext.toLatin1()));
        mChecker->setup(false, false);

        // A link in the place of "dispatcher.txt" names no update.
        QVERIFY(QDir().mkpath(UpdaterTesting::downloadArea(false)));
        QVERIFY(QFile::link(planted, mChecker->dispatcherFilePath()));
        QVERIFY(!mChecker->updateAvailable());
        QVERIFY(mChecker->updateAvailableVersion().isEmpty());

        // A check does not write through it.
        mFeed->publish(STABLE, mNext);
        QVERIFY(runCheck(false, false));
        QVERIFY(mChecker->lastCheckError().contains("symbolic link"));
        QCOMPARE(FileUtils::readFileContent(planted), mNext.toLatin1());

        // A link in the place of the area itself: the check refuses it, cleaning removes only
        // the link.
        QDir(UpdaterTesting::downloadArea(false)).removeRecursively();
        QVERIFY(QFile::link(elsewhere.path(), UpdaterTesting::downloadArea(false)));
        QVERIFY(runCheck(false, false));
        QVERIFY(mChecker->lastCheckError().contains("symbolic link"));
        QVERIFY(!QFileInfo::exists(elsewhere.filePath("dispatcher.txt")));
        mChecker->cleanTmp();
        // isSymLink() looks at the link itself, whereas QFileInfo::exists() would follow it to its
        // target.
        QVERIFY(!QFileInfo(UpdaterTesting::downloadArea(false)).isSymLink());
        QVERIFY(QFileInfo::exists(planted));
    }

    void previewModeChangeCutsARunningDownloadShort()
    {
        Response slow = Response::ok(installerBytes());
        slow.stall = true;
        slow.stallAfterBytes = 10000;
        // The empty installer is a placeholder, replaced by the slow answer on the next line.
        mFeed->publish(STABLE, mNext, installer(), QByteArray());
        mFeed->setAnswer(STABLE, installer(), slow);
        // Far longer than the 5000 ms allowed below, so the timeout cannot be what ends the
        // download.
        mChecker->setTransferTimeout(60000);
        mChecker->setup(true, false);
        // Started directly because runCheck() waits for the end, and this test has to step in
        // while the download is running.
        mChecker->startCheck();
        // The fifth request is the installer, after two version documents and two change logs.
        QVERIFY(mFeed->server().waitForRequestCount(5));
        QTRY_VERIFY(mChecker->isDownloadingInstaller());

        QElapsedTimer clock;
        clock.start();
        // Auto-download stays on; preview mode is the one setting that changes. The check must end
        // because of it, and this is not reported as a server error.
        mChecker->setup(true, true);
        QVERIFY(UpdaterTesting::waitForCheckEnd(mChecker, 5000));
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(!mChecker->isDownloadingInstaller());
        QVERIFY(!mChecker->errorConnectinServerOccured());
        // The paths are built for the stable channel by hand, as the checker is in preview mode by
        // now and its own paths follow that mode.
        QVERIFY(!QFileInfo::exists(versionFolder(false, mNext) + "/Verdanto.dmg"));
        QVERIFY(!QFileInfo::exists(versionFolder(false, mNext) + "/Verdanto.dmg.tmp"));
    }

    void unknownApplicationHasNoFeed()
    {
        // The application code is shared by the whole process. The results are collected first and
        // the identity is put back before any comparison, since a failing one would return and
        // leave later tests without a feed address.
        CoreApplicationUtils::setApplicationCode(CoreApplicationUtils::CodeUndefined);
        const QString base = ApplicationVersionChecker::urlCheckup();
        const bool ended = runCheck(false, false);
        TestSupport::setVerdantoIdentity();
        QVERIFY(ended);
        QCOMPARE(base, QString());
        QVERIFY(mChecker->errorConnectinServerOccured());
        // With an empty base the address shrinks to "/current/version.xml", which appears in the
        // message. The check fails at this first step and the feed sees no request.
        QVERIFY2(mChecker->lastCheckError().startsWith(
                     "Unable to check update server! #1 /current/version.xml"),
            qPrintable(mChecker->lastCheckError()));
        QCOMPARE(mFeed->server().requestCount(), 0);
    }

    void progressWeighting_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("weighted");
        QTest::newRow("start") << 0.0 << 1.0;
        QTest::newRow("half") << 50.0 << 50.0;
        QTest::newRow("end") << 100.0 << 99.0;
    }

    void progressWeighting()
    {
        QFETCH(double, percent);
        QFETCH(double, weighted);
        QSignalSpy progress(mChecker, &ApplicationVersionChecker::progress);
        mChecker->HTTPProgressWeighting(percent);
        // One call must emit exactly one signal, so the value compared next belongs to this call.
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.first().at(0).toDouble(), weighted);
    }
};

// The class is declared in a source file, so the moc output has to be included below it; without
// that the meta-object code would be missing when linking.
QTEST_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
