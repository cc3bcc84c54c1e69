// The programme check before a save, the order milestones are sent in, where each range of orders starts,
// and the milestone "Add milestone" appends.

#include "loyalty_fixture.h"

#include "features/admin/loyalty/controller/loyalty_program_rules.h"

namespace
{

// A free-item milestone carries no value. The id is optional so that a missing item and an empty
// id can be tried separately.
LoyaltyMilestone freeItem(int afterOrders, std::optional<QString> menuItemId)
{
    LoyaltyMilestone m = loyaltyMilestone(afterOrders, "free_item", std::nullopt);
    m.menuItemId = std::move(menuItemId);
    return m;
}

// One programme to check and the expected result: no problem means it may be saved. The name
// becomes part of the test's name, so it must be unique and made of letters and digits.
struct ValidationCase {
    const char *name;
    bool isEnabled;
    QList<LoyaltyMilestone> milestones;
    std::optional<QString> problem;
};

class ProgramValidation : public testing::TestWithParam<ValidationCase>
{
};

// The check gives an identifier for the problem, not the text shown to the owner, so the result
// does not depend on the language.
TEST_P(ProgramValidation, GivesTheFirstProblemOrNone)
{
    const ValidationCase &c = GetParam();
    EXPECT_EQ(LoyaltyProgramRules::validate(c.isEnabled, c.milestones), c.problem);
}

const QString kNeed = QStringLiteral("lyNeedMilestone");
const QString kFill = QStringLiteral("lyFillMilestone");

// Being switched off excuses an empty list but not a bad milestone: with counts 3 and -1 the
// second is still refused. Repeated counts and a minimum of 0 are allowed, so two milestones after
// 5 orders pass.
INSTANTIATE_TEST_SUITE_P(
    Loyalty, ProgramValidation,
    testing::Values(
        ValidationCase{"OffWithoutMilestonesMaySave", false, {}, std::nullopt},
        ValidationCase{"OnWithoutMilestonesIsRefused", true, {}, kNeed},
        ValidationCase{"EmptiedOrderCount", true, {loyaltyMilestone(0)}, kFill},
        ValidationCase{"AmountWithoutValue", true, {loyaltyMilestone(5, "amount", std::nullopt)}, kFill},
        ValidationCase{"PercentageOfZero", true, {loyaltyMilestone(5, "percentage", 0.0)}, kFill},
        ValidationCase{"FreeItemWithoutItem", true, {freeItem(5, std::nullopt)}, kFill},
        ValidationCase{"FreeItemWithEmptyItem", true, {freeItem(5, QString())}, kFill},
        ValidationCase{"FreeItemNeedsNoValue", true, {freeItem(5, QStringLiteral("m1"))}, std::nullopt},
        ValidationCase{
            "OffStillChecksItsMilestones", false, {loyaltyMilestone(3), loyaltyMilestone(-1)}, kFill},
        ValidationCase{"RepeatedCountsAndNoMinimumPass",
                       true,
                       {loyaltyMilestone(5), loyaltyMilestone(5, "percentage", 10)},
                       std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// Reduces milestones to their order counts, in list order, so that two orders can be compared at a
// glance.
QList<int> countsOf(const QList<LoyaltyMilestone> &milestones)
{
    QList<int> counts;
    for (const LoyaltyMilestone &m : milestones)
        counts << m.afterOrders;
    return counts;
}

// Sorting must return a new list, because the editor keeps its rows in the order the owner made
// them. A count of 0 is sorted to the front and not dropped.
TEST(LoyaltyRules, SortsByOrderCountAndLeavesTheEditingListAlone)
{
    const QList<LoyaltyMilestone> editing{loyaltyMilestone(10), loyaltyMilestone(5), loyaltyMilestone(12),
                                          loyaltyMilestone(0)};
    EXPECT_EQ(countsOf(LoyaltyProgramRules::sorted(editing)), (QList<int>{0, 5, 10, 12}));
    EXPECT_EQ(countsOf(editing), (QList<int>{10, 5, 12, 0}));
}

TEST(LoyaltyRules, RangeStartsAfterTheLargestSmallerCount)
{
    // The 5 appears twice to show that an equal count does not move the start: 5 has nothing
    // smaller and starts at 1, 10 starts at 5 + 1 = 6, and 12, which is not in the list, starts at
    // 10 + 1 = 11.
    const QList<LoyaltyMilestone> editing{loyaltyMilestone(10), loyaltyMilestone(5), loyaltyMilestone(5)};
    const struct {
        int afterOrders;
        int start;
    } cases[] = {{5, 1}, {10, 6}, {12, 11}, {0, 1}, {3, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(LoyaltyProgramRules::rangeStart(editing, c.afterOrders), c.start) << c.afterOrders;
}

// The last entry in the list counts, not the largest: after 10 and then 5 the next is 5 + 3 = 8,
// with the minimum of 250 taken from the same entry. An empty list gives 3 and no minimum.
TEST(LoyaltyRules, NewMilestoneFollowsTheLastOneInEditingOrder)
{
    const LoyaltyMilestone first = LoyaltyProgramRules::nextMilestone({});
    EXPECT_EQ(first.afterOrders, 3);
    EXPECT_EQ(first.minOrderValue, 0);

    const LoyaltyMilestone next = LoyaltyProgramRules::nextMilestone(
        {loyaltyMilestone(10, "amount", 50, 100), loyaltyMilestone(5, "percentage", 10, 250)});
    EXPECT_EQ(next.afterOrders, 8);
    EXPECT_EQ(next.minOrderValue, 250);
    // The type starts again as an amount although the last milestone was a percentage, and the
    // reward is left blank for the owner to fill in.
    EXPECT_EQ(next.rewardType, QStringLiteral("amount"));
    EXPECT_EQ(next.quantity, 1);
    EXPECT_FALSE(next.value || next.maxDiscount || next.menuItemId);
}

} // namespace
