"""Counter bill endpoints: the loyalty lookup by mobile number, and the manual-order endpoint the outbox posts
bills to (idempotent by key). A bill's order stands at the table billed and carries its invoice, which the
invoice search (api_orders) lists like any other. The counter's tables, categories and menu come from
api_tables and api_menu.

GET /api/loyalty/customers/{mobile}, POST /api/invoices/manual-order.
"""


from aiohttp import web

import api_orders
import seed
from api_auth import require_token
from loyalty_rewards import discount_on, held_reward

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


def bill_charges(body, reward=None):
    """The order's charges as the backend works them out from a counter bill: the active charges on the
    item total, the extra charge, then the discount and the loyalty reward's discount on the item total, never
    below 0."""
    sub_total = round(sum(float(line.get("priceAtOrderTime") or 0) * int(line.get("quantity") or 0)
                          for line in body.get("items", [])), 2)
    applied = []
    for charge in body.get("customCharges") or []:
        if charge.get("isActive") is not True:
            continue
        value = float(charge.get("value") or 0)
        amount = sub_total * value / 100 if charge.get("type") == "percentage" else value
        applied.append({"name": charge.get("name"), "type": charge.get("type"), "value": value,
                        "amount": round(amount, 2)})
    if body.get("extraChargeAmount"):
        extra = float(body["extraChargeAmount"])
        applied.append({"name": body.get("extraChargeName") or "Extra Charge", "type": "amount", "value": extra,
                        "amount": extra})
    discount = float(body.get("discount") or 0)
    loyalty = discount_on(reward, sub_total)
    total = sub_total + sum(c["amount"] for c in applied) - discount - loyalty
    return {"subTotal": sub_total, "appliedCharges": applied, "discount": discount, "loyaltyDiscount": loyalty,
            "grandTotal": round(max(total, 0.0), 2)}


def billed_table(state, table_id):
    """The order's table reference for the table a bill names; None for a bill without one."""
    if not table_id:
        return None
    table = state.tables.get(table_id) or {}
    return {"_id": table_id, "tableNumber": table.get("tableNumber"), "location": table.get("location")}


def routes(state):
    bills = {}  # idempotency key -> the order and the invoice the bill created

    def customer_of(mobile):
        return LOYALTY_CUSTOMER if mobile == LOYALTY_MOBILE else state.loyalty_progress.get(mobile)

    async def loyalty_customer(request):
        require_token(state, request)
        customer = customer_of(request.match_info["mobile"])
        if customer is None:
            return web.json_response({"success": False, "message": "Customer not found"}, status=404)
        return web.json_response({"success": True, "data": customer})

    async def manual_order(request):
        require_token(state, request)
        body = await request.json()
        key = body.get("idempotencyKey")
        if key and key in bills:
            order, invoice = bills[key]
            return web.json_response({"success": True, "message": "Already billed", "order": order,
                                      "invoice": invoice})
        user = body.get("user") or {}
        reward = held_reward(customer_of(str(user.get("mobile") or "").strip()), body.get("loyaltyRewardId"))
        order = state.add_order({
            "user": {"name": user.get("name"), "mobile": user.get("mobile")},
            "tableId": billed_table(state, body.get("tableId")),
            "items": [{"menuItemId": {"_id": line.get("menuItemId") or f"custom-{line.get('name')}",
                                      "name": line.get("name"), "imageUrls": []},
                       "name": line.get("name"), "quantity": line.get("quantity"),
                       "priceAtOrderTime": line.get("priceAtOrderTime"),
                       "variantLabel": line.get("variantLabel")} for line in body.get("items", [])],
            "charges": bill_charges(body, reward),
            "payment": {"status": "paid", "method": str(body.get("paymentMethod") or "cash").lower()},
            "status": "completed",
            "invoiceNumber": body.get("invoiceNumber"),
            "updatedAt": seed.now_text(),
        })
        order["payment"]["paidAmount"] = order["charges"]["grandTotal"]
        order["invoiceId"] = api_orders.invoice_id_for(order["_id"])
        invoice = api_orders.invoice_of(state.orders, order["_id"], order["invoiceId"],
                                        order["payment"]["method"], order["charges"]["discount"])
        if key:
            bills[key] = (order, invoice)
        return web.json_response({"success": True, "message": "Bill created", "order": order, "invoice": invoice},
                                 status=201)

    return [
        web.get("/api/loyalty/customers/{mobile}", loyalty_customer),
        web.post("/api/invoices/manual-order", manual_order),
    ]
