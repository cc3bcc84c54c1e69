#include "platform/in_memory_credential_store.h"

QCoro::Task<std::optional<QString>> InMemoryCredentialStore::read(QString name)
{
    if (!_available || !_entries.contains(name))
        co_return std::nullopt;
    co_return _entries.value(name);
}

QCoro::Task<bool> InMemoryCredentialStore::write(QString name, QString secret)
{
    if (!_available)
        co_return false;
    _entries.insert(name, secret);
    co_return true;
}

QCoro::Task<bool> InMemoryCredentialStore::remove(QString name)
{
    if (!_available)
        co_return false;
    _entries.remove(name);
    co_return true;
}
