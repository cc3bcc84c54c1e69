#pragma once
// Files that hold guests' names and mobile numbers or device data are readable by their user only.

#include <QString>
#include <QStringList>

// Creates `path` empty with owner-only rights when it is missing, so whatever later writes into it (SQLite,
// a save) keeps those rights; narrows the rights of `path` and of each existing `path + suffix` (a
// database's "-wal" and "-shm") that an older version created wider. False when the file cannot be made.
bool makeOwnerOnlyFile(const QString &path, const QStringList &companionSuffixes = {});
