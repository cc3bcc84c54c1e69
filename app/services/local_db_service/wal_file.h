#pragma once
// SQLite's write-ahead log ("-wal" beside the database) read byte by byte, before SQLite opens it.
//
// SQLite stops reading a log at its first frame whose checksum fails and quietly drops that frame and every
// frame after it, committed or not. A torn last write of a crash is dropped that way on purpose; damage in
// the middle of the log (a bad disk block, a stray write) would drop committed writes without a word.
//
//   if (inspectWal(dbPath + "-wal") == WalState::damaged) ...  // keep the store aside and salvage it
//   rechainWal(copyPath + "-wal", pageSize);                    // on a copy: SQLite reads past the damage
//
// Damaged means: the log's header is not valid while frames follow it, or a frame of the current log that
// fails its checksum is followed by a committing frame of the same log whose checksum holds; and the log
// stays so for a moment (another copy of the program may be writing it while it is read).

#include <QString>

enum class WalState { intact, damaged };

WalState inspectWal(const QString &walPath);

// Rewrites the header and the frames of the current log so that every checksum holds again (the header's
// salts and page size repaired from the frames or `pageSize` when they are broken). Only for a copy of a
// damaged log that is read once: the pages of the damaged frames come back as they are. False when the file
// cannot be read or written, or holds no frame.
bool rechainWal(const QString &walPath, int pageSize);
