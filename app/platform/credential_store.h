#pragma once
// The platform's protected credential storage: named secrets kept by the operating system for the signed-in
// user (Windows Credential Manager, the Secret Service on Linux), never in a plain file.
//
// The program registers KeychainCredentialStore; tests register InMemoryCredentialStore:
//
//   Get::put<CredentialStore>(new InMemoryCredentialStore, true);

#include <QString>
#include <optional>
#include <qcorotask.h>

class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    // The secret stored under `name`, or none when there is none or the storage cannot be reached.
    virtual QCoro::Task<std::optional<QString>> read(QString name) = 0;
    // Stores `secret` under `name`; false when the storage refused or cannot be reached.
    virtual QCoro::Task<bool> write(QString name, QString secret) = 0;
    // Deletes the secret under `name`; true also when there was none.
    virtual QCoro::Task<bool> remove(QString name) = 0;
};
