#pragma once
// The one persistent key-value container of the program: session and device settings as a JSON object in
// the application's data folder, readable by the user only, with its last good copy beside it
// (settings_file.h). Every StorageService reads and writes this same instance, so a value written through
// one is read through any other at once.
//
// Writes go to memory at once and reach the disk shortly after, on the event loop; `flush()` writes now.
// Several copies of the program may share the file: a write re-reads the file under a lock that every copy
// respects and applies only this copy's own changes to it, so one copy never overwrites another's settings
// with a stale copy. `update()` is the read-change-write of a value that must be on disk before it is used
// (device identifier, counters).

#include "core/models/json_value.h"
#include "services/storage_service/settings_file.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class KeyValueContainer : public QObject
{
    Q_OBJECT
public:
    // The registered container, opened on first use.
    static KeyValueContainer &shared();

    explicit KeyValueContainer(QString filePath);
    ~KeyValueContainer() override;

    // The file in the application's data folder.
    static QString defaultFilePath();
    QString filePath() const { return _file.path(); }

    // The stored value, or JSON null when the key is absent.
    Json value(const QString &key) const;
    bool contains(const QString &key) const;
    void setValue(const QString &key, Json value);
    void remove(const QString &key);
    // Erases every key except `kept`.
    void clearExcept(const QSet<QString> &kept);
    // Raises the integer under `key` to at least `floor`; written with the next write, where a higher value
    // another copy wrote meanwhile is kept.
    void raise(const QString &key, std::int64_t floor);

    // Writes this copy's changes to disk now (atomically, synced). False when the file could not be written;
    // the changes stay pending for the next write.
    bool flush();

    // Under the lock: re-reads the file, gives `change` the value stored under `key` (null when absent),
    // stores what it returns, and writes the file together with this copy's pending changes. The new value
    // once it is on disk; none when it could not be written (nothing changed then, in memory either).
    std::optional<Json> update(const QString &key, const std::function<Json(const Json &stored)> &change);

    // The settings could not be read at a start (the file and its last good copy damaged) and began afresh:
    // the kept damaged file, until the user was told (resetTold); none otherwise.
    std::optional<QString> resetFrom() const;
    void resetTold();
    static constexpr auto settingsResetKey = "_settingsResetFrom";

    // Secrets held in memory only (their lasting copy is in the protected credential storage).
    std::optional<QString> secret(const QString &name) const;
    void setSecret(const QString &name, std::optional<QString> value);

private:
    // One write of this copy not yet on disk, replayed onto the file's latest content.
    struct Change {
        enum class Kind { set, remove, clearExcept, raise } kind;
        std::string key;
        Json value;
        QSet<QString> kept;
    };

    void applyTo(Json &data, const Change &change) const;
    void record(Change change);
    // The file's latest content with this copy's pending changes applied; memory when no file is readable.
    Json latestWithChanges() const;
    bool commit(Json data);
    void scheduleFlush();

    SettingsFile _file;
    Json _data = Json::object();
    std::vector<Change> _pending;
    QHash<QString, QString> _secrets;
    bool _flushScheduled = false;
};
