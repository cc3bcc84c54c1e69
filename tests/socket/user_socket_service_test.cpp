// The guest's live connection on the fake backend's Socket.IO server: connection for the guest's details,
// and what each customer event does.

#include "guest_socket_fixture.h"

#include "platform/dev_log.h"
#include "platform/navigator.h"
#include "services/socket/socket_io_client.h"
#include "services/socket/user_socket_service.h"
#include "services/storage_service/storage_service.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

// Runs the guest's socket service against the fake backend and checks what a connection or a
// customer event leads to: signals, history reloads, the stored payment status, the current route
// and the log. A test connects first, sends an event from the backend, waits for its effect and
// only then compares, because delivery is asynchronous. The fixture's history member decides what
// a reload answers, and reloads records how each was requested. Storage, navigator and log sink
// are shared across the process, so SetUp puts them into a known state.
class UserSocketServiceTest : public GuestSocketFixture
{
protected:
    void SetUp() override
    {
        // Installed ahead of the base SetUp so that lines logged there are collected too.
        DevLog::setSink([this](const QString &line) { log << line; });
        GuestSocketFixture::SetUp();
        // A payment status stored by an earlier test would otherwise still be there.
        StorageService().clearStorage();
        for (const char *route : {"/home", "/UserPaymentScreen"})
            Navigator::instance().addRoute({route, [] { return new QWidget; }, {}});
        // Starting on /home gives the payment screen a route to fall back to, which the tests
        // check once it has closed.
        Navigator::instance().offAll("/home");
    }

    void TearDown() override
    {
        // The sink writes into this fixture's log, so it must be gone before the fixture is
        // destroyed.
        DevLog::setSink(nullptr);
        GuestSocketFixture::TearDown();
    }

    bool logHas(const QString &text) const
    {
        return std::any_of(log.begin(), log.end(), [&](const QString &line) { return line.contains(text); });
    }

    QStringList log;
};

TEST_F(UserSocketServiceTest, ConnectsForTheGuestDetailsAndNeedsAMobileNumber)
{
    // A mobile number of blanks counts as empty, and no client is created at all.
    service.ensureConnection("   ", "Ravi");
    EXPECT_EQ(service.socket(), nullptr);
    EXPECT_TRUE(logHas("⚠️ Cannot connect user socket: mobile is empty"));

    // The mobile number is trimmed before it goes into the query, and a blank name is replaced by
    // Customer.
    service.ensureConnection(QStringLiteral("  ") + kMobile + "  ", "   ");
    ASSERT_TRUE(waitUntil([&] { return service.isSocketConnected(); }));
    const Json clients = backend.clients();
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_EQ(clients[0]["query"], (Json{{"mobile", kMobile}, {"name", "Customer"}}));
    EXPECT_EQ(service.currentName(), "Customer");
    EXPECT_EQ(reloads, QList{UserSocketService::HistoryReload::IfRegistered}) << "history reloads on connect";
}

TEST_F(UserSocketServiceTest, KeepsTheConnectionForTheSameDetailsAndReplacesItForNewOnes)
{
    connectGuest();
    SocketIoClient *first = service.socket();
    service.ensureConnection(kMobile, "Ravi Kumar");
    // Comparing the pointers shows that the client itself was kept, not just that some connection
    // is up.
    EXPECT_EQ(service.socket(), first);
    EXPECT_TRUE(logHas("Socket already connected with same credentials, reusing connection"));

    service.ensureConnection(kMobile, "Ravi K");
    EXPECT_TRUE(logHas("Credentials changed, reconnecting with new credentials"));
    EXPECT_NE(service.socket(), first);
    // Client and backend notice the change at different moments, so the wait covers both: the
    // service is connected, and the backend lists a single client, the one with the new name.
    ASSERT_TRUE(waitUntil([&] {
        const Json clients = backend.clients();
        return service.isSocketConnected() && clients.size() == 1 && clients[0]["query"]["name"] == "Ravi K";
    }));

    // A dropped connection with the same details is opened again.
    backend.disconnectClients();
    ASSERT_TRUE(waitUntil([&] { return !service.isSocketConnected(); }));
    SocketIoClient *second = service.socket();
    service.ensureConnection(kMobile, "Ravi K");
    EXPECT_TRUE(logHas("Socket initialized but disconnected, connecting..."));
    // Unlike changed details, a mere drop reopens the existing client instead of replacing it.
    EXPECT_EQ(service.socket(), second);
    ASSERT_TRUE(waitUntil([&] { return service.isSocketConnected(); }));
}

TEST_F(UserSocketServiceTest, ComesBackByItselfAfterTheServerEndsItAndReloadsTheOrders)
{
    connectGuest();
    // Connecting has already caused a reload, so the one after the reconnection is counted from
    // here.
    const qsizetype reloadsBefore = reloads.size();
    SocketIoClient *socket = service.socket();

    ASSERT_TRUE(backend.disconnectClients());
    ASSERT_TRUE(waitUntil([&] { return !service.isSocketConnected(); }));
    // The longer limit leaves room for the delay before a reconnection attempt.
    ASSERT_TRUE(waitUntil([&] { return service.isSocketConnected(); }, 10000)) << "no reconnection";
    EXPECT_EQ(service.socket(), socket);
    ASSERT_TRUE(waitUntil([&] { return reloads.size() == reloadsBefore + 1; }))
        << "the orders changed meanwhile are not reloaded";
    EXPECT_EQ(reloads.last(), UserSocketService::HistoryReload::IfRegistered);

    QSignalSpy notifications(&service, &UserSocketService::notificationsRefreshRequested);
    // An event sent now shows that the handlers still work on the reopened connection.
    send("newNotification", "Table 4 asks for water");
    ASSERT_TRUE(waitUntil([&] { return notifications.count() == 1; })) << "events do not arrive again";
}

TEST_F(UserSocketServiceTest, OrderStatusEventsUnderEachNameReloadTheHistoryAndShowTheRightNotice)
{
    connectGuest();
    QSignalSpy cancelled(&service, &UserSocketService::orderCancelledNoticeRequested);
    QSignalSpy delivered(&service, &UserSocketService::orderDeliveredNoticeRequested);

    struct Case {
        const char *event;
        Json data;
        // What the reload caused by this event will answer; an empty value means the backend gave
        // no answer.
        UserSocketService::ReloadedHistory history;
        // Both notice counts are running totals over the cases so far, not the number for this
        // event.
        int cancelledNotices;
        int deliveredNotices;
    };
    // The cases share one service, so their order matters: the fourth answer lists o3, which is
    // how the fifth event is known to concern this guest. An event saying delivered is not enough
    // for a notice: the second case shows none while o0 is still preparing, and the third shows
    // one when its answer holds just the completed o1. A cancellation is shown even with another
    // order in progress, and the spelling canceled counts as well.
    const Case cases[] = {
        {"orderStatus",
         {{"orderId", "o1"}, {"status", "preparing"}},
         answered({{"o1", OrderStatus::preparing}}),
         0,
         0},
        {"order_status",
         {{"orderId", "o1"}, {"status", "delivered"}},
         answered({{"o1", OrderStatus::delivered}, {"o0", OrderStatus::preparing}}),
         0,
         0},
        {"orderStatusUpdate",
         {{"orderId", "o1"}, {"status", "delivered"}},
         answered({{"o1", OrderStatus::completed}}),
         0,
         1},
        {"orderStatus",
         {{"orderId", "o2"}, {"status", "canceled"}},
         answered({{"o2", OrderStatus::cancelled}, {"o3", OrderStatus::preparing}}),
         1,
         1},
        {"order_status",
         {{"orderId", "o3"},
          {"status", "cancelled"},
          {"amount", 240},
          {"tableNumber", "T4"},
          {"message", "Kitchen closed"}},
         {}, // the backend did not answer: the order is the guest's by the last answer, and counts
         2,
         1},
        {"order_status",
         {{"orderId", "o9"}, {"status", "cancelled"}, {"amount", 9999}, {"tableNumber", "T9"}},
         {}, // unanswered again, and no answer ever listed this order: another table's, not shown
         2,
         1},
    };
    int reloadsBefore = reloads.size();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.event + std::string(" ") + c.data.dump());
        // Set before sending, because the event triggers the reload that is answered from it.
        history = c.history;
        send(c.event, c.data);
        ASSERT_TRUE(waitUntil([&] { return reloads.size() == reloadsBefore + 1; }));
        reloadsBefore = reloads.size();
        // Status events ask for a reload that registers the guest if need be, while a new
        // connection asks for IfRegistered.
        EXPECT_EQ(reloads.last(), UserSocketService::HistoryReload::RegisteringIfMissing);
        // A case without a new notice has no signal to wait for, so this pause gives an unwanted
        // one time to show up before the counts are compared.
        QTest::qWait(50);
        EXPECT_EQ(cancelled.count(), c.cancelledNotices);
        EXPECT_EQ(delivered.count(), c.deliveredNotices);
        ASSERT_TRUE(service.lastOrderStatus());
        // The last status is recorded even for o9, whose notice is withheld.
        EXPECT_EQ(service.lastOrderStatus()->orderId, QString::fromStdString(c.data["orderId"]));
    }
    // The first notice belongs to o2, whose event had neither message, amount nor table: the text
    // falls back to a default and the other two stay empty.
    const auto plain = cancelled.at(0).first().value<OrderCancelledNotice>();
    EXPECT_EQ(plain.message, "Your order has been cancelled");
    EXPECT_FALSE(plain.amount);
    EXPECT_FALSE(plain.tableNumber);
    const auto full = cancelled.at(1).first().value<OrderCancelledNotice>();
    EXPECT_EQ(full.message, "Kitchen closed");
    EXPECT_EQ(full.amount, 240.0);
    EXPECT_EQ(full.tableNumber, "T4");
}

TEST_F(UserSocketServiceTest, PaymentStatusEventsStoreTheStatusAndShowTheDialog)
{
    connectGuest();
    QSignalSpy notices(&service, &UserSocketService::paymentStatusNoticeRequested);
    QSignalSpy changes(&service, &UserSocketService::paymentStatusChanged);
    StorageService storage;

    struct Case {
        const char *event;
        Json data;
        QString status;
        Json stored;
        const char *message;
    };
    // Without a status the event counts as pending, and without a message a general text is used.
    // The status keeps the spelling it was sent with, so Rejected is stored and signalled with its
    // capital letter.
    const Case cases[] = {
        {"payment_status_updated",
         {{"status", "submitted"}, {"message", "Got it"}},
         "submitted",
         "submitted",
         "Got it"},
        {"payment_status", {{"submissionId", "s1"}}, "pending", "pending", "Payment status updated"},
        {"paymentStatusUpdated",
         {{"status", "Rejected"}, {"rejectionReason", "Blurred screenshot"}},
         "Rejected",
         "Rejected", // kept until the guest acts on the dialog
         "Payment status updated"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.event);
        const int before = notices.count();
        send(c.event, c.data);
        // The spy keeps the notices of earlier cases, so the wait is for one more than before.
        ASSERT_TRUE(waitUntil([&] { return notices.count() == before + 1; }));
        const auto notice = notices.last().first().value<PaymentStatusNotice>();
        EXPECT_EQ(notice.status, c.status);
        EXPECT_EQ(notice.message, c.message);
        EXPECT_EQ(changes.last().first().toString(), c.status);
        EXPECT_EQ(storage.read(UserSocketService::paymentStatusKey), c.stored);
    }
    EXPECT_EQ(notices.last().first().value<PaymentStatusNotice>().rejectionReason, "Blurred screenshot");

    // Verified: the payment screen closes before the dialog shows.
    Navigator::instance().to("/UserPaymentScreen");
    send("payment_status", {{"status", "verified"}});
    // Three notices came from the cases above, so this is the fourth.
    ASSERT_TRUE(waitUntil([&] { return notices.count() == 4; }));
    EXPECT_EQ(Navigator::instance().currentRoute(), "/home");
    EXPECT_EQ(storage.read(UserSocketService::paymentStatusKey), "verified");
}

TEST_F(UserSocketServiceTest, AnInvoiceClosesThePaymentScreenAndShowsTheVerifiedDialog)
{
    connectGuest();
    QSignalSpy notices(&service, &UserSocketService::paymentStatusNoticeRequested);
    QSignalSpy invoices(&service, &UserSocketService::invoiceGenerated);
    // Puts an older status in place, to show that the invoice overwrites it although its event
    // carries no status field.
    StorageService().write(UserSocketService::paymentStatusKey, "submitted");
    Navigator::instance().to("/UserPaymentScreen");
    // A dialog lies over the payment screen, so both have to close before the route is /home
    // again.
    Navigator::instance().openDialog(new QWidget);

    send("invoice_generated", {{"invoiceId", "inv-7"}});
    ASSERT_TRUE(waitUntil([&] { return notices.count() == 1; }));
    const auto notice = notices.first().first().value<PaymentStatusNotice>();
    EXPECT_EQ(notice.status, "verified");
    EXPECT_EQ(notice.invoiceId, "inv-7");
    EXPECT_EQ(notice.message, "paymentVerifiedAndInvoiceGenerated") << "looked up under its key";
    EXPECT_EQ(invoices.first().first().toString(), "inv-7");
    EXPECT_EQ(Navigator::instance().currentRoute(), "/home");
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_EQ(StorageService().read(UserSocketService::paymentStatusKey), "verified")
        << "kept until the guest acts on the dialog";
    EXPECT_EQ(reloads.last(), UserSocketService::HistoryReload::IfRegistered);

    // The other event name leads to the same notice. A message in the event takes precedence over
    // the key, and a missing invoice id does not prevent the notice.
    send("invoiceGenerated", {{"message", "Paid, thank you"}});
    ASSERT_TRUE(waitUntil([&] { return notices.count() == 2; }));
    EXPECT_EQ(notices.last().first().value<PaymentStatusNotice>().message, "Paid, thank you");
}

TEST_F(UserSocketServiceTest, NotificationsAndRejectionsAndMaskedLogs)
{
    connectGuest();
    QSignalSpy refresh(&service, &UserSocketService::notificationsRefreshRequested);
    // The data is a bare string here, not an object, and the refresh is requested all the same.
    send("newNotification", "ignored");
    ASSERT_TRUE(waitUntil([&] { return refresh.count() == 1; }));

    send("connectionRejected", {{"reason", "table closed"}});
    // A rejection ends the connection from the service's side as well as being logged.
    ASSERT_TRUE(waitUntil([&] { return !service.isSocketConnected(); }));
    EXPECT_TRUE(logHas("user socket connection rejected: "));

    // The mobile number keeps its last four digits and the name its first letter; the rest is
    // masked.
    EXPECT_TRUE(logHas("user socket url: " + backend.baseUrl() + "/?mobile=***********3210&name=R***"));
    // Goes through the whole log since SetUp, so a single line with the plain digits or name fails
    // the test, whichever step wrote it.
    for (const QString &line : log) {
        EXPECT_FALSE(line.contains("98765")) << line.toStdString();
        EXPECT_FALSE(line.contains("Ravi")) << line.toStdString();
    }
}

} // namespace
