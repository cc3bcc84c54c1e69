/*
 * Rebuilds a damaged store's bytes in memory and writes them out as a copy for SQLite to open.
 * readDamagedStore settles the page size and lays the log's pages over the main file;
 * writeReadableCopy takes such an image with that page size, mends its own copy of the header and
 * saves it.
 */
#include "services/local_db_service/salvage_image.h"

#include "services/local_db_service/wal_file.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace
{

// The database header's fields (sqlite.org/fileformat.html, "The Database Header").
const QByteArray kSqliteHeader("SQLite format 3\0", 16);
constexpr int kDatabaseHeaderSize = 100;

bool allowedPageSize(int size)
{
    // The last test keeps powers of two: 4096 & 4095 is 0, while 5000 & 4999 is not.
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// The page size the header names; 0 when it names none SQLite allows.
int headerPageSize(const QByteArray &file)
{
    if (file.size() < kDatabaseHeaderSize)
        return 0;
    const int size = qFromBigEndian<std::uint16_t>(file.constData() + 16);
    // 65536 does not fit the 16-bit field, so the format stores it as 1.
    const int bytes = size == 1 ? 65536 : size;
    return allowedPageSize(bytes) ? bytes : 0;
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

DamagedStoreImage readDamagedStore(const QString &keptPath)
{
    DamagedStoreImage image;
    const QByteArray main = readWhole(keptPath);
    const int stated = headerPageSize(main);
    const WalPages log = readWalPages(keptPath + QStringLiteral("-wal"), stated ? stated : image.pageSize);
    // The header's size wins, then the log's, then the default of 4096.
    image.pageSize = stated ? stated : (log.pageSize ? log.pageSize : image.pageSize);
    image.withLog = main;
    image.unreadPages = log.unreadPages;
    image.lostUnknownPages = log.unknownFrames > 0;
    if (log.pages.isEmpty())
        return image;
    image.mainAlone = main;
    for (auto it = log.pages.cbegin(); it != log.pages.cend(); ++it) {
        // Pages count from 1: with 4096-byte pages, page 3 starts at byte 8192.
        const qsizetype at = qsizetype(it.key() - 1) * image.pageSize;
        // The log may hold pages past the main file's end; the gap is filled with zeros.
        if (image.withLog.size() < at + image.pageSize)
            image.withLog.resize(at + image.pageSize, '\0');
        image.withLog.replace(at, image.pageSize, it.value());
    }
    // Pages beyond the database size the log gives are no longer part of the database.
    if (log.databasePages > 0)
        image.withLog.truncate(std::min(image.withLog.size(), qsizetype(log.databasePages) * image.pageSize));
    return image;
}

bool writeReadableCopy(QByteArray image, int pageSize, const QString &path)
{
    if (image.size() < kDatabaseHeaderSize)
        return false;
    image.replace(0, kSqliteHeader.size(), kSqliteHeader);
    qToBigEndian<std::uint16_t>(pageSize == 65536 ? 1 : pageSize, image.data() + 16);
    image[18] = 1; // read and written without a log
    image[19] = 1;
    image[21] = 64; // payload fractions, fixed by the format
    image[22] = 32;
    image[23] = 32;
    qToBigEndian<std::uint32_t>(0, image.data() + 28); // the size is the file's
    // A valid schema format or text encoding is kept; otherwise 4 and 1 (UTF-8) are put in.
    if (const auto format = qFromBigEndian<std::uint32_t>(image.constData() + 44); format < 1 || format > 4)
        qToBigEndian<std::uint32_t>(4, image.data() + 44);
    if (const auto encoding = qFromBigEndian<std::uint32_t>(image.constData() + 56);
        encoding < 1 || encoding > 3)
        qToBigEndian<std::uint32_t>(1, image.data() + 56);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return file.write(image) == image.size();
}
