// The backend's status words and the names statuses are sent back by.

#include <gtest/gtest.h>

#include "core/utils/order_status.h"

namespace
{

TEST(OrderStatusWords, FromString)
{
    // Words match after trimming and without regard to case, so "  DONE  " is completed and a tab
    // or line break around "ready" does no harm. An unmatched word such as "on the way", or an
    // empty one, falls back to pending.
    const struct {
        const char *word;
        OrderStatus status;
    } cases[] = {
        {"complete", OrderStatus::completed},
        {"Completed", OrderStatus::completed},
        {"  DONE  ", OrderStatus::completed},
        {"cancelled", OrderStatus::cancelled},
        {"canceled", OrderStatus::cancelled},
        {"Rejected", OrderStatus::cancelled},
        {"reject", OrderStatus::cancelled},
        {"cancel", OrderStatus::cancelled},
        {"preparing", OrderStatus::preparing},
        {"preparation", OrderStatus::preparing},
        {"READY", OrderStatus::ready},
        {"delivered", OrderStatus::delivered},
        {"pending", OrderStatus::pending},
        {"on the way", OrderStatus::pending},
        {"", OrderStatus::pending},
        {"\tready\n", OrderStatus::ready},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OrderStatusX::fromString(QString::fromUtf8(c.word)), c.status) << '"' << c.word << '"';
}

// The same words without the fallback: a word that names no status is none, not `pending`.
TEST(OrderStatusWords, KnownGivesNoneForAWordThatNamesNoStatus)
{
    EXPECT_EQ(OrderStatusX::known(u" Pending "), OrderStatus::pending);
    EXPECT_EQ(OrderStatusX::known(u"Canceled"), OrderStatus::cancelled);
    EXPECT_EQ(OrderStatusX::known(u"preparation"), OrderStatus::preparing);
    // "pendingx" shows that the whole word must match, not just its beginning.
    for (const char *word : {"on the way", "", "  ", "pendingx", "served"})
        EXPECT_FALSE(OrderStatusX::known(QString::fromUtf8(word))) << '"' << word << '"';
}

TEST(OrderStatusWords, NamesReadBackToTheSameStatus)
{
    // Listed in the numeric order of OrderStatus, because the loop casts the index: 4 must be
    // completed. Reordering the enum means reordering this list.
    const char *names[] = {"pending", "preparing", "ready", "delivered", "completed", "cancelled"};
    for (int i = 0; i < 6; ++i) {
        const auto status = static_cast<OrderStatus>(i);
        EXPECT_EQ(OrderStatusX::name(status), QString::fromLatin1(names[i]));
        // For pending the fallback alone would satisfy this check, so the comparison of the name
        // above is what pins that status.
        EXPECT_EQ(OrderStatusX::fromString(OrderStatusX::name(status)), status);
    }
}

} // namespace
