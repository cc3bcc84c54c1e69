// A guest's order whose answer is lost or cannot be read, end to end against the demo backend: the backend
// saves the order and drops the connection, answers only after the program gave up waiting, answers with a
// server error, or with an order that is no order. Each time the guest ends with exactly one order, and is
// told it was placed.

#include "road_fixture.h"

#include "support/wait_until.h"

namespace
{

// The demo's table T3 and a guest of its own.
const QString faultTable = QStringLiteral("665f00000000000000000203");
const QString faultGuestMobile = QStringLiteral("9876509012");
const QString foundText = QStringLiteral("Your order was placed: it is in your orders");

TEST_F(Road, AGuestOrderWhoseAnswerIsLostIsPlacedExactlyOnce)
{
    ASSERT_NO_FATAL_FAILURE(startAsGuest(faultTable));
    for (const char *fault : {"drop", "late", "error", "oops"}) {
        SCOPED_TRACE(fault);
        // The word on the last round's order has gone.
        ASSERT_TRUE(waitUntil([&] { return ScreenUser::findContaining(foundText).isEmpty(); }, 30000));
        const size_t sentBefore =
            requestsTo(QStringLiteral("POST"), QStringLiteral("/api/user/place-order")).size();
        ASSERT_TRUE(backend.post(QStringLiteral("/__control/guest_order_fault"), Json{{"fault", fault}}));
        ASSERT_NO_FATAL_FAILURE(sentBefore == 0 ? orderMasalaDosa(QStringLiteral("Dev"), faultGuestMobile)
                                                : orderMasalaDosa());
        ASSERT_TRUE(
            waitForRequests(QStringLiteral("POST"), QStringLiteral("/api/user/place-order"), sentBefore + 1));
        // The late answer comes after the program's 10 s time-out.
        ASSERT_TRUE(waitUntil([&] { return !ScreenUser::findContaining(foundText).isEmpty(); }, 30000))
            << ScreenUser::describeScreen().toStdString();
        EXPECT_EQ(RunningProgram::route(), PageRoutes::customerHome);
        const Json sent = requestsTo(QStringLiteral("POST"), QStringLiteral("/api/user/place-order"));
        EXPECT_EQ(sent.size(), sentBefore + 1) << sent.dump();
    }
    const auto orders = backend.get(QStringLiteral("/api/user/orders?mobile=") + faultGuestMobile);
    ASSERT_TRUE(orders);
    EXPECT_EQ((*orders)["orders"].size(), 4u) << orders->dump();
}

} // namespace
