// A board row's action buttons (print, WhatsApp, details) by order kind and the user's rights, what they
// start, and the dialog of all items behind the items cell.

#include "support/board_fixture.h"

#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/orders/view/desktop/row_actions_delegate.h"
#include "features/admin/orders/widgets/order_items_dialog.h"
#include "platform/navigator.h"
#include "support/admin_session.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>

namespace
{

using RowAction = RowActionsDelegate::Action;

// The three orders of the click tests: a root order, an add-on that names it as parent, and a
// cancelled one. Rows are looked up by these identifiers, so the tests do not depend on the order
// of the list.
const std::string kActionsRoot = "665f000000000000000000d1";
const std::string kAddOn = "665f000000000000000000d2";
const std::string kCancelled = "665f000000000000000000d3";

// One user and one order kind with the buttons they should give. The lists are compared as they
// stand, so the order of the buttons matters too, and an empty list means that the cell has no
// button at all.
struct ActionsCase {
    const char *name;
    const char *role; // none: nobody is signed in
    bool printRight;
    bool whatsAppRight;
    bool addOn;
    QList<RowAction> expected;
};

class RowActionButtons : public testing::TestWithParam<ActionsCase>
{
};

TEST_P(RowActionButtons, FollowTheOrderKindAndTheRights)
{
    const ActionsCase &c = GetParam();
    // The signed-in user is shared by the whole process, so it is cleared first; otherwise the
    // case with no role would run with the user of the case before it.
    SessionState::instance().setCurrentUser(std::nullopt);
    if (c.role) {
        SessionState::User user;
        user.role = QString::fromLatin1(c.role);
        login_response::UserPermissions rights;
        rights.printInvoice = c.printRight;
        rights.whatsappInvoice = c.whatsAppRight;
        user.permissions = rights;
        SessionState::instance().setCurrentUser(user);
    }
    AdminOrder order;
    order.id = QStringLiteral("o1");
    // A parent identifier is all that makes this order an add-on.
    if (c.addOn)
        order.parentOrderId = QStringLiteral("o0");

    QList<RowAction> shown;
    // The buttons are worked out from the order, the session and a cell rectangle alone, so no
    // table is needed; the size only has to give them room.
    for (const auto &[action, rect] : RowActionsDelegate::buttons(order, QRect(0, 0, 300, 40)))
        shown << action;

    EXPECT_EQ(shown, c.expected);
}

// The print right governs the whole set: without it even the WhatsApp right and the details button
// show nothing. The WhatsApp right removes only its own button, an add-on keeps just details
// whatever the rights, and an admin gets all three with both rights off. The names become parts of
// the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowActionButtons,
    testing::Values(
        ActionsCase{"RootOrder",
                    "waiter",
                    true,
                    true,
                    false,
                    {RowAction::print, RowAction::whatsApp, RowAction::details}},
        ActionsCase{"AddOnOrder", "waiter", true, true, true, {RowAction::details}},
        ActionsCase{"NoWhatsAppRight", "waiter", true, false, false, {RowAction::print, RowAction::details}},
        ActionsCase{"NoPrintRight", "waiter", false, true, false, {}},
        ActionsCase{"NobodySignedIn", nullptr, true, true, false, {}},
        ActionsCase{"AdminAlwaysMay",
                    "admin",
                    false,
                    false,
                    false,
                    {RowAction::print, RowAction::whatsApp, RowAction::details}}),
    [](const testing::TestParamInfo<ActionsCase> &info) { return std::string(info.param.name); });

// The pointer moving over `target` with no button held.
void movePointer(QWidget *target, const QPoint &at)
{
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // The event is delivered before this returns, so the hover state can be read straight after
    // the call.
    QApplication::sendEvent(target, &move);
}

// Shows the three orders in a real table and clicks by position in its viewport. Set-up signs in,
// loads the list, forgets the requests that took, and only then builds the table, so the requests
// a test sees come from after the load.
class BoardRowClicks : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        // With nobody signed in the rows would have no buttons to click.
        signInAdminSession(HomeScreenType::order);
        board->clearAllFilters(false);
        Json root = order(kActionsRoot);
        root["user"] = {{"name", "Asha Rao"}, {"mobile", "9876543210"}};
        // The second item has no quantity, to be read as one: 2 x 120 + 90 gives the 330 below.
        root["items"] =
            Json::array({{{"name", "Masala Dosa"}, {"quantity", 2}, {"priceAtOrderTime", 120}},
                         {{"name", "Cold Coffee"}, {"variantLabel", "Large"}, {"priceAtOrderTime", 90}}});
        root["charges"] = {{"grandTotal", 330}};
        serveOrders(page(
            Json::array({root, order(kAddOn, "pending", kActionsRoot), order(kCancelled, "cancelled")})));
        load();
        server.clearRequests();
        table = std::make_unique<OrderTableDesktop>(board);
        table->resize(1600, 600);
        table->show();
    }

    void TearDown() override
    {
        // The table was built on the fixture's board, so it goes before the base takes that down.
        table.reset();
        BoardFixture::TearDown();
    }

    int rowOf(const std::string &id) const
    {
        for (int row = 0; row < table->model()->rowCount(); ++row)
            if (table->model()->orderAt(row).id == QString::fromStdString(id))
                return row;
        // The failure does not stop the test: the caller goes on with row 0, so later failures may
        // only follow from this one.
        ADD_FAILURE() << "no row for " << id;
        return 0;
    }

    void clickAction(const std::string &id, RowAction action)
    {
        QTableView *view = table->view();
        const int row = rowOf(id);
        // The cell's place is in viewport coordinates, and the buttons are laid out inside it by
        // the delegate's own function, so the click lands where the button is for this order.
        const QRect cell = view->visualRect(table->model()->index(row, OrderTableModel::actions));
        for (const auto &[shown, rect] : RowActionsDelegate::buttons(table->model()->orderAt(row), cell))
            if (shown == action) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
                return;
            }
        ADD_FAILURE() << "no such button on " << id;
    }

    std::unique_ptr<OrderTableDesktop> table;
};

TEST_F(BoardRowClicks, DetailsOpenTheOrderAndPrintStartsPrintToComplete)
{
    clickAction(kAddOn, RowAction::details);
    ASSERT_TRUE(board->selectedOrder());
    EXPECT_EQ(board->selectedOrder()->id, QString::fromStdString(kAddOn));
    // Selecting the order is seen at once, while its request is waited for.
    EXPECT_TRUE(waitUntil(
        [&] { return !server.requestsTo(QString::fromStdString("/api/orders/" + kAddOn)).isEmpty(); }));

    clickAction(kCancelled, RowAction::print); // greyed out: nothing starts
    clickAction(kActionsRoot, RowAction::print);
    // Not printing is also true before a print has begun, so the wait asks for the invoice lookup
    // as well.
    EXPECT_TRUE(waitUntil(
        [&] { return !board->isDirectPrinting() && !server.requestsTo("/api/invoices").isEmpty(); }));
    const QList<CapturedRequest> lookups = server.requestsTo("/api/invoices");
    // A single lookup, with the root order's mobile number, shows that the click on the cancelled
    // row added none.
    ASSERT_EQ(lookups.size(), 1);
    EXPECT_EQ(lookups[0].query.queryItemValue("userMobile"), "9876543210");
    // The greyed button swallows its click too: it does not fall through and open the order, which
    // would have asked for it by identifier.
    EXPECT_TRUE(server.requestsTo(QString::fromStdString("/api/orders/" + kCancelled)).isEmpty());
}

TEST_F(BoardRowClicks, AButtonActsOnlyForAClickThatBeganOnIt)
{
    QTableView *view = table->view();
    const int row = rowOf(kActionsRoot);
    const QRect cell = view->visualRect(table->model()->index(row, OrderTableModel::actions));
    const QPoint elsewhere =
        view->visualRect(table->model()->index(rowOf(kCancelled), OrderTableModel::customer)).center();
    for (const auto &[action, rect] : RowActionsDelegate::buttons(table->model()->orderAt(row), cell)) {
        // A press that began on another row (or on a list that has closed over the table since).
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, elsewhere);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Something that must not happen cannot be waited for, so this gives any delayed action a
    // moment to show itself before the checks.
    QTest::qWait(50);
    EXPECT_FALSE(board->selectedOrder());
    // This can ask for no requests at all because set-up cleared those of the first load.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(printedInvoices.isEmpty());
}

TEST_F(BoardRowClicks, AButtonUnderThePointerShowsItsTooltipAndHoverLook)
{
    Translator::instance().setTable(AppTranslations::keys());
    QTableView *view = table->view();
    auto *delegate =
        qobject_cast<RowActionsDelegate *>(view->itemDelegateForColumn(OrderTableModel::actions));
    ASSERT_TRUE(delegate);
    const int row = rowOf(kActionsRoot);
    const QModelIndex cell = table->model()->index(row, OrderTableModel::actions);
    EXPECT_FALSE(cell.data().isValid()) << "the buttons alone fill the cell";
    const QList<std::pair<RowAction, QString>> tips{{RowAction::print, "Print Bill / Invoice"},
                                                    {RowAction::whatsApp, "Send Digital Bill via WhatsApp"},
                                                    {RowAction::details, "View Details"}};
    const auto placed = RowActionsDelegate::buttons(table->model()->orderAt(row), view->visualRect(cell));
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(placed.size(), tips.size());
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const auto &[action, rect] = placed[i];
        EXPECT_EQ(action, tips[i].first);
        movePointer(view->viewport(), rect.center());
        EXPECT_EQ(delegate->hoveredAction(row), action);
        // Hovering belongs to one row: the same column of the add-on's row stays without it.
        EXPECT_EQ(delegate->hoveredAction(rowOf(kAddOn)), std::nullopt);
        // The tooltip event is sent directly, so the test need not wait out the usual hover delay.
        QHelpEvent tip(QEvent::ToolTip, rect.center(), view->viewport()->mapToGlobal(rect.center()));
        QApplication::sendEvent(view->viewport(), &tip);
        EXPECT_EQ(QToolTip::text(), tips[i].second);
    }
    // Leaving for another cell of the same row must clear the hover as well.
    movePointer(view->viewport(),
                view->visualRect(table->model()->index(row, OrderTableModel::customer)).center());
    EXPECT_FALSE(delegate->hoveredAction(row));
}

TEST_F(BoardRowClicks, TheItemsCellOpensEveryItemWithTheTotal)
{
    QTableView *view = table->view();
    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, {},
        view->visualRect(table->model()->index(rowOf(kActionsRoot), OrderTableModel::items)).center());

    DialogHandle *top = Navigator::instance().topDialog();
    ASSERT_TRUE(top);
    QWidget *dialog = top->content();
    ASSERT_TRUE(qobject_cast<OrderItemsDialog *>(dialog));
    // The count is of item lines, not of portions: the quantities 2 and 1 would make 3.
    EXPECT_EQ(dialog->findChild<QLabel *>("orderItemsCount")->text(), "2 items total");
    QStringList rows;
    for (QWidget *row : dialog->findChildren<QWidget *>("orderItemRow")) {
        // An item without a variant or an amount may have no such label, so a missing one is
        // written as a dash instead of being read.
        const auto *variant = row->findChild<QLabel *>("orderItemVariant");
        const auto *amount = row->findChild<QLabel *>("orderItemAmount");
        rows << row->findChild<QLabel *>("orderItemQuantity")->text() + u' ' +
                    row->findChild<QLabel *>("orderItemName")->text() + u' ' +
                    (variant ? variant->text() : QStringLiteral("-")) + u' ' +
                    (amount ? amount->text() : QStringLiteral("-"));
    }
    // Each amount is the line's price times its quantity, 2 x 120 = 240, and the coffee sent
    // without a quantity shows as 1x.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("2x Masala Dosa - ₹240.00"),
                                 QStringLiteral("1x Cold Coffee Large ₹90.00")}));
    EXPECT_EQ(dialog->findChild<QLabel *>("orderItemsTotal")->text(), "₹330.00");

    dialog->findChild<QPushButton *>("orderItemsDone")->click();
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_FALSE(board->selectedOrder()) << "the items cell is no row tap";
}

} // namespace
