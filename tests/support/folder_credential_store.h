#pragma once
// A credential store that outlives the program, as the desktop's keyring does: each secret is a file in a
// folder. For tests only (the test machine has no keyring): a program started again in the same folder
// finds the session the first one stored.

#include "platform/credential_store.h"

#include <QDir>
#include <QFile>

class FolderCredentialStore : public CredentialStore
{
public:
    explicit FolderCredentialStore(const QString &folder) : _folder(folder) { QDir().mkpath(folder); }

    QCoro::Task<std::optional<QString>> read(QString name) override
    {
        QFile file(pathOf(name));
        if (!file.open(QIODevice::ReadOnly))
            co_return std::nullopt;
        co_return QString::fromUtf8(file.readAll());
    }

    QCoro::Task<bool> write(QString name, QString secret) override
    {
        QFile file(pathOf(name));
        co_return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(secret.toUtf8()) >= 0;
    }

    QCoro::Task<bool> remove(QString name) override
    {
        co_return !QFile::exists(pathOf(name)) || QFile::remove(pathOf(name));
    }

private:
    QString pathOf(const QString &name) const
    {
        return _folder.filePath(QString::fromLatin1(name.toUtf8().toHex()));
    }

    QDir _folder;
};
