"""Table endpoints: the paged table list, create, update and delete.

GET /api/table/ (page, limit), POST /api/table/create, PUT /api/table/{id}, DELETE /api/table/{id}.
"""

import copy
import secrets

from aiohttp import web

import seed
from api_auth import require_token

STATUSES = ("available", "occupied", "reserved")
WEB_ORDER_ADDRESS = "https://tunzo.example/order"


def table_record(table_id, number, location, status="available", capacity=4, price=None, amenities=(), tokens=()):
    record = {
        "_id": table_id, "restaurantId": seed.RESTAURANT_ID, "tableNumber": number, "location": location,
        "status": status, "capacity": capacity, "amenities": list(amenities),
        "qrCode": list(tokens), "qrCodeUrl": f"{WEB_ORDER_ADDRESS}?data={table_id}",
        "createdAt": "2026-01-05T04:30:00.000Z", "updatedAt": "2026-01-05T04:30:00.000Z", "__v": 0,
    }
    if price is not None:
        record["pricePerHour"] = price
    return record


def seed_tables():
    """The four tables the orders name, then more of them so the list has pages."""
    rows = [table_record(t["_id"], t["tableNumber"], t["location"]) for t in seed.TABLES.values()]
    rows[1]["status"] = "occupied"
    rows[2].update(status="reserved", pricePerHour=150, amenities=["AC", "Window View"])
    extra = [("Garden 1", "Garden", "available", 6, None, ["Outdoor"]),
             ("Garden 2", "Garden", "occupied", 2, None, ["Outdoor"]),
             ("VIP 1", "First floor", "available", 10, 500, ["AC", "Private", "TV"]),
             ("Bar 1", "Bar", "available", 2, None, []), ("Bar 2", "Bar", "reserved", 3, None, []),
             ("Patio 1", "Patio", "available", 4, None, ["Outdoor", "WiFi"])]
    for index, (number, location, status, capacity, price, amenities) in enumerate(extra):
        table_id = f"665f00000000000000000{210 + index}"
        rows.append(table_record(table_id, number, location, status, capacity, price, amenities))
    return {row["_id"]: row for row in rows}


def table_fields(body):
    """The fields a create or update may set, checked like the backend checks them."""
    number = str(body.get("tableNumber") or "").strip()
    status = str(body.get("status") or "available").lower()
    capacity = body.get("capacity")
    if not number or status not in STATUSES or not isinstance(capacity, int) or capacity < 1:
        return None
    fields = {"tableNumber": number, "location": str(body.get("location") or ""), "status": status,
              "capacity": capacity, "amenities": list(body.get("amenities") or [])}
    if "pricePerHour" in body:
        fields["pricePerHour"] = body["pricePerHour"]
    if body.get("qrCode"):
        fields["qrCode"] = [str(token) for token in body["qrCode"]]
    return fields


def routes(state):
    def find(request):
        table = state.tables.get(request.match_info["table_id"])
        if table is None:
            raise web.HTTPNotFound(text=web.json_response({"message": "Table not found"}).text,
                                   content_type="application/json")
        return table

    async def list_tables(request):
        require_token(state, request)
        page = max(1, int(request.query.get("page", "1")))
        limit = max(1, int(request.query.get("limit", "20")))
        rows = list(state.tables.values())
        total_pages = (len(rows) + limit - 1) // limit
        return web.json_response({"tables": rows[(page - 1) * limit:page * limit], "page": page, "limit": limit,
                                  "totalTables": len(rows), "totalPages": total_pages})

    async def create_table(request):
        require_token(state, request)
        fields = table_fields(await request.json())
        if fields is None:
            return web.json_response({"message": "Invalid table"}, status=400)
        if any(t["tableNumber"].lower() == fields["tableNumber"].lower() for t in state.tables.values()):
            return web.json_response({"message": "Table number already exists"}, status=400)
        table_id = secrets.token_hex(12)
        table = {**table_record(table_id, fields["tableNumber"], fields["location"]), **fields,
                 "createdAt": seed.now_text(), "updatedAt": seed.now_text()}
        state.tables[table_id] = table
        return web.json_response({"message": "Table created", "table": table}, status=201)

    async def update_table(request):
        require_token(state, request)
        table = find(request)
        fields = table_fields(await request.json())
        if fields is None:
            return web.json_response({"message": "Invalid table"}, status=400)
        if "pricePerHour" not in fields:
            table.pop("pricePerHour", None)
        table.update(fields, updatedAt=seed.now_text())
        return web.json_response({"message": "Table updated", "table": copy.deepcopy(table)})

    async def delete_table(request):
        require_token(state, request)
        table = find(request)
        del state.tables[table["_id"]]
        return web.json_response({"message": "Table deleted"})

    return [
        web.get("/api/table/", list_tables),
        web.post("/api/table/create", create_table),
        web.put("/api/table/{table_id}", update_table),
        web.delete("/api/table/{table_id}", delete_table),
    ]
