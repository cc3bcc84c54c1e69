"""Order board endpoints: GET /api/orders (filters and paging), GET /api/orders/count, GET /api/orders/{id},
PUT /api/orders/status/{id} and GET /api/orders/export (CSV); the invoices of order groups: GET /api/invoices
(search by customer, paged), GET /api/invoices/{id} and POST /api/invoices/create; the board's day of seed orders; the "newOrder" payload of a
guest's order."""

import csv
import hashlib
import io
import math
from datetime import datetime, timedelta, timezone

from aiohttp import web

import seed
from api_auth import require_token
from loyalty_rewards import discount_on

STATUSES = ["pending", "preparing", "ready", "delivered", "cancelled", "completed"]


# Add-on orders on top of seed orders (by 1-based seed position) and a walk-in without a table:
# (index, seed position of the parent, customer, status, minutes ago, lines).
_ADD_ONS = [
    (101, 2, "Vikram Shah", "pending", 6, [("coffee", 2)]),
    (102, 3, "Meera Iyer", "preparing", 12, [("dosa", 1)]),
    (103, 5, "Nisha Jain", "completed", 90, [("coffee", 1)]),
]
_WALK_IN = (104, "Admin", "ready", 9, [("paneer", 1), ("coffee", 1)])


def seed_board_orders(now=None):
    """The seed orders with add-ons chained to some of them (one add-on on an add-on) and a walk-in."""
    now = now or datetime.now(timezone.utc)
    orders = seed.seed_orders(now)
    by_position = {i + 1: order for i, order in enumerate(orders)}
    for index, parent_position, name, status, ago, lines in _ADD_ONS:
        parent = by_position[parent_position]
        add_on = seed.make_order(index, "T1", name, parent["user"]["mobile"], status, now - timedelta(minutes=ago),
                                 lines)
        add_on["tableId"] = parent["tableId"]
        add_on["parentOrderId"] = parent["_id"]
        orders.append(add_on)
        by_position[index] = add_on
    # The second add-on of table T3's guest follows the first one.
    by_position[102]["parentOrderId"] = by_position[3]["_id"]
    extra = seed.make_order(105, "T3", "Meera Iyer", "9800000003", "pending", now - timedelta(minutes=3),
                            [("coffee", 1)])
    extra["parentOrderId"] = by_position[102]["_id"]
    orders.append(extra)
    index, name, status, ago, lines = _WALK_IN
    walk_in = seed.make_order(index, "T1", name, "", status, now - timedelta(minutes=ago), lines)
    walk_in["tableId"] = None
    orders.append(walk_in)
    # The completed guest of table T1 has been billed.
    for order in group_of(orders, by_position[5]["_id"]):
        order["invoiceId"] = invoice_id_for(by_position[5]["_id"])
    for order in orders:
        if order["status"] in ("preparing", "ready"):
            order["timeStamp"]["confirmedAt"] = order["createdAt"]
    return sorted(orders, key=lambda o: o["createdAt"], reverse=True)


def new_order_event(order):
    """The staff socket's "newOrder" payload for an order, as the backend announces a guest's order."""
    table = order.get("tableId") or {}
    return {
        "orderId": order["_id"],
        "restaurantId": order.get("restaurantId", seed.RESTAURANT_ID),
        "orderNumber": order.get("orderNumber"),
        "tableNumber": table.get("tableNumber"),
        "message": "New order received",
        "status": order.get("status"),
        "totalAmount": (order.get("charges") or {}).get("grandTotal", 0),
        "items": [
            {"menuItemId": (item.get("menuItemId") or {}).get("_id"), "menuName": item.get("name"),
             "quantity": item.get("quantity"), "variantLabel": item.get("variantLabel"),
             "priceAtOrderTime": item.get("priceAtOrderTime"), "isLoyaltyReward": False}
            for item in order.get("items", [])
        ],
    }


def other_restaurant_order_event():
    """A "newOrder" payload of an order of another restaurant, which a staff program of this one must not
    announce."""
    return {"orderId": "665f0000000000000000ffff", "orderNumber": "ORD-OTHER-1", "tableNumber": "X9",
            "restaurantId": "665f00000000000000000999", "message": "New order received", "status": "pending",
            "totalAmount": 100, "items": []}


def invoice_id_for(group_id):
    """An invoice id shaped like the backend's object ids: a creation time in seconds (spread over a month, so
    that the leading digits the screens show differ from invoice to invoice), then bytes of its own; the same
    group always gets the same id."""
    digest = hashlib.sha1(group_id.encode()).hexdigest()
    seconds = 0x665F0000 + int(digest[:8], 16) % (30 * 86400)
    return f"{seconds:08x}{digest[8:24]}"


def group_of(orders, group_id):
    """The root order of a group and the add-on orders that name it."""
    return [o for o in orders if o["_id"] == group_id or o.get("parentOrderId") == group_id]


def charge_amount(charge, sub_total):
    """A charge on a sub-total: a percentage of it, any other type (a counter bill's fixed charges and extra
    charge) its value."""
    value = float(charge.get("value") or 0)
    return round(sub_total * value / 100 if charge.get("type") == "percentage" else value, 2)


def invoice_of(orders, group_id, invoice_id, payment_method="cash", discount=0, lines=None, reward=None):
    """The invoice of an order group, built from its orders' charges and the given lines (as the invoice
    request sends them), else its orders' lines. The loyalty reward applied to the group before its invoice
    comes off as a counter bill's does; without one, what the group's bill redeemed."""
    members = group_of(orders, group_id)
    root = next((o for o in members if o["_id"] == group_id), members[0])
    items = []
    if lines is not None:
        for line in lines:
            quantity, price = line.get("quantity") or 1, line.get("priceAtOrderTime") or 0
            items.append({"orderId": line.get("orderId"), "menuItemId": line.get("menuItemId"),
                          "name": line.get("name"), "variantLabel": line.get("variantLabel"),
                          "quantity": quantity, "priceAtOrderTime": price, "total": quantity * price,
                          **({"isLoyaltyReward": True} if line.get("isLoyaltyReward") else {})})
    for order in members if lines is None else []:
        for item in order.get("items", []):
            items.append({"orderId": order["_id"], "menuItemId": (item.get("menuItemId") or {}).get("_id"),
                          "name": item.get("name"), "variantLabel": item.get("variantLabel"),
                          "quantity": item.get("quantity", 1), "priceAtOrderTime": item.get("priceAtOrderTime", 0),
                          "total": item.get("quantity", 1) * item.get("priceAtOrderTime", 0)})
    sub_total = sum(i["total"] for i in items)
    billed = root.get("charges") or {}
    applied = [dict(c, amount=charge_amount(c, sub_total)) for c in billed.get("appliedCharges") or []]
    loyalty = discount_on(reward, sub_total) if reward else float(billed.get("loyaltyDiscount") or 0)
    grand_total = round(max(sub_total + sum(c["amount"] for c in applied) - discount - loyalty, 0.0), 2)
    paid = root.get("payment") or {}  # a counter bill's payment carries no time of payment
    return {
        "_id": invoice_id,
        "invoiceNumber": root.get("invoiceNumber") or "INV-" + invoice_id[-4:],  # a counter bill brings its own
        "parentOrderId": group_id,
        "restaurantId": root.get("restaurantId"),
        "tableId": (root.get("tableId") or {}).get("_id"),
        "user": dict(root.get("user") or {}),
        "items": items,
        "charges": {"subTotal": sub_total, "appliedCharges": applied, "discount": discount, "loyaltyDiscount": loyalty,
                    "grandTotal": grand_total},
        "payment": {"method": payment_method, "status": paid.get("status"), "paidAmount": paid.get("paidAmount"),
                    "paidAt": paid.get("paidAt")},
        "createdAt": root.get("updatedAt") or root["createdAt"],
        "updatedAt": root.get("updatedAt") or root["createdAt"],
        "__v": 0,
    }


def set_status(order, status):
    """What a staff status change does to an order: the status, and the time stamp of its step."""
    order["status"] = status
    moment = seed.now_text()
    order["updatedAt"] = moment
    stamp_key = {"preparing": "confirmedAt", "ready": "readyAt", "delivered": "deliveredAt",
                 "cancelled": "cancelledAt"}.get(status)
    if stamp_key and not order["timeStamp"].get(stamp_key):
        order["timeStamp"][stamp_key] = moment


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


OPEN_STATUSES = ("pending", "preparing", "ready", "delivered")


def filtered(orders, query):
    """The orders matching the board's query; `status=active` (kitchen mode) means still being worked on."""
    result = list(orders)
    status = query.get("status", "").strip().lower()
    if status == "active":
        result = [o for o in result if o.get("status") in OPEN_STATUSES]
    elif status and status != "all":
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

    async def export(request):
        """The orders matching the board's filters as a CSV file."""
        require_token(state, request)
        try:
            orders = filtered(state.orders, request.query)
        except ValueError as error:
            return web.json_response({"message": f"Invalid query: {error}"}, status=400)
        out = io.StringIO()
        writer = csv.writer(out)
        writer.writerow(["Order Number", "Date", "Table", "Customer", "Mobile", "Status", "Total"])
        for order in orders:
            user = order.get("user") or {}
            table = order.get("tableId") or {}
            writer.writerow([order.get("orderNumber"), order.get("createdAt"), table.get("tableNumber", ""),
                             user.get("name", ""), user.get("mobile", ""), order.get("status"),
                             (order.get("charges") or {}).get("grandTotal", 0)])
        return web.Response(body=out.getvalue().encode(), content_type="text/csv",
                            headers={"Content-Disposition": 'attachment; filename="orders.csv"'})

    async def count(request):
        require_token(state, request)
        counts = {status: 0 for status in STATUSES}
        for order in state.orders:
            if order.get("status") in counts:
                counts[order["status"]] += 1
        return web.json_response({"restaurantId": seed.RESTAURANT_ID, "counts": counts})

    def find(order_id):
        return next((o for o in state.orders if o["_id"] == order_id), None)

    async def one_order(request):
        require_token(state, request)
        order = find(request.match_info["order_id"])
        if order is None:
            return web.json_response({"success": False, "message": "Order not found"}, status=404)
        return web.json_response({"success": True, "data": order})

    async def update_status(request):
        require_token(state, request)
        order = find(request.match_info["order_id"])
        if order is None:
            return web.json_response({"success": False, "message": "Order not found"}, status=404)
        try:
            body = await request.json()
        except ValueError:
            body = None
        status = body.get("status") if isinstance(body, dict) else None
        if status not in STATUSES:
            return web.json_response({"success": False, "message": "Invalid status"}, status=400)
        set_status(order, status)
        return web.json_response({"success": True, "message": "Order status updated", "data": order})

    def issued_invoices():
        """Every group's invoice as it stands now (its creation's customer and later edits laid over), newest
        group first."""
        for order in state.orders:
            if not order.get("invoiceId") or order.get("parentOrderId"):
                continue
            paid_by = (order.get("payment") or {}).get("method") or "cash"
            invoice = invoice_of(state.orders, order["_id"], order["invoiceId"], paid_by,
                                 float((order.get("charges") or {}).get("discount") or 0),
                                 state.invoice_lines.get(order["_id"]), state.order_rewards.get(order["_id"]))
            invoice.update(state.invoice_changes.get(order["invoiceId"], {}))
            yield invoice

    async def search_invoices(request):
        """The invoices whose customer has that name and mobile number (each left out matches any), a page at a
        time."""
        require_token(state, request)
        name = request.query.get("userName")
        mobile = request.query.get("userMobile")
        try:
            page = max(1, int(request.query.get("page", "1")))
            limit = max(1, int(request.query.get("limit", "10")))
        except ValueError as error:
            return web.json_response({"message": f"Invalid query: {error}"}, status=400)
        found = [i for i in issued_invoices()
                 if (name is None or i["user"].get("name") == name) and (mobile is None or i["user"].get("mobile") == mobile)]
        total = len(found)
        return web.json_response({"message": "Invoices fetched", "data": found[(page - 1) * limit: page * limit],
                                  "pagination": {"page": page, "limit": limit,
                                                 "totalPages": max(1, math.ceil(total / limit)), "totalCount": total}})

    async def one_invoice(request):
        require_token(state, request)
        invoice_id = request.match_info["invoice_id"]
        invoice = next((i for i in issued_invoices() if i["_id"] == invoice_id), None)
        if invoice is None:
            return web.json_response({"message": "Invoice not found"}, status=404)
        return web.json_response({"message": "Invoice fetched", "invoice": invoice})

    async def create_invoice(request):
        require_token(state, request)
        try:
            body = await request.json()
        except ValueError:
            body = None
        group_id = body.get("parentOrderId") if isinstance(body, dict) else None
        if not group_id or find(group_id) is None:
            return web.json_response({"message": "Order not found"}, status=404)
        invoice_id = invoice_id_for(group_id)
        for order in group_of(state.orders, group_id):
            order["invoiceId"] = invoice_id
        payment = body.get("payment") or {}
        lines = body.get("items") if isinstance(body.get("items"), list) else None
        if lines is not None:
            state.invoice_lines[group_id] = lines
        invoice = invoice_of(state.orders, group_id, invoice_id, payment.get("method") or "cash",
                             float(body.get("discount") or 0), lines, state.order_rewards.get(group_id))
        user = body.get("user") or {}
        state.invoice_changes[invoice_id] = {"user": {"name": user.get("name"), "mobile": user.get("mobile")}}
        invoice.update(state.invoice_changes[invoice_id])
        return web.json_response({"message": "Invoice created successfully", "invoice": invoice})

    return [
        web.get("/api/invoices", search_invoices),
        web.post("/api/invoices/create", create_invoice),
        web.get("/api/invoices/{invoice_id}", one_invoice),
        web.get("/api/orders", list_orders),
        web.get("/api/orders/count", count),
        web.get("/api/orders/export", export),
        web.get("/api/orders/{order_id}", one_order),
        web.put("/api/orders/status/{order_id}", update_status),
    ]
