/*
 * Exercises CredentialStore against a real store: writing, replacing, reading and removing secrets
 * by entry name. Writes are confirmed by a separate lookup, so a mistake shared by writeSecret()
 * and readSecret() cannot hide itself.
 */
#include "CredentialStore.h"
#include "SettingsFixtures.h"

#include <QtTest>

// Runs inside its own session bus with an unlocked keyring (see run-test.sh).
class TestCredentialStore : public QObject {
    Q_OBJECT

private slots:
    void secretIsStoredReadBackReplacedAndRemoved()
    {
        QString error;
        QVERIFY2(CredentialStore::writeSecret("deepl", "first-key:fx", &error), qPrintable(error));
        QCOMPARE(SettingsFixtures::secretToolLookup("deepl"), QString("first-key:fx"));
        QVERIFY2(CredentialStore::writeSecret("deepl", "second-key", &error), qPrintable(error));
        QString secret;
        QVERIFY2(CredentialStore::readSecret("deepl", &secret, &error), qPrintable(error));
        QCOMPARE(secret, QString("second-key"));

        // Writing an empty secret removes the entry, so callers need no separate path for a key
        // the user has cleared.
        QVERIFY2(CredentialStore::writeSecret("deepl", QString(), &error), qPrintable(error));
        QCOMPARE(SettingsFixtures::secretToolLookup("deepl"), QString());
        // A non-empty marker: the read must overwrite it with an empty string and not merely leave
        // the variable alone.
        secret = "unchanged?";
        QVERIFY2(CredentialStore::readSecret("deepl", &secret, &error), qPrintable(error));
        QCOMPARE(secret, QString());
    }

    // A missing entry is an ordinary state, not a failure. Callers tell it from an unreachable
    // store by the return value, which is true here.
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
        // Written second, so a store that ignored the entry name would return b for deepl.
        QVERIFY(CredentialStore::writeSecret("other", "b"));
        QString secret;
        QVERIFY(CredentialStore::readSecret("deepl", &secret));
        QCOMPARE(secret, QString("a"));
    }
};

QTEST_GUILESS_MAIN(TestCredentialStore)
#include "tst_credentialstore.moc"
