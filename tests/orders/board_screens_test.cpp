// The board's pages driven as a user would: the desktop table's group rows, the mobile cards below 1024
// pixels, the toolbar's search, kitchen toggle and status filter, and a status change from a dropdown.

#include "support/board_fixture.h"

#include "features/admin/orders/view/admin_orders_screen.h"
#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/orders/view/desktop/orders_screen_desktop.h"
#include "features/admin/orders/view/mobile/orders_screen_mobile.h"
#include "features/admin/orders/widgets/order_search_bar.h"
#include "gui/kit/compact_text_field.h"
#include "gui/kit/date_range_picker_overlay.h"
#include "gui/theme/app_theme.h"
#include "localization/app_translations.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "support/admin_session.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

namespace
{

// The ids of the orders under test. The first three are linked as a chain, kRoot to kAddOn1 to
// kAddOn2, and kSolo belongs to no group. kWaiting is not part of the common list; one test adds
// it on top.
const std::string kRoot = "665f00000000000000000001";
const std::string kAddOn1 = "665f00000000000000000002";
const std::string kAddOn2 = "665f00000000000000000003";
const std::string kSolo = "665f00000000000000000004";
const std::string kWaiting = "665f00000000000000000005";

// Common ground of the tests below: every test starts with the same four orders listed, the status
// counts fetched and the server's request log empty, so whatever it finds in that log was caused
// by its own steps.
class BoardScreens : public BoardFixture
{
protected:
    // The order matters. The base fixture comes first, filters are cleared before anything is
    // listed, and replies are registered before the calls that fetch them. The log is emptied
    // last, otherwise the requests made here would be counted by tests that expect an exact
    // number.
    void SetUp() override
    {
        BoardFixture::SetUp();
        openBoardPages();
        board->clearAllFilters(false);
        Json root = order(kRoot, "preparing");
        root["tableId"] = {{"_id", "t3"}, {"tableNumber", "T3"}};
        root["user"] = {{"name", "admin"}};
        root["charges"] = {{"grandTotal", 100.0}};
        Json addOn1 = order(kAddOn1, "pending", kRoot);
        addOn1["charges"] = {{"grandTotal", 40.5}};
        // The parent of this add-on is the other add-on, not the root, so a group of three only
        // comes out if parent links are followed over more than one step.
        Json addOn2 = order(kAddOn2, "ready", kAddOn1);
        addOn2["charges"] = {{"grandTotal", 9.5}};
        Json solo = order(kSolo, "cancelled");
        solo["user"] = {{"name", "Asha Rao"}};
        // The root comes third, after one of its add-ons and an unrelated order, so grouping
        // cannot lean on the order of arrival. Tests that serve the list again change or extend
        // this same array.
        seeded = Json::array({addOn2, solo, root, addOn1});
        serveOrders(page(seeded, 1, 1, 4));
        // These counts do not follow from the four seeded orders; they are figures of their own
        // that the toolbar test reads back. All six add up to 10, and pending, preparing, ready
        // and delivered to 2 + 1 + 0 + 1 = 4.
        server.reply(
            "GET", "/api/orders/count",
            jsonReply(
                200,
                R"({"counts":{"pending":2,"preparing":1,"ready":0,"delivered":1,"completed":5,"cancelled":1}})"));
        await(board->fetchOrderStatusCount());
        load();
        server.clearRequests();
    }

    // The orders the backend lists: a root with two add-ons on table T3 and a cancelled order.
    Json seeded;

    // Looks through all descendants for an object name. It uses EXPECT because a fatal gtest
    // assertion only compiles in a function returning void; a missing child therefore records a
    // failure with its name and comes back as null.
    template <class T> T *find(QWidget &root, const char *name)
    {
        auto *found = root.findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
};

TEST_F(BoardScreens, DesktopTableShowsGroupsWithTheirAddOnRows)
{
    OrderTableDesktop table(board);
    OrderTableModel *model = table.model();
    // Watches the model for as long as it lives and checks the item model contract on its signals.
    // In Fatal mode a breach ends the test program at once instead of being one more failed
    // expectation.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    QStringList firstColumn;
    for (int row = 0; row < model->rowCount(); ++row)
        firstColumn << model->index(row, OrderTableModel::orderId).data().toString();
    // The group is placed where its root leads it, with "+2" counting the add-ons. Within the
    // group the add-ons keep the order in which the list brought them, which is why kAddOn2 stands
    // before kAddOn1. A lone order gets neither a marker nor a suffix.
    EXPECT_EQ(firstColumn, (QStringList{"#" + QString::fromStdString(kRoot) + "  Parent (+2)",
                                        "└── #" + QString::fromStdString(kAddOn2) + "  Add-on",
                                        "└── #" + QString::fromStdString(kAddOn1) + "  Add-on",
                                        "#" + QString::fromStdString(kSolo)}));
    EXPECT_EQ(model->headerData(OrderTableModel::dueIn, Qt::Horizontal).toString(), "DUE IN");
    EXPECT_EQ(model->columnCount(), 9);

    const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
        return model->index(row, column).data(role);
    };
    EXPECT_EQ(cell(0, OrderTableModel::total).toString(), "₹100.00"); // its own total, not the group's
    // An order made by the user named "admin" reads "POS" in the cell, and the tooltip keeps the
    // stored name. A customer's name is cut to its first word, so "Asha Rao" becomes "Asha" in row
    // 3.
    EXPECT_EQ(cell(0, OrderTableModel::customer).toString(), "POS");
    EXPECT_EQ(cell(0, OrderTableModel::customer, Qt::ToolTipRole).toString(), "admin");
    EXPECT_EQ(cell(0, OrderTableModel::table).toString(), "T3");
    EXPECT_EQ(cell(3, OrderTableModel::customer).toString(), "Asha");
    // Add-on rows are tinted and the group's first row stays white, so the two kinds can be told
    // apart without reading the text.
    EXPECT_EQ(cell(1, OrderTableModel::orderId, Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0xF8, 0xFA, 0xFC));
    EXPECT_EQ(cell(0, OrderTableModel::orderId, Qt::BackgroundRole).value<QBrush>().color(),
              QColor(Qt::white));
    EXPECT_EQ(cell(3, OrderTableModel::dueIn).toString(), "-");

    // Editable: open statuses for a user who may edit orders; never a cancelled one.
    EXPECT_TRUE(model->flags(model->index(0, OrderTableModel::status)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(3, OrderTableModel::status)) & Qt::ItemIsEditable);
    // The same model is asked again without a rebuild. Row 0 was editable a moment ago, so the
    // flags must be worked out from the current session on each call, not stored when the rows
    // were made.
    SessionState::instance().setCurrentUser(std::nullopt);
    EXPECT_FALSE(model->flags(model->index(0, OrderTableModel::status)) & Qt::ItemIsEditable);
}

// A scroll bar shows only where the table has more to show: down once the rows overflow, sideways once the
// window is narrower than the columns.
TEST_F(BoardScreens, TheTableShowsAScrollBarOnlyWhereItScrolls)
{
    OrderTableDesktop table(board);
    QTableView *view = table.view();
    struct Case {
        QSize size;
        bool down, sideways;
    };
    // One table goes through all three sizes, so a bar must also disappear again: the vertical one
    // shown at a height of 110 has to be gone in the last case, where only the width is short.
    for (const Case &c :
         {Case{{1400, 600}, false, false}, Case{{1400, 110}, true, false}, Case{{700, 600}, false, true}}) {
        // Folds both sides into one number for the failure message: 1400 by 600 reads 14000600.
        SCOPED_TRACE(c.size.width() * 10000 + c.size.height());
        table.resize(c.size);
        table.show();
        // Resizing and showing only queue part of the layout work. The bars' visibility is settled
        // once those events have run.
        QApplication::processEvents();
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), c.down);
        EXPECT_EQ(view->horizontalScrollBar()->isVisible(), c.sideways);
    }
}

// The time column holds its longest text whole ("59 mins ago") in the program's body font, with the cell's
// padding on both sides.
TEST_F(BoardScreens, TheTimeColumnShowsItsLongestTextWhole)
{
    OrderTableDesktop table(board);
    QFont body(AppTheme::fontFamily);
    body.setPixelSize(AppTheme::textBody);
    // Eight pixels on each side of the text. The width is measured with the theme's font family
    // and pixel size, so a change to either moves the required minimum with it.
    const int padding = 2 * 8;
    EXPECT_GE(table.view()->columnWidth(OrderTableModel::time),
              QFontMetrics(body).horizontalAdvance(QStringLiteral("59 mins ago")) + padding);
}

TEST_F(BoardScreens, RowTapOpensTheOrderAndAStatusChangeShowsInItsRow)
{
    OrderTableDesktop table(board);
    table.resize(1400, 600);
    table.show();
    QTableView *view = table.view();
    // The view gets its mouse events through the viewport, and visualRect gives positions in the
    // viewport's coordinates, so the click has to go there and not to the view itself. Row 3 is
    // the lone cancelled order.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(3, OrderTableModel::customer)).center());
    ASSERT_TRUE(board->selectedOrder());
    EXPECT_EQ(board->selectedOrder()->id, QString::fromStdString(kSolo));

    // With no connection the status change ends up as one stored record, which is what the wait
    // below looks for, and the row must show the new status without any answer from the server.
    goOffline();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, OrderTableModel::status)).center());
    auto *dropdown = view->findChild<QComboBox *>("statusDropdown");
    ASSERT_TRUE(dropdown);
    // QComboBox emits activated for a choice made by the user and not for an index set from code,
    // so the signal is raised by hand to stand for the pick. The entry is found by its status
    // value, which keeps the test free of the list's order.
    Q_EMIT dropdown->activated(dropdown->findData(static_cast<int>(OrderStatus::ready)));
    ASSERT_TRUE(waitUntil([&] { return statusRecords().size() == 1; }));
    EXPECT_EQ(view->model()->index(0, OrderTableModel::status).data().toString(), "Ready");
}

// The card whose order number reads `number`.
QWidget *cardOf(QWidget &page, const QString &number)
{
    for (QWidget *card : page.findChildren<QWidget *>(QStringLiteral("orderCard")))
        if (auto *shown = card->findChild<QLabel *>(QStringLiteral("orderNumber"));
            shown && shown->text() == number)
            return card;
    return nullptr;
}

TEST_F(BoardScreens, AStatusPickedInACardsListChangesThatOrderAlone)
{
    // A pending order on its own card beside the T3 group, as the backend lists it before and after.
    Json waiting = order(kWaiting, "pending");
    waiting["tableId"] = {{"_id", "t1"}, {"tableNumber", "T1"}};
    seeded.push_back(waiting);
    serveOrders(page(seeded, 1, 1, 5));
    load();
    const QString waitingId = QString::fromStdString(kWaiting);
    server.reply("PUT", "/api/orders/status/" + waitingId, jsonReply(200, R"({"success":true})"));
    // The reply for the list is switched to the new status after the first load and before the
    // click. The reload that follows the change then agrees with it; with the old list still being
    // served, that reload would bring "pending" back.
    seeded.back()["status"] = "ready";
    serveOrders(page(seeded, 1, 1, 5));
    server.clearRequests();

    OrdersScreenMobile page(board);
    page.resize(800, 900);
    page.show();
    QApplication::processEvents();
    QWidget *card = cardOf(page, "#" + waitingId);
    ASSERT_TRUE(card);
    // A QPointer turns null when its object is deleted. The test uses this twice: the dropdown
    // must still exist right after the click, and later it must be gone.
    QPointer<QComboBox> dropdown = card->findChild<QComboBox *>("statusDropdown");
    ASSERT_TRUE(dropdown);

    // Open the list with a click, move onto "Ready" and click it, as a pointer does.
    QTest::mouseClick(dropdown, Qt::LeftButton);
    QAbstractItemView *list = dropdown->view();
    ASSERT_TRUE(waitUntil([&] { return list->isVisible(); }));
    // Every entry shows whole.
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex entry = list->model()->index(row, 0);
        EXPECT_GE(list->visualRect(entry).width(),
                  list->fontMetrics().horizontalAdvance(entry.data().toString()))
            << row;
    }
    const QModelIndex ready = list->model()->index(dropdown->findData(int(OrderStatus::ready)), 0);
    const QPoint onReady = list->visualRect(ready).center();
    // Two moves at different points, the first 12 pixels lower, so the pointer really travels
    // before it rests on the entry. The list is a popup that follows the pointer, and a click
    // without movement would not be what a user does.
    QTest::mouseMove(list->viewport(), onReady + QPoint(0, 12));
    QTest::mouseMove(list->viewport(), onReady);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onReady);

    // The cards are not torn down inside the click that changed the list: they go once it has returned.
    EXPECT_TRUE(dropdown) << "the card was deleted inside its own dropdown's click";
    // Checked straight after the click without waiting: the board shows the new status at once,
    // before the old cards are replaced.
    EXPECT_EQ(shownStatus(waitingId), OrderStatus::ready);
    ASSERT_TRUE(waitUntil([&] { return !dropdown; }));

    // Waits until the list has been asked for again and the board is idle, so that the tally below
    // also covers requests caused by the reload.
    ASSERT_TRUE(
        waitUntil([&] { return !server.requestsTo("/api/orders").isEmpty() && !board->isPageBusy.value(); }));
    // Collects each request that is not a plain read of the list or the counts. Writes are kept
    // with their body and other reads without one, so a second write, or a lookup of a single
    // order, would make the comparison with the one expected PUT fail.
    QStringList writes;
    for (const CapturedRequest &request : server.requests()) {
        const QString method = QString::fromLatin1(request.method);
        if (method != "GET")
            writes << method + u' ' + request.path + u' ' + QString::fromUtf8(request.body);
        else if (request.path != "/api/orders" && request.path != "/api/orders/count")
            writes << method + u' ' + request.path; // a lookup of one order or of an invoice
    }
    EXPECT_EQ(writes, QStringList{"PUT /api/orders/status/" + waitingId + R"( {"status":"ready"})"});
    EXPECT_EQ(shownStatus(QString::fromStdString(kRoot)), OrderStatus::preparing);
    EXPECT_EQ(shownStatus(QString::fromStdString(kAddOn1)), OrderStatus::pending);
    EXPECT_EQ(shownStatus(QString::fromStdString(kAddOn2)), OrderStatus::ready);
    EXPECT_EQ(shownStatus(QString::fromStdString(kSolo)), OrderStatus::cancelled);
    // A click in the dropdown must not also count as a tap on the card. The backend was reachable,
    // so nothing may be left among the stored status records either.
    EXPECT_FALSE(board->selectedOrder()) << "no card was opened";
    EXPECT_TRUE(printedInvoices.isEmpty());
    EXPECT_TRUE(statusRecords().isEmpty());

    // The rebuilt card is a different widget, so it is looked up afresh on each try; until it
    // exists the lambda answers false and the wait goes on.
    EXPECT_TRUE(waitUntil([&] {
        QWidget *rebuilt = cardOf(page, "#" + waitingId);
        auto *shown = rebuilt ? rebuilt->findChild<QComboBox *>("statusDropdown") : nullptr;
        return shown && shown->currentData() == int(OrderStatus::ready);
    }));
}

// The list of a card's status dropdown shows its five entries on a tablet and on a phone: none is left out
// or cut at the list's edges, and the list stays on the screen.
class CardStatusListAtWidth : public BoardScreens, public testing::WithParamInterface<int>
{
};

TEST_P(CardStatusListAtWidth, ShowsEveryEntry)
{
    OrdersScreenMobile page(board);
    page.resize(GetParam(), 900);
    page.show();
    QApplication::processEvents();
    auto *dropdown = page.findChild<QComboBox *>("statusDropdown");
    ASSERT_TRUE(dropdown);
    QTest::mouseClick(dropdown, Qt::LeftButton);
    QAbstractItemView *list = dropdown->view();
    // The popup opens asynchronously, and its rows have no dependable geometry before it is
    // visible. One more round of events lets the layout finish before anything is measured.
    ASSERT_TRUE(waitUntil([&] { return list->isVisible(); }));
    QApplication::processEvents();
    ASSERT_EQ(list->model()->rowCount(), 5);
    // visualRect answers in viewport coordinates, so each row can be compared directly with the
    // viewport's own rectangle. A row that has to be scrolled to lies outside it and fails.
    const QRect viewport = list->viewport()->rect();
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QRect box = list->visualRect(list->model()->index(row, 0));
        EXPECT_TRUE(box.top() >= viewport.top() && box.bottom() <= viewport.bottom())
            << row << " is cut at the list's top or bottom";
    }
    // As wide as its entries ask, whatever the chip's width.
    EXPECT_GE(viewport.width(), list->sizeHintForColumn(0)) << "the entries are cut at the list's side";
    // The list lives in a popup window of its own, so that window's corner is mapped to global
    // coordinates to be compared with the screen. The available geometry leaves out areas reserved
    // by the desktop, such as a task bar.
    const QRect popup(list->window()->mapToGlobal(QPoint()), list->window()->size());
    EXPECT_TRUE(list->screen()->availableGeometry().contains(popup));
    dropdown->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(Board, CardStatusListAtWidth, testing::Values(800, 600));

// One answer to the confirmation question: `confirm` is what the user replies, and `sent` says
// whether the status request may then reach the server.
struct CancelCase {
    const char *name;
    bool confirm;
    bool sent;
};

class CancelFromTheCard : public BoardScreens, public testing::WithParamInterface<CancelCase>
{
};

TEST_P(CancelFromTheCard, AsksFirst)
{
    feedback->confirmAnswer = GetParam().confirm;
    server.reply("PUT", "/api/orders/status/" + QString::fromStdString(kAddOn1),
                 jsonReply(200, R"({"success":true})"));
    OrdersScreenMobile page(board);
    page.resize(800, 900);
    page.show();
    QComboBox *dropdown = nullptr;
    // The cards' dropdowns are told apart by their current status. Only kAddOn1 is pending in the
    // seeded list, so exactly one of them fits.
    for (auto *box : page.findChildren<QComboBox *>("statusDropdown"))
        if (box->currentData().toInt() == static_cast<int>(OrderStatus::pending))
            dropdown = box; // the add-on waiting for confirmation
    ASSERT_TRUE(dropdown);
    Q_EMIT dropdown->activated(dropdown->findData(static_cast<int>(OrderStatus::cancelled)));
    // A short pause first, so that a question asked twice has time to turn up; the check for
    // exactly one question would then fail.
    QTest::qWait(50);
    ASSERT_TRUE(waitUntil([&] { return feedback->questions.size() == 1; }));
    EXPECT_EQ(feedback->questions.first(), "Cancel Order: Are you sure you want to cancel this order?");
    // An expected request can be waited for, but one that must not come can only be given time to
    // appear, hence the fixed 100 milliseconds in the declined case.
    if (GetParam().sent)
        ASSERT_TRUE(waitUntil([&] {
            return !server.requestsTo("/api/orders/status/" + QString::fromStdString(kAddOn1)).isEmpty();
        }));
    else
        QTest::qWait(100);
    EXPECT_EQ(server.requestsTo("/api/orders/status/" + QString::fromStdString(kAddOn1)).size(),
              GetParam().sent ? 1 : 0);
}

// The last argument takes the test's suffix from the case, giving names such as
// AsksFirst/Confirmed instead of a bare index. These names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Board, CancelFromTheCard,
                         testing::Values(CancelCase{"Confirmed", true, true},
                                         CancelCase{"Declined", false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BoardScreens, NarrowWindowShowsGroupCardsAndWideOneTheTable)
{
    AdminOrdersScreen screen;
    screen.resize(800, 900);
    screen.show();
    ASSERT_TRUE(waitUntil([&] { return !screen.showsDesktop(); }));
    EXPECT_TRUE(qobject_cast<OrdersScreenMobile *>(screen.shown()));
    auto *heading = find<QLabel>(screen, "groupHeading");
    ASSERT_TRUE(heading);
    // The heading counts the root with its add-ons, and the total adds all three: 100.00 + 40.50 +
    // 9.50 = 150.00. The desktop table shows only 100.00 for the same root.
    EXPECT_EQ(heading->text(), "Table T3 Group (3 Orders)");
    EXPECT_EQ(find<QLabel>(screen, "groupTotal")->text(), "Group Total: ₹150.00");
    EXPECT_EQ(find<QLabel>(screen, "orderCount")->text(), "- <b>4</b> orders");

    // 1024 is the first width that gets the table. The same screen object has to swap its content
    // on the resize, without being created again.
    screen.resize(1024, 900);
    ASSERT_TRUE(waitUntil([&] { return screen.showsDesktop(); }));
    EXPECT_TRUE(qobject_cast<OrdersScreenDesktop *>(screen.shown()));
    EXPECT_TRUE(find<QTableView>(screen, "orderTable"));
}

// A board page left clears the filters without a reload. Shown again (the staff shell reopened from another
// section), the board lists what its filters now say; a board whose list matches them is not loaded again.
TEST_F(BoardScreens, ABoardShownAgainAfterItsFiltersWereClearedListsWhatTheySay)
{
    // The filter is set and the list loaded with it before the screen exists, so list and filters
    // agree. That is the case in which showing a board must send nothing.
    board->setTodayDateFilter();
    load(); // today's orders, as at sign-in
    server.clearRequests();
    auto first = std::make_unique<AdminOrdersScreen>();
    QApplication::processEvents();
    EXPECT_TRUE(orderListRequests().isEmpty()) << "its list matches its filters";

    first.reset(); // the page left
    EXPECT_TRUE(board->startDateFilter().isEmpty());
    AdminOrdersScreen again;
    ASSERT_TRUE(waitUntil([&] { return orderListRequests().size() == 1; }));
    EXPECT_FALSE(orderListRequests()[0].query.hasQueryItem(QStringLiteral("startDate")));
    // The wait above ends at the first request. The pause gives a second one time to arrive, so
    // the check proves that there is one reload and not just at least one.
    QTest::qWait(50);
    EXPECT_EQ(orderListRequests().size(), 1);
}

// A reload that fails leaves the list behind its filters: a board shown next (here while the first is still
// there) asks again.
TEST_F(BoardScreens, AFailedCatchUpIsTriedAgainWhenTheBoardIsShownNext)
{
    board->setTodayDateFilter();
    load();
    board->clearAllFilters(false);                      // the page left
    // Without this, orders stored by the earlier loads could be shown in place of the failed
    // reply, and the test would not see a list that is truly behind its filters.
    await(LocalDatabaseService::instance().clearAll()); // no stored copy of the unfiltered list to show
    server.clearRequests();
    server.reply("GET", "/api/orders", jsonReply(500, R"({"message":"boom"})"));
    AdminOrdersScreen failed;
    ASSERT_TRUE(waitUntil([&] { return orderListRequests().size() == 1; }));
    QTest::qWait(50);

    // The backend answers properly again only now. The first board is still alive, so the count
    // must go from one to exactly two: the new board asks once and the old one does not ask along
    // with it.
    serveOrders(page(seeded, 1, 1, 4));
    AdminOrdersScreen again;
    ASSERT_TRUE(waitUntil([&] { return orderListRequests().size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return shownIds().size() == 4; }));
}

// The frame's side menu takes part of the width from 1024 on; the page still chooses by the window's width,
// as the board does when it decides between replacing and appending a page.
TEST_F(BoardScreens, ThePageInItsFrameFollowsTheWindowsWidth)
{
    QWidget *window = Navigator::instance().root();
    // 1023 and 1024 stand on either side of the limit. The page is narrower than its window once
    // the side menu is there, so at 1024 a choice made by the page's own width would wrongly give
    // the cards.
    for (const int width : {1023, 1024, 1280, 1366}) {
        window->resize(width, 800);
        window->show();
        auto page = std::make_unique<OrdersScreen>(window);
        page->setGeometry(0, 0, width, 800);
        page->show();
        QApplication::processEvents();
        auto *screen = page->findChild<AdminOrdersScreen *>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->showsDesktop(), width >= 1024) << width;
        if (width >= 1024) {
            EXPECT_LT(screen->width(), width) << "the side menu stands beside the page";
            EXPECT_TRUE(screen->findChild<QWidget *>("ordersPager")) << width;
        }
    }
}

// Narrowed from 1280 to 600 pixels with the board in any mix of states (kitchen mode, a later page, a status
// filter, the date dialog open), the page keeps to the window: no part keeps the wide table's width.
TEST_F(BoardScreens, NarrowingTheWindowInAnyBoardStateKeepsThePageInsideIt)
{
    serveOrders(page(seeded, 2, 3, 44));
    // The states build on one another. Pass 0 applies none, pass 1 only the kitchen mode, and so
    // on up to pass 4, which applies all of them, so five passes run in total.
    const std::vector<std::pair<const char *, std::function<void(OrdersScreen &)>>> states{
        {"kitchen mode", [this](OrdersScreen &) { board->toggleKitchenMode(); }},
        {"page 2", [this](OrdersScreen &) { await(board->fetchPageData(2, 20)); }},
        {"status filter", [this](OrdersScreen &) { board->selectStatusFilter(OrderStatus::pending); }},
        {"date dialog",
         [](OrdersScreen &page) {
             QTest::mouseClick(page.findChild<QToolButton *>("dateRangeButton"), Qt::LeftButton);
         }},
    };
    QWidget *window = Navigator::instance().root();
    for (std::size_t applied = 0; applied <= states.size(); ++applied) {
        SCOPED_TRACE(applied);
        window->resize(1280, 800);
        window->show();
        auto page = std::make_unique<OrdersScreen>(window);
        page->setGeometry(0, 0, 1280, 800);
        page->show();
        QApplication::processEvents();
        for (std::size_t i = 0; i < applied; ++i) {
            states[i].second(*page);
            QApplication::processEvents();
        }
        // The picker is searched for from the window because it is not a child of the page. It
        // must be open in the last pass only, since the date dialog is the last state in the list.
        const auto *picker = window->findChild<DateRangePickerOverlay *>();
        EXPECT_EQ(picker && picker->isVisible(), applied == states.size());
        window->resize(600, 800);
        page->setGeometry(0, 0, 600, 800);
        QApplication::processEvents();
        auto *screen = page->findChild<AdminOrdersScreen *>();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(waitUntil([&] { return !screen->showsDesktop(); }));
        // The screen's right edge is translated into the page's coordinates, so an offset inside
        // the page counts as well as the screen's own width.
        EXPECT_LE(screen->mapTo(page.get(), QPoint(screen->width(), 0)).x(), 600);
        for (const QWidget *part : screen->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Hidden parts are skipped: a widget that is not shown takes no part in the layout and
            // may keep the geometry it had at 1280.
            if (part->isVisible()) {
                EXPECT_LE(part->geometry().right(), screen->width()) << part->objectName().toStdString();
            }
        }
        page.reset(); // the date dialog closes with its page
        QApplication::processEvents();
        // The board outlives the page, so its filters are reset here; otherwise the next pass
        // would start from the states of this one and not from a plain board.
        board->clearAllFilters(false);
    }
}

TEST_F(BoardScreens, AnOrderWithoutIdentifierOffersNoStatusChange)
{
    // This order has a number but no "_id", and a status change needs the id for its address. The
    // table must therefore refuse to edit, and the card shows a plain chip where the dropdown
    // would be.
    serveOrders(page(Json::array({Json{{"orderNumber", "ORD-1-77"}, {"status", "pending"}}})));
    load();
    OrderTableDesktop table(board);
    EXPECT_FALSE(table.model()->flags(table.model()->index(0, OrderTableModel::status)) & Qt::ItemIsEditable);

    OrdersScreenMobile cards(board);
    cards.resize(800, 900);
    cards.show();
    // The card shows only the last part of the order number: "ORD-1-77" reads "#77".
    QWidget *card = cardOf(cards, "#77");
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->findChild<QComboBox *>("statusDropdown"));
    EXPECT_EQ(find<QLabel>(*card, "statusChip")->text(), "Pending");
}

TEST_F(BoardScreens, TheNarrowToolbarPutsTheSearchAboveOneSidewaysRowOfControls)
{
    OrdersScreenMobile page(board);
    page.resize(600, 900);
    page.show();
    QApplication::processEvents();
    OrderSearchBar *bar = page.searchBar();
    auto *scroll = bar->findChild<QScrollArea *>("toolbarScroll");
    ASSERT_TRUE(scroll);
    // The four controls must lie inside the scroll area's content and the search field outside it,
    // so the search keeps its place when the row is moved sideways.
    for (QWidget *control : QList<QWidget *>{bar->kitchenToggle(), bar->statusFilter(),
                                             bar->dateRangeButton(), bar->downloadButton()})
        EXPECT_TRUE(scroll->widget()->isAncestorOf(control)) << control->objectName().toStdString();
    auto *search = bar->findChild<CompactTextField *>();
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->isAncestorOf(bar->searchField()));
    EXPECT_FALSE(scroll->isAncestorOf(search));
    EXPECT_LE(search->geometry().bottom(), scroll->geometry().top());
    EXPECT_EQ(search->width(), bar->width());
    EXPECT_FALSE(bar->findChild<QLabel *>("listedSales"));

    page.resize(260, 900); // too narrow for the row: it scrolls instead of squeezing
    QApplication::processEvents();
    // A maximum above zero means that the content is wider than the visible part. Together with
    // the next check it shows that the controls keep their natural width and the row overflows
    // instead.
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(bar->statusFilter()->width(), bar->statusFilter()->sizeHint().width());
}

TEST_F(BoardScreens, AnEmptyBoardShowsItsImageAndWhyItIsEmpty)
{
    serveOrders(page(Json::array()));
    board->setSelectedStatus(OrderStatus::ready);
    load();
    OrderTableDesktop table(board);
    OrdersScreenMobile cards(board);
    // Both layouts are checked with one loop, as they use the same object names for the empty
    // state. The title names the selected status, so with "ready" chosen it reads "No Ready Orders
    // Found".
    for (QWidget *shown : QList<QWidget *>{&table, &cards}) {
        auto *empty = shown->findChild<QWidget *>("emptyOrders");
        ASSERT_TRUE(empty);
        EXPECT_TRUE(empty->findChild<QLabel *>("emptyStateImage"));
        EXPECT_EQ(empty->findChild<QLabel *>("emptyStateTitle")->text(), "No Ready Orders Found");
    }
}

TEST_F(BoardScreens, ToolbarShowsCountsAndDrivesTheFilters)
{
    OrdersScreenDesktop page(board);
    page.show();
    OrderSearchBar *bar = page.searchBar();
    // Both figures come from the counts served in SetUp: 4 is pending, preparing, ready and
    // delivered together, and 10 is the sum of all six. The four listed orders play no part in
    // them.
    EXPECT_EQ(bar->kitchenToggle()->text(), "Kitchen Mode  4");
    EXPECT_EQ(bar->statusFilter()->text(), "All  10");

    QAction *completed = bar->statusFilter()->menu()->findChild<QAction *>("completed");
    ASSERT_TRUE(completed);
    completed->trigger();
    EXPECT_EQ(bar->statusFilter()->text(), "Completed  5");
    ASSERT_TRUE(waitUntil([&] { return !orderListRequests().isEmpty() && !board->isPageBusy.value(); }));
    EXPECT_EQ(orderListRequests().last().query.queryItemValue("status", QUrl::FullyDecoded), "completed");

    QTest::mouseClick(bar->kitchenToggle(), Qt::LeftButton);
    EXPECT_TRUE(board->isKitchenMode());
    EXPECT_EQ(board->filterLabel(), "Kitchen");
    // Kitchen mode and a single status exclude each other: switching the mode on drops
    // "completed", and the status button goes back to the overall count.
    EXPECT_FALSE(board->selectedStatus());
    EXPECT_EQ(bar->statusFilter()->text(), "All  10");
}

// What is typed and whether it leads to a request. Clearing the field reloads the list, a single
// character is too short to search for, and two characters are enough.
struct SearchCase {
    const char *name;
    const char *typed;
    bool fetches;
};

class SearchDebounce : public BoardScreens, public testing::WithParamInterface<SearchCase>
{
};

TEST_P(SearchDebounce, ActsHalfASecondAfterTheLastKeystroke)
{
    // The board starts with a status and a date range set, so that the checks at the end can show
    // a search dropping them. The requests these steps cause must be finished and removed from the
    // log before typing begins.
    board->toggleKitchenMode();
    board->setSelectedStatus(OrderStatus::ready);
    board->setDateRange(QDate(2026, 12, 1), QDate(2026, 12, 2));
    ASSERT_TRUE(waitUntil([&] { return !board->isPageBusy.value(); }));
    server.clearRequests();
    OrdersScreenDesktop page(board);
    QLineEdit *field = page.searchBar()->searchField();
    // Text that is typed and then removed must never be searched for. Its keystrokes start the
    // delay, and the later input has to replace them, so no request may come from "zz".
    QTest::keyClicks(field, QStringLiteral("zz"));
    field->clear();
    QTest::keyClicks(field, QString::fromLatin1(GetParam().typed));
    // keyClicks with an empty string sends no key events, and QLineEdit::clear emits textChanged
    // but not textEdited. The signal is raised by hand so that the empty case counts as an edit by
    // the user.
    if (QString::fromLatin1(GetParam().typed).isEmpty())
        Q_EMIT field->textEdited(QString());
    // The two waits sit on either side of the half second: nothing may have been sent after 300
    // milliseconds, and after 300 + 400 = 700 the delay is over.
    QTest::qWait(300);
    EXPECT_TRUE(orderListRequests().isEmpty()); // not yet
    QTest::qWait(400);
    ASSERT_TRUE(waitUntil([&] { return !board->isPageBusy.value(); }));
    EXPECT_EQ(orderListRequests().size(), GetParam().fetches ? 1 : 0);
    // Only a real search is looked at more closely. It covers all orders, so the query carries the
    // typed text with neither a status nor a start date, and kitchen mode is off.
    if (QString::fromLatin1(GetParam().typed).size() >= 2) {
        const QUrlQuery query = orderListRequests().first().query;
        EXPECT_EQ(query.queryItemValue("search", QUrl::FullyDecoded), GetParam().typed);
        EXPECT_FALSE(query.hasQueryItem("status") || query.hasQueryItem("startDate"));
        EXPECT_FALSE(board->isKitchenMode());
    }
}

INSTANTIATE_TEST_SUITE_P(Board, SearchDebounce,
                         testing::Values(SearchCase{"Empty", "", true},
                                         SearchCase{"OneCharacter", "a", false},
                                         SearchCase{"TwoCharacters", "as", true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
