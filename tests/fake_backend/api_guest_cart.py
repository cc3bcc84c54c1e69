"""Guest full menu: GET /api/user/full-menu (restaurantId, limit) answers the whole menu grouped by category,
one page of `limit` dishes (100 by default), as the customer's full menu table reads it. No token."""

import copy

from aiohttp import web

import seed


def full_menu(state, limit):
    """The menu's categories in their order, each with its dishes; the first `limit` dishes only."""
    dishes = list(getattr(state, "menu", []))[:limit]
    groups = []
    for category in getattr(state, "categories", []):
        items = [copy.deepcopy(d) for d in dishes if (d.get("categoryId") or {}).get("_id") == category["_id"]]
        groups.append({"categoryId": category["_id"], "categoryName": category["name"], "items": items})
    total = len(getattr(state, "menu", []))
    return {"success": True, "data": groups,
            "pagination": {"page": 1, "limit": limit, "total": total, "totalPages": max(1, -(-total // limit))}}


def routes(state):
    async def get_full_menu(request):
        if request.query.get("restaurantId") != seed.RESTAURANT_ID:
            return web.json_response({"success": False, "message": "Restaurant not found"}, status=404)
        try:
            limit = max(1, int(request.query.get("limit", "100")))
        except ValueError:
            return web.json_response({"success": False, "message": "limit must be a number"}, status=400)
        return web.json_response(full_menu(state, limit))

    return [web.get("/api/user/full-menu", get_full_menu)]
