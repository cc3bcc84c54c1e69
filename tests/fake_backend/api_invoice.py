"""The loyalty reward applied to an order before it is invoiced (the invoice itself is made in api_orders, which
takes the reward off its total): GET /api/loyalty/order/{id}, POST and DELETE /api/loyalty/order/{id}/reward.
"""

from aiohttp import web

from api_auth import require_token
from api_counter import LOYALTY_CUSTOMER, LOYALTY_MOBILE
from loyalty_rewards import held_reward


def routes(state):
    def find(order_id):
        return next((o for o in state.orders if o["_id"] == order_id or o.get("parentOrderId") == order_id), None)

    def loyalty_of(key):
        order = find(key)
        mobile = ((order or {}).get("user") or {}).get("mobile")
        data = {"orderId": key}
        reward = state.order_rewards.get(key)
        if reward:
            data["applied"] = {"rewardId": reward["rewardId"], "title": reward["title"],
                               "rewardType": reward["rewardType"], "discount": reward["value"]}
        if mobile == LOYALTY_MOBILE:
            data["customer"] = dict(LOYALTY_CUSTOMER, name=LOYALTY_CUSTOMER["customerName"],
                                    maskedMobile=mobile[:2] + "*****" + mobile[-3:])
        return {"success": True, "data": data}

    async def order_loyalty(request):
        require_token(state, request)
        return web.json_response(loyalty_of(request.match_info["order_id"]))

    async def apply_reward(request):
        require_token(state, request)
        key = request.match_info["order_id"]
        reward_id = (await request.json()).get("rewardId")
        reward = held_reward(LOYALTY_CUSTOMER, reward_id)
        if reward is None:
            return web.json_response({"success": False, "message": "Reward not found"}, status=404)
        state.order_rewards[key] = reward
        return web.json_response(loyalty_of(key))

    async def remove_reward(request):
        require_token(state, request)
        key = request.match_info["order_id"]
        state.order_rewards.pop(key, None)
        return web.json_response(loyalty_of(key))

    return [
        web.get("/api/loyalty/order/{order_id}", order_loyalty),
        web.post("/api/loyalty/order/{order_id}/reward", apply_reward),
        web.delete("/api/loyalty/order/{order_id}/reward", remove_reward),
    ]
