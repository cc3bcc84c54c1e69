"""The guest's loyalty progress at the demo restaurant, one answer for every endpoint that shows it: the loyalty
status of the table's restaurant (GET /api/public/loyalty/status), the demo restaurant's card of My Rewards
(GET /api/public/loyalty/my) and the reward check of a placed order.

The counter's loyalty customer has the progress the counter shows; a seeded loyalty customer has the seeded
one; any other mobile number the demo progress (two orders counted, one more to the first reward).
"""

import copy

from api_counter import LOYALTY_CUSTOMER, LOYALTY_MOBILE
from api_loyalty_admin import PROGRAM


def demo_progress(mobile):
    """A guest without a record: two orders counted at the restaurant, one more to the first reward."""
    first = PROGRAM["milestones"][0]
    return {
        "mobile": mobile, "isEnabled": True, "milestones": PROGRAM["milestones"], "totalOrders": 2,
        "ordersInCycle": 2, "nextMilestone": first, "ordersToNext": first["afterOrders"] - 2,
        "nextOrderMinValue": first["minOrderValue"], "availableRewards": [], "reservedRewards": [],
        "redeemedRewards": [],
    }


def guest_progress(state, mobile):
    """A copy of the guest's progress at the demo restaurant; None without a mobile number."""
    mobile = str(mobile or "").strip()
    if not mobile:
        return None
    if mobile == LOYALTY_MOBILE:
        return copy.deepcopy(LOYALTY_CUSTOMER)
    return copy.deepcopy(state.loyalty_progress.get(mobile)) or demo_progress(mobile)
