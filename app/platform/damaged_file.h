#pragma once
// A damaged data file is never deleted (it may hold what was not sent anywhere yet): it is moved aside under
// a dated name beside it, "tunzo_local.db" to "tunzo_local-damaged-20250307-123000.db", so a fresh file can
// take its place and someone can still recover the old one.

#include <QString>
#include <QStringList>
#include <optional>

// Moves `path`, and each existing `path + suffix` with it (a database's "-wal" and "-shm", renamed to the
// kept name + suffix so the set still opens together), to a free dated name. The kept path, or none when
// the file could not be moved (it stays where it was).
std::optional<QString> keepDamagedFile(const QString &path, const QStringList &companionSuffixes = {});

// The two steps of keepDamagedFile, for a caller that records the kept name before anything moves: a
// free dated name, and the move to it (false when the file itself could not be moved).
QString freeDamagedFileName(const QString &path, const QStringList &companionSuffixes = {});
bool moveDamagedFile(const QString &path, const QString &kept, const QStringList &companionSuffixes = {});
