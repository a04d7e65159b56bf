#include "CredentialStore.h"

#include <QElapsedTimer>
#include <QtTest>

// Without a session bus no store answers: every call fails at once with the store's reason,
// and nothing falls back to a file.
class TestCredentialStoreMissing : public QObject {
    Q_OBJECT

private slots:
    void everyCallFailsWithAReasonAndQuickly()
    {
        QElapsedTimer timer;
        timer.start();
        QString error;
        QVERIFY(!CredentialStore::writeSecret("deepl", "key", &error));
        QVERIFY(!error.isEmpty());
        error.clear();
        QString secret = "before";
        QVERIFY(!CredentialStore::readSecret("deepl", &secret, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(secret, QString("before"));
        QVERIFY(timer.elapsed() < CredentialStore::TIMEOUT_MS);
        QVERIFY(
            QDir(QDir::homePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCredentialStoreMissing)
#include "tst_credentialstoremissing.moc"
