"""Counter bill endpoints: the tables, categories and complete menu the counter bills from, the loyalty
lookup by mobile number, and the manual-order endpoint the outbox posts bills to (idempotent by key).

GET /api/table/, GET /api/category, GET /api/menu/ (page, limit), GET /api/loyalty/customers/{mobile},
POST /api/invoices/manual-order.
"""

import copy
from datetime import datetime, timezone

from aiohttp import web

import seed
from api_auth import require_token

CREATED = "2026-01-05T04:30:00.000Z"
PICTURE = "https://picsum.photos/seed/{}/400/300"

CATEGORIES = [
    {"_id": "665f00000000000000000401", "name": "starters", "imageUrl": PICTURE.format("starters")},
    {"_id": "665f00000000000000000402", "name": "main course", "imageUrl": PICTURE.format("mains")},
    {"_id": "665f00000000000000000403", "name": "beverages", "imageUrl": PICTURE.format("drinks")},
]

# (menu key or new id, name, category index, food type, [(label, description, price)], available)
_DISHES = [
    ("paneer", "Paneer Tikka", 0, "veg", [("half", "6 pieces", 140.0), ("full", "12 pieces", 240.0)], True),
    ("665f00000000000000000311", "Chicken 65", 0, "non_veg", [("half", "250 g", 180.0), ("full", "500 g", 320.0)],
     True),
    ("dosa", "Masala Dosa", 1, "veg", [("regular", "1 dosa", 120.0)], True),
    ("biryani", "Veg Biryani", 1, "veg", [("regular", "1 plate", 210.0)], True),
    ("665f00000000000000000312", "Mutton Rogan Josh", 1, "non_veg", [("regular", "1 bowl", 360.0)], True),
    ("coffee", "Cold Coffee", 2, "veg", [("small", "250 ml", 90.0), ("large", "400 ml", 130.0)], True),
    ("665f00000000000000000313", "Mango Lassi", 2, "veg", [("regular", "300 ml", 110.0)], False),
]


def menu_items():
    items = []
    for key, name, category, food_type, variants, available in _DISHES:
        dish_id = seed.MENU[key]["_id"] if key in seed.MENU else key
        items.append({
            "_id": dish_id, "restaurantId": seed.RESTAURANT_ID, "categoryId": copy.deepcopy(CATEGORIES[category]),
            "name": name, "description": f"{name}, made to order", "foodType": food_type,
            "variants": [{"label": label, "quantityDesc": desc, "price": price} for label, desc, price in variants],
            "imageUrls": [PICTURE.format(dish_id)], "isAvailable": available, "preparationTime": 15,
            "averageRating": 4.4, "createdAt": CREATED, "updatedAt": CREATED, "__v": 0,
        })
    return items


def tables():
    return [{**copy.deepcopy(t), "restaurantId": seed.RESTAURANT_ID, "capacity": 4, "status": "available",
             "qrCode": [], "amenities": [], "createdAt": CREATED, "updatedAt": CREATED, "__v": 0}
            for t in seed.TABLES.values()]


LOYALTY_MOBILE = "9800000001"
LOYALTY_CUSTOMER = {
    "mobile": LOYALTY_MOBILE, "customerName": "Asha Rao", "isEnabled": True, "totalOrders": 4, "cycleLength": 5,
    "cycle": 1, "ordersInCycle": 4,
    "milestones": [{"afterOrders": 5, "rewardType": "percentage", "value": 10, "maxDiscount": 100}],
    "nextMilestone": {"afterOrders": 5, "rewardType": "percentage", "value": 10, "maxDiscount": 100},
    "ordersToNext": 1, "nextOrderMinValue": 0,
    "availableRewards": [{"rewardId": "665f00000000000000000501", "title": "₹50 off", "rewardType": "amount",
                          "value": 50, "afterOrders": 3, "status": "available"}],
    "reservedRewards": [], "redeemedRewards": [],
}


def routes(state):
    bills = {}  # idempotency key -> the order the bill created

    async def list_tables(request):
        require_token(state, request)
        rows = tables()
        return web.json_response({"tables": rows, "page": 1, "limit": len(rows), "totalTables": len(rows),
                                  "totalPages": 1})

    async def list_categories(request):
        require_token(state, request)
        return web.json_response({"categories": CATEGORIES, "page": 1, "limit": 50,
                                  "totalCategories": len(CATEGORIES), "totalPages": 1})

    async def list_menu(request):
        require_token(state, request)
        items = menu_items()
        page = int(request.query.get("page", "1"))
        limit = int(request.query.get("limit", "200"))
        chunk = items[(page - 1) * limit:page * limit]
        pages = max(1, -(-len(items) // limit))
        return web.json_response({"menuItems": chunk, "page": page, "limit": limit, "totalItems": len(items),
                                  "totalPages": pages})

    async def loyalty_customer(request):
        require_token(state, request)
        if request.match_info["mobile"] != LOYALTY_MOBILE:
            return web.json_response({"success": False, "message": "Customer not found"}, status=404)
        return web.json_response({"success": True, "data": LOYALTY_CUSTOMER})

    async def manual_order(request):
        require_token(state, request)
        body = await request.json()
        key = body.get("idempotencyKey")
        if key and key in bills:
            return web.json_response({"success": True, "message": "Already billed", "order": bills[key]})
        user = body.get("user") or {}
        order = state.add_order({
            "user": {"name": user.get("name"), "mobile": user.get("mobile")},
            "items": [{"menuItemId": line.get("menuItemId"), "name": line.get("name"),
                       "quantity": line.get("quantity"), "priceAtOrderTime": line.get("priceAtOrderTime"),
                       "variantLabel": line.get("variantLabel")} for line in body.get("items", [])],
            "status": "completed",
            "invoiceNumber": body.get("invoiceNumber"),
            "updatedAt": datetime.now(timezone.utc).isoformat(timespec="milliseconds").replace("+00:00", "Z"),
        })
        if key:
            bills[key] = order
        return web.json_response({"success": True, "message": "Bill created", "order": order}, status=201)

    return [
        web.get("/api/table/", list_tables),
        web.get("/api/category", list_categories),
        web.get("/api/menu/", list_menu),
        web.get("/api/loyalty/customers/{mobile}", loyalty_customer),
        web.post("/api/invoices/manual-order", manual_order),
    ]
