// The details page's status timeline and invoice actions: which steps and buttons an order offers, a step
// tap going through the board's status change, creating and finding the invoice, the busy flag shared by
// "Generate Share" and "View Invoice", and the board's rows opening the page.

#include "details_fixture.h"

#include "features/admin/orders/controller/order_details_actions.h"
#include "features/admin/orders/controller/order_status_steps.h"
#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/orders/widgets/invoice_action_buttons.h"
#include "features/admin/orders/widgets/order_status_progress.h"
#include "session/session_state.h"

#include <QTableView>
#include <QTest>

namespace
{

using OrderDetailsActions::Action;
// One id shared by the orders, the status path and the invoice group, so a match on it links the
// three.
const std::string kId = "665f000000000000000000a1";

std::optional<AdminOrder> detailsOrderOf(const Json &json)
{
    return AdminOrder::fromJson(json);
}

// Builds the smallest order a case needs. A missing invoice or id is a missing key, not a null
// one.
Json withStatus(const char *status, const char *invoiceId = nullptr, bool withId = true)
{
    Json o{{"status", status}};
    if (withId)
        o["_id"] = kId;
    if (invoiceId)
        o["invoiceId"] = invoiceId;
    return o;
}

struct StepsCase {
    const char *name;
    Json order;
    QList<OrderStatus> steps;
    // Position in steps, or -1 when the order's status is not among them.
    int currentIndex;
    bool locked;
    bool settable;
};

class TimelineSteps : public testing::TestWithParam<StepsCase>
{
};

TEST_P(TimelineSteps, FollowTheOrdersStatusAndInvoice)
{
    const StepsCase &c = GetParam();
    // A null JSON in the table stands for no order at all, which the steps must accept as input
    // too.
    const OrderStatusSteps shown =
        OrderStatusSteps::of(c.order.is_null() ? std::nullopt : detailsOrderOf(c.order));
    EXPECT_EQ(shown.steps, c.steps);
    EXPECT_EQ(shown.currentIndex, c.currentIndex);
    EXPECT_EQ(shown.isLocked, c.locked);
    EXPECT_EQ(shown.acceptsTaps(true), c.settable);
}

// The steps of an order that is not completed. "Completed" joins as a fifth step once the order
// has that status.
const QList<OrderStatus> kFour{OrderStatus::pending, OrderStatus::preparing, OrderStatus::ready,
                               OrderStatus::delivered};
// Built from kFour, so it has to stay below it: globals in one file are initialised from top to
// bottom.
const QList<OrderStatus> kFive = kFour + QList<OrderStatus>{OrderStatus::completed};

// The lock needs both conditions. Completed with an invoice is locked at index 4, while completed
// without one and delivered with one (index 3) still take taps. A cancelled order has no current
// step but can be moved to one.
INSTANTIATE_TEST_SUITE_P(
    Details, TimelineSteps,
    testing::Values(
        StepsCase{"Pending", withStatus("pending"), kFour, 0, false, true},
        StepsCase{"Ready", withStatus("ready"), kFour, 2, false, true},
        StepsCase{"CancelledHasNoCurrentStep", withStatus("cancelled"), kFour, -1, false, true},
        StepsCase{"UnknownStatusHasNoCurrentStep", withStatus("on_hold"), kFour, -1, false, true},
        StepsCase{"CompletedWithoutInvoice", withStatus("completed"), kFive, 4, false, true},
        StepsCase{"CompletedWithInvoiceIsLocked", withStatus("completed", "inv-1"), kFive, 4, true, false},
        StepsCase{"DeliveredWithInvoiceIsNotLocked", withStatus("delivered", "inv-1"), kFour, 3, false, true},
        StepsCase{"OrderWithoutIdOffersNoStep", withStatus("ready", nullptr, false), kFour, 2, false, false},
        StepsCase{"NoOrderShowsPending", nullptr, kFour, 0, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

class Timeline : public DetailsFixture
{
protected:
    // Puts the same cancelled order on the board and on the details page, so a status change can
    // be checked in both places. Being cancelled, it has no current step, and a tap on "preparing"
    // is a real change.
    void SetUp() override
    {
        DetailsFixture::SetUp();
        board->clearAllFilters(false);
        serveOrders(page(Json::array({withStatus("cancelled")})));
        load();
        openOrder(withStatus("cancelled"));
        server.clearRequests();
    }

    // Finds a step by the object name built from its status. The result is null when there is no
    // such step, so callers check it before use.
    QWidget *step(OrderStatusProgress &timeline, OrderStatus status)
    {
        return timeline.findChild<QWidget *>(QStringLiteral("orderStep_") + OrderStatusX::name(status));
    }
};

struct TapCase {
    const char *name;
    int httpStatus;
    const char *body;
    OrderStatus shownAfter;
};

class TimelineTap : public Timeline, public testing::WithParamInterface<TapCase>
{
};

TEST_P(TimelineTap, GoesThroughTheBoardsStatusChange)
{
    const TapCase &c = GetParam();
    server.reply("PUT", QString::fromStdString("/api/orders/status/" + kId), jsonReply(c.httpStatus, c.body));
    OrderStatusProgress timeline(board);
    timeline.resize(600, 200);
    timeline.show();
    // The next page the server gives already holds the expected final status, so a reload after
    // the change confirms it instead of bringing back another one.
    serveOrders(page(Json::array({withStatus(OrderStatusX::name(c.shownAfter).toLatin1().constData())})));
    QWidget *preparing = step(timeline, OrderStatus::preparing);
    ASSERT_TRUE(preparing);
    EXPECT_EQ(preparing->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(preparing, Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [&] { return !server.requestsTo(QString::fromStdString("/api/orders/status/" + kId)).isEmpty(); }));
    // The body holds nothing but the new status; the order is named by the path.
    EXPECT_EQ(
        Json::parse(server.requestsTo(QString::fromStdString("/api/orders/status/" + kId)).first().body),
        (Json{{"status", "preparing"}}));
    // Waits because a refused change may show for a moment before it is put back. The opened order
    // and the board's row must both end at the expected status.
    EXPECT_TRUE(waitUntil([&] { return board->selectedOrder()->status == c.shownAfter; }));
    EXPECT_TRUE(waitUntil([&] { return shownStatus(QString::fromStdString(kId)) == c.shownAfter; }));
    // The timeline follows without being rebuilt: index 1 for preparing, and -1 after a refusal,
    // since indexOf() does not find cancelled among the four.
    EXPECT_EQ(timeline.shown().currentIndex, static_cast<int>(kFour.indexOf(c.shownAfter)));
}

INSTANTIATE_TEST_SUITE_P(
    Details, TimelineTap,
    testing::Values(TapCase{"Accepted", 200, R"({"success":true})", OrderStatus::preparing},
                    TapCase{"RefusedIsPutBack", 400, R"({"message":"not allowed"})", OrderStatus::cancelled}),
    [](const auto &info) { return std::string(info.param.name); });

struct IgnoredTapCase {
    const char *name;
    const char *status;
    const char *invoiceId;
    std::optional<bool> editRight; // none: nobody signed in
};

class TimelineIgnoresTap : public Timeline, public testing::WithParamInterface<IgnoredTapCase>
{
};

// Three separate reasons to ignore a tap: a locked order, a user without the edit right, and no
// user. Each must show in the cursor and also hold when the step is clicked anyway.
TEST_P(TimelineIgnoresTap, SendsNothing)
{
    const IgnoredTapCase &c = GetParam();
    openOrder(withStatus(c.status, c.invoiceId));
    // No value signs the user out, false signs in a waiter without the right, and true keeps the
    // fixture's user. This comes before the timeline is built, so its cursors reflect the final
    // user.
    if (!c.editRight) {
        SessionState::instance().setCurrentUser(std::nullopt);
    } else if (!*c.editRight) {
        SessionState::User waiter;
        waiter.role = QStringLiteral("waiter");
        // permissions is optional and needs a value before a field can be set through it.
        waiter.permissions = login_response::UserPermissions{};
        waiter.permissions->editOrder = false;
        SessionState::instance().setCurrentUser(waiter);
    }
    OrderStatusProgress timeline(board);
    timeline.show();
    QWidget *pending = step(timeline, OrderStatus::pending);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->cursor().shape(), Qt::ForbiddenCursor);
    // Neither completed nor ready is the pending step, so this tap would change the status if it
    // were accepted.
    QTest::mouseClick(pending, Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_TRUE(server.requestsTo(QString::fromStdString("/api/orders/status/" + kId)).isEmpty());
    // The status must not change locally either, even for an order that sends nothing.
    EXPECT_EQ(board->selectedOrder()->status, OrderStatusX::fromString(QString::fromLatin1(c.status)));
}

INSTANTIATE_TEST_SUITE_P(Details, TimelineIgnoresTap,
                         testing::Values(IgnoredTapCase{"LockedCompletedInvoicedOrder", "completed", "inv-1",
                                                        true},
                                         IgnoredTapCase{"NoEditRight", "ready", nullptr, false},
                                         IgnoredTapCase{"NobodySignedIn", "ready", nullptr, std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Timeline, LockedTimelineSaysSoAndCompletedStepShowsTheForbiddenCursor)
{
    openOrder(withStatus("completed"));
    OrderStatusProgress open(board);
    EXPECT_FALSE(open.findChild<QWidget *>("timelineLocked"));
    // The completed step is shown but cannot be chosen, even on an order that is not locked; the
    // earlier steps still can.
    EXPECT_EQ(step(open, OrderStatus::completed)->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(step(open, OrderStatus::ready)->cursor().shape(), Qt::PointingHandCursor);

    openOrder(withStatus("completed", "inv-1"));
    // Looks in the timeline built before the invoiced order was opened, so the lock notice has to
    // appear in a live widget.
    EXPECT_TRUE(open.findChild<QWidget *>("timelineLocked"));
}

struct OfferCase {
    const char *name;
    Json order;
    // The braced values in the table are whatsapp and then print, so {true, false} is the
    // WhatsApp-only case.
    OrderDetailsActions::Rights rights;
    QList<Action> offered;
};

class ActionsOffered : public testing::TestWithParam<OfferCase>
{
};

// The lists are compared in order, so the sequence of the buttons is checked along with the
// choice.
TEST_P(ActionsOffered, DependOnInvoiceRightsAndStatus)
{
    const OfferCase &c = GetParam();
    EXPECT_EQ(OrderDetailsActions::offered(detailsOrderOf(c.order), c.rights), c.offered);
}

// Creating and previewing an invoice need no right. Sending and printing each follow their own,
// and sharing disappears when both are missing. A cancelled order or one without an id offers
// nothing, even with both rights.
INSTANTIATE_TEST_SUITE_P(
    Details, ActionsOffered,
    testing::Values(
        OfferCase{"NoInvoiceAllRights",
                  withStatus("ready"),
                  {true, true},
                  {Action::createInvoice, Action::generateShare}},
        OfferCase{"NoInvoiceNoRights", withStatus("ready"), {false, false}, {Action::createInvoice}},
        OfferCase{"NoInvoicePrintOnly",
                  withStatus("ready"),
                  {false, true},
                  {Action::createInvoice, Action::generateShare}},
        OfferCase{"InvoiceAllRights",
                  withStatus("completed", "inv-1"),
                  {true, true},
                  {Action::sendWhatsApp, Action::directPrint, Action::invoicePreview}},
        OfferCase{"InvoiceWhatsAppOnly",
                  withStatus("completed", "inv-1"),
                  {true, false},
                  {Action::sendWhatsApp, Action::invoicePreview}},
        OfferCase{
            "InvoiceNoRights", withStatus("completed", "inv-1"), {false, false}, {Action::invoicePreview}},
        OfferCase{"Cancelled", withStatus("cancelled"), {true, true}, {}},
        OfferCase{"OrderWithoutId", withStatus("ready", nullptr, false), {true, true}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

class DetailsActions : public DetailsFixture
{
protected:
    // Declares the two invoice pages, so that a test can see in "opened" which page was reached
    // and with what argument. The board's list is empty unless a test serves its own, so the
    // actions have to work from the opened order.
    void SetUp() override
    {
        DetailsFixture::SetUp();
        declareInvoicePage(PageRoutes::invoicePreview);
        declareInvoicePage(PageRoutes::createInvoice);
        serveOrders(page(Json::array()));
    }
};

TEST_F(DetailsActions, RightsComeFromTheSignedInUserAndNobodyHasNone)
{
    const OrderDetailsActions::Rights admin = OrderDetailsActions::rights();
    EXPECT_TRUE(admin.whatsapp && admin.print);
    SessionState::User waiter;
    waiter.role = QStringLiteral("waiter");
    waiter.permissions = login_response::UserPermissions{};
    // One right is off and the other on, so mixing up the two would show.
    waiter.permissions->whatsappInvoice = false;
    waiter.permissions->printInvoice = true;
    SessionState::instance().setCurrentUser(waiter);
    const OrderDetailsActions::Rights staff = OrderDetailsActions::rights();
    EXPECT_FALSE(staff.whatsapp);
    EXPECT_TRUE(staff.print);
    SessionState::instance().setCurrentUser(std::nullopt);
    const OrderDetailsActions::Rights nobody = OrderDetailsActions::rights();
    EXPECT_FALSE(nobody.whatsapp || nobody.print);
}

TEST_F(DetailsActions, GenerateShareCreatesTheGroupsInvoiceShowsItAndOpensThePreview)
{
    // The order is an add-on whose own id differs from its parent's. Finding kId in the request
    // below proves that the invoice is made for the group and not for this order alone.
    Json addOn = dineIn("665f000000000000000000a2");
    addOn["parentOrderId"] = kId;
    addOn["tableId"] = {{"tableNumber", "T3"}};
    openOrder(addOn);
    server.reply("POST", "/api/invoices/create",
                 jsonReply(200, R"({"message":"ok","invoice":{"_id":"inv-9","parentOrderId":")" +
                                    QByteArray::fromStdString(kId) +
                                    R"(","items":[{"name":"Dosa","quantity":2,"priceAtOrderTime":99.5}]}})"));
    InvoiceActionButtons header(board, true);
    ASSERT_TRUE(header.findChild<QWidget *>("generateShareButton"));

    await(OrderDetailsActions::onGenerateShare(board, board->selectedOrder()));
    // Widgets released with deleteLater() stay until their deferred delete is delivered. Sending
    // those events now keeps a replaced button from still being found below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const Json sent = Json::parse(server.requestsTo("/api/invoices/create").first().body);
    EXPECT_EQ(sent["parentOrderId"], kId);
    EXPECT_EQ(sent["tableId"], "T3");
    EXPECT_EQ(sent["user"], (Json{{"name", "POS"}, {"mobile", "9876543210"}}));
    EXPECT_EQ(sent["items"], Json::array());
    EXPECT_EQ(sent["payment"]["method"], "upi");
    // Just the prefix is compared, since the rest of the transaction id is not fixed by the test.
    EXPECT_TRUE(
        QString::fromStdString(sent["payment"]["transactionId"].get<std::string>()).startsWith("TXN"));
    EXPECT_EQ(sent["discount"], 20.0);

    // One answer must reach three places: the order's invoice id, the selected invoice, and the
    // header, which swaps its share button for the view button.
    EXPECT_EQ(board->selectedOrder()->invoiceId, "inv-9");
    ASSERT_TRUE(board->selectedOrderInvoice());
    EXPECT_EQ(board->selectedOrderInvoice()->id, "inv-9");
    EXPECT_TRUE(header.findChild<QWidget *>("viewInvoiceButton"));
    EXPECT_FALSE(header.findChild<QWidget *>("generateShareButton"));
    EXPECT_EQ(snackbar(), "Invoice created successfully ✅");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().route, PageRoutes::invoicePreview);
    // The page receives the whole response, not just the invoice id, so it can show the invoice
    // straight away.
    EXPECT_EQ(opened.first().argument.value<CreateInvoicesResponse>().invoice->id, "inv-9");
    EXPECT_FALSE(OrderDetailsActions::isBusy());
}

// A 200 answer without an invoice counts as a failure: nothing is stored on the order and no page
// opens.
TEST_F(DetailsActions, GenerateShareWithoutAnInvoiceInTheAnswerChangesNothing)
{
    openOrder(dineIn());
    server.reply("POST", "/api/invoices/create", jsonReply(200, R"({"message":"ok"})"));
    await(OrderDetailsActions::onGenerateShare(board, board->selectedOrder()));
    EXPECT_EQ(snackbar(), "Failed to generate invoice");
    EXPECT_FALSE(board->selectedOrder()->invoiceId);
    EXPECT_FALSE(board->selectedOrderInvoice());
    EXPECT_TRUE(opened.isEmpty());
}

struct PreviewCase {
    const char *name;
    QList<Json> listed;
    bool found;
};

class ViewInvoice : public DetailsActions, public testing::WithParamInterface<PreviewCase>
{
};

// The order has an invoice id, but the invoice itself must be fetched from a search. In
// SecondOfTheList the wanted one follows another group's, so simply taking the first result would
// open the wrong invoice.
TEST_P(ViewInvoice, OpensTheGroupsInvoiceOrSaysItIsNotFound)
{
    const PreviewCase &c = GetParam();
    Json o = dineIn();
    o["invoiceId"] = "inv-1";
    openOrder(o);
    // Starting from an array makes the case without invoices send [] and not null.
    Json data = Json::array();
    for (const Json &listed : c.listed)
        data.push_back(listed);
    server.reply("GET", "/api/invoices",
                 jsonReply(200, QByteArray::fromStdString(Json{{"data", data}}.dump())));

    await(OrderDetailsActions::onInvoicePreview(board, board->selectedOrder()));

    const CapturedRequest search = server.requestsTo("/api/invoices").first();
    // The spaces around the name are part of the expected value: the search must send it
    // untrimmed.
    EXPECT_EQ(search.query.queryItemValue("userName"), "  admin ");
    EXPECT_EQ(search.query.queryItemValue("userMobile"), "9876543210");
    EXPECT_EQ(opened.size(), c.found ? 1 : 0);
    EXPECT_EQ(board->selectedOrderInvoice().has_value(), c.found);
    if (c.found)
        EXPECT_EQ(opened.first().argument.value<CreateInvoicesResponse>().invoice->id, "inv-1");
    else
        EXPECT_EQ(snackbar(), "Invoice not found");
}

INSTANTIATE_TEST_SUITE_P(
    Details, ViewInvoice,
    testing::Values(PreviewCase{"SecondOfTheList",
                                {DetailsFixture::listedInvoice("inv-0", "other"),
                                 DetailsFixture::listedInvoice("inv-1", kId)},
                                true},
                    PreviewCase{"OnlyOtherGroups", {DetailsFixture::listedInvoice("inv-0", "other")}, false},
                    PreviewCase{"EmptyList", {}, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The first action is held open by a slow reply while two more are started. Both must return
// without sending anything, because the flag is shared by the two actions and not kept per button.
TEST_F(DetailsActions, BusyFlagHoldsASecondActionWhileOneRuns)
{
    openOrder(dineIn());
    ScriptedReply slow = jsonReply(200, R"({"message":"ok"})");
    slow.delayMs = 300;
    server.reply("POST", "/api/invoices/create", slow);
    bool firstDone = false;
    // The lambda is a named variable because a coroutine lambda keeps its captures in the lambda
    // object. Calling a temporary would leave them dangling after the first suspension.
    auto first = [&]() -> QCoro::Task<> {
        co_await OrderDetailsActions::onGenerateShare(board, board->selectedOrder());
        firstDone = true;
    };
    QCoro::Task<> running = first();
    // Makes sure that the first action holds the flag before the others are tried.
    ASSERT_TRUE(waitUntil([] { return OrderDetailsActions::isBusy(); }));

    await(OrderDetailsActions::onInvoicePreview(board, board->selectedOrder()));
    await(OrderDetailsActions::onGenerateShare(board, board->selectedOrder()));
    EXPECT_TRUE(server.requestsTo("/api/invoices").isEmpty());

    ASSERT_TRUE(waitUntil([&] { return firstDone; }));
    // Counted after the first action has finished, so a second POST sent in the meantime would be
    // included. The flag must be free again even though this answer held no invoice.
    EXPECT_EQ(server.requestsTo("/api/invoices/create").size(), 1);
    EXPECT_FALSE(OrderDetailsActions::isBusy());
}

TEST_F(DetailsActions, CreateInvoiceOpensTheFormWithTheOrderOrSaysItIsMissing)
{
    openOrder(dineIn());
    // Called without await: the form opens within the call and receives the order itself as its
    // argument.
    OrderDetailsActions::onCreateInvoice(board->selectedOrder());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().route, PageRoutes::createInvoice);
    EXPECT_EQ(opened.first().argument.value<AdminOrder>().id, QString::fromStdString(kId));

    // After the reset the form's route is no longer there, so the same call must report that
    // instead of navigating.
    Navigator::instance().reset();
    OrderDetailsActions::onCreateInvoice(board->selectedOrder());
    EXPECT_EQ(snackbar(), "This invoice screen is not available");
}

TEST_F(DetailsActions, BoardRowOpensThePageAndLoadsTheOrderAndItsInvoice)
{
    Navigator::instance().addRoute({PageRoutes::orderDetails, [] { return new QLabel("details"); }});
    board->clearAllFilters(false);
    serveOrders(page(Json::array({dineIn()})));
    load();
    // Differs from the listed order in its instructions. Reading "Less spicy" later proves that
    // the details request replaced the copy taken from the board.
    Json fresh = dineIn();
    fresh["specialInstructions"] = "Less spicy";
    server.reply("GET", QString::fromStdString("/api/orders/" + kId),
                 jsonReply(200, QByteArray::fromStdString(Json{{"success", true}, {"data", fresh}}.dump())));
    server.reply("GET", "/api/invoices",
                 jsonReply(200, QByteArray::fromStdString(
                                    Json{{"data", Json::array({listedInvoice("inv-1", kId)})}}.dump())));
    OrderTableDesktop table(board);
    // The table gets a size and is shown, so that the clicked cell has a real rectangle. The click
    // goes to the viewport, because visualRect() is in viewport coordinates.
    table.resize(1400, 600);
    table.show();
    QTableView *view = table.view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, OrderTableModel::customer)).center());

    // Checked without a wait: the page opens on the click and the data follows.
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::orderDetails);
    // The order and its invoice come from two requests, so both ends are awaited, whichever
    // finishes last.
    ASSERT_TRUE(
        waitUntil([&] { return board->selectedOrderInvoice().has_value() && !board->isDetailsLoading(); }));
    EXPECT_EQ(board->selectedOrder()->specialInstructions, "Less spicy");
    EXPECT_EQ(board->selectedOrder()->invoiceId, "inv-1");
    // Neither the listed nor the fresh order carries an invoice id. It comes from the invoice
    // search and has to reach the board's row as well as the opened order.
    EXPECT_EQ(board->orders().first().invoiceId, "inv-1");
}

} // namespace
