/*
 * Drives the order list model with single live events and with whole pages, and checks both the
 * resulting rows and the signals that announced them. Board fills the model and then clears its
 * signal spies, so a test counts just what its own step caused. The event table expects an insert,
 * a removal, a change in place or silence, and no reset in any case. The later tests read the
 * roles a view would use, and show that loading a page is the step that does reset.
 */
#include "features/admin/orders/controller/order_board_model.h"
#include "support/model_under_test.h"

#include <gtest/gtest.h>

namespace
{

AdminOrder orderWithId(const QString &id, OrderStatus status = OrderStatus::pending)
{
    AdminOrder order;
    order.id = id;
    order.orderNumber = QStringLiteral("#") + id;
    order.status = status;
    return order;
}

QList<AdminOrder> ordersWithIds(const QStringList &ids)
{
    QList<AdminOrder> orders;
    for (const QString &id : ids)
        orders << orderWithId(id);
    return orders;
}

// Reads the ids through the role, as a view does, so the result covers data() as well as the
// stored order.
QStringList idsOf(const OrderBoardModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.index(row).data(OrderBoardModel::IdRole).toString();
    return ids;
}

// A board under the model tester; the spies count from after the first page.
struct Board : ModelUnderTest<OrderBoardModel> {
    explicit Board(const QStringList &ids)
    {
        model.resetRows(ordersWithIds(ids));
        // Filling the model emits a reset, which would otherwise break the check for zero resets.
        clearSpies();
    }
};

struct EventCase {
    const char *name;
    QStringList before; // ids, newest first
    const char *id;     // the live event's order
    bool removal;       // a removal, else an upsert
    QStringList after;
    int inserted;
    int removed;
    int changed;
};

class OrderBoardEvent : public testing::TestWithParam<EventCase>
{
};

TEST_P(OrderBoardEvent, ChangesOneRowAndSignalsOnlyThat)
{
    const EventCase &c = GetParam();
    Board board(c.before);

    // The board's rows are pending and the upserted order is ready, so an upsert of a known id
    // really changes its row.
    if (c.removal)
        board.model.remove(QString::fromLatin1(c.id));
    else
        board.model.upsert(orderWithId(QString::fromLatin1(c.id), OrderStatus::ready));

    EXPECT_EQ(idsOf(board.model), c.after);
    EXPECT_EQ(board.inserted.count(), c.inserted);
    EXPECT_EQ(board.removed.count(), c.removed);
    EXPECT_EQ(board.changed.count(), c.changed);
    EXPECT_EQ(board.reset.count(), 0);
}

// An unknown id goes on top with one insert: c onto b, a gives c, b, a. A known id keeps its place
// and gives one change. An empty id does nothing on either path.
INSTANTIATE_TEST_SUITE_P(
    Board, OrderBoardEvent,
    testing::Values(
        EventCase{"NewOrderGoesOnTop", {"b", "a"}, "c", false, {"c", "b", "a"}, 1, 0, 0},
        EventCase{"FirstOrderOnAnEmptyBoard", {}, "a", false, {"a"}, 1, 0, 0},
        EventCase{"KnownOrderChangesInPlace", {"c", "b", "a"}, "b", false, {"c", "b", "a"}, 0, 0, 1},
        EventCase{"KnownBottomOrderChangesInPlace", {"b", "a"}, "a", false, {"b", "a"}, 0, 0, 1},
        EventCase{"RemovedFromTheMiddle", {"c", "b", "a"}, "b", true, {"c", "a"}, 0, 1, 0},
        EventCase{"LastOrderRemoved", {"a"}, "a", true, {}, 0, 1, 0},
        EventCase{"RemovalOfAnUnknownOrderChangesNothing", {"b", "a"}, "x", true, {"b", "a"}, 0, 0, 0},
        EventCase{"EmptyIdentifierIsIgnored", {"b", "a"}, "", false, {"b", "a"}, 0, 0, 0},
        EventCase{"EmptyIdentifierRemovesNothing", {"b", "a"}, "", true, {"b", "a"}, 0, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OrderBoardModel, UpsertedOrderIsWhatTheRowShows)
{
    Board board({"b", "a"});

    board.model.upsert(orderWithId(QStringLiteral("a"), OrderStatus::ready));

    const QModelIndex row = board.model.index(1);
    // The first argument of the change signal is the top-left index, here the second row, where
    // "a" stands.
    EXPECT_EQ(board.changed.at(0).at(0).value<QModelIndex>(), row);
    EXPECT_EQ(row.data(OrderBoardModel::StatusRole).toString(), QStringLiteral("ready"));
    EXPECT_EQ(row.data(Qt::DisplayRole).toString(), QStringLiteral("#a"));
    EXPECT_EQ(row.data(OrderBoardModel::OrderRole).value<AdminOrder>(),
              orderWithId(QStringLiteral("a"), OrderStatus::ready));
    EXPECT_EQ(board.model.at(1).status, OrderStatus::ready);
}

TEST(OrderBoardModel, PageReplacesEveryRowInItsOrder)
{
    Board board({"b", "a"});

    board.model.resetRows(ordersWithIds({"z", "dev-1", "y"}));

    EXPECT_EQ(idsOf(board.model), (QStringList{"z", "dev-1", "y"}));
    EXPECT_EQ(board.reset.count(), 1);
    // The orders "dev-1" and "z" differ in nothing but the id and the number made from it, so that
    // is what marks a row provisional.
    EXPECT_TRUE(board.model.index(1).data(OrderBoardModel::IsProvisionalRole).toBool());
    EXPECT_FALSE(board.model.index(0).data(OrderBoardModel::IsProvisionalRole).toBool());
}

} // namespace
