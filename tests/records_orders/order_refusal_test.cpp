// The body of a refused order: which refusal it is, and the dishes it names.

#include "core/models/response_model/user_order/order_refusal.h"

#include <gtest/gtest.h>

namespace
{

// Pairs a refusal body with what OrderRefusal must read from it. When readable is false the test
// returns before the later expectations, so the other fields of such a row are only fillers and
// are not compared.
struct RefusalCase {
    const char *name;
    const char *body;
    bool readable;
    bool refusesReward;
    bool refusesDishes;
    QStringList dishIds;
    QString message;
};

class OrderRefusalBodies : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(OrderRefusalBodies, TellsTheRefusalAndItsDishes)
{
    const RefusalCase &c = GetParam();
    const std::optional<OrderRefusal> refusal = OrderRefusal::fromBody(QByteArray(c.body));
    // This has to be an ASSERT: a mismatch ends the test here, so the refusal is not used below
    // unless one was expected and read.
    ASSERT_EQ(refusal.has_value(), c.readable);
    if (!refusal)
        return;
    EXPECT_EQ(refusal->refusesReward(), c.refusesReward);
    // Either a list of dishes, even an empty one, or the message's own wording can make this true.
    // "Fish Curry is OUT OF STOCK" does so without a list, which is why refusedDishIds may be
    // empty while this holds.
    EXPECT_EQ(refusal->refusesDishes(), c.refusesDishes);
    // An entry without menuItemId is skipped and a numeric id becomes text, so a list of "a", no
    // id, "b" gives a and b, and 7 gives "7".
    EXPECT_EQ(refusal->refusedDishIds(), c.dishIds);
    // A missing message and an empty one both compare as "" here.
    EXPECT_EQ(refusal->message.value_or(QString()), c.message);
}

// A wrong kind is not treated alike everywhere: loyaltyError sent as text merely counts as not
// set, while unavailableItems sent as text makes the whole body unreadable. The closing lambda
// turns each row's name into a test name, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Refusals, OrderRefusalBodies,
    testing::Values(
        RefusalCase{"RewardRefused",
                    R"({"loyaltyError":true,"message":"Reward already used"})",
                    true,
                    true,
                    false,
                    {},
                    "Reward already used"},
        RefusalCase{"RewardFlagOnlyWhenLiteralTrue",
                    R"({"loyaltyError":"true","message":"x"})",
                    true,
                    false,
                    false,
                    {},
                    "x"},
        RefusalCase{"DishesListed",
                    R"({"message":"Some items are not available",
                        "unavailableItems":[{"menuItemId":"a"},{"name":"no id"},{"menuItemId":"b"}]})",
                    true,
                    false,
                    true,
                    {"a", "b"},
                    "Some items are not available"},
        RefusalCase{
            "NumericDishId", R"({"unavailableItems":[{"menuItemId":7}]})", true, false, true, {"7"}, ""},
        RefusalCase{"EmptyListStillRefusesDishes", R"({"unavailableItems":[]})", true, false, true, {}, ""},
        RefusalCase{"MessageAloneNamesDishes",
                    R"({"message":"Fish Curry is OUT OF STOCK"})",
                    true,
                    false,
                    true,
                    {},
                    "Fish Curry is OUT OF STOCK"},
        RefusalCase{"OtherRefusal", R"({"message":"Table closed"})", true, false, false, {}, "Table closed"},
        RefusalCase{"NumericMessage", R"({"message":42})", true, false, false, {}, "42"},
        RefusalCase{"NotAnObject", R"(["out of stock"])", false, false, false, {}, ""},
        RefusalCase{"NotJson", "<html>Bad Request</html>", false, false, false, {}, ""},
        RefusalCase{"ListOfWrongKind", R"({"unavailableItems":"a"})", false, false, false, {}, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OrderRefusal, WritesWhatItRead)
{
    const std::optional<OrderRefusal> refusal =
        OrderRefusal::fromBody(R"({"message":"gone","unavailableItems":[{"menuItemId":"a"}]})");
    ASSERT_TRUE(refusal);
    // Compared as text, so key order counts, and writing a loyaltyError that was not in the input
    // would fail.
    EXPECT_EQ(refusal->toJson().dump(), R"({"message":"gone","unavailableItems":[{"menuItemId":"a"}]})");
}

} // namespace
