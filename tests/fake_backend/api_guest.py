"""Guest (customer mode) endpoints: what a table's QR code opens, the guest's menu, orders and loyalty status.

GET /api/user/qr-info/{data} (the payload is the table's id), GET /api/user/orders (mobile, restaurantId),
GET /api/public/loyalty/status (restaurantId, mobile), POST /api/user/get-menu (restaurantId, page, limit,
categoryId, query, isCategoryListRequired), POST /api/user/place-order (user, restaurantId, tableId,
parentOrderId, items, specialInstructions, loyaltyRewardId?, idempotencyKey?). No token: guests do not sign in.

A place-order that repeats the `idempotencyKey` of an order already placed is answered with that order, and
makes none: a guest's program that did not hear the first answer may send its cart again. POST
/__control/guest_order_fault {fault: "drop" | "late" | "error" | "oops" | "orderless", seconds?} makes the next
place-order save the order and then drop the connection without an answer, answer only after `seconds` (12 by
default, past the program's 10 s time-out), answer 500, answer 201 with an `order` that is no object, or answer
200 {"success": true} without the order: the ways a guest's order is placed while the guest cannot read that
it was.

A dish switched off in the admin menu (Veg Biryani and Fish Curry at the start) stays on the guest menu, and an
order holding it is refused with 400 and its `unavailableItems`, as the real backend refuses a dish that went
out of stock while the guest was choosing.

The table information names the demo's restaurant logo (unless the admin uploaded one) and a stored UPI QR
image of the demo's UPI id, served at GET /uploads/demo/logo.png and GET /uploads/payment-settings/demo_upi_qr.png
from pictures/: the guest's program downloads both once the table information arrives.
"""

import asyncio
import copy
import os
from datetime import datetime, timezone

from aiohttp import web

import seed
from api_loyalty_admin import PROGRAM
from guest_loyalty import guest_progress
from loyalty_rewards import discount_on, held_reward

PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
# Paths as the backend stores them: the logo from the host's root, the payment QR below "uploads/".
DEMO_LOGO_URL = "/uploads/demo/logo.png"
DEMO_UPI_QR_URL = "uploads/payment-settings/demo_upi_qr.png"
DEMO_PICTURE_FILES = {"/uploads/demo/logo.png": "demo_logo.png",
                      "/uploads/payment-settings/demo_upi_qr.png": "demo_upi_qr.png"}


def qr_info(state, payload):
    """The table with its restaurant, the payment settings and whether orders are taken; None when unknown."""
    table = state.tables.get(payload)
    if table is None:
        return None
    restaurant = copy.deepcopy(seed.RESTAURANT)
    restaurant["logoUrl"] = restaurant.get("logoUrl") or DEMO_LOGO_URL
    payment = {**copy.deepcopy(seed.PAYMENT_SETTINGS), "restaurantId": seed.RESTAURANT_ID}
    payment["upiQrCodeUrl"] = payment.get("upiQrCodeUrl") or DEMO_UPI_QR_URL
    availability = availability_of()
    return {
        "message": "Table information fetched successfully",
        "table": {**copy.deepcopy(table), "restaurant": restaurant},
        "paymentSettings": payment,
        "availability": availability,
    }


def guest_order(order):
    """A board order as the guest's history writes it: the restaurant as an object, the table by its id."""
    shown = copy.deepcopy(order)
    shown["restaurantId"] = {"_id": seed.RESTAURANT_ID, "name": seed.RESTAURANT["name"]}
    table = shown.get("tableId")
    shown["tableId"] = table.get("_id") if isinstance(table, dict) else table
    return shown


def placed_order(order):
    """The order just placed, as the place-order answer writes it: the restaurant and the table by their ids,
    each line by its dish's id (unlike the history, which embeds them)."""
    shown = copy.deepcopy(order)
    table = shown.get("tableId")
    shown["tableId"] = table.get("_id") if isinstance(table, dict) else table
    shown["items"] = [{"menuItemId": line["menuItemId"]["_id"], "quantity": line["quantity"],
                       "priceAtOrderTime": line["priceAtOrderTime"], "_id": line["_id"]} for line in order["items"]]
    return shown


def availability_of():
    accepting = seed.RESTAURANT.get("isAcceptingOrders", True)
    return {"isAvailable": accepting, "reason": None if accepting else "not_accepting_orders",
            "message": None if accepting else seed.RESTAURANT.get("orderAcceptanceMessage") or None}


def guest_menu(state, body):
    """A page of the menu, narrowed to a category and a search text (name or description, any case)."""
    dishes = list(getattr(state, "menu", []))
    category = body.get("categoryId")
    if category:
        dishes = [d for d in dishes if (d.get("categoryId") or {}).get("_id") == category]
    query = str(body.get("query") or "").strip().lower()
    if query:
        dishes = [d for d in dishes if query in d.get("name", "").lower() or query in d.get("description", "").lower()]
    total = len(dishes)
    page = int(body.get("page") or 1)
    limit = int(body.get("limit") or max(total, 1))
    start = (page - 1) * limit
    answer = {
        "data": copy.deepcopy(dishes[start:start + limit]),
        "categoryList": [{"_id": c["_id"], "name": c["name"], "imageUrl": None}
                         for c in getattr(state, "categories", [])] if body.get("isCategoryListRequired") else [],
        "pagination": {"total": total, "page": page, "limit": limit, "totalPages": (total + limit - 1) // limit},
        "availability": availability_of(),
    }
    return answer


def refused_items(state, items):
    """The ordered dishes that are switched off (or unknown), as the refusal lists them."""
    dishes = {d["_id"]: d for d in getattr(state, "menu", [])}
    refused = []
    for item in items:
        dish = dishes.get(item.get("menuItemId"))
        if dish is None or not dish.get("isAvailable", True):
            refused.append({"menuItemId": item.get("menuItemId"), "name": (dish or {}).get("name")})
    return refused


def guest_lines(state, items):
    """The order lines of the board's orders, priced by the chosen variant."""
    dishes = {d["_id"]: d for d in getattr(state, "menu", [])}
    lines = []
    for n, item in enumerate(items):
        dish = dishes[item["menuItemId"]]
        variant = next((v for v in dish.get("variants", []) if v.get("label") == item.get("variantLabel")),
                       (dish.get("variants") or [{"price": 0}])[0])
        lines.append({"menuItemId": {"_id": dish["_id"], "name": dish["name"], "imageUrls": dish.get("imageUrls", [])},
                      "quantity": int(item.get("quantity") or 1), "priceAtOrderTime": variant.get("price", 0),
                      "variantLabel": item.get("variantLabel"), "name": dish["name"], "_id": f"gl{n:04d}"})
    return lines


def order_with_key(state, key):
    """The order an earlier place-order with this idempotency key made; None for a new key."""
    return next((o for o in state.orders if key and o.get("idempotencyKey") == key), None) if key else None


def routes(state):
    fault = {}  # the fault of the next place-order: {"fault": "drop" | ... | "orderless", "seconds": n}

    async def guest_order_fault(request):
        body = await request.json()
        if body.get("fault") not in ("drop", "late", "error", "oops", "orderless"):
            return web.json_response({"message": "fault is drop, late, error, oops or orderless"}, status=400)
        fault.clear()
        fault.update(body)
        return web.json_response({"ok": True})

    async def answer_placed(request, order):
        """The place-order answer, as the fault set for it lets it through."""
        shown = dict(fault)
        fault.clear()
        if shown.get("fault") == "drop":
            request.transport.close()
        elif shown.get("fault") == "late":
            await asyncio.sleep(float(shown.get("seconds") or 12))
        elif shown.get("fault") == "error":
            return web.json_response({"message": "Internal Server Error"}, status=500)
        elif shown.get("fault") == "oops":
            return web.json_response({"success": True, "order": "oops"}, status=201)
        elif shown.get("fault") == "orderless":
            return web.json_response({"success": True})
        return web.json_response({"success": True, "order": placed_order(order)}, status=201)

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
        # The same progress My Rewards shows for the number (guest_loyalty).
        progress = guest_progress(state, request.query.get("mobile"))
        return web.json_response({"success": True, "data": {
            "isEnabled": True,
            "restaurant": {"_id": seed.RESTAURANT_ID, "name": seed.RESTAURANT["name"]},
            "milestones": progress["milestones"] if progress else PROGRAM["milestones"],
            "progress": progress,
        }})

    async def demo_picture(request):
        name = DEMO_PICTURE_FILES.get(request.path)
        if name is None:
            raise web.HTTPNotFound()
        with open(os.path.join(PICTURES, name), "rb") as picture:
            return web.Response(body=picture.read(), content_type="image/png")

    async def get_menu(request):
        body = await request.json()
        if body.get("restaurantId") != seed.RESTAURANT_ID:
            return web.json_response({"message": "Restaurant not found"}, status=404)
        return web.json_response(guest_menu(state, body))

    async def place_order(request):
        body = await request.json()
        repeated = order_with_key(state, body.get("idempotencyKey"))
        if repeated is not None:
            return await answer_placed(request, repeated)
        user = body.get("user") or {}
        items = body.get("items") or []
        if not availability_of()["isAvailable"]:
            return web.json_response({"message": "Restaurant is not accepting orders"}, status=400)
        if not items or not str(user.get("mobile") or "").strip():
            return web.json_response({"message": "Mobile number and items are required"}, status=400)
        refused = refused_items(state, items)
        if refused:
            return web.json_response({"message": "Some items are not available", "unavailableItems": refused},
                                     status=400)
        reward_id = body.get("loyaltyRewardId")
        reward = held_reward(guest_progress(state, user.get("mobile")), reward_id)
        if reward_id and reward is None:
            return web.json_response({"message": "This reward is no longer available", "loyaltyError": True},
                                     status=400)
        table = next((t for t in state.tables.values() if t.get("_id") == body.get("tableId")), None)
        lines = guest_lines(state, items)
        sub_total = round(sum(line["priceAtOrderTime"] * line["quantity"] for line in lines), 2)
        applied = seed.applied_charges(sub_total)
        loyalty = discount_on(reward, sub_total)
        now = datetime.now(timezone.utc)
        order = state.add_order({
            "user": {"name": user.get("name") or "Customer", "mobile": user["mobile"]},
            "tableId": copy.deepcopy(table) if table else body.get("tableId"),
            "parentOrderId": body.get("parentOrderId"),
            "items": lines,
            "specialInstructions": body.get("specialInstructions") or "",
            "charges": {"subTotal": sub_total, "appliedCharges": applied, "discount": 0, "loyaltyDiscount": loyalty,
                        "grandTotal": round(max(sub_total + sum(c["amount"] for c in applied) - loyalty, 0.0), 2)},
            "createdAt": seed.iso(now),
            "updatedAt": seed.iso(now),
            **({"idempotencyKey": body["idempotencyKey"]} if body.get("idempotencyKey") else {}),
        })
        return await answer_placed(request, order)

    return [
        web.get("/api/user/qr-info/{data}", table_info),
        web.post("/api/user/get-menu", get_menu),
        web.post("/api/user/place-order", place_order),
        web.post("/__control/guest_order_fault", guest_order_fault),
        web.get("/api/user/orders", guest_orders),
        web.get("/api/public/loyalty/status", loyalty_status),
        *[web.get(path, demo_picture) for path in DEMO_PICTURE_FILES],
    ]
