"""Invoice endpoints of the order board: creating the invoice of an order, and the loyalty reward applied to
an order before it is invoiced.

POST /api/invoices/create, GET /api/loyalty/order/{id}, POST and DELETE /api/loyalty/order/{id}/reward.
"""

import secrets

from aiohttp import web

import seed
from api_auth import require_token
from api_counter import LOYALTY_CUSTOMER, LOYALTY_MOBILE


def invoice_from(body, order):
    """The invoice the backend makes of a create request: its lines and totals as sent."""
    items = body.get("items") or []
    sub_total = sum(float(line.get("total") or 0) for line in items)
    discount = float(body.get("discount") or 0)
    return {
        "_id": secrets.token_hex(12), "parentOrderId": body.get("parentOrderId"),
        "restaurantId": seed.RESTAURANT_ID, "tableId": body.get("tableId"), "user": body.get("user") or {},
        "items": [dict(line, orderId=order["_id"] if order else None) for line in items],
        "charges": {"subTotal": sub_total, "appliedCharges": [], "discount": discount,
                    "grandTotal": max(0.0, sub_total - discount)},
        "payment": dict(body.get("payment") or {}, status="paid", paidAmount=max(0.0, sub_total - discount)),
        "createdAt": seed.now_text(), "updatedAt": seed.now_text(), "__v": 0,
    }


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

    async def create_invoice(request):
        require_token(state, request)
        body = await request.json()
        order = find(body.get("parentOrderId") or "")
        if order is not None and order.get("invoiceId"):
            return web.json_response({"message": "Invoice already exists"}, status=409)
        invoice = invoice_from(body, order)
        if order is not None:
            order["invoiceId"] = invoice["_id"]
        return web.json_response({"message": "Invoice created", "invoice": invoice}, status=201)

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
        web.post("/api/invoices/create", create_invoice),
        web.get("/api/loyalty/order/{order_id}", order_loyalty),
        web.post("/api/loyalty/order/{order_id}/reward", apply_reward),
        web.delete("/api/loyalty/order/{order_id}/reward", remove_reward),
    ]
