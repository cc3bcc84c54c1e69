"""What a redeemed loyalty reward takes off a bill, worked out as the program works it out: one rule for the
counter's bills (api_counter) and the guests' orders (api_guest)."""

import decimal


def held_reward(progress, reward_id):
    """The ready reward `reward_id` of a customer's loyalty progress; None without one of that identifier."""
    if not reward_id:
        return None
    return next((r for r in (progress or {}).get("availableRewards", []) if r.get("rewardId") == reward_id), None)


def discount_on(reward, bill):
    """The discount of a reward on a bill in rupees: nothing for a free item or a bill of 0 or less; an amount
    reward's value; else that percentage of the bill, a percentage reward capped by its maximum discount above 0;
    never more than the bill; to the paisa, halves away from zero."""
    if not reward or reward.get("rewardType") == "free_item" or bill <= 0:
        return 0.0
    value = float(reward.get("value") or 0)
    discount = value if reward.get("rewardType") == "amount" else bill * value / 100
    cap = float(reward.get("maxDiscount") or 0)
    if reward.get("rewardType") == "percentage" and cap > 0:
        discount = min(discount, cap)
    discount = min(discount, bill)
    return float(decimal.Decimal(repr(discount)).quantize(decimal.Decimal("0.01"), decimal.ROUND_HALF_UP))
