/*
 * Keeps the settings in two forms: the full data in memory, which reads use, and a queue of
 * changes not yet written. Setting, removing, raising and clearing go through record(), which
 * changes memory, queues the change and schedules a flush; update() writes at once instead. Both
 * flush() and update() take the cross-process lock, replay the queue onto the file's current
 * content and pass the result to commit(), which adopts it as memory, so values written by other
 * copies arrive here then. Secrets stay outside this path.
 */
#include "services/storage_service/key_value_container.h"

#include "platform/clean_exit.h"
#include "platform/cross_process_lock.h"
#include "platform/dev_log.h"
#include "platform/get.h"

#include <QStandardPaths>
#include <QTimer>
#include <chrono>

namespace
{

// Another copy holds the settings lock only while it reads and writes the small file.
constexpr std::chrono::milliseconds kLockWait{3000};

std::string keyOf(const QString &key)
{
    return key.toStdString();
}

} // namespace

KeyValueContainer &KeyValueContainer::shared()
{
    return *Get::findOrPut<KeyValueContainer>([] { return new KeyValueContainer(defaultFilePath()); }, true);
}

QString KeyValueContainer::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/settings.json");
}

KeyValueContainer::KeyValueContainer(QString filePath) : _file(std::move(filePath))
{
    // Reading can also move damaged files aside or write the backup back over the main file, so it
    // needs the lock as well.
    CrossProcessLock lock(_file.lockPath());
    if (!lock.tryLock(kLockWait))
        devLog(QStringLiteral("⚠️ Settings lock not available; reading without it"));
    QString lostTo;
    if (std::optional<Json> stored = _file.read(&lostTo))
        _data = std::move(*stored);
    else if (!lostTo.isEmpty())
        setValue(QString::fromLatin1(settingsResetKey), lostTo.toStdString()); // kept until the user is told
    // A flush waiting on the event loop may not get its turn once the program is exiting, so this
    // one writes directly.
    connect(&CleanExit::instance(), &CleanExit::exiting, this, [this] { flush(); });
}

KeyValueContainer::~KeyValueContainer()
{
    if (!_pending.empty())
        flush();
}

Json KeyValueContainer::value(const QString &key) const
{
    const auto it = _data.find(keyOf(key));
    return it == _data.end() ? Json() : *it;
}

bool KeyValueContainer::contains(const QString &key) const
{
    return _data.contains(keyOf(key));
}

void KeyValueContainer::setValue(const QString &key, Json value)
{
    record({Change::Kind::set, keyOf(key), std::move(value), {}});
}

void KeyValueContainer::remove(const QString &key)
{
    // Recorded even when absent here: another copy may have written the key meanwhile.
    record({Change::Kind::remove, keyOf(key), Json(), {}});
}

void KeyValueContainer::clearExcept(const QSet<QString> &kept)
{
    record({Change::Kind::clearExcept, {}, Json(), kept});
}

void KeyValueContainer::raise(const QString &key, std::int64_t floor)
{
    record({Change::Kind::raise, keyOf(key), Json(floor), {}});
}

void KeyValueContainer::record(Change change)
{
    applyTo(_data, change);
    // Queued as an operation, not as the resulting data, so it can be repeated on a file that has
    // changed since.
    _pending.push_back(std::move(change));
    scheduleFlush();
}

void KeyValueContainer::applyTo(Json &data, const Change &change) const
{
    switch (change.kind) {
    case Change::Kind::set:
        data[change.key] = change.value;
        break;
    case Change::Kind::remove:
        data.erase(change.key);
        break;
    case Change::Kind::raise: {
        const auto it = data.find(change.key);
        // The comparison runs again at replay: a floor of 9 leaves a 12 found in the file, but
        // replaces a 7, an absent value or one that is not an integer.
        if (it == data.end() || !it->is_number_integer() ||
            it->get<std::int64_t>() < change.value.get<std::int64_t>())
            data[change.key] = change.value;
        break;
    }
    case Change::Kind::clearExcept: {
        Json next = Json::object();
        for (const QString &key : change.kept)
            if (const auto it = data.find(keyOf(key)); it != data.end())
                next[keyOf(key)] = *it;
        data = std::move(next);
        break;
    }
    }
}

Json KeyValueContainer::latestWithChanges() const
{
    // Memory already holds every pending change; replaying them onto it changes nothing.
    Json data = _file.read().value_or(_data);
    // Oldest first: a set followed by a remove of the same key must end with the key gone.
    for (const Change &change : _pending)
        applyTo(data, change);
    return data;
}

bool KeyValueContainer::commit(Json data)
{
    // Memory and queue change only after a successful write; on failure the changes stay queued.
    if (!_file.write(data))
        return false;
    _data = std::move(data);
    _pending.clear();
    return true;
}

void KeyValueContainer::scheduleFlush()
{
    if (_flushScheduled)
        return;
    _flushScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so later changes can schedule again even if this write fails. The queue
        // may already be empty when another flush or an update wrote it.
        _flushScheduled = false;
        if (!_pending.empty())
            flush();
    });
}

bool KeyValueContainer::flush()
{
    // Held from the read to the write; otherwise a change another copy wrote in between would be
    // lost.
    CrossProcessLock lock(_file.lockPath());
    if (!lock.tryLock(kLockWait)) {
        devLog(QStringLiteral(
            "⚠️ Settings file could not be written: another copy of the program holds it"));
        return false;
    }
    return commit(latestWithChanges());
}

std::optional<Json> KeyValueContainer::update(const QString &key,
                                              const std::function<Json(const Json &stored)> &change)
{
    CrossProcessLock lock(_file.lockPath());
    if (!lock.tryLock(kLockWait)) {
        devLog(QStringLiteral(
            "⚠️ Settings file could not be written: another copy of the program holds it"));
        return std::nullopt;
    }
    Json data = latestWithChanges();
    const auto it = data.find(keyOf(key));
    // The callback sees pending changes too and runs with the lock held: a counter at 41 becomes
    // 42 while other copies wait. It works on a local copy, which is dropped when the commit
    // fails.
    Json next = change(it == data.end() ? Json() : *it);
    data[keyOf(key)] = next;
    if (!commit(std::move(data)))
        return std::nullopt;
    return next;
}

std::optional<QString> KeyValueContainer::resetFrom() const
{
    const Json kept = value(QString::fromLatin1(settingsResetKey));
    if (!kept.is_string())
        return std::nullopt;
    return QString::fromStdString(kept.get<std::string>());
}

void KeyValueContainer::resetTold()
{
    remove(QString::fromLatin1(settingsResetKey));
}

std::optional<QString> KeyValueContainer::secret(const QString &name) const
{
    const auto it = _secrets.constFind(name);
    if (it == _secrets.cend())
        return std::nullopt;
    return *it;
}

void KeyValueContainer::setSecret(const QString &name, std::optional<QString> value)
{
    if (value)
        _secrets.insert(name, *value);
    else
        _secrets.remove(name);
}
