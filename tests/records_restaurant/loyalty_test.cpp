// The loyalty records: the discount of a reward, the fill of the progress bar, the milestone writer and
// the reading kinds of the loyalty answers.

#include <gtest/gtest.h>

#include "core/models/json_read.h"
#include "core/models/response_model/loyalty/loyalty_response.h"

namespace
{

// Tests the arithmetic on records that small helpers fill in code, and tests reading and writing
// on records parsed from short JSON texts. Cases that differ only in their numbers sit in tables,
// and SCOPED_TRACE names the failing row. Writers are checked by comparing the whole dumped text,
// so key order, null keys and number form all count. Each test builds its own values, so the tests
// can run in any order.
LoyaltyReward reward(std::optional<QString> type, std::optional<double> value, std::optional<double> cap = {})
{
    LoyaltyReward r;
    r.rewardType = std::move(type);
    r.value = value;
    r.maxDiscount = cap;
    return r;
}

// An amount is limited to the range from 0 to the bill: 50 on a bill of 30 gives 30, on a bill of
// -10 it gives 0. A percentage is limited first by its cap and then by the bill: 10 % of 500 is
// 50, which a cap of 25 cuts to 25, while 150 % of 80 is 120 and stops at 80. A cap of 0 counts as
// no cap.
TEST(LoyaltyReward, DiscountOnABill)
{
    const QString amount = QStringLiteral("amount");
    // The type is matched exactly. A missing type or "Percentage" is still worked out as a
    // percentage, but its cap is ignored: 10 % of 200 gives 20 in spite of a cap of 5.
    const QString percentage = QStringLiteral("percentage");
    const QString freeItem = QStringLiteral("free_item");
    struct Case {
        const char *what;
        LoyaltyReward reward;
        double bill;
        double discount;
    };
    // The result is rounded to two decimals, halves upward: 5 % of 10.5 is 0.525 and gives 0.53.
    // For 53.5 the product is 2.675, which a double holds slightly too low, so plain rounding of
    // the binary value could give 2.67; the expected 2.68 follows the decimal figure.
    const Case cases[] = {
        {"amount larger than the bill", reward(amount, 50), 30, 30},
        {"amount below the bill", reward(amount, 50), 200, 50},
        {"amount on a bill of 0", reward(amount, 50), 0, 0},
        {"amount on a negative bill", reward(amount, 50), -10, 0},
        {"amount without value", reward(amount, std::nullopt), 200, 0},
        {"percentage with a cap", reward(percentage, 10, 25), 500, 25},
        {"percentage with cap 0", reward(percentage, 10, 0), 500, 50},
        {"percentage without cap", reward(percentage, 10), 500, 50},
        {"percentage under its cap", reward(percentage, 10, 100), 500, 50},
        {"percentage over the bill", reward(percentage, 150), 80, 80},
        {"cap above the bill, bill limits", reward(percentage, 150, 500), 80, 80},
        {"half rounds away from zero", reward(percentage, 5), 10.5, 0.53},
        {"exact half cent", reward(percentage, 5), 2.5, 0.13},
        {"half paisa as written, below it in binary", reward(percentage, 5), 53.5, 2.68},
        {"rounds to a whole", reward(percentage, 15), 333.33, 50},
        {"percentage without value", reward(percentage, std::nullopt), 500, 0},
        {"no type counts as percentage, uncapped", reward(std::nullopt, 10, 5), 200, 20},
        {"unknown type counts as percentage, uncapped", reward(QStringLiteral("Percentage"), 10, 5), 200, 20},
        {"free item", reward(freeItem, 50), 500, 0},
        {"free item on a bill of 0", reward(freeItem, 50), 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.reward.discountOn(c.bill), c.discount);
    }
}

LoyaltyMilestone milestoneAfter(int orders)
{
    LoyaltyMilestone milestone;
    milestone.afterOrders = orders;
    return milestone;
}

// The next milestone is passed separately and the list keeps the order given, so a case can have
// unsorted milestones or a next milestone that the list lacks.
LoyaltyProgress progress(QList<int> milestoneOrders, std::optional<int> next, int ordersInCycle)
{
    LoyaltyProgress p;
    for (int orders : milestoneOrders)
        p.milestones.append(milestoneAfter(orders));
    if (next)
        p.nextMilestone = milestoneAfter(*next);
    p.ordersInCycle = ordersInCycle;
    return p;
}

// The fill is the part covered between the previous milestone and the next, kept within 0 and 1.
// With milestones 3, 6 and 10, next 6 and 4 orders it is (4 - 3) / (6 - 3), a third. The previous
// milestone is the largest one below the next, wherever it stands in the list: for 10, 3, 6 with
// next 10 and 8 orders it is 6, giving 2 / 4. Without one the count starts at 0.
TEST(LoyaltyProgress, ProgressToNextMilestone)
{
    struct Case {
        const char *what;
        LoyaltyProgress progress;
        double fill;
    };
    const Case cases[] = {
        {"between the second and third", progress({3, 6, 10}, 6, 4), 1.0 / 3},
        {"below the previous milestone", progress({3, 6, 10}, 6, 2), 0},
        {"past the next milestone", progress({3, 6, 10}, 6, 7), 1},
        {"first milestone counts from 0", progress({3, 6, 10}, 3, 2), 2.0 / 3},
        {"milestones out of order", progress({10, 3, 6}, 10, 8), 0.5},
        {"no next milestone", progress({3, 6}, std::nullopt, 4), 0},
        {"next milestone at 0 orders", progress({3, 6}, 0, 4), 0},
        {"next milestone not in the list", progress({}, 4, 1), 0.25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.progress.progressToNext(), c.fill);
    }
}

// A missing, null or zero quantity becomes 1, but -2 is kept, so the default replaces 0 and not
// everything below 1.
TEST(LoyaltyMilestone, ReadingFillsQuantityAndType)
{
    EXPECT_EQ(LoyaltyMilestone::fromJson(Json::parse(R"({"quantity":0})")).quantity, 1);
    EXPECT_EQ(LoyaltyMilestone::fromJson(Json::parse(R"({})")).quantity, 1);
    EXPECT_EQ(LoyaltyMilestone::fromJson(Json::parse(R"({"quantity":null})")).quantity, 1);
    EXPECT_EQ(LoyaltyMilestone::fromJson(Json::parse(R"({"quantity":-2})")).quantity, -2);
    EXPECT_EQ(LoyaltyMilestone::fromJson(Json::parse(R"({})")).rewardType, QStringLiteral("amount"));
    EXPECT_EQ(LoyaltyMilestone::fromJson(Json::parse(R"({})")).minOrderValue, 0.0);
}

// The reward type decides which keys are written. A free item gets the dish, variant and quantity
// keys and loses its value, title and item name; the other types get the value, as null if unset.
// The cap is written for a percentage alone, and only when it isn't 0, so the amount case drops
// its cap of 20.
TEST(LoyaltyMilestone, WritesTheKeysOfItsRewardType)
{
    struct Case {
        const char *read;
        const char *written;
    };
    const Case cases[] = {
        {R"({"rewardType":"free_item","value":5,"title":"Free naan","itemName":"Naan"})",
         R"({"afterOrders":0,"minOrderValue":0.0,"rewardType":"free_item","menuItemId":null,"variantLabel":null,)"
         R"("quantity":1})"},
        {R"({"afterOrders":3,"value":50,"menuItemId":"m1","maxDiscount":20})",
         R"({"afterOrders":3,"minOrderValue":0.0,"rewardType":"amount","value":50.0})"},
        {R"({"rewardType":"percentage","value":10,"maxDiscount":0})",
         R"({"afterOrders":0,"minOrderValue":0.0,"rewardType":"percentage","value":10.0})"},
        {R"({"rewardType":"percentage","maxDiscount":25})",
         R"({"afterOrders":0,"minOrderValue":0.0,"rewardType":"percentage","value":null,"maxDiscount":25.0})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.read);
        EXPECT_EQ(LoyaltyMilestone::fromJson(Json::parse(c.read)).toJson().dump(), c.written);
    }
}

// The update date is read but not written back. The start date gains milliseconds on writing, and
// the milestone comes out with its defaults filled in.
TEST(LoyaltyProgram, WritesTheThreeKeysOfTheUpdate)
{
    const auto program = LoyaltyProgram::fromJson(Json::parse(
        R"({"isEnabled":true,"countFrom":"2024-04-01T00:00:00Z","milestones":[{"afterOrders":3}],)"
        R"("updatedAt":"2024-05-01T10:00:00Z"})"));
    EXPECT_TRUE(program.updatedAt.has_value());
    EXPECT_EQ(program.toJson().dump(),
              R"({"isEnabled":true,"countFrom":"2024-04-01T00:00:00.000Z","milestones":[{"afterOrders":3,)"
              R"("minOrderValue":0.0,"rewardType":"amount","value":null}]})");
    EXPECT_EQ(LoyaltyProgram{}.toJson().dump(), R"({"isEnabled":false,"countFrom":null,"milestones":[]})");
}

// Counts given as decimals are cut toward zero, so 2.9 gives 2 and -2.9 gives -2, where rounding
// down would give -3.
TEST(LoyaltyReading, CountsAreCutAndDatesNeverFail)
{
    const auto stats =
        LoyaltyStatsResponse::fromJson(Json::parse(R"({"data":{"rewardsUnlocked":3.0,"rewardsRedeemed":2.9,)"
                                                   R"("repeatCustomers":-2.9}})"));
    EXPECT_EQ(stats.data->rewardsUnlocked, 3);
    EXPECT_EQ(stats.data->rewardsRedeemed, 2);
    EXPECT_EQ(stats.data->repeatCustomers, -2);
    EXPECT_EQ(stats.data->discountGiven, 0.0);

    const auto rewards = LoyaltyProgressResponse::fromJson(Json::parse(
        R"({"data":{"availableRewards":[{"redeemedAt":"not a date","unlockedAt":5,"quantity":null}]}})"));
    const LoyaltyReward &r = rewards.data->availableRewards.at(0);
    // Neither a text that is no date nor a number makes the reading throw; the date is just left
    // empty.
    EXPECT_FALSE(r.redeemedAt.has_value());
    EXPECT_FALSE(r.unlockedAt.has_value());
    // A reward keeps a null quantity empty, unlike a milestone, which reads it as 1.
    EXPECT_FALSE(r.quantity.has_value());
    EXPECT_EQ(r.status, QStringLiteral("available"));
    EXPECT_EQ(r.rewardId, QString());
}

TEST(LoyaltyReward, AsMilestoneFillsWhatTheRewardLacks)
{
    LoyaltyReward free = LoyaltyReward::fromJson(Json::parse(
        R"({"rewardType":"free_item","afterOrders":5,"menuItemId":"m1","variantLabel":"Half","itemName":"Naan"})"));
    const auto asMilestone = free.asMilestone();
    EXPECT_EQ(asMilestone.afterOrders, 5);
    EXPECT_EQ(asMilestone.rewardType, QStringLiteral("free_item"));
    // The reward has no quantity, so the conversion supplies the 1 that a milestone read from JSON
    // would get.
    EXPECT_EQ(asMilestone.quantity, 1);
    EXPECT_EQ(asMilestone.itemName, QStringLiteral("Naan"));
    EXPECT_TRUE(asMilestone.isFreeItem());
    // A reward without a type turns into an amount milestone, the same default as for a milestone
    // read without one.
    EXPECT_EQ(reward(std::nullopt, 10).asMilestone().rewardType, QStringLiteral("amount"));
}

// Absent data, null data and a page of 0 all end up as page 1 with no customers and zero totals,
// so callers get a usable page number without checking for data.
TEST(LoyaltyCustomersResponse, MissingDataGivesAnEmptyFirstPage)
{
    for (const char *json : {"{}", R"({"data":null})", R"({"data":{"pagination":{"page":0}}})"}) {
        SCOPED_TRACE(json);
        const auto response = LoyaltyCustomersResponse::fromJson(Json::parse(json));
        EXPECT_TRUE(response.customers.isEmpty());
        EXPECT_EQ(response.totalCount, 0);
        EXPECT_EQ(response.totalPages, 0);
        EXPECT_EQ(response.page, 1);
    }
    const auto paged = LoyaltyCustomersResponse::fromJson(Json::parse(
        R"({"data":{"customers":[{"mobile":"98450","availableRewards":2}],"pagination":{"page":3,"totalCount":41,"totalPages":5}}})"));
    EXPECT_EQ(paged.customers.at(0).availableRewards, 2);
    EXPECT_EQ(paged.page, 3);
    EXPECT_EQ(paged.totalCount, 41);
}

TEST(OrderLoyalty, CustomerGivesNameMaskedMobileAndProgress)
{
    const auto order =
        OrderLoyaltyResponse::fromJson(
            Json::parse(
                R"({"data":{"applied":{"discount":50},"customer":{"name":"Ravi","maskedMobile":"98*****45",)"
                R"("ordersInCycle":2,"mobile":"9845012345"}}})"))
            .data.value();
    // Name and masked mobile lie inside the customer object in the JSON but are read onto the
    // order's record as well.
    EXPECT_EQ(order.name, QStringLiteral("Ravi"));
    EXPECT_EQ(order.maskedMobile, QStringLiteral("98*****45"));
    EXPECT_EQ(order.customer->ordersInCycle, 2);
    EXPECT_EQ(order.applied->discount, 50.0);

    // A null customer leaves the name empty too, and the rest of the data still reads.
    const auto anonymous =
        OrderLoyaltyResponse::fromJson(Json::parse(R"({"data":{"customer":null}})")).data.value();
    EXPECT_FALSE(anonymous.customer.has_value());
    EXPECT_FALSE(anonymous.name.has_value());
}

TEST(PublicLoyalty, StatusAndRewardsReadTheirData)
{
    const auto status = LoyaltyStatusResponse::fromJson(Json::parse(
        R"({"success":true,"data":{"isEnabled":true,"milestones":[{"afterOrders":3}],"progress":{"totalOrders":2}}})"));
    EXPECT_TRUE(status.isEnabled);
    EXPECT_EQ(status.milestones.size(), 1);
    EXPECT_EQ(status.progress->totalOrders, 2);
    // Null data reads as a disabled programme and doesn't throw.
    EXPECT_FALSE(LoyaltyStatusResponse::fromJson(Json::parse(R"({"data":null})")).isEnabled);

    const auto mine =
        MyRewardsResponse::fromJson(Json::parse(R"({"data":{"restaurants":[{"customerName":"Ravi"},{}]}})"));
    // An empty object is still a valid entry, so it counts beside the named one.
    EXPECT_EQ(mine.restaurants.size(), 2);
    EXPECT_TRUE(MyRewardsResponse::fromJson(Json::parse("{}")).restaurants.isEmpty());
}

} // namespace
