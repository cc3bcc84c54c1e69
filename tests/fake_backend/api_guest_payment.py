"""The guest's payment in the demo: the restaurant's staff verify or reject a UPI payment on the real backend, and
the guest hears it as a live event. Here the demo (or a test) plays the staff through two control routes:

POST /__control/guest_payment {mobile, status, message?, rejectionReason?}
    pushes "payment_status_updated" to the guest's room; "verified" also marks the guest's delivered orders paid
    (so the amount to pay drops to what is still open)
POST /__control/guest_invoice {mobile, invoiceId?, message?}
    marks the same orders paid and pushes "invoiceGenerated" with the invoice's id

The table information (GET /api/user/qr-info/…) already carries the restaurant's payment settings (UPI id).
"""

from datetime import datetime, timezone

from aiohttp import web

import control
import live
import seed


def mark_paid(state, mobile):
    """The guest's delivered, unpaid orders become paid; returns how many changed."""
    changed = 0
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
        changed += 1
    return changed


def control_routes(state, sio):
    async def guest_payment(request):
        body = await control.json_body(request)
        mobile = str(body.get("mobile") or "")
        if not mobile:
            raise web.HTTPBadRequest(text="mobile is required")
        data = {key: body[key] for key in ("status", "message", "rejectionReason", "submissionId") if key in body}
        paid = mark_paid(state, mobile) if str(body.get("status") or "").lower() == "verified" else 0
        await sio.emit("payment_status_updated", data, to=live.guest_room(mobile))
        return web.json_response({"ok": True, "paidOrders": paid})

    async def guest_invoice(request):
        body = await control.json_body(request)
        mobile = str(body.get("mobile") or "")
        if not mobile:
            raise web.HTTPBadRequest(text="mobile is required")
        paid = mark_paid(state, mobile)
        data = {"invoiceId": body.get("invoiceId") or f"INV-{len(state.orders):04d}"}
        if body.get("message"):
            data["message"] = body["message"]
        await sio.emit("invoiceGenerated", data, to=live.guest_room(mobile))
        return web.json_response({"ok": True, "paidOrders": paid, **data})

    return [
        web.post("/__control/guest_payment", guest_payment),
        web.post("/__control/guest_invoice", guest_invoice),
    ]
