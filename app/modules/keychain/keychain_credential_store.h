#pragma once
// Credential storage through QtKeychain: Windows Credential Manager on Windows, the Secret Service
// (libsecret) or KWallet on Linux. Without a keyring every operation fails; there is no plain-file fallback.
// It lives in the module "tunzo_keychain" (QtKeychain and its D-Bus clients load when the store is first
// made, after the first page), whose entry `tunzoCreateCredentialStore` makes one.

#include "platform/credential_store.h"

class KeychainCredentialStore : public CredentialStore
{
public:
    // `service` names the application's entries in the keyring.
    explicit KeychainCredentialStore(QString service = QStringLiteral("TUNZo"));

    QCoro::Task<std::optional<QString>> read(QString name) override;
    QCoro::Task<bool> write(QString name, QString secret) override;
    QCoro::Task<bool> remove(QString name) override;

private:
    QString _service;
};
