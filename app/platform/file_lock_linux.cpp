#include "platform/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock::FileLock(std::filesystem::path path) : _path(std::move(path)) {}

FileLock::~FileLock()
{
    close();
}

bool FileLock::open()
{
    if (_handle >= 0)
        return true;
    // Read-only is enough for flock, so a file whose content this user may not change still serves.
    int fd = ::open(_path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    std::error_code ignored;
    if (fd < 0 && errno == EACCES && std::filesystem::is_regular_file(_path, ignored)) {
        std::filesystem::remove(_path, ignored);
        fd = ::open(_path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    }
    _handle = fd;
    return fd >= 0;
}

void FileLock::close()
{
    if (_handle >= 0)
        ::close(static_cast<int>(_handle)); // frees the lock with the handle
    _handle = -1;
    _held = false;
}

FileLock::Attempt FileLock::tryTake()
{
    if (_held)
        return Attempt::taken;
    if (!open())
        return Attempt::cannotOpen;
    int result = 0;
    do
        result = ::flock(static_cast<int>(_handle), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        _held = true;
        return Attempt::taken;
    }
    const bool elsewhere = errno == EWOULDBLOCK;
    close();
    return elsewhere ? Attempt::heldElsewhere : Attempt::cannotOpen;
}

void FileLock::release()
{
    close();
}
