#include "platform/cross_process_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>
#include <qcorotimer.h>
#include <stdexcept>

namespace
{

// Less room than this counts as a full disk: a lock file or a database page no longer fits.
constexpr qint64 kFullDiskBytes = 64 * 1024;

bool diskFullAt(const QString &path)
{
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
    : _file(std::make_unique<QLockFile>(lockFilePath))
{
    QDir().mkpath(QFileInfo(lockFilePath).absolutePath());
    // Never stale by age: a holder may keep it for minutes (a drain on a slow network). A dead holder's
    // lock is still taken over, by its process id.
    _file->setStaleLockTime(0);
}

CrossProcessLock::~CrossProcessLock() = default;

bool CrossProcessLock::tryLock(std::chrono::milliseconds wait)
{
    return _file->tryLock(wait);
}

void CrossProcessLock::unlock()
{
    _file->unlock();
}

bool CrossProcessLock::isLocked() const
{
    return _file->isLocked();
}

QCoro::Task<std::unique_ptr<CrossProcessLock>> CrossProcessLock::acquire(QString lockFilePath,
                                                                         std::chrono::milliseconds poll)
{
    auto lock = std::make_unique<CrossProcessLock>(lockFilePath);
    while (!lock->tryLock()) {
        // Only another holder is worth waiting for; a lock file that cannot be made never will be.
        if (lock->_file->error() != QLockFile::LockFailedError)
            throw LockFileUnavailable(lockFilePath, diskFullAt(lockFilePath));
        co_await QCoro::sleepFor(poll);
    }
    co_return lock;
}
