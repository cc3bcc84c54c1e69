#include "features/admin/loyalty/controller/loyalty_program_rules.h"

#include <algorithm>

namespace LoyaltyProgramRules
{

std::optional<QString> validate(bool isEnabled, const QList<LoyaltyMilestone> &milestones)
{
    if (isEnabled && milestones.isEmpty())
        return QStringLiteral("lyNeedMilestone");
    for (const LoyaltyMilestone &milestone : milestones) {
        const bool hasReward = milestone.isFreeItem()
                                   ? milestone.menuItemId && !milestone.menuItemId->isEmpty()
                                   : milestone.value && *milestone.value > 0;
        if (milestone.afterOrders < 1 || !hasReward)
            return QStringLiteral("lyFillMilestone");
    }
    return std::nullopt;
}

QList<LoyaltyMilestone> sorted(QList<LoyaltyMilestone> milestones)
{
    std::stable_sort(
        milestones.begin(), milestones.end(),
        [](const LoyaltyMilestone &a, const LoyaltyMilestone &b) { return a.afterOrders < b.afterOrders; });
    return milestones;
}

int rangeStart(const QList<LoyaltyMilestone> &milestones, int afterOrders)
{
    int below = 0;
    for (const LoyaltyMilestone &milestone : milestones)
        if (milestone.afterOrders < afterOrders)
            below = std::max(below, milestone.afterOrders);
    return below + 1;
}

LoyaltyMilestone nextMilestone(const QList<LoyaltyMilestone> &milestones)
{
    LoyaltyMilestone next;
    if (!milestones.isEmpty()) {
        next.afterOrders = milestones.last().afterOrders + 3;
        next.minOrderValue = milestones.last().minOrderValue;
    } else {
        next.afterOrders = 3;
    }
    return next;
}

} // namespace LoyaltyProgramRules
