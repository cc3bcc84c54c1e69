// The guest's taps on "Place Order" against a backend that ignores idempotency keys and drops, delays or
// answers without the order: whatever the guest does after an order without a readable answer, each order
// the guest meant ends as one order on the backend.

#include "guest_order_backend.h"
#include "order_placing_fixture.h"

#include "core/utils/clock.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

namespace
{

using Sending = GuestOrderBackend::Sending;
using DishPlates = QHash<QString, int>;

class OrderIntents : public OrderPlacing
{
protected:
    void TearDown() override
    {
        AppClock::setNow({});
        OrderPlacing::TearDown();
    }

    void tap() { await(visit->placeOrder()); }

    // The cart's plates by dish.
    DishPlates cartPlates() const
    {
        DishPlates plates;
        for (const CartMenuItem &line : visit->cartItems())
            plates[line.id.value_or(QString())] += line.quantity;
        return plates;
    }

    // The plates of each order the backend holds, oldest first.
    QList<DishPlates> backendOrders() const
    {
        QList<DishPlates> orders;
        for (const GuestOrderBackend::Order &order : backend.orders())
            orders.prepend(GuestOrderBackend::platesOf(order));
        return orders;
    }

    GuestOrderBackend backend{server, {{"m1", "Dish m1"}, {"m2", "Dish m2"}}};
};

const DishPlates firstCart{{"m1", 2}};

// What the guest does to the cart between the taps.
enum class Edit { addDish, pressPlus };

struct EditCase {
    const char *name;
    Sending first;            // how the backend takes the first sending
    int unreadableReads;      // reads of the guest's orders that fail after it
    const char *firstMessage; // what the guest is told then
    Edit edit;
    DishPlates added; // what the edit added to the first cart
};

class EditedAfterNoAnswer : public OrderIntents, public testing::WithParamInterface<EditCase>
{
protected:
    void apply(Edit edit)
    {
        if (edit == Edit::addDish)
            addDish("m2");
        else
            visit->onLineQuantityChanged(0, QStringLiteral("m1"), 3);
    }
};

const EditCase editCases[] = {
    {"dropped after saving, orders unreadable; a dish added",
     Sending::dropAfterSaving,
     1,
     "orderUncheckedAfterNoAnswer",
     Edit::addDish,
     {{"m2", 1}}},
    {"dropped after saving, orders unreadable; plus pressed",
     Sending::dropAfterSaving,
     1,
     "orderUncheckedAfterNoAnswer",
     Edit::pressPlus,
     {{"m1", 1}}},
    {"saved after the time-out; a dish added",
     Sending::saveLate,
     0,
     "orderNotConfirmedAfterNoAnswer",
     Edit::addDish,
     {{"m2", 1}}},
    {"saved after the time-out; plus pressed",
     Sending::saveLate,
     0,
     "orderNotConfirmedAfterNoAnswer",
     Edit::pressPlus,
     {{"m1", 1}}},
};

} // namespace

// The guest changes the cart after "could not confirm" and taps again: the earlier sending is looked for
// first; found, the guest is told it was placed, the cart keeps only what was added, and nothing goes out
// until the next tap, which orders the rest under a key of its own.
TEST_P(EditedAfterNoAnswer, TheEarlierSendingIsFoundAndOnlyTheRestIsOrdered)
{
    const EditCase &c = GetParam();
    backend.nextSendings({c.first});
    backend.failReadsAfterSending = c.unreadableReads;
    tap();
    EXPECT_EQ(feedback->messages, QStringList{told(c.firstMessage)});
    ASSERT_TRUE(waitUntil([&] { return backend.orders().size() == 1; }));

    apply(c.edit);
    feedback->messages.clear();
    tap();
    EXPECT_EQ(requestsTo("/api/user/place-order"), 1) << "nothing is sent on the tap that finds the order";
    EXPECT_EQ(placed, QStringList{"o1"});
    EXPECT_EQ(feedback->messages, QStringList{told("orderFoundCartKeptAfterNoAnswer")});
    EXPECT_EQ(cartPlates(), c.added);

    tap();
    EXPECT_EQ(backendOrders(), (QList<DishPlates>{firstCart, c.added}));
    EXPECT_EQ(placed, (QStringList{"o1", "o2"}));
    EXPECT_TRUE(visit->cartItems().isEmpty());
    ASSERT_EQ(sentKeys().size(), 2);
    EXPECT_NE(sentKeys()[0], sentKeys()[1]) << "the rest is another order";
    EXPECT_TRUE(feedback->errors.empty());
}

INSTANTIATE_TEST_SUITE_P(OrderIntents, EditedAfterNoAnswer, testing::ValuesIn(editCases));

namespace
{

struct OrderlessCase {
    const char *name;
    Sending sending;
    QByteArray answer;
    const char *message; // what the guest is told after the first tap
};

class OrderlessAnswers : public OrderIntents, public testing::WithParamInterface<OrderlessCase>
{
};

const OrderlessCase orderlessCases[] = {
    {"an empty object after saving", Sending::savedNoOrder, "{}", "orderFoundAfterNoAnswer"},
    {"success alone after saving", Sending::savedNoOrder, R"({"success":true})", "orderFoundAfterNoAnswer"},
    {"a refusal at 200 without saving", Sending::unsavedNoOrder,
     R"({"success":false,"message":"Kitchen closed"})", "orderNotConfirmedAfterNoAnswer"},
};

} // namespace

// A 2xx answer that names no order is no proof either way: the guest's orders are looked at, and the guest
// ends with the one order the tap meant.
TEST_P(OrderlessAnswers, AreLookedUpAndEndInOneOrder)
{
    const OrderlessCase &c = GetParam();
    backend.orderlessAnswer = c.answer;
    backend.nextSendings({c.sending});
    tap();
    EXPECT_EQ(feedback->messages, QStringList{told(c.message)});
    if (!visit->cartItems().isEmpty())
        tap();
    EXPECT_EQ(backendOrders(), QList<DishPlates>{firstCart});
    EXPECT_EQ(placed, QStringList{"o1"});
    EXPECT_TRUE(feedback->errors.empty());
}

INSTANTIATE_TEST_SUITE_P(OrderIntents, OrderlessAnswers, testing::ValuesIn(orderlessCases));

// An answer naming the order with one field of another kind is read for its order: no look-up is needed.
TEST_F(OrderIntents, AnAnswerWithOneOddFieldNamesItsOrder)
{
    backend.nextSendings({Sending::placedOddField});
    tap();
    EXPECT_EQ(placed, QStringList{"o1"});
    EXPECT_TRUE(visit->cartItems().isEmpty());
    EXPECT_TRUE(feedback->messages.isEmpty()) << "no look-up found it after an unread answer";
}

// Device A at the same table placed the same dishes after this device last read the guest's orders, and
// this device's order is lost unsaved: A's order is not taken for it, and the guest's next tap places it.
TEST_F(OrderIntents, AnotherDevicesOrderOfTheSameDishesIsNotTakenForThisOne)
{
    backend.setDateHeader(false); // the device's clock is all there is to date the sending by
    await(history->getOrderHistory(kRestaurant));
    backend.addOrder(Json::parse(R"([{"menuItemId":"m1","quantity":2,"variantLabel":"full"}])"), 25);
    backend.nextSendings({Sending::dropBeforeSaving});
    tap();
    EXPECT_TRUE(placed.isEmpty());
    EXPECT_EQ(feedback->messages, QStringList{told("orderNotConfirmedAfterNoAnswer")});

    tap();
    EXPECT_EQ(backendOrders(), (QList<DishPlates>{firstCart, firstCart})) << "A's order and this one";
    EXPECT_EQ(placed, QStringList{"o2"});
}

// The guest's own order, whose reload failed, is not taken for the guest's next order of the same dishes,
// lost unsaved while the guest's orders could not be read before it.
TEST_F(OrderIntents, TheGuestsOwnEarlierOrderIsNotTakenForTheNextOne)
{
    backend.setDateHeader(false);
    backend.failReadsAfterSending = 2; // the reload after the first order and the read before the next one
    tap();
    EXPECT_EQ(placed, QStringList{"o1"});
    ASSERT_TRUE(waitUntil([&] { return sync->status() == SyncStatus::offline; })) << "the reload has failed";

    fillCart();
    feedback->messages.clear();
    backend.nextSendings({Sending::dropBeforeSaving});
    tap();
    EXPECT_EQ(placed, QStringList{"o1"});
    EXPECT_EQ(feedback->messages, QStringList{told("orderNotConfirmedAfterNoAnswer")});
    tap();
    EXPECT_EQ(backendOrders(), (QList<DishPlates>{firstCart, firstCart}));
    EXPECT_EQ(placed, (QStringList{"o1", "o2"}));
}

namespace
{

struct ClockCase {
    const char *name;
    int deviceAheadSeconds;
};

class DeviceClocks : public OrderIntents, public testing::WithParamInterface<ClockCase>
{
};

const ClockCase clockCases[] = {
    {"three minutes fast", 180},
    {"ten minutes fast", 600},
    {"three minutes slow", -180},
};

} // namespace

// The device's clock is off: the order the sending made is still found by the backend's time, and the guest
// who taps again as told never doubles it.
TEST_P(DeviceClocks, DoNotHideTheOrderTheSendingMade)
{
    const int ahead = GetParam().deviceAheadSeconds;
    AppClock::setNow([ahead] { return QDateTime::currentDateTime().addSecs(ahead); });
    backend.nextSendings({Sending::dropAfterSaving});
    tap();
    EXPECT_EQ(feedback->messages, QStringList{told("orderFoundAfterNoAnswer")});
    if (!visit->cartItems().isEmpty())
        tap();
    EXPECT_EQ(backendOrders(), QList<DishPlates>{firstCart});
    EXPECT_EQ(placed, QStringList{"o1"});
}

INSTANTIATE_TEST_SUITE_P(OrderIntents, DeviceClocks, testing::ValuesIn(clockCases));
