// The desktop table following live changes of the board's list: each change gives the same rows a table
// built afresh on the new list gives, and a change the table can place (a new order on top, a status) moves
// only the rows it concerns, without a reset.

#include "features/admin/orders/controller/order_board_model.h"
#include "features/admin/orders/view/desktop/order_table_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Puts an OrderTableModel on an OrderBoardModel, changes the board, and writes the table's rows
// out as text. That text has to match a literal string and also a second table built on the
// changed board, so a mistake shared by both tables still shows. Signal spies attached after the
// first table is built then tell whether it got there by moving rows or by a reset. The
// expectations follow the change directly with no event loop in between, so the table has to be up
// to date when the board's call returns.
AdminOrder boardOrder(const char *id, const char *parent = nullptr, OrderStatus status = OrderStatus::pending)
{
    AdminOrder o;
    o.id = QString::fromLatin1(id);
    o.orderNumber = QStringLiteral("ORD-1-") + QString::fromLatin1(id);
    if (parent)
        o.parentOrderId = QString::fromLatin1(parent);
    o.status = status;
    return o;
}

// "A(2) +B +C | D(0)": each row's order, a root's add-on count, an add-on's mark.
QString tableRows(const OrderTableModel &table)
{
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        // The add-on mark and the count are read through the order cell's roles, as a view would
        // read them, while the identifier comes from orderAt, as the text needs the bare one.
        const QModelIndex index = table.index(row, OrderTableModel::orderId);
        // An order without an identifier is written as an empty name instead of failing the
        // helper.
        const QString id = table.orderAt(row).id.value_or(QString());
        // An add-on prints as "+B" without a count, and a root always prints its count, so "A(0)"
        // is a root with no add-ons.
        rows << (index.data(OrderTableModel::IsAddOnRole).toBool()
                     ? QStringLiteral("+") + id
                     : id + QStringLiteral("(%1)").arg(index.data(OrderTableModel::ChildCountRole).toInt()));
    }
    return rows.join(u' ');
}

struct LiveCase {
    const char *name;
    QList<AdminOrder> board; // newest first
    QList<AdminOrder> onTop; // arriving together, newest first
    const char *rows;        // the table afterwards
    bool placed;             // the table moved rows instead of starting afresh
    // Minus one means the case does not check the number; zero would be a real expectation of no
    // insertion.
    int insertions = -1;     // the table's insertions, when they matter
};

class LiveTable : public testing::TestWithParam<LiveCase>
{
};

TEST_P(LiveTable, NewOrdersOnTopGiveTheRowsOfAFreshTable)
{
    const LiveCase &c = GetParam();
    OrderBoardModel board;
    board.resetRows(c.board);
    // The table is built on the filled board, so neither the tester nor the spies below see its
    // first grouping.
    OrderTableModel table(&board);
    // The tester checks the model's own signals and indexes during each change and aborts on the
    // first inconsistency, which a comparison of the final rows alone would miss.
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&table, &QAbstractItemModel::rowsInserted);

    // Position 0 is the newest end of the board, so the arriving orders come before everything
    // already listed.
    board.insertRecords(0, c.onTop);

    EXPECT_EQ(tableRows(table), QString::fromUtf8(c.rows));
    // Built only now, so it groups the whole changed list in one go, with no history of moves.
    OrderTableModel fresh(&board);
    EXPECT_EQ(tableRows(table), tableRows(fresh));
    // A regrouping has to come as exactly one reset; a placed change may not reset at all.
    EXPECT_EQ(reset.count(), c.placed ? 0 : 1);
    if (c.insertions >= 0) {
        EXPECT_EQ(inserted.count(), c.insertions);
    }
}

// A group stands where its newest order stands, its root row first and its add-ons newest first.
// In the first case the board becomes C, X, B, A: C names B, B names A, so C belongs to A's group
// and lifts it above X as "A(2) +C +B". With the root P not listed, the newest of its add-ons
// leads the group, so D takes over from B. The last two cases need a fresh grouping, since a
// listed order changes its leader or an identifier appears twice.
INSTANTIATE_TEST_SUITE_P(OrderTableLive, LiveTable,
                         testing::Values(LiveCase{"AddOnMovesItsGroupToTheTop",
                                                  {boardOrder("X"), boardOrder("B", "A"), boardOrder("A")},
                                                  {boardOrder("C", "B")},
                                                  "A(2) +C +B X(0)",
                                                  true},
                                         LiveCase{"NewRootOpensAGroupOnTop",
                                                  {boardOrder("X"), boardOrder("A")},
                                                  {boardOrder("N")},
                                                  "N(0) X(0) A(0)",
                                                  true},
                                         LiveCase{
                                             "AddOnLeadsAGroupWhoseRootIsNotListed",
                                             {boardOrder("X"), boardOrder("B", "P"), boardOrder("C", "P")},
                                             {boardOrder("D", "P")},
                                             "D(2) +B +C X(0)",
                                             true},
                                         LiveCase{"NewRootsArriveInOneInsertion",
                                                  {boardOrder("X"), boardOrder("B", "A"), boardOrder("A")},
                                                  {boardOrder("N"), boardOrder("M"), boardOrder("L")},
                                                  "N(0) M(0) L(0) X(0) A(1) +B",
                                                  true,
                                                  1},
                                         LiveCase{"ParentAndAddOnArrivingTogether",
                                                  {boardOrder("X")},
                                                  {boardOrder("B", "A"), boardOrder("A")},
                                                  "A(1) +B X(0)",
                                                  true},
                                         LiveCase{"MissingParentArrivingRegroups",
                                                  {boardOrder("X"), boardOrder("B", "P")},
                                                  {boardOrder("P")},
                                                  "P(1) +B X(0)",
                                                  false},
                                         LiveCase{"RepeatedIdentifierRegroups",
                                                  {boardOrder("X"), boardOrder("A")},
                                                  {boardOrder("A")},
                                                  "A(1) +A X(0)",
                                                  false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Each change starts from the rows "X(0) A(1) +B", although the board lists B before its root A.
struct ChangeCase {
    const char *name;
    // The change gets the board and not the table, so the table learns of it only through the
    // board.
    std::function<void(OrderBoardModel &)> change; // on the board "X", "B" (add-on of "A"), "A"
    const char *rows;                              // the table afterwards
    bool placed; // the table changed rows in place instead of starting afresh
};

class ChangedTable : public testing::TestWithParam<ChangeCase>
{
};

TEST_P(ChangedTable, ChangedOrdersGiveTheRowsOfAFreshTable)
{
    const ChangeCase &c = GetParam();
    OrderBoardModel board;
    board.resetRows({boardOrder("X"), boardOrder("B", "A"), boardOrder("A")});
    OrderTableModel table(&board);
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy reset(&table, &QAbstractItemModel::modelReset);

    c.change(board);

    EXPECT_EQ(tableRows(table), QString::fromUtf8(c.rows));
    OrderTableModel fresh(&board);
    EXPECT_EQ(tableRows(table), tableRows(fresh));
    // The row text carries no status, so a row left with its old status would pass the checks
    // above; the status cells are compared one by one.
    for (int row = 0; row < table.rowCount(); ++row)
        EXPECT_EQ(table.index(row, OrderTableModel::status).data(OrderTableModel::StatusRole),
                  fresh.index(row, OrderTableModel::status).data(OrderTableModel::StatusRole))
            << "row " << row;
    EXPECT_EQ(reset.count(), c.placed ? 0 : 1);
}

// What decides is whether the grouping changes, not which call made the change: three upserts with
// a new parent link end in a reset, while the status changes stay in place. When A becomes an
// add-on of X, B follows through A, which gives "X(2) +B +A". When A is removed, B has no listed
// root and leads its own row as "B(0)".
INSTANTIATE_TEST_SUITE_P(
    OrderTableLive, ChangedTable,
    testing::Values(
        ChangeCase{"AddOnStatus",
                   [](OrderBoardModel &b) { b.upsert(boardOrder("B", "A", OrderStatus::ready)); },
                   "X(0) A(1) +B", true},
        ChangeCase{"RootStatus",
                   [](OrderBoardModel &b) { b.upsert(boardOrder("A", nullptr, OrderStatus::cancelled)); },
                   "X(0) A(1) +B", true},
        ChangeCase{"SeveralRowsInOneChange",
                   [](OrderBoardModel &b) {
                       // The three orders keep their identifiers and parents, so replacing them
                       // all at once still counts as an in-place change; A even keeps its status.
                       b.replaceRows({boardOrder("X", nullptr, OrderStatus::completed),
                                      boardOrder("B", "A", OrderStatus::preparing), boardOrder("A")});
                   },
                   "X(0) A(1) +B", true},
        ChangeCase{"AddOnMovesToAnotherGroup", [](OrderBoardModel &b) { b.upsert(boardOrder("B", "X")); },
                   "X(1) +B A(0)", false},
        ChangeCase{"AddOnLosesItsParent", [](OrderBoardModel &b) { b.upsert(boardOrder("B")); },
                   "X(0) B(0) A(0)", false},
        ChangeCase{"RootBecomesAnAddOn", [](OrderBoardModel &b) { b.upsert(boardOrder("A", "X")); },
                   "X(2) +B +A", false},
        ChangeCase{"RootRemoved", [](OrderBoardModel &b) { b.remove(QStringLiteral("A")); }, "X(0) B(0)",
                   false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OrderTableLive, StatusChangeChangesOneRowInPlace)
{
    OrderBoardModel board;
    board.resetRows({boardOrder("X"), boardOrder("B", "A"), boardOrder("A")});
    OrderTableModel table(&board);
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    // Kept as text, since the table itself changes with the board.
    const QString before = tableRows(table);

    board.upsert(boardOrder("B", "A", OrderStatus::ready));

    EXPECT_EQ(tableRows(table), before);
    EXPECT_EQ(reset.count(), 0);
    // Asserted, because the next line reads the first signal and there has to be one.
    ASSERT_EQ(changed.count(), 1);
    // The first argument of dataChanged is the top left cell of the change. B is row 1 of the
    // board but row 2 of the table, below its root, so a board row passed on unchanged would name
    // A here.
    const int row = changed.first().at(0).value<QModelIndex>().row();
    EXPECT_EQ(table.orderAt(row).id, "B");
    EXPECT_EQ(table.index(row, OrderTableModel::status).data(OrderTableModel::StatusRole).toInt(),
              static_cast<int>(OrderStatus::ready));

    // A new parent link is no in-place change: the rows are grouped again.
    board.upsert(boardOrder("B", "X"));
    EXPECT_EQ(tableRows(table), "X(1) +B A(0)");
    // The spy has counted since before the status change, so the one reset belongs to the new
    // parent link.
    EXPECT_EQ(reset.count(), 1);
}

} // namespace
