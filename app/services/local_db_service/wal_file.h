#pragma once
// SQLite's write-ahead log ("-wal" beside the database) read byte by byte, before SQLite opens it.
//
// SQLite stops reading a log at its first frame whose checksum fails and quietly drops that frame and every
// frame after it, committed or not. A torn last write of a crash is dropped that way on purpose; damage in
// the middle of the log (a bad disk block, a stray write) would drop committed writes without a word.
//
//   if (inspectWal(dbPath + "-wal") == WalState::damaged) ...  // keep the store aside and salvage it
//   const WalPages read = readWalPages(copyPath + "-wal", pageSize);  // what can still be read of it
//
// Damaged means: the log's header is not valid while frames follow it, a frame of the current log that
// fails its checksum is followed by a committing frame of the same log whose checksum holds, or no frame
// holds at all; and the log stays so for a moment (another copy of the program may be writing it while it
// is read).

#include <QByteArray>
#include <QMap>
#include <QString>
#include <cstdint>

enum class WalState { intact, damaged };

WalState inspectWal(const QString &walPath);

// What a damaged log still adds to its database: the newest copy of each page written by a committed
// transaction, taken only from frames whose checksums hold (a broken frame's page stays as the database or
// an earlier frame has it).
struct WalPages {
    QMap<std::uint32_t, QByteArray> pages; // by page number, from 1
    std::uint32_t databasePages = 0;       // the database's size after the last commit read; 0: none
    int pageSize = 0;
    // Pages whose newest copy in the log could not be read (the older copy stands in), with that broken
    // copy, and frames that could not be read and do not even tell their page.
    QMap<std::uint32_t, QByteArray> unreadPages;
    int unknownFrames = 0;
};

// `pageSize` stands in when the log's header is broken.
WalPages readWalPages(const QString &walPath, int pageSize);
