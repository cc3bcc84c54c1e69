/*
 * Builds two ways of waiting on FileLock's single attempt, which ends as taken, held elsewhere or
 * cannot open. tryLock() sleeps the thread between attempts until a deadline, while acquire()
 * suspends its coroutine and has no time limit. Both retry only while another holder has the lock.
 */
#include "platform/cross_process_lock.h"

#include "platform/file_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QThread>
#include <qcorotimer.h>
#include <stdexcept>

namespace
{

// Less room than this counts as a full disk: a lock file or a database page no longer fits.
constexpr qint64 kFullDiskBytes = 64 * 1024;
// The pause between two attempts of a blocking wait.
constexpr std::chrono::milliseconds kRetryPause{20};

bool diskFullAt(const QString &path)
{
    // The folder is asked because the lock file itself may not exist. A negative figure means the
    // size is unknown and does not count as full.
    const qint64 available = QStorageInfo(QFileInfo(path).absolutePath()).bytesAvailable();
    return available >= 0 && available < kFullDiskBytes;
}

} // namespace

LockFileUnavailable::LockFileUnavailable(const QString &lockFilePath, bool diskFull)
    : std::runtime_error("cannot create the lock file " + lockFilePath.toStdString() +
                         (diskFull ? " (the disk is full)" : "")),
      _diskFull(diskFull)
{
}

CrossProcessLock::CrossProcessLock(const QString &lockFilePath)
    : _file(std::make_unique<FileLock>(QFileInfo(lockFilePath).filesystemFilePath()))
{
    QDir().mkpath(QFileInfo(lockFilePath).absolutePath());
}

// Defined here, where FileLock is a complete type, because the unique_ptr must be able to delete
// it.
CrossProcessLock::~CrossProcessLock() = default;

bool CrossProcessLock::tryLock(std::chrono::milliseconds wait)
{
    // The deadline is checked after an attempt, so a zero wait still tries once. With a wait of 50
    // ms the attempts come at about 0, 20, 40 and 60 ms, and the last one gives up.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const FileLock::Attempt attempt = _file->tryTake();
        if (attempt != FileLock::Attempt::heldElsewhere)
            return attempt == FileLock::Attempt::taken;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QThread::msleep(static_cast<unsigned long>(kRetryPause.count()));
    }
}

void CrossProcessLock::unlock()
{
    _file->release();
}

bool CrossProcessLock::isLocked() const
{
    return _file->held();
}

QCoro::Task<std::unique_ptr<CrossProcessLock>>
CrossProcessLock::acquire(QString lockFilePath, std::function<void()> whileHeldElsewhere,
                          std::chrono::milliseconds poll)
{
    auto lock = std::make_unique<CrossProcessLock>(lockFilePath);
    // `told` becomes true after the first round, so the callback runs at most once, and not at all
    // when the first attempt takes the lock.
    for (bool told = false;; told = true) {
        const FileLock::Attempt attempt = lock->_file->tryTake();
        if (attempt == FileLock::Attempt::taken)
            break;
        // Only another holder is worth waiting for; a lock file that cannot be made never will be.
        if (attempt == FileLock::Attempt::cannotOpen)
            throw LockFileUnavailable(lockFilePath, diskFullAt(lockFilePath));
        if (!told && whileHeldElsewhere)
            whileHeldElsewhere();
        co_await QCoro::sleepFor(poll);
    }
    co_return lock;
}
