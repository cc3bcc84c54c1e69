"""Invoice edits: the date or the customer of a created invoice, sent by the invoice preview or replayed by the
outbox. An invoice the backend has not seen before is taken as one of the demo's, so every edit is answered.

PUT /api/invoices/{id} with {"createdAt": ...} or {"user": {"name": ..., "mobile": ...}}.
"""

import re

from aiohttp import web

import seed
from api_auth import require_token

SERVER_ID = re.compile(r"^[0-9a-f]{24}$")


def routes(state):
    edited = {}  # invoice id -> the invoice's fields as edited so far

    async def update_invoice(request):
        require_token(state, request)
        invoice_id = request.match_info["id"]
        if not SERVER_ID.match(invoice_id):
            return web.json_response({"success": False, "message": "Invoice not found"}, status=404)
        body = await request.json()
        invoice = edited.setdefault(invoice_id, {"_id": invoice_id, "restaurantId": seed.RESTAURANT_ID})
        if "createdAt" in body:
            invoice["createdAt"] = body["createdAt"]
        if isinstance(body.get("user"), dict):
            invoice["user"] = {"name": body["user"].get("name"), "mobile": body["user"].get("mobile")}
        invoice["updatedAt"] = seed.now_text()
        return web.json_response({"success": True, "message": "Invoice updated", "invoice": invoice})

    return [web.put("/api/invoices/{id}", update_invoice)]
