"""Admin home and analytics endpoints, computed from the orders the fake backend holds.

GET /api/restaurant/inventory/ (category, table and menu totals), and GET /api/analytics/dashboard,
/menu-performance, /revenue, /orders, /payment-stats and /hourly-trends, each with optional startDate and
endDate ("yyyy-MM-dd", UTC calendar days, both ends included; without them the current month). Besides the
orders the fake backend holds, the figures count six weeks of settled orders before today (the same every run),
so that every chart of the analytics page has something to show.
"""

import random
from collections import Counter, defaultdict
from datetime import date, datetime, timedelta, timezone

from aiohttp import web

import seed
from api_auth import require_token

CATEGORIES = ["Starters", "Main Course", "Beverages"]
CATEGORY_OF = {"paneer": "Starters", "dosa": "Main Course", "biryani": "Main Course", "coffee": "Beverages"}
METHODS = ["cash", "upi", "card", "online"]
HISTORY_DAYS = 42
WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]


def created(order):
    return datetime.fromisoformat(order["createdAt"].replace("Z", "+00:00"))


def period_of(request):
    today = datetime.now(timezone.utc).date()
    start = request.query.get("startDate")
    end = request.query.get("endDate")
    first = date.fromisoformat(start) if start else today.replace(day=1)
    last = date.fromisoformat(end) if end else today
    return first, last


def history(now):
    """Settled orders of the days before today: busier evenings and weekends, a few cancelled or unpaid."""
    rng = random.Random(7)
    orders = []
    index = 500
    for back in range(1, HISTORY_DAYS + 1):
        day = (now - timedelta(days=back)).replace(minute=0, second=0, microsecond=0)
        for _ in range(rng.randint(4, 9) + (5 if day.weekday() >= 4 else 0)):
            hour = rng.choice([9, 12, 13, 13, 14, 19, 19, 20, 20, 20, 21, 22])
            lines = [(k, rng.randint(1, 3)) for k in rng.sample(list(seed.MENU), rng.randint(1, 3))]
            status = rng.choices(["completed", "delivered", "cancelled", "pending"], [70, 18, 8, 4])[0]
            order = seed.make_order(index, rng.choice(list(seed.TABLES)), "Guest", "9800000000", status,
                                    day.replace(hour=hour, minute=rng.randint(0, 59)), lines)
            index += 1
            settled = status in ("completed", "delivered")
            order["payment"]["status"] = "paid" if settled else ("failed" if status == "cancelled" else "pending")
            order["payment"]["method"] = rng.choices(METHODS, [40, 35, 15, 10])[0]
            orders.append(order)
    return orders


_HISTORY = history(datetime.now(timezone.utc))


def between(state, first, last):
    return [o for o in _HISTORY + state.orders if first <= created(o).date() <= last]


def in_period(state, request):
    first, last = period_of(request)
    return between(state, first, last), first, last


def method_of(order):
    return order["payment"].get("method", "cash")


def change(now, before):
    return round(100.0 * (now - before) / before, 2) if before else 0.0


def charge(orders, name):
    return round(sum(c["amount"] for o in orders for c in o["charges"]["appliedCharges"] if c["name"] == name), 2)


def period_json(first, last, **extra):
    return {"start": f"{first.isoformat()}T00:00:00.000Z", "end": f"{last.isoformat()}T23:59:59.999Z", **extra}


def revenue(order):
    return order["charges"]["grandTotal"] if order["status"] != "cancelled" else 0.0


def envelope(data):
    return web.json_response({"success": True, "message": "ok", "data": data})


def top_items(orders, limit):
    quantity = Counter()
    takings = defaultdict(float)
    names = {}
    for order in orders:
        if order["status"] == "cancelled":
            continue
        for item in order["items"]:
            key = item["menuItemId"]["_id"]
            quantity[key] += item["quantity"]
            takings[key] += item["quantity"] * item["priceAtOrderTime"]
            names[key] = item["name"]
    ranked = sorted(quantity, key=lambda k: takings[k], reverse=True)[:limit]
    return [{"_id": k, "totalQuantity": quantity[k], "totalRevenue": round(takings[k], 2), "itemName": names[k]}
            for k in ranked]


def routes(state):
    async def inventory(request):
        require_token(state, request)
        # The same restaurant the menu, category and table endpoints list.
        return web.json_response({"totalCategories": len(state.categories), "totalTables": len(state.tables),
                                  "totalMenuItems": len(state.menu)})

    async def dashboard(request):
        require_token(state, request)
        orders, first, last = in_period(state, request)
        kept = [o for o in orders if o["status"] != "cancelled"]
        total = round(sum(revenue(o) for o in orders), 2)
        sub_total = round(sum(o["charges"]["subTotal"] for o in kept), 2)
        charges = round(sum(c["amount"] for o in kept for c in o["charges"]["appliedCharges"]), 2)
        payments = Counter(o["payment"]["status"] for o in orders)
        span = last - first + timedelta(days=1)
        before = between(state, first - span, first - timedelta(days=1))
        before_total = round(sum(revenue(o) for o in before), 2)
        return envelope({
            "period": period_json(first, last),
            "summary": {"totalRevenue": total, "totalOrders": len(orders),
                        "avgOrderValue": round(total / len(kept), 2) if kept else 0.0,
                        "revenueBreakdown": {"subTotal": sub_total, "taxes": charge(kept, "GST"),
                                             "serviceCharge": charge(kept, "Service Charge"),
                                             "discount": round(sum(o["charges"]["discount"] for o in kept), 2),
                                             "appliedCharges": charges}},
            "comparison": {"revenueChange": change(total, before_total), "ordersChange": change(len(orders), len(before)),
                           "previousPeriod": {"totalRevenue": before_total, "totalOrders": len(before)}},
            "statusDistribution": [{"_id": s, "count": n} for s, n in Counter(o["status"] for o in orders).items()],
            "paymentStatus": [{"_id": s, "count": n, "amount": round(sum(revenue(o) for o in orders
                                                                          if o["payment"]["status"] == s), 2)}
                              for s, n in payments.items()],
            "topItems": top_items(orders, 5),
        })

    async def menu_performance(request):
        require_token(state, request)
        orders, first, last = in_period(state, request)
        limit = int(request.query.get("limit", "10"))
        items = [{"_id": {"menuItemId": i["_id"], "variantLabel": None}, "totalQuantity": i["totalQuantity"],
                  "totalRevenue": i["totalRevenue"], "orderCount": i["totalQuantity"], "itemId": i["_id"],
                  "itemName": i["itemName"], "variant": None,
                  "avgPricePerUnit": round(i["totalRevenue"] / i["totalQuantity"], 2)}
                 for i in top_items(orders, limit)]
        key_of = {dish["_id"]: key for key, dish in seed.MENU.items()}
        menu_category = {dish["_id"]: dish["categoryId"]["name"].title() for dish in state.menu}

        def category_of(dish_id):
            # Counter bills may hold any dish of the menu, and custom lines of none.
            if dish_id in key_of:
                return CATEGORY_OF[key_of[dish_id]]
            return menu_category.get(dish_id, "Custom")

        quantity = Counter()
        takings = defaultdict(float)
        for order in orders:
            if order["status"] == "cancelled":
                continue
            for item in order["items"]:
                category = category_of(item["menuItemId"]["_id"])
                quantity[category] += item["quantity"]
                takings[category] += item["quantity"] * item["priceAtOrderTime"]
        names = CATEGORIES + sorted(set(quantity) - set(CATEGORIES))
        categories = [{"_id": f"cat-{n}", "categoryName": name, "totalQuantity": quantity[name],
                       "totalRevenue": round(takings[name], 2)}
                      for n, name in enumerate(names) if quantity[name]]
        return envelope({"period": period_json(first, last), "topItems": items, "categoryPerformance": categories})

    def by_day(orders):
        days = defaultdict(list)
        for order in orders:
            days[created(order).date()].append(order)
        return sorted(days.items())

    async def revenue_series(request):
        require_token(state, request)
        orders, first, last = in_period(state, request)
        series = [{"date": {"year": d.year, "month": d.month, "day": d.day},
                   "totalRevenue": round(sum(revenue(o) for o in day), 2),
                   "subTotal": round(sum(o["charges"]["subTotal"] for o in day), 2), "taxes": 0.0,
                   "serviceCharge": 0.0, "tableCharge": 0.0, "discount": 0.0, "orderCount": len(day)}
                  for d, day in by_day(orders)]
        # Takings by method are what was paid, as the payment statistics count them.
        by_method = defaultdict(list)
        for order in orders:
            if order["payment"]["status"] == "paid":
                by_method[method_of(order)].append(order)
        methods = [{"_id": m, "totalRevenue": round(sum(revenue(o) for o in os), 2), "count": len(os)}
                   for m, os in sorted(by_method.items(), key=lambda kv: -sum(revenue(o) for o in kv[1]))]
        return envelope({"period": period_json(first, last, groupBy="day"), "timeSeries": series,
                         "paymentMethodRevenue": methods, "taxBreakdown": []})

    async def order_series(request):
        require_token(state, request)
        orders, first, last = in_period(state, request)
        series = []
        for d, day in by_day(orders):
            for status, count in Counter(o["status"] for o in day).items():
                series.append({"_id": {"date": {"year": d.year, "month": d.month, "day": d.day}, "status": status},
                               "count": count, "totalValue": round(sum(revenue(o) for o in day
                                                                       if o["status"] == status), 2)})
        done = sum(1 for o in orders if o["status"] == "completed")
        return envelope({
            "period": period_json(first, last, groupBy="day"), "timeSeries": series, "avgOrderValue": [],
            "statusDistribution": [{"_id": s, "count": n} for s, n in Counter(o["status"] for o in orders).items()],
            "metrics": {"totalOrders": len(orders),
                        "completionRate": round(100.0 * done / len(orders), 2) if orders else 0.0},
        })

    async def payment_stats(request):
        require_token(state, request)
        orders, first, last = in_period(state, request)
        paid = [o for o in orders if o["payment"]["status"] == "paid"]
        pending = [o for o in orders if o["payment"]["status"] == "pending" and o["status"] != "cancelled"]
        by_method = defaultdict(list)
        for order in paid:
            by_method[method_of(order)].append(order)
        stats = []
        for method, os in sorted(by_method.items(), key=lambda kv: -sum(revenue(o) for o in kv[1])):
            amount = round(sum(revenue(o) for o in os), 2)
            stats.append({"method": method, "count": len(os), "totalAmount": amount,
                          "avgTransactionValue": round(amount / len(os), 2)})
        return envelope({
            "period": period_json(first, last),
            "paymentMethodStats": stats,
            "paymentStatusStats": [{"status": s, "count": n, "totalAmount": 0.0}
                                   for s, n in Counter(o["payment"]["status"] for o in orders).items()],
            "metrics": {"paymentCompletionRate": round(100.0 * len(paid) / len(orders), 2) if orders else 0.0,
                        "pendingPayments": {"count": len(pending),
                                            "totalAmount": round(sum(revenue(o) for o in pending), 2)}},
        })

    async def hourly_trends(request):
        require_token(state, request)
        orders, first, last = in_period(state, request)
        hours = defaultdict(list)
        weekdays = defaultdict(list)
        for order in orders:
            moment = created(order)
            hours[moment.hour].append(order)
            weekdays[(moment.weekday() + 1) % 7].append(order)
        hourly = [{"hour": h, "orderCount": len(os), "totalRevenue": round(sum(revenue(o) for o in os), 2),
                   "avgOrderValue": round(sum(revenue(o) for o in os) / len(os), 2)} for h, os in sorted(hours.items())]
        days = [{"day": d + 1, "dayName": WEEKDAYS[d], "orderCount": len(os),
                 "totalRevenue": round(sum(revenue(o) for o in os), 2)} for d, os in sorted(weekdays.items())]
        peak = max(hourly, key=lambda h: h["orderCount"]) if hourly else None
        insights = {"peakHour": {"hour": peak["hour"], "orderCount": peak["orderCount"],
                                 "revenue": peak["totalRevenue"]}} if peak else {}
        return envelope({"period": period_json(first, last), "hourlyData": hourly, "dayOfWeekData": days,
                         "insights": insights})

    return [
        web.get("/api/restaurant/inventory/", inventory),
        web.get("/api/analytics/dashboard", dashboard),
        web.get("/api/analytics/menu-performance", menu_performance),
        web.get("/api/analytics/revenue", revenue_series),
        web.get("/api/analytics/orders", order_series),
        web.get("/api/analytics/payment-stats", payment_stats),
        web.get("/api/analytics/hourly-trends", hourly_trends),
    ]
