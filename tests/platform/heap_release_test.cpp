// Freed memory goes back to the system once the program is quiet: a burst of small blocks allocated and
// freed (as a torn-down page leaves them) stays resident until a release runs.

#include "platform/heap_release.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <memory>
#include <vector>

namespace
{

// Resident size of this process in MB, from /proc (Linux only).
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4096 / (1024 * 1024) : -1;
}

TEST(HeapRelease, FreedBlocksGoBackToTheSystemOnceQuiet)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "only the GNU C library hands free blocks back on request";
#endif
    constexpr int kBlocks = 200'000;
    std::vector<std::unique_ptr<char[]>> blocks;
    blocks.reserve(kBlocks);
    for (int i = 0; i < kBlocks; ++i) {
        blocks.emplace_back(new char[256]);
        std::fill_n(blocks.back().get(), 256, char(i));
    }
    // The last block stays, so the heap's top cannot shrink by itself.
    std::unique_ptr<char[]> keeper = std::move(blocks.back());
    blocks.pop_back();
    blocks.clear();
    blocks.shrink_to_fit();
    const double held = residentMegabytes();

    HeapRelease::soon();
    HeapRelease::soon();
    ASSERT_TRUE(QTest::qWaitFor([&] { return residentMegabytes() < held - 20; }, 3000))
        << "held " << held << " MB, now " << residentMegabytes() << " MB";
}

} // namespace
