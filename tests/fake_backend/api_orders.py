"""Order board endpoints: GET /api/orders (filters and paging) and GET /api/orders/count."""

import math
from datetime import datetime

from aiohttp import web

import seed
from api_auth import require_token

STATUSES = ["pending", "preparing", "ready", "delivered", "cancelled", "completed"]


def parse_time(text):
    """An ISO-8601 text ("2024-05-01", "2024-05-01T00:00:00Z", with or without milliseconds) as an aware time."""
    value = datetime.fromisoformat(text.strip().replace("Z", "+00:00"))
    if value.tzinfo is None:
        value = value.astimezone()
    return value


def matches_search(order, needle):
    needle = needle.lower()
    user = order.get("user") or {}
    table = order.get("tableId") or {}
    fields = [order.get("orderNumber"), user.get("name"), user.get("mobile"), table.get("tableNumber")]
    return any(needle in str(f).lower() for f in fields if f)


def filtered(orders, query):
    result = list(orders)
    status = query.get("status", "").strip().lower()
    if status and status != "all":
        result = [o for o in result if o.get("status") == status]
    search = query.get("search", "").strip()
    if search:
        result = [o for o in result if matches_search(o, search)]
    if query.get("startDate"):
        start = parse_time(query["startDate"])
        result = [o for o in result if parse_time(o["createdAt"]) >= start]
    if query.get("endDate"):
        end = parse_time(query["endDate"])
        if "T" not in query["endDate"]:
            end = end.replace(hour=23, minute=59, second=59)
        result = [o for o in result if parse_time(o["createdAt"]) <= end]
    after = query.get("afterOrderId")
    if after:
        anchor = next((o for o in orders if o["_id"] == after), None)
        if anchor is not None:
            since = parse_time(anchor["createdAt"])
            result = [o for o in result if parse_time(o["createdAt"]) > since]
    return sorted(result, key=lambda o: parse_time(o["createdAt"]), reverse=True)


def routes(state):
    async def list_orders(request):
        require_token(state, request)
        try:
            page = max(1, int(request.query.get("page", "1")))
            limit = max(1, int(request.query.get("limit", "10")))
            orders = filtered(state.orders, request.query)
        except ValueError as error:
            return web.json_response({"message": f"Invalid query: {error}"}, status=400)
        total = len(orders)
        chunk = orders[(page - 1) * limit: page * limit]
        return web.json_response({
            "success": True,
            "message": "Orders fetched successfully",
            "data": chunk,
            "pagination": {"page": page, "limit": limit, "totalOrders": total,
                           "totalPages": max(1, math.ceil(total / limit))},
        })

    async def count(request):
        require_token(state, request)
        counts = {status: 0 for status in STATUSES}
        for order in state.orders:
            if order.get("status") in counts:
                counts[order["status"]] += 1
        return web.json_response({"restaurantId": seed.RESTAURANT_ID, "counts": counts})

    return [
        web.get("/api/orders", list_orders),
        web.get("/api/orders/count", count),
    ]
