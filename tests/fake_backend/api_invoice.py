"""The loyalty reward applied to an order before it is invoiced (the invoice itself is made in api_orders):
GET /api/loyalty/order/{id}, POST and DELETE /api/loyalty/order/{id}/reward.
"""

from aiohttp import web

from api_auth import require_token
from api_counter import LOYALTY_CUSTOMER, LOYALTY_MOBILE


def routes(state):
    applied = {}  # order key -> the reward applied to it

    def find(order_id):
        return next((o for o in state.orders if o["_id"] == order_id or o.get("parentOrderId") == order_id), None)

    def loyalty_of(key):
        order = find(key)
        mobile = ((order or {}).get("user") or {}).get("mobile")
        data = {"orderId": key}
        if key in applied:
            data["applied"] = applied[key]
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
        reward = next((r for r in LOYALTY_CUSTOMER["availableRewards"] if r["rewardId"] == reward_id), None)
        if reward is None:
            return web.json_response({"success": False, "message": "Reward not found"}, status=404)
        applied[key] = {"rewardId": reward_id, "title": reward["title"], "rewardType": reward["rewardType"],
                        "discount": reward["value"]}
        return web.json_response(loyalty_of(key))

    async def remove_reward(request):
        require_token(state, request)
        key = request.match_info["order_id"]
        applied.pop(key, None)
        return web.json_response(loyalty_of(key))

    return [
        web.get("/api/loyalty/order/{order_id}", order_loyalty),
        web.post("/api/loyalty/order/{order_id}/reward", apply_reward),
        web.delete("/api/loyalty/order/{order_id}/reward", remove_reward),
    ]
