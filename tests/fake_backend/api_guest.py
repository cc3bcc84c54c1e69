"""Guest (customer mode) endpoints: what a table's QR code opens, the guest's orders and loyalty status.

GET /api/user/qr-info/{data} (the payload is the table's id), GET /api/user/orders (mobile, restaurantId),
GET /api/public/loyalty/status (restaurantId, mobile). No token: guests do not sign in.
"""

import copy

from aiohttp import web

import seed


def qr_info(state, payload):
    """The table with its restaurant, the payment settings and whether orders are taken; None when unknown."""
    table = state.tables.get(payload)
    if table is None:
        return None
    restaurant = copy.deepcopy(seed.RESTAURANT)
    accepting = restaurant.get("isAcceptingOrders", True)
    availability = {"isAvailable": accepting, "reason": None if accepting else "not_accepting_orders",
                    "message": None if accepting else restaurant.get("orderAcceptanceMessage") or None}
    return {
        "message": "Table information fetched successfully",
        "table": {**copy.deepcopy(table), "restaurant": restaurant},
        "paymentSettings": {**copy.deepcopy(seed.PAYMENT_SETTINGS), "restaurantId": seed.RESTAURANT_ID},
        "availability": availability,
    }


def guest_order(order):
    """A board order as the guest's history writes it: the restaurant as an object, the table by its id."""
    shown = copy.deepcopy(order)
    shown["restaurantId"] = {"_id": seed.RESTAURANT_ID, "name": seed.RESTAURANT["name"]}
    table = shown.get("tableId")
    shown["tableId"] = table.get("_id") if isinstance(table, dict) else table
    return shown


def routes(state):
    async def table_info(request):
        info = qr_info(state, request.match_info["data"])
        if info is None:
            return web.json_response({"message": "Invalid QR code"}, status=404)
        return web.json_response(info)

    async def guest_orders(request):
        mobile = request.query.get("mobile", "")
        restaurant = request.query.get("restaurantId")
        if not mobile:
            return web.json_response({"message": "Mobile number is required"}, status=400)
        orders = [guest_order(o) for o in state.orders
                  if (o.get("user") or {}).get("mobile") == mobile
                  and (restaurant is None or o.get("restaurantId") == restaurant)]
        return web.json_response({"orders": orders, "page": 1, "limit": len(orders), "total": len(orders),
                                  "totalPages": 1})

    async def loyalty_status(request):
        mobile = request.query.get("mobile")
        progress = copy.deepcopy(state.loyalty_progress.get(mobile)) if mobile else None
        return web.json_response({"success": True, "data": {
            "isEnabled": True,
            "restaurant": {"_id": seed.RESTAURANT_ID, "name": seed.RESTAURANT["name"]},
            "milestones": [],
            "progress": progress,
        }})

    return [
        web.get("/api/user/qr-info/{data}", table_info),
        web.get("/api/user/orders", guest_orders),
        web.get("/api/public/loyalty/status", loyalty_status),
    ]
