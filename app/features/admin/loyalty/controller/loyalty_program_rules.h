#pragma once
// The rules of the loyalty programme editor that do not need the backend: the check before a save, the
// order in which milestones are sent, where each milestone's range of orders starts, and the milestone that
// "Add milestone" appends.

#include "core/models/response_model/loyalty/loyalty_milestone.h"

#include <QList>
#include <QString>
#include <optional>

namespace LoyaltyProgramRules
{

// The translation key of the first problem, or none: "lyNeedMilestone" for a programme that is on without
// milestones, "lyFillMilestone" for a milestone without an order count of 1 or more or without its reward
// (a value above 0, or a menu item for a free item).
std::optional<QString> validate(bool isEnabled, const QList<LoyaltyMilestone> &milestones);

// A copy ordered by `afterOrders`, ascending.
QList<LoyaltyMilestone> sorted(QList<LoyaltyMilestone> milestones);

// 1 plus the largest `afterOrders` below `afterOrders` among `milestones`, or 1 when there is none.
int rangeStart(const QList<LoyaltyMilestone> &milestones, int afterOrders);

// Three orders after the last milestone in editing order (3 for none), with its minimum bill, as "amount"
// without a value.
LoyaltyMilestone nextMilestone(const QList<LoyaltyMilestone> &milestones);

} // namespace LoyaltyProgramRules
