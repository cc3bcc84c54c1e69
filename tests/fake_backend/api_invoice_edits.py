"""Invoice edits: the date or the customer of a created invoice, sent by the invoice preview or replayed by the
outbox. An invoice the backend has not seen before is taken as one of the demo's, so every edit is answered. The
invoice search (api_orders) and its reading by id show the edits.

PUT /api/invoices/{id} with {"createdAt": ...} or {"user": {"name": ..., "mobile": ...}}.
"""

import re

from aiohttp import web

import seed
from api_auth import require_token

SERVER_ID = re.compile(r"^[0-9a-f]{24}$")


def routes(state):
    async def update_invoice(request):
        require_token(state, request)
        invoice_id = request.match_info["id"]
        if not SERVER_ID.match(invoice_id):
            return web.json_response({"success": False, "message": "Invoice not found"}, status=404)
        body = await request.json()
        # Kept with the invoice's other changes, so that its search and its reading by id show the edit.
        changes = state.invoice_changes.setdefault(invoice_id, {})
        if "createdAt" in body:
            changes["createdAt"] = body["createdAt"]
        if isinstance(body.get("user"), dict):
            changes["user"] = {"name": body["user"].get("name"), "mobile": body["user"].get("mobile")}
        changes["updatedAt"] = seed.now_text()
        invoice = {"_id": invoice_id, "restaurantId": seed.RESTAURANT_ID, **changes}
        return web.json_response({"success": True, "message": "Invoice updated", "invoice": invoice})

    return [web.put("/api/invoices/{id}", update_invoice)]
