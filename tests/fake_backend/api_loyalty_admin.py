"""The owner's loyalty programme: the programme itself, its statistics and the paged list of counted customers,
with a progress for each seeded customer (answered by the customer lookup of api_counter).

GET and PUT /api/loyalty/program, GET /api/loyalty/stats, GET /api/loyalty/customers.
"""

import copy
import math

from aiohttp import web

import seed
from api_auth import ADMINS_AND_MANAGERS, require_role, require_token
from api_counter import LOYALTY_CUSTOMER, LOYALTY_MOBILE

PROGRAM = {
    "isEnabled": True,
    "countFrom": "2025-01-01T00:00:00.000Z",
    "milestones": [
        {"afterOrders": 3, "minOrderValue": 0, "rewardType": "amount", "value": 50},
        {"afterOrders": 5, "minOrderValue": 200, "rewardType": "percentage", "value": 10, "maxDiscount": 100},
        {"afterOrders": 8, "minOrderValue": 0, "rewardType": "free_item", "menuItemId": seed.MENU["coffee"]["_id"],
         "itemName": seed.MENU["coffee"]["name"], "variantLabel": None, "quantity": 1},
    ],
}

STATS = {"rewardsUnlocked": 18, "rewardsRedeemed": 11, "rewardsOutstanding": 7, "discountGiven": 1460.5,
         "customers": 42, "repeatCustomers": 23}

NAMES = ["Ravi Kumar", "Meera Iyer", None, "Kabir Shah", "Anita Das", "Vikram Rao", "Sara Thomas", None,
         "Neha Jain", "Arjun Mehta", "Pooja Nair", "Rahul Verma", "Divya Menon", "Imran Khan", "Kavya Reddy",
         "Farhan Ali", "Lakshmi Pillai", "Rohit Gupta", "Sneha Kulkarni", "Aditya Joshi", "Tara Bose",
         "Manoj Patil"]


def seed_customers():
    """Asha (the counter's loyalty customer) and 22 more, 23 in all: two pages of 20."""
    next_milestone = PROGRAM["milestones"][1]
    rows = [{"mobile": LOYALTY_MOBILE, "name": LOYALTY_CUSTOMER["customerName"], "countedOrders": 4,
             "billedOrders": 5, "nextMilestone": next_milestone, "ordersToNext": 1, "availableRewards": 1}]
    progress = {}
    for index, name in enumerate(NAMES):
        mobile = f"98000001{index:02d}"
        counted = (index * 3) % 9
        milestone = next(m for m in PROGRAM["milestones"] if m["afterOrders"] > counted % 8)
        ready = counted // 3
        rows.append({"mobile": mobile, "name": name, "countedOrders": counted, "billedOrders": counted + 1,
                     "nextMilestone": milestone, "ordersToNext": milestone["afterOrders"] - counted % 8,
                     "availableRewards": ready})
        progress[mobile] = {
            "mobile": mobile, "customerName": name, "isEnabled": True, "milestones": PROGRAM["milestones"],
            "totalOrders": counted, "ordersInCycle": counted % 8, "nextMilestone": milestone,
            "ordersToNext": milestone["afterOrders"] - counted % 8, "nextOrderMinValue": milestone["minOrderValue"],
            "availableRewards": [{"rewardId": f"rw{index:02d}{n}", "title": "₹50 off", "rewardType": "amount",
                                  "value": 50, "afterOrders": 3} for n in range(ready)],
            "reservedRewards": [], "redeemedRewards": [],
            "recentOrders": [{"orderNumber": f"ORD-{index:02d}{n}", "billedAt": f"2026-12-{10 - n:02d}T12:30:00.000Z",
                              "bill": 180 + 40 * n, "counted": n != 1} for n in range(min(counted + 1, 4))],
        }
    return rows, progress


def routes(state):
    program = copy.deepcopy(PROGRAM)
    customers, progress = seed_customers()
    state.loyalty_progress.update(progress)

    async def get_program(request):
        require_token(state, request)
        return web.json_response({"success": True, "data": program})

    async def put_program(request):
        require_role(state, request, ADMINS_AND_MANAGERS,
                     "Only administrators and managers change the loyalty programme")
        body = await request.json()
        milestones = []
        for milestone in body.get("milestones", []):
            stored = dict(milestone)
            if stored.get("rewardType") == "free_item":
                dish = next((d for d in seed.MENU.values() if d["_id"] == stored.get("menuItemId")), None)
                stored["itemName"] = dish["name"] if dish else None
            milestones.append(stored)
        program.update(isEnabled=bool(body.get("isEnabled")), countFrom=body.get("countFrom"),
                       milestones=milestones, updatedAt=seed.now_text())
        return web.json_response({"success": True, "message": "Loyalty program saved", "data": program})

    async def stats(request):
        require_token(state, request)
        return web.json_response({"success": True, "data": STATS})

    async def customer_list(request):
        require_token(state, request)
        search = (request.query.get("search") or "").strip().lower()
        page = max(int(request.query.get("page", 1)), 1)
        limit = max(int(request.query.get("limit", 20)), 1)
        found = [row for row in customers
                 if not search or search in row["mobile"] or search in (row["name"] or "").lower()]
        return web.json_response({"success": True, "data": {
            "customers": found[(page - 1) * limit:page * limit],
            "pagination": {"page": page, "limit": limit, "totalCount": len(found),
                           "totalPages": math.ceil(len(found) / limit)},
        }})

    return [
        web.get("/api/loyalty/program", get_program),
        web.put("/api/loyalty/program", put_program),
        web.get("/api/loyalty/stats", stats),
        web.get("/api/loyalty/customers", customer_list),
    ]
