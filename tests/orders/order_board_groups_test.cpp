// The board's groups through a run of reloads and orders put on top: after every step each row has the
// line a grouping made afresh on the same list gives it. Reloads of another size after orders came on top
// reuse lists whose room lies at their front.

#include "features/admin/orders/controller/order_board_groups.h"

#include <gtest/gtest.h>
#include <variant>

namespace
{

AdminOrder listed(const QString &id, const QString &parent = {})
{
    AdminOrder o;
    o.id = id;
    if (!parent.isEmpty())
        o.parentOrderId = parent;
    return o;
}

// A list of `count` orders, every third an add-on of the order below it.
QList<AdminOrder> loaded(int count, const QString &prefix)
{
    QList<AdminOrder> orders;
    for (int row = 0; row < count; ++row) {
        const QString id = prefix + QString::number(row);
        const bool addOn = row % 3 == 0 && row + 1 < count;
        orders << listed(id, addOn ? prefix + QString::number(row + 1) : QString());
    }
    return orders;
}

struct Reload {
    int count;
};
struct OnTop {
    int count;
};
using Step = std::variant<Reload, OnTop>;

struct SequenceCase {
    const char *name;
    QList<Step> steps;
};

// "row:line row:line …" for every row of the list.
QString lineIndex(const OrderBoardGroups &groups, int rows)
{
    QStringList parts;
    for (int row = 0; row < rows; ++row)
        parts << QStringLiteral("%1:%2").arg(row).arg(groups.lineOf(row));
    return parts.join(u' ');
}

class BoardGroupsSequence : public testing::TestWithParam<SequenceCase>
{
};

TEST_P(BoardGroupsSequence, EveryRowKeepsTheLineOfAFreshGrouping)
{
    OrderBoardGroups groups;
    QList<AdminOrder> board;
    int serial = 0;
    for (const Step &step : GetParam().steps) {
        const QString prefix = QStringLiteral("s%1-").arg(serial++);
        if (const auto *reload = std::get_if<Reload>(&step)) {
            board = loaded(reload->count, prefix);
            groups.regroup(board);
        } else {
            const int count = std::get<OnTop>(step).count;
            for (int n = 0; n < count; ++n) {
                board.prepend(listed(prefix + QString::number(n)));
                groups.shiftRows(0, 1);
                const auto join = groups.joinOnTop(board, 0);
                ASSERT_TRUE(join.has_value());
                groups.removeOldLines(*join);
                groups.insertNewLines(*join);
            }
        }
        OrderBoardGroups fresh;
        fresh.regroup(board);
        ASSERT_EQ(lineIndex(groups, board.size()), lineIndex(fresh, board.size()));
        EXPECT_EQ(groups.lineOf(board.size()), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OrderBoardGroups, BoardGroupsSequence,
    testing::Values(SequenceCase{"FilteredBoardThenKitchenMode",
                                 {Reload{20}, Reload{4}, OnTop{2}, Reload{4}, Reload{19}}},
                    SequenceCase{"OrdersOnTopThenALongerPage", {Reload{4}, OnTop{2}, Reload{4}, Reload{19}}},
                    SequenceCase{"ManyOnTopThenReloads",
                                 {Reload{30}, Reload{1}, OnTop{9}, Reload{2}, Reload{29}, OnTop{3}}},
                    SequenceCase{"EmptyBoardTakesOrdersThenReloads",
                                 {Reload{0}, OnTop{5}, Reload{0}, Reload{12}}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
