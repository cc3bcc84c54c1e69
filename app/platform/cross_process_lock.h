#pragma once
// A lock that every copy of the program respects: a lock file beside the data it guards (QLockFile). It is
// held as long as its owner needs, however long; a copy that ends without unlocking (crash, kill) leaves no
// lasting lock, as its file is taken over once its process is gone. Two locks on one path in one process
// exclude each other too.
//
//   CrossProcessLock lock(settingsPath + ".lock");
//   if (!lock.tryLock(std::chrono::seconds(2))) …;           // short holds: waits, blocking, up to 2 s
//   auto held = co_await CrossProcessLock::acquire(path);    // long holds: waits on the event loop

#include <QString>
#include <chrono>
#include <memory>
#include <qcorotask.h>
#include <stdexcept>

class QLockFile;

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

    // Takes the lock, waiting (blocking the thread) up to `wait`; false when another holder kept it.
    bool tryLock(std::chrono::milliseconds wait = std::chrono::milliseconds::zero());
    void unlock();
    bool isLocked() const;

    // The lock once taken; polls every `poll` on the event loop until then. LockFileUnavailable when the
    // lock file cannot be created.
    static QCoro::Task<std::unique_ptr<CrossProcessLock>>
    acquire(QString lockFilePath, std::chrono::milliseconds poll = std::chrono::milliseconds(100));

private:
    std::unique_ptr<QLockFile> _file;
};
