#pragma once
// An exclusive lock on an open file (platform-specific, Qt-free): flock on Linux, LockFileEx on Windows. The
// lock belongs to the open handle, so the system frees it when the handle closes, also when its process ends
// however it ends (crash, kill, power cut): a lock file left on disk, empty, damaged or copied from another
// machine, never holds anyone. Two handles exclude each other, also in one process. The file's content means
// nothing and the file stays on disk.

#include <cstdint>
#include <filesystem>

class FileLock
{
public:
    enum class Attempt { taken, heldElsewhere, cannotOpen };

    explicit FileLock(std::filesystem::path path);
    ~FileLock(); // releases
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // One attempt, without waiting; creates the file when missing. A file this user may not open is
    // replaced: no copy of the program could hold it.
    Attempt tryTake();
    void release();
    bool held() const { return _held; }

private:
    bool open();
    void close();

    std::filesystem::path _path;
    std::intptr_t _handle = -1; // a file descriptor or a HANDLE; -1 when closed
    bool _held = false;
};
