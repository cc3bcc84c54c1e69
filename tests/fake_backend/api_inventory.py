"""Stock book endpoints: items and movements addressed by the client identifiers the app made.

GET /api/inventory/items, POST /api/inventory/items, PUT /api/inventory/items/{clientId},
GET /api/inventory/transactions (limit, before), POST /api/inventory/transactions (duplicate-aware).
"""


from aiohttp import web

import seed
from api_auth import require_token

SIGNS = {"STOCK_IN": 1, "OPENING_STOCK": 1, "STOCK_OUT": -1, "WASTAGE": -1}


def seed_stock_items():
    created = "2026-01-05T04:30:00.000Z"
    rows = [("stk-rice", "Basmati Rice", "Grains", "kg", 24.5, 10), ("stk-milk", "Milk", "Dairy", "litre", 3, 5),
            ("stk-paneer", "Paneer", "Dairy", "kg", 0, 2), ("stk-eggs", "Eggs", "Dairy", "dozen", 6, 2)]
    return {cid: {"clientId": cid, "name": name, "category": category, "unit": unit, "currentQuantity": qty,
                  "minimumQuantity": minimum, "costPrice": None, "isActive": True, "createdAt": created,
                  "updatedAt": created}
            for cid, name, category, unit, qty, minimum in rows}


def seed_stock_txns():
    rows = [("txn-rice-open", "stk-rice", "Basmati Rice", "OPENING_STOCK", 30, "kg", 0, 30, None, "2026-01-05T04:31:00.000Z"),
            ("txn-rice-out", "stk-rice", "Basmati Rice", "STOCK_OUT", 5.5, "kg", 30, 24.5, "Daily usage",
             "2026-01-06T08:10:00.000Z"),
            ("txn-milk-waste", "stk-milk", "Milk", "WASTAGE", 2, "litre", 5, 3, "Spoiled", "2026-01-06T09:45:00.000Z"),
            ("txn-paneer-out", "stk-paneer", "Paneer", "STOCK_OUT", 2, "kg", 2, 0, None, "2026-01-06T12:05:00.000Z")]
    txns = [{"clientId": cid, "itemClientId": item, "itemName": name, "type": kind, "quantity": qty, "unit": unit,
             "previousQuantity": before, "newQuantity": after, "deviceId": "seed", "clientCreatedAt": at,
             "createdAt": at, "updatedAt": at, "conflict": False}
            for cid, item, name, kind, qty, unit, before, after, _, at in rows]
    for txn, row in zip(txns, rows):
        if row[8]:
            txn["reason"] = row[8]
    return txns


def routes(state):
    async def list_items(request):
        require_token(state, request)
        return web.json_response({"items": list(state.stock_items.values())})

    async def create_item(request):
        require_token(state, request)
        body = await request.json()
        item = {**body, "currentQuantity": 0, "createdAt": seed.now_text(), "updatedAt": seed.now_text()}
        state.stock_items.setdefault(body["clientId"], item)
        return web.json_response({"item": state.stock_items[body["clientId"]]}, status=201)

    async def update_item(request):
        require_token(state, request)
        item = state.stock_items.get(request.match_info["client_id"])
        if item is None:
            return web.json_response({"message": "Item not found"}, status=404)
        item.update(await request.json())
        item["updatedAt"] = seed.now_text()
        return web.json_response({"item": item})

    async def list_txns(request):
        require_token(state, request)
        limit = int(request.query.get("limit", "100"))
        before = request.query.get("before")
        txns = sorted(state.stock_txns, key=lambda t: t["clientCreatedAt"], reverse=True)
        if before:
            txns = [t for t in txns if t["clientCreatedAt"] < before]
        return web.json_response({"transactions": txns[:limit], "hasMore": len(txns) > limit})

    async def upload_txn(request):
        require_token(state, request)
        body = await request.json()
        known = next((t for t in state.stock_txns if t["clientId"] == body["clientId"]), None)
        if known is not None:
            return web.json_response({"transaction": known, "duplicate": True})
        item = state.stock_items.get(body["itemClientId"])
        if item is None:
            return web.json_response({"message": "Item not found"}, status=404)
        previous = item["currentQuantity"]
        if body["type"] == "ADJUSTMENT":
            new = body["newQuantity"]
        else:
            new = max(0, previous + SIGNS.get(body["type"], 0) * body["quantity"])
        conflict = abs(previous - body["previousQuantity"]) > 1e-9
        # The movement is listed under its item's name, as every movement of the seed is.
        txn = {**body, "itemName": item.get("name"), "previousQuantity": previous, "newQuantity": new,
               "conflict": conflict,
               "conflictNote": f"The server had {previous:g} {item['unit']}" if conflict else None,
               "createdAt": seed.now_text(), "updatedAt": seed.now_text()}
        item["currentQuantity"] = new
        state.stock_txns.append(txn)
        return web.json_response({"transaction": txn, "duplicate": False}, status=201)

    return [
        web.get("/api/inventory/items", list_items),
        web.post("/api/inventory/items", create_item),
        web.put("/api/inventory/items/{client_id}", update_item),
        web.get("/api/inventory/transactions", list_txns),
        web.post("/api/inventory/transactions", upload_txn),
    ]
