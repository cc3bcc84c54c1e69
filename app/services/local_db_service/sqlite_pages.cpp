/*
 * Recovers rows from a raw SQLite file image by scanning its pages in number order rather than
 * walking a tree from its root. The constructor settles the usable page size and then the set of
 * free pages, on which the later scans rely. A scan runs from leafCells through cellsOn to
 * readCell, which joins a cell's payload across overflow pages and has decodeRecord split it into
 * values. Overflow pages met on the way go into a set owned by the caller, and readsWhole uses
 * that set with the count of unread cells to find pages nothing accounts for.
 */
#include "services/local_db_service/sqlite_pages.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace
{

// The layout of SQLite's file format (sqlite.org/fileformat.html, "B-tree Pages" and "Record Format").
constexpr std::uint8_t kIndexInterior = 2;
constexpr std::uint8_t kTableInterior = 5;
constexpr std::uint8_t kIndexLeaf = 10;
constexpr std::uint8_t kTableLeaf = 13;
constexpr int kFileHeaderSize = 100;
// An interior page's header is 4 bytes longer, which isTreePage adds.
constexpr int kLeafHeaderSize = 8;
constexpr int kMaxVarintSize = 9;

// Numbers in the file are big-endian and may lie at odd addresses; qFromBigEndian copes with both.
std::uint32_t big32(const char *at)
{
    return qFromBigEndian<std::uint32_t>(at);
}

std::uint16_t big16(const char *at)
{
    return qFromBigEndian<std::uint16_t>(at);
}

// SQLite's variable-length integer at `at`, no further than `end`; the bytes it took (0 when it runs over).
int readVarint(const char *at, const char *end, std::int64_t &value)
{
    // Each byte gives its low 7 bits, and a set high bit means another byte follows: 0x81 0x00 is
    // (1 << 7) | 0 = 128, in 2 bytes. Unsigned, so that shifting into the top bit is well defined.
    std::uint64_t result = 0;
    for (int i = 0; i < kMaxVarintSize; ++i) {
        if (at + i >= end)
            return 0;
        const auto byte = static_cast<std::uint8_t>(at[i]);
        // The ninth byte has no continuation bit and gives all 8 bits: 8 * 7 + 8 = 64.
        if (i == kMaxVarintSize - 1) {
            result = (result << 8) | byte;
            value = static_cast<std::int64_t>(result);
            return kMaxVarintSize;
        }
        result = (result << 7) | (byte & 0x7f);
        if (!(byte & 0x80)) {
            value = static_cast<std::int64_t>(result);
            return i + 1;
        }
    }
    return 0;
}

// The bytes a value of this serial type takes in a record's body; -1 for a type no record holds.
std::int64_t serialSize(std::int64_t type)
{
    static constexpr std::int64_t kFixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type >= 0 && type <= 9)
        return kFixed[type];
    // Even types are blobs and odd ones text, and the division gives the length of both: 18 and 19
    // are each 3 bytes long.
    if (type >= 12)
        return (type - 12) / 2;
    return -1;
}

// The caller must have checked that serialSize(type) bytes are present at `at`. Types 0, 8 and 9
// take no bytes, so `at` may then be the end of the record and is not read.
PageValue readValue(std::int64_t type, const char *at)
{
    switch (type) {
    case 0:
        return std::monostate{};
    case 8:
        return std::int64_t{0};
    case 9:
        return std::int64_t{1};
    case 7: {
        const std::uint64_t bits = qFromBigEndian<std::uint64_t>(at);
        double real = 0;
        std::memcpy(&real, &bits, sizeof real);
        return real;
    }
    default:
        break;
    }
    if (type >= 12)
        return std::string(at, static_cast<std::size_t>(serialSize(type)));
    // A big-endian two's complement integer of 1 to 8 bytes.
    const std::int64_t size = serialSize(type);
    // The first byte is read as signed to carry the sign into the wider integer: FF FE gives -1,
    // then (-1 << 8) | 0xFE = -2.
    std::int64_t value = static_cast<std::int8_t>(at[0]);
    for (std::int64_t i = 1; i < size; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(at[i]);
    return value;
}

} // namespace

// The header holds its own size and one serial type per value; the bodies follow in the same
// order. The bytes 03 01 13 05 61 62 63 have a 3-byte header with types 1 and 19, giving 5 and
// "abc". On failure `values` may hold the values decoded so far.
bool decodeRecord(const std::string &payload, QList<PageValue> &values)
{
    const char *begin = payload.data();
    const char *end = begin + payload.size();
    std::int64_t headerSize = 0;
    int taken = readVarint(begin, end, headerSize);
    if (taken == 0 || headerSize < taken || headerSize > static_cast<std::int64_t>(payload.size()))
        return false;
    const char *type = begin + taken;
    const char *body = begin + headerSize;
    values.clear();
    while (type < begin + headerSize) {
        std::int64_t serial = 0;
        taken = readVarint(type, begin + headerSize, serial);
        const std::int64_t size = serialSize(serial);
        // Checked before readValue, which does no bounds checks of its own.
        if (taken == 0 || size < 0 || size > end - body)
            return false;
        values.append(readValue(serial, body));
        type += taken;
        body += size;
    }
    // The bodies must end exactly where the payload does; leftover bytes mean this was no record.
    return body == end && !values.isEmpty();
}

SqlitePages::SqlitePages(QByteArray image, int pageSize) : _image(std::move(image)), _pageSize(pageSize)
{
    const int reserved = _image.size() > 20 ? static_cast<std::uint8_t>(_image.at(20)) : 0;
    // The cell size formulas and overflow chunks count from this, not from the page size:
    // 4096-byte pages with 12 reserved bytes have 4084 usable. It must be set before
    // collectFreePages, which reads it.
    _usable = reserved < _pageSize - 480 ? _pageSize - reserved : _pageSize;
    collectFreePages();
}

// Empty for page 0, which ends overflow chains, and for a page not wholly inside the image.
QByteArray SqlitePages::page(std::uint32_t number) const
{
    const qsizetype at = qsizetype(number - 1) * _pageSize;
    if (number == 0 || at + _pageSize > _image.size())
        return {};
    return _image.mid(at, _pageSize);
}

// The free list is a chain of trunk pages, the first named at byte 32 of the file. A trunk holds
// the next trunk's number, a count, and that many free page numbers. Refusing a trunk already in
// the set ends a chain that loops.
void SqlitePages::collectFreePages()
{
    if (_image.size() < kFileHeaderSize)
        return;
    const std::uint32_t pageCount = static_cast<std::uint32_t>(_image.size() / _pageSize);
    std::uint32_t trunk = big32(_image.constData() + 32);
    // A damaged list stops at the first page number that cannot be one: the pages after it are read.
    while (trunk != 0 && trunk <= pageCount && !_free.contains(trunk)) {
        _free.insert(trunk);
        const QByteArray bytes = page(trunk);
        const std::uint32_t leaves = big32(bytes.constData() + 4);
        // After its two 4-byte fields a trunk has room for usable / 4 - 2 numbers, 1022 for 4096
        // bytes; a larger count would read past them.
        if (leaves > std::uint32_t(_usable / 4 - 2))
            return;
        for (std::uint32_t i = 0; i < leaves; ++i)
            if (const std::uint32_t leaf = big32(bytes.constData() + 8 + 4 * i); leaf <= pageCount)
                _free.insert(leaf);
        trunk = big32(bytes.constData());
    }
}

QList<PageRow> SqlitePages::tableRows() const
{
    QSet<std::uint32_t> overflow;
    return leafCells(kTableLeaf, overflow);
}

QList<PageRow> SqlitePages::indexEntries() const
{
    QSet<std::uint32_t> overflow;
    return leafCells(kIndexLeaf, overflow);
}

// `number` must be a page of the image, as the type byte is read without a check for an empty
// page. On page 1 the tree header comes after the 100-byte file header.
bool SqlitePages::isTreePage(std::uint32_t number) const
{
    const QByteArray bytes = page(number);
    const int header = number == 1 ? kFileHeaderSize : 0;
    const auto type = static_cast<std::uint8_t>(bytes.at(header));
    if (type != kTableLeaf && type != kIndexLeaf && type != kTableInterior && type != kIndexInterior)
        return false;
    const int pointers = header + kLeafHeaderSize + (type == kTableLeaf || type == kIndexLeaf ? 0 : 4);
    return pointers + 2 * big16(bytes.constData() + header + 3) <= _usable;
}

bool SqlitePages::readsWhole() const
{
    QSet<std::uint32_t> overflow;
    int unread = 0;
    // Both scans come before the page loop because overflow pages carry no type byte: only the
    // rows that use them tell what they are.
    leafCells(kTableLeaf, overflow, &unread);
    leafCells(kIndexLeaf, overflow, &unread);
    if (unread > 0)
        return false;
    const std::uint32_t pageCount = static_cast<std::uint32_t>(_image.size() / _pageSize);
    for (std::uint32_t number = 2; number <= pageCount; ++number)
        if (!_free.contains(number) && !overflow.contains(number) && !isTreePage(number))
            return false;
    return true;
}

QList<PageRow> SqlitePages::leafCells(std::uint8_t type, QSet<std::uint32_t> &overflow, int *unread) const
{
    QList<PageRow> rows;
    const std::uint32_t pageCount = static_cast<std::uint32_t>(_image.size() / _pageSize);
    for (std::uint32_t number = 1; number <= pageCount; ++number) {
        const int header = number == 1 ? kFileHeaderSize : 0;
        const QByteArray bytes = page(number);
        if (!_free.contains(number) && static_cast<std::uint8_t>(bytes.at(header)) == type &&
            isTreePage(number))
            rows.append(cellsOn(bytes, header, type, overflow, unread));
    }
    return rows;
}

QList<PageRow> SqlitePages::cellsOn(const QByteArray &bytes, int header, std::uint8_t type,
                                    QSet<std::uint32_t> &overflow, int *unread) const
{
    QList<PageRow> rows;
    const int cells = big16(bytes.constData() + header + 3);
    const int pointers = header + kLeafHeaderSize;
    for (int i = 0; i < cells && pointers + 2 * cells <= _usable; ++i) {
        const int at = big16(bytes.constData() + pointers + 2 * i);
        PageRow row;
        // A cell cannot start inside the pointer array: with 10 cells on page 2 the array ends at
        // 8 + 20 = 28, so a smaller offset counts as unread.
        if (at >= pointers + 2 * cells && at < _usable && readCell(bytes, at, type, row, overflow))
            rows.append(std::move(row));
        else if (unread)
            ++*unread;
    }
    return rows;
}

bool SqlitePages::mayHoldEntriesOf(const QByteArray &copy, std::uint32_t number, int columns) const
{
    const int header = number == 1 ? kFileHeaderSize : 0;
    // Whatever cannot be judged is answered with true, so false is kept for a copy that shows no
    // sign of such entries.
    if (copy.size() < _pageSize)
        return true;
    const auto type = static_cast<std::uint8_t>(copy.at(header));
    if (type == kTableLeaf || type == kTableInterior)
        return false;
    if (type != kIndexLeaf)
        return true; // an interior page of an index, or no page that can be told
    QSet<std::uint32_t> overflow;
    int unread = 0;
    const QList<PageRow> entries = cellsOn(copy, header, type, overflow, &unread);
    // An unread cell is enough for true, since its number of values is unknown.
    return unread > 0 || std::any_of(entries.cbegin(), entries.cend(), [columns](const PageRow &entry) {
               return entry.values.size() == columns;
           });
}

bool SqlitePages::readCell(const QByteArray &leaf, int at, std::uint8_t type, PageRow &row,
                           QSet<std::uint32_t> &overflow) const
{
    const char *end = leaf.constData() + _usable;
    const char *cursor = leaf.constData() + at;
    std::int64_t size = 0;
    int taken = readVarint(cursor, end, size);
    if (taken == 0 || size <= 0)
        return false;
    cursor += taken;
    if (type == kTableLeaf) {
        taken = readVarint(cursor, end, row.rowid);
        if (taken == 0)
            return false;
        cursor += taken;
    }
    // How much of the payload lies in the page itself; the rest is on overflow pages.
    const std::int64_t usable = _usable;
    // With 4096 usable bytes a table leaf keeps up to 4061 payload bytes in the page and an index
    // leaf 1002; `least` is 489 for both.
    const std::int64_t most = type == kTableLeaf ? usable - 35 : (usable - 12) * 64 / 255 - 23;
    const std::int64_t least = (usable - 12) * 32 / 255 - 23;
    std::int64_t local = size;
    if (size > most) {
        // Sized so that the overflow pages are filled whole: 5000 bytes in a table leaf give 489 +
        // 4511 % 4092 = 908 local, leaving exactly one page of 4092. For 4500 the sum is 4500,
        // above 4061, so only 489 stay local.
        const std::int64_t spill = least + (size - least) % (usable - 4);
        local = spill <= most ? spill : least;
    }
    const int offset = static_cast<int>(cursor - leaf.constData());
    // A payload that spills is followed by the 4-byte number of its first overflow page, which
    // must fit too.
    if (offset + local + (local < size ? 4 : 0) > _usable)
        return false;
    const std::string bytes = payload(leaf, offset, size, local, overflow);
    return !bytes.empty() && decodeRecord(bytes, row.values);
}

std::string SqlitePages::payload(const QByteArray &leaf, int at, std::int64_t size, std::int64_t local,
                                 QSet<std::uint32_t> &overflow) const
{
    std::string bytes(leaf.constData() + at, static_cast<std::size_t>(local));
    std::uint32_t next = local < size ? big32(leaf.constData() + at + local) : 0;
    QSet<std::uint32_t> seen;
    while (static_cast<std::int64_t>(bytes.size()) < size) {
        const QByteArray spill = page(next);
        // A repeated page means the chain loops. readCell only passes sizes above 0, so an empty
        // result can only mean failure.
        if (spill.isEmpty() || seen.contains(next))
            return {};
        seen.insert(next);
        overflow.insert(next);
        // Each overflow page starts with the 4-byte number of the next one; the last page may be
        // only partly used.
        const std::int64_t chunk =
            std::min<std::int64_t>(size - static_cast<std::int64_t>(bytes.size()), _usable - 4);
        bytes.append(spill.constData() + 4, static_cast<std::size_t>(chunk));
        next = big32(spill.constData());
    }
    return bytes;
}
