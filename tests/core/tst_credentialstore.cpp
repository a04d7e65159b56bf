#include "CredentialStore.h"

#include <QProcess>
#include <QtTest>

// Runs inside its own session bus with an unlocked keyring (see run-test.sh).
class TestCredentialStore : public QObject {
    Q_OBJECT

private:
    // What the desktop's own tool finds for the entry, so the test does not trust the
    // store's reading side alone.
    static QString lookup(const QString& key)
    {
        QProcess tool;
        tool.start(
            "secret-tool", { "lookup", "server", CredentialStore::serviceName(), "user", key });
        if (!tool.waitForFinished(10000))
            return "<secret-tool did not end>";
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

private slots:
    void secretIsStoredReadBackReplacedAndRemoved()
    {
        QString error;
        QVERIFY2(CredentialStore::writeSecret("deepl", "first-key:fx", &error), qPrintable(error));
        QCOMPARE(lookup("deepl"), QString("first-key:fx"));
        QVERIFY2(CredentialStore::writeSecret("deepl", "second-key", &error), qPrintable(error));
        QString secret;
        QVERIFY2(CredentialStore::readSecret("deepl", &secret, &error), qPrintable(error));
        QCOMPARE(secret, QString("second-key"));

        QVERIFY2(CredentialStore::writeSecret("deepl", QString(), &error), qPrintable(error));
        QCOMPARE(lookup("deepl"), QString());
        secret = "unchanged?";
        QVERIFY2(CredentialStore::readSecret("deepl", &secret, &error), qPrintable(error));
        QCOMPARE(secret, QString());
    }

    void missingEntryReadsEmptyAndRemovesWithoutError()
    {
        QString secret = "x";
        QString error;
        QVERIFY2(CredentialStore::readSecret("never-stored", &secret, &error), qPrintable(error));
        QVERIFY(secret.isEmpty());
        QVERIFY2(CredentialStore::removeSecret("never-stored", &error), qPrintable(error));
    }

    void entriesAreKeptApart()
    {
        QVERIFY(CredentialStore::writeSecret("deepl", "a"));
        QVERIFY(CredentialStore::writeSecret("other", "b"));
        QString secret;
        QVERIFY(CredentialStore::readSecret("deepl", &secret));
        QCOMPARE(secret, QString("a"));
    }
};

QTEST_GUILESS_MAIN(TestCredentialStore)
#include "tst_credentialstore.moc"
