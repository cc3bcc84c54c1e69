#pragma once
// The rows of a SQLite database read straight from its pages, without SQLite and without its schema: what
// can still be read of a file whose schema or tree is damaged.
//
//   const SqlitePages pages(image, 4096);              // the file's bytes, pages numbered from 1
//   for (const PageRow &row : pages.tableRows()) ...   // every row of every table leaf page
//   for (const PageRow &entry : pages.indexEntries()) ...
//
// Only the cells a page lists are read (a deleted row's bytes left in a page are not), a row's overflow
// pages are followed, and the pages on the file's free list are skipped while that list can be read. A page
// that is not a leaf of a tree, or whose cells do not fit in it, gives nothing.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <cstdint>
#include <string>
#include <variant>

// NULL, an integer, a real, or text (and blobs) as bytes.
using PageValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct PageRow {
    std::int64_t rowid = 0; // 0 for an index entry
    QList<PageValue> values;
};

class SqlitePages
{
public:
    // `image` is the whole file. `pageSize` is the header's; reserved bytes at the end of each page are
    // taken from the header when it can be read.
    SqlitePages(QByteArray image, int pageSize);

    int pageSize() const { return _pageSize; }
    QList<PageRow> tableRows() const;
    QList<PageRow> indexEntries() const;
    // True when every page but the first (the schema's) is a page of a tree, a free page or an overflow
    // page of a row read, and every cell of the leaves was read: then no row was lost with a damaged page.
    bool readsWhole() const;
    // Whether `copy`, a copy of page `number` that may be damaged, could hold entries of an index of
    // `columns` columns (counted with the row each lists); false only when it plainly holds none.
    bool mayHoldEntriesOf(const QByteArray &copy, std::uint32_t number, int columns) const;

private:
    QByteArray page(std::uint32_t number) const;
    void collectFreePages();
    // The cells of the leaf pages of `type`; the overflow pages their rows take are added to `overflow`,
    // and the cells that could not be read counted in `unread`.
    QList<PageRow> leafCells(std::uint8_t type, QSet<std::uint32_t> &overflow, int *unread = nullptr) const;
    QList<PageRow> cellsOn(const QByteArray &bytes, int header, std::uint8_t type,
                           QSet<std::uint32_t> &overflow, int *unread) const;
    bool readCell(const QByteArray &leaf, int at, std::uint8_t type, PageRow &row,
                  QSet<std::uint32_t> &overflow) const;
    // The payload of `size` bytes whose first `local` bytes lie in the page at `at`; empty when an overflow
    // page is missing.
    std::string payload(const QByteArray &leaf, int at, std::int64_t size, std::int64_t local,
                        QSet<std::uint32_t> &overflow) const;
    // A page of a tree whose header and cell pointers fit in it.
    bool isTreePage(std::uint32_t number) const;

    QByteArray _image;
    int _pageSize;
    int _usable;
    QSet<std::uint32_t> _free;
};

// The values of a record (SQLite's record format); false when the bytes are no record.
bool decodeRecord(const std::string &payload, QList<PageValue> &values);
