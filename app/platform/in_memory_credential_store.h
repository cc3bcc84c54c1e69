#pragma once
// A credential store held in memory only: for tests, which register it in place of the keyring.

#include "platform/credential_store.h"

#include <QHash>

class InMemoryCredentialStore : public CredentialStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString name) override;
    QCoro::Task<bool> write(QString name, QString secret) override;
    QCoro::Task<bool> remove(QString name) override;

    // What is stored now (tests look inside).
    const QHash<QString, QString> &entries() const { return _entries; }
    // A store that refuses every write, as a locked or missing keyring does.
    void setAvailable(bool available) { _available = available; }

private:
    QHash<QString, QString> _entries;
    bool _available = true;
};
