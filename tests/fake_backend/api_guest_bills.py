"""A guest's bills: GET /api/user/invoices (mobile) lists every invoice of a mobile number, across restaurants;
GET /api/user/invoice/{id} answers one invoice in full (the identifier in any case). No token: guests do not
sign in.

An invoice is known once a list has named it. Every mobile number has two paid invoices: one of the demo restaurant (whose GST number the guest's table
information carries) and one of another restaurant, which has neither logo nor GST number. An invoice that
/__control/guest_invoice announces (issue_invoice) is known at once, answered in full and listed first.
"""

import copy
from datetime import datetime, timedelta, timezone

from aiohttp import web

import seed

OTHER_RESTAURANT = {
    "_id": "665f00000000000000000009",
    "name": "Chai Corner",
    "address": "4 Station Lane\nNashik",
    "phone": "+91 90000 00009",
    "logoUrl": None,
}


def _number(value):
    """A whole amount as a JSON integer, as the backend writes it."""
    return int(value) if float(value).is_integer() else value


def _lines(keys):
    lines = []
    for key, quantity in keys:
        dish = seed.MENU[key]
        lines.append({"menuItemId": dish["_id"], "name": dish["name"], "quantity": quantity,
                      "priceAtOrderTime": _number(dish["price"]), "total": _number(dish["price"] * quantity),
                      "variantLabel": None,
                      "isLoyaltyReward": False})
    return lines


def _invoice(invoice_id, order_id, restaurant, name, mobile, days_ago, keys, method, gst_percent):
    items = _lines(keys)
    sub_total = round(sum(line["total"] for line in items), 2)
    tax = round(sub_total * gst_percent / 100, 2)
    charges = {"subTotal": _number(sub_total), "discount": 0, "loyaltyDiscount": 0, "tableCharge": 0,
               "appliedCharges": [{"name": "GST", "type": "percentage", "value": gst_percent, "amount": tax}]
               if tax else [],
               "grandTotal": _number(round(sub_total + tax, 2))}
    when = seed.iso(datetime.now(timezone.utc) - timedelta(days=days_ago))
    return {
        "invoiceId": invoice_id,
        "orderId": order_id,
        "invoiceDate": when,
        "customer": {"name": name, "mobile": mobile},
        "restaurant": copy.deepcopy(restaurant),
        "table": {"tableId": seed.TABLES["T1"]["_id"], "tableNumber": "T1"},
        "items": items,
        "charges": charges,
        "payment": {"status": "paid", "method": method, "transactionId": None, "paidAt": when},
    }


def invoices_of(mobile, name):
    """The two demo invoices of a mobile number, newest first."""
    demo = {k: seed.RESTAURANT[k] for k in ("_id", "name", "address", "phone", "logoUrl")}
    return [
        _invoice("inv-db-2041", "665f00000000000000009001", demo, name, mobile, 1,
                 [("paneer", 1), ("coffee", 2)], "upi", 5),
        _invoice("inv-cc-0007", "665f00000000000000009002", OTHER_RESTAURANT, name, mobile, 9,
                 [("dosa", 2)], "cash", 0),
    ]


def list_entry(invoice):
    """An invoice as the list writes it: the restaurant and customer flattened, the grand total as the amount."""
    restaurant = invoice["restaurant"]
    return {
        "invoiceId": invoice["invoiceId"],
        "orderId": invoice["orderId"],
        "customerName": invoice["customer"]["name"],
        "customerMobile": invoice["customer"]["mobile"],
        "restaurantName": restaurant["name"],
        "restaurantAddress": restaurant["address"],
        "restaurantLogo": restaurant["logoUrl"],
        "tableNumber": invoice["table"]["tableNumber"],
        "totalAmount": invoice["charges"]["grandTotal"],
        "invoiceDate": invoice["invoiceDate"],
        "items": invoice["items"],
        "charges": invoice["charges"],
        "payment": invoice["payment"],
    }


def _order_lines(order):
    lines = []
    for line in order.get("items") or []:
        dish = line.get("menuItemId")
        quantity = line.get("quantity") or 0
        price = line.get("priceAtOrderTime") or 0
        lines.append({"menuItemId": dish.get("_id") if isinstance(dish, dict) else dish,
                      "name": line.get("name") or (dish.get("name") if isinstance(dish, dict) else None),
                      "quantity": quantity, "priceAtOrderTime": _number(price),
                      "total": _number(round(price * quantity, 2)), "variantLabel": line.get("variantLabel"),
                      "isLoyaltyReward": bool(line.get("isLoyaltyReward"))})
    return lines


def _summed_charges(orders):
    """The charges of the orders added up, each named charge once."""
    applied = {}
    totals = {"subTotal": 0.0, "discount": 0.0, "loyaltyDiscount": 0.0, "grandTotal": 0.0}
    for order in orders:
        charges = order.get("charges") or {}
        for key in totals:
            totals[key] += float(charges.get(key) or 0)
        for charge in charges.get("appliedCharges") or []:
            kept = applied.setdefault(charge.get("name"), {"name": charge.get("name"), "type": charge.get("type"),
                                                           "value": charge.get("value"), "amount": 0.0})
            kept["amount"] = round(kept["amount"] + float(charge.get("amount") or 0), 2)
    return {"subTotal": _number(round(totals["subTotal"], 2)), "discount": _number(totals["discount"]),
            "loyaltyDiscount": _number(totals["loyaltyDiscount"]), "tableCharge": 0,
            "appliedCharges": list(applied.values()), "grandTotal": _number(round(totals["grandTotal"], 2))}


def issue_invoice(state, mobile, invoice_id, orders):
    """The invoice of the guest's orders just paid (the demo invoice of the number when none was), known from now
    on to the invoice endpoints under `invoice_id`; returns it."""
    name = next((o["user"]["name"] for o in orders if (o.get("user") or {}).get("name")), None) or "Customer"
    if orders:
        table = orders[0].get("tableId")
        when = seed.iso(datetime.now(timezone.utc))
        invoice = {
            "invoiceId": invoice_id,
            "orderId": orders[0]["_id"],
            "invoiceDate": when,
            "customer": {"name": name, "mobile": mobile},
            "restaurant": {k: seed.RESTAURANT[k] for k in ("_id", "name", "address", "phone", "logoUrl")},
            "table": {"tableId": table.get("_id") if isinstance(table, dict) else table,
                      "tableNumber": table.get("tableNumber") if isinstance(table, dict) else None},
            "items": [line for order in orders for line in _order_lines(order)],
            "charges": _summed_charges(orders),
            "payment": {"status": "paid", "method": "upi", "transactionId": None, "paidAt": when},
        }
    else:
        invoice = {**invoices_of(mobile, name)[0], "invoiceId": invoice_id}
    state.guest_invoices[invoice_id.lower()] = (mobile, invoice)
    return invoice


def routes(state):
    listed = {}  # invoice id -> the invoice as last listed (for the mobile number that listed it)
    state.guest_invoices = {}  # invoice id in lower case -> (mobile, invoice) issued by /__control/guest_invoice

    async def user_invoices(request):
        mobile = request.query.get("mobile", "").strip()
        if not mobile:
            return web.json_response({"message": "Mobile number is required"}, status=400)
        named = next((o["user"]["name"] for o in state.orders if (o.get("user") or {}).get("mobile") == mobile), None)
        issued = [invoice for owner, invoice in reversed(list(state.guest_invoices.values())) if owner == mobile]
        invoices = issued + invoices_of(mobile, named or "Customer")
        listed.update({i["invoiceId"].lower(): i for i in invoices})
        data = [list_entry(i) for i in invoices]
        return web.json_response({"message": "Invoices fetched successfully", "data": data,
                                  "pagination": {"page": 1, "limit": 20, "totalPages": 1, "totalCount": len(data)}})

    async def user_invoice(request):
        wanted = request.match_info["invoice_id"].lower()
        issued = state.guest_invoices.get(wanted)
        invoice = issued[1] if issued else listed.get(wanted)
        if invoice is None:
            return web.json_response({"message": "Invoice not found"}, status=404)
        return web.json_response({"message": "Invoice fetched successfully", "data": invoice})

    return [
        web.get("/api/user/invoices", user_invoices),
        web.get("/api/user/invoice/{invoice_id}", user_invoice),
    ]
