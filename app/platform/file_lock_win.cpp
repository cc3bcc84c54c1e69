#include "platform/file_lock.h"

#include <windows.h>

namespace
{

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

HANDLE openShared(const std::filesystem::path &path)
{
    // Shared for every use, so a second handle (another copy, or this one) can open it and be refused the
    // lock.
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

FileLock::FileLock(std::filesystem::path path) : _path(std::move(path)) {}

FileLock::~FileLock()
{
    close();
}

bool FileLock::open()
{
    if (_handle != -1)
        return true;
    HANDLE file = openShared(_path);
    std::error_code ignored;
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED &&
        std::filesystem::is_regular_file(_path, ignored)) {
        std::filesystem::remove(_path, ignored);
        file = openShared(_path);
    }
    if (file == INVALID_HANDLE_VALUE)
        return false;
    _handle = reinterpret_cast<std::intptr_t>(file);
    return true;
}

void FileLock::close()
{
    if (_handle != -1)
        CloseHandle(handleOf(_handle)); // frees the lock with the handle
    _handle = -1;
    _held = false;
}

FileLock::Attempt FileLock::tryTake()
{
    if (_held)
        return Attempt::taken;
    if (!open())
        return Attempt::cannotOpen;
    OVERLAPPED from{};
    if (LockFileEx(handleOf(_handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &from)) {
        _held = true;
        return Attempt::taken;
    }
    const bool elsewhere = GetLastError() == ERROR_LOCK_VIOLATION;
    close();
    return elsewhere ? Attempt::heldElsewhere : Attempt::cannotOpen;
}

void FileLock::release()
{
    close();
}
