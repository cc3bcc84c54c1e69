"""The guest's order served and paid in the demo: the restaurant's staff move an order on and verify or reject a
UPI payment on the real backend, and the guest hears each as a live event. Here the demo (or a test) plays the
staff through three control routes:

POST /__control/order_status {orderId, status}
    changes the order's status as the staff's PUT /api/orders/status/{id} does and pushes "orderStatus"
    (orderId, orderNumber, status, amount, tableNumber) to the room of the order's guest, and
    "orderStatusUpdated" (orderId, status) to the staff room, as another staff device's change does
POST /__control/guest_payment {mobile, status, message?, rejectionReason?}
    pushes "payment_status_updated" to the guest's room; "verified" also marks the guest's delivered orders paid
    (so the amount to pay drops to what is still open)
POST /__control/guest_invoice {mobile, invoiceId?, message?}
    marks the same orders paid, issues their invoice (GET /api/user/invoice/{id} answers it, the guest's list
    names it first) and pushes "invoiceGenerated" with the invoice's id

The table information (GET /api/user/qr-info/…) already carries the restaurant's payment settings (UPI id).
"""

from datetime import datetime, timezone

from aiohttp import web

import api_guest_bills
import api_orders
import control
import live
import seed


def mark_paid(state, mobile):
    """The guest's delivered, unpaid orders become paid; returns them."""
    changed = []
    now = seed.iso(datetime.now(timezone.utc))
    for order in state.orders:
        payment = order.get("payment") or {}
        if (order.get("user") or {}).get("mobile") != mobile or order.get("status") != "delivered":
            continue
        if str(payment.get("status") or "").lower() not in ("", "pending", "unpaid"):
            continue
        total = (order.get("charges") or {}).get("grandTotal") or 0
        order["payment"] = {"status": "paid", "paidAmount": total, "paidAt": now}
        order["updatedAt"] = now
        changed.append(order)
    return changed


def status_event(order):
    """The "orderStatus" event of an order, as the guest's room hears it."""
    table = order.get("tableId")
    return {"orderId": order["_id"], "orderNumber": order.get("orderNumber"), "status": order["status"],
            "amount": (order.get("charges") or {}).get("grandTotal"),
            "tableNumber": table.get("tableNumber") if isinstance(table, dict) else None}


async def push_status_change(sio, order):
    """Tells the order's guest and every signed-in staff program that the order's status changed."""
    mobile = (order.get("user") or {}).get("mobile")
    if mobile:
        await sio.emit("orderStatus", status_event(order), to=live.guest_room(mobile))
    await sio.emit("orderStatusUpdated", {"orderId": order["_id"], "status": order["status"]}, to=live.STAFF_ROOM)


def control_routes(state, sio):
    async def order_status(request):
        body = await control.json_body(request)
        order = next((o for o in state.orders if o["_id"] == body.get("orderId")), None)
        if order is None:
            raise web.HTTPNotFound(text="unknown order")
        if body.get("status") not in api_orders.STATUSES:
            raise web.HTTPBadRequest(text="unknown status")
        api_orders.set_status(order, body["status"])
        await push_status_change(sio, order)
        return web.json_response({"ok": True, "order": order})

    async def guest_payment(request):
        body = await control.json_body(request)
        mobile = str(body.get("mobile") or "")
        if not mobile:
            raise web.HTTPBadRequest(text="mobile is required")
        data = {key: body[key] for key in ("status", "message", "rejectionReason", "submissionId") if key in body}
        paid = len(mark_paid(state, mobile)) if str(body.get("status") or "").lower() == "verified" else 0
        await sio.emit("payment_status_updated", data, to=live.guest_room(mobile))
        return web.json_response({"ok": True, "paidOrders": paid})

    async def guest_invoice(request):
        body = await control.json_body(request)
        mobile = str(body.get("mobile") or "")
        if not mobile:
            raise web.HTTPBadRequest(text="mobile is required")
        paid = mark_paid(state, mobile)
        invoice_id = str(body.get("invoiceId") or f"INV-{len(state.orders):04d}-{len(state.guest_invoices) + 1}")
        # The invoice bills every paid order of the guest that no invoice holds yet (also those a verified
        # payment marked paid before).
        billed = [o for o in state.orders if (o.get("user") or {}).get("mobile") == mobile
                  and o.get("status") in ("delivered", "completed") and not o.get("invoiceId")
                  and str((o.get("payment") or {}).get("status") or "").lower() == "paid"]
        for order in billed:
            order["invoiceId"] = invoice_id
        api_guest_bills.issue_invoice(state, mobile, invoice_id, billed)
        data = {"invoiceId": invoice_id}
        if body.get("message"):
            data["message"] = body["message"]
        await sio.emit("invoiceGenerated", data, to=live.guest_room(mobile))
        return web.json_response({"ok": True, "paidOrders": len(paid), **data})

    return [
        web.post("/__control/order_status", order_status),
        web.post("/__control/guest_payment", guest_payment),
        web.post("/__control/guest_invoice", guest_invoice),
    ]
