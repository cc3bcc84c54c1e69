#pragma once
// The bytes of a damaged store that a salvage reads: its main file with what its write-ahead log still
// holds laid over it, and the main file alone (the fallback when the log's pages spoil the tree).
//
//   const DamagedStoreImage image = readDamagedStore(keptPath);  // the kept files are only read
//   writeReadableCopy(image.withLog, copyPath);                  // a plain database file SQLite opens

#include <QByteArray>
#include <QMap>
#include <QString>
#include <cstdint>

struct DamagedStoreImage {
    QByteArray withLog;   // the main file and the log's readable committed pages
    QByteArray mainAlone; // empty when the store has no log
    int pageSize = 4096;
    // The broken newest copies of pages in the log (the older copy stands in for each), and whether some
    // frame of the log could not be read and does not even tell its page.
    QMap<std::uint32_t, QByteArray> unreadPages;
    bool lostUnknownPages = false;
};

DamagedStoreImage readDamagedStore(const QString &keptPath);

// Writes `image` as a database SQLite opens without a log, with the header's fixed fields mended (its
// text, page size and format numbers may have been overwritten). False when it cannot be written.
bool writeReadableCopy(QByteArray image, int pageSize, const QString &path);
