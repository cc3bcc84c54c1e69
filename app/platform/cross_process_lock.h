#pragma once
// A lock that every copy of the program respects: a lock on an open file beside the data it guards
// (platform/file_lock.h). It is held as long as its owner needs, however long, and dies with its holder's
// process: a copy that ends without unlocking (crash, kill, power cut) leaves no lasting lock, whatever its
// lock file then holds. Two locks on one path in one process exclude each other too.
//
//   CrossProcessLock lock(settingsPath + ".lock");
//   if (!lock.tryLock(std::chrono::seconds(2))) …;           // short holds: waits, blocking, up to 2 s
//   auto held = co_await CrossProcessLock::acquire(path);    // long holds: waits on the event loop

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <qcorotask.h>
#include <stdexcept>

class FileLock;

// The lock file cannot be created (a full disk, a read-only or missing folder): no holder will ever free it.
class LockFileUnavailable : public std::runtime_error
{
public:
    LockFileUnavailable(const QString &lockFilePath, bool diskFull);
    // The disk holding the lock file has no room left.
    bool diskFull() const { return _diskFull; }

private:
    bool _diskFull;
};

class CrossProcessLock
{
public:
    explicit CrossProcessLock(const QString &lockFilePath);
    ~CrossProcessLock(); // unlocks
    CrossProcessLock(const CrossProcessLock &) = delete;
    CrossProcessLock &operator=(const CrossProcessLock &) = delete;

    // Takes the lock, waiting (blocking the thread) up to `wait`; false when another holder kept it or the
    // lock file cannot be made.
    bool tryLock(std::chrono::milliseconds wait = std::chrono::milliseconds::zero());
    void unlock();
    bool isLocked() const;

    // The lock once taken; polls every `poll` on the event loop until then, after calling
    // `whileHeldElsewhere` once when another holder has it. LockFileUnavailable when the lock file cannot be
    // created.
    static QCoro::Task<std::unique_ptr<CrossProcessLock>>
    acquire(QString lockFilePath, std::function<void()> whileHeldElsewhere = {},
            std::chrono::milliseconds poll = std::chrono::milliseconds(100));

private:
    std::unique_ptr<FileLock> _file;
};
