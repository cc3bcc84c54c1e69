#pragma once
// The local database's file as the storage tests see it: where it lies and the bytes on disk.

#include "services/local_db_service/local_database_service.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The database file the program opens by default.
inline QString dbPath()
{
    return LocalDatabaseService::defaultFilePath();
}

// The whole file as it lies on disk; empty when it cannot be read.
inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
