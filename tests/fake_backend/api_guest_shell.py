"""The guest's call for the staff.

POST /api/user/request-assistance {restaurantId, tableId, tableNumber, reason}: 200 {success: true, message}
once the request names the restaurant and a table (its id or its number) and one of the four reasons; the
request stays in `state.assistance_requests`. 400 {success: false, message} otherwise. No token: guests do not sign in.
"""

from datetime import datetime, timezone

from aiohttp import web

import seed

REASONS = ("General Assistance", "Water Request", "Clean Table", "Bill Request")


def routes(state):
    async def request_assistance(request):
        try:
            body = await request.json()
        except ValueError:
            body = None
        if not isinstance(body, dict):
            return web.json_response({"success": False, "message": "A JSON body is required"}, status=400)
        restaurant = body.get("restaurantId")
        table, number = body.get("tableId"), body.get("tableNumber")
        reason = body.get("reason")
        if restaurant != seed.RESTAURANT_ID:
            return web.json_response({"success": False, "message": "Restaurant not found"}, status=400)
        if not table and not number:
            return web.json_response({"success": False, "message": "Table is required"}, status=400)
        if reason not in REASONS:
            return web.json_response({"success": False, "message": "Unknown reason"}, status=400)
        entry = {"tableId": table, "tableNumber": number, "reason": reason,
                 "createdAt": datetime.now(timezone.utc).isoformat().replace("+00:00", "Z")}
        requests = getattr(state, "assistance_requests", None)
        if requests is None:
            requests = state.assistance_requests = []
        requests.append(entry)
        return web.json_response({"success": True, "message": "Staff notified"})

    return [web.post("/api/user/request-assistance", request_assistance)]
