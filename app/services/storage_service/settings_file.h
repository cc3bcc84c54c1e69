#pragma once
// The settings file on disk and its last good copy beside it ("settings.json.bak"). Both are written whole
// and atomically, the file first and synced, so it holds every value handed out before the write returned;
// the copy follows without waiting for the disk. Reading recovers: a damaged file is kept aside under a dated
// name (platform/damaged_file.h), never overwritten, and the last good copy is read in its place.
//
// Not locked itself: KeyValueContainer reads and writes it under the lock at lockPath().

#include "core/models/json_value.h"

#include <QString>
#include <optional>

class SettingsFile
{
public:
    explicit SettingsFile(QString path);

    const QString &path() const { return _path; }
    QString backupPath() const { return _path + QStringLiteral(".bak"); }
    QString lockPath() const { return _path + QStringLiteral(".lock"); }

    // The stored object: the file's, else the last good copy's (the file is then rewritten from it), else
    // none (a fresh installation, or both damaged). When none is read and a damaged file was kept aside,
    // `lostTo` receives the kept name (of the file itself when both were damaged).
    std::optional<Json> read(QString *lostTo = nullptr) const;
    // Writes the file, then its copy, each readable by the user only. False when either failed.
    bool write(const Json &data) const;

private:
    QString _path;
};
