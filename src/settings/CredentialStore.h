#pragma once

#include <QCoreApplication>
#include <QString>

// The platform's credential store (Secret Service on Linux, the Keychain on macOS), reached
// through QtKeychain with no fallback in the clear. Each call blocks in a local event loop
// until the store answers. Secrets are filed under the application name and a key of ours
// ("deepl"); neither a secret nor its value is ever logged.
class CredentialStore {
    Q_DECLARE_TR_FUNCTIONS(CredentialStore)

public:
    CredentialStore() = delete;

    // True with the secret, or with an empty text when none is filed under the key; false
    // when the store does not answer or refuses.
    static bool readSecret(const QString& key, QString* secret, QString* error = nullptr);
    // An empty secret removes the entry.
    static bool writeSecret(const QString& key, const QString& secret, QString* error = nullptr);
    // True also when there was nothing to remove.
    static bool removeSecret(const QString& key, QString* error = nullptr);

    // The service name the entries are filed under.
    static QString serviceName();

    // Longest wait for the store (a locked keyring may ask its user and never come back).
    static const int TIMEOUT_MS = 20000;
};
