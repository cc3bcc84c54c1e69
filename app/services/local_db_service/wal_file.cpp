#include "services/local_db_service/wal_file.h"

#include <QByteArray>
#include <QFile>
#include <QThread>
#include <QtEndian>
#include <cstdint>
#include <optional>

namespace
{

// The log's layout (sqlite.org/fileformat.html, "The WAL File Format").
constexpr int kHeaderSize = 32;
constexpr int kFrameHeaderSize = 24;
constexpr std::uint32_t kMagicLittle = 0x377f0682; // checksums over little-endian words
constexpr std::uint32_t kMagicBig = 0x377f0683;    // checksums over big-endian words
constexpr std::uint32_t kVersion = 3007000;
constexpr unsigned long kSettleMs = 100;

struct Checksum {
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    bool operator==(const Checksum &) const = default;
};

std::uint32_t readBig(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<std::uint32_t>(data.constData() + at);
}

// SQLite's checksum of `length` bytes (a multiple of 8) from `at`, continuing from `start`.
Checksum checksum(const QByteArray &data, qsizetype at, qsizetype length, bool bigEndianWords, Checksum start)
{
    Checksum sum = start;
    const char *bytes = data.constData() + at;
    for (qsizetype i = 0; i + 8 <= length; i += 8) {
        const std::uint32_t x0 = bigEndianWords ? qFromBigEndian<std::uint32_t>(bytes + i)
                                                : qFromLittleEndian<std::uint32_t>(bytes + i);
        const std::uint32_t x1 = bigEndianWords ? qFromBigEndian<std::uint32_t>(bytes + i + 4)
                                                : qFromLittleEndian<std::uint32_t>(bytes + i + 4);
        sum.s0 += x0 + sum.s1;
        sum.s1 += x1 + sum.s0;
    }
    return sum;
}

Checksum storedChecksum(const QByteArray &data, qsizetype at)
{
    return {readBig(data, at), readBig(data, at + 4)};
}

bool validPageSize(std::uint32_t size)
{
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

struct Header {
    bool valid = false;
    bool bigEndianWords = false;
    std::uint32_t pageSize = 0;
    std::uint32_t salt1 = 0;
    std::uint32_t salt2 = 0;
};

Header readHeader(const QByteArray &log)
{
    Header header;
    if (log.size() < kHeaderSize)
        return header;
    const std::uint32_t magic = readBig(log, 0);
    header.bigEndianWords = magic == kMagicBig;
    header.pageSize = readBig(log, 8);
    header.salt1 = readBig(log, 16);
    header.salt2 = readBig(log, 20);
    header.valid = (magic == kMagicLittle || magic == kMagicBig) && readBig(log, 4) == kVersion &&
                   validPageSize(header.pageSize) &&
                   checksum(log, 0, 24, header.bigEndianWords, {}) == storedChecksum(log, 24);
    return header;
}

bool matchesSalts(const QByteArray &log, qsizetype frame, const Header &header)
{
    return readBig(log, frame + 8) == header.salt1 && readBig(log, frame + 12) == header.salt2;
}

// The frame's checksum, chained from the checksum stored in the frame before it (the header's for the
// first): a damaged frame does not hide whether the frames after it are sound.
bool frameHolds(const QByteArray &log, qsizetype frame, const Header &header)
{
    const Checksum before = storedChecksum(
        log, frame == kHeaderSize ? 24 : frame - kFrameHeaderSize - qsizetype(header.pageSize) + 16);
    Checksum sum = checksum(log, frame, 8, header.bigEndianWords, before);
    sum = checksum(log, frame + kFrameHeaderSize, header.pageSize, header.bigEndianWords, sum);
    return sum == storedChecksum(log, frame + 16);
}

std::optional<QByteArray> readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool holdsAnyByte(const QByteArray &data, qsizetype from)
{
    for (qsizetype i = from; i < data.size(); ++i)
        if (data.at(i) != 0)
            return true;
    return false;
}

} // namespace

namespace
{

WalState inspect(const std::optional<QByteArray> &log)
{
    if (!log || log->isEmpty())
        return WalState::intact;
    const Header header = readHeader(*log);
    if (!header.valid)
        return holdsAnyByte(*log, kHeaderSize) ? WalState::damaged : WalState::intact;
    const qsizetype frameSize = kFrameHeaderSize + qsizetype(header.pageSize);
    bool brokenBefore = false;
    bool anyHolds = false;
    for (qsizetype frame = kHeaderSize; frame + frameSize <= log->size(); frame += frameSize) {
        const bool holds = matchesSalts(*log, frame, header) && frameHolds(*log, frame, header);
        const bool commits = readBig(*log, frame + 4) != 0;
        if (holds && commits && brokenBefore)
            return WalState::damaged;
        brokenBefore = brokenBefore || !holds;
        anyHolds = anyHolds || holds;
    }
    // Frames none of which holds are no torn last write: the writes they carried were overwritten.
    return !anyHolds && holdsAnyByte(*log, kHeaderSize) ? WalState::damaged : WalState::intact;
}

} // namespace

WalState inspectWal(const QString &walPath)
{
    const std::optional<QByteArray> log = readAll(walPath);
    if (inspect(log) == WalState::intact)
        return WalState::intact;
    // Another copy of the program may be writing the log this very moment (a read can catch a frame half
    // rewritten): only a log that stays the same is damaged at rest.
    QThread::msleep(kSettleMs);
    return readAll(walPath) == log ? WalState::damaged : WalState::intact;
}

WalPages readWalPages(const QString &walPath, int pageSize)
{
    WalPages out;
    const std::optional<QByteArray> log = readAll(walPath);
    if (!log || log->size() < kHeaderSize + kFrameHeaderSize)
        return out;
    Header header = readHeader(*log);
    if (!header.valid) {
        // The first frame's salts and the database's page size stand in for a broken header.
        header.pageSize = std::uint32_t(pageSize);
        header.bigEndianWords = readBig(*log, 0) == kMagicBig;
        header.salt1 = readBig(*log, kHeaderSize + 8);
        header.salt2 = readBig(*log, kHeaderSize + 12);
    }
    if (!validPageSize(header.pageSize))
        return out;
    out.pageSize = int(header.pageSize);
    const qsizetype frameSize = kFrameHeaderSize + qsizetype(header.pageSize);
    QMap<std::uint32_t, QByteArray> transaction;
    QMap<std::uint32_t, QByteArray> brokenPages;
    for (qsizetype frame = kHeaderSize; frame + frameSize <= log->size(); frame += frameSize) {
        const std::uint32_t page = readBig(*log, frame);
        if (!matchesSalts(*log, frame, header) || !frameHolds(*log, frame, header)) {
            // A frame whose header still holds the log's salts names its page; another's may be any page.
            if (matchesSalts(*log, frame, header) && page != 0)
                brokenPages.insert(page, log->mid(frame + kFrameHeaderSize, header.pageSize));
            else if (holdsAnyByte(log->mid(frame, frameSize), 0))
                ++out.unknownFrames;
            continue;
        }
        if (page == 0)
            continue;
        brokenPages.remove(page); // a later good copy replaces the broken one
        transaction.insert(page, log->mid(frame + kFrameHeaderSize, header.pageSize));
        if (const std::uint32_t size = readBig(*log, frame + 4); size != 0) {
            out.pages.insert(transaction);
            transaction.clear();
            out.databasePages = size;
        }
    }
    out.unreadPages = brokenPages;
    return out;
}
