"""Menu and category endpoints: the menu in pages, creating and changing a dish (multipart fields and
images, kept in memory and served under /uploads/menu/), deleting a dish, switching its availability, and
the category list with create, update (multipart name and image) and delete.

GET /api/menu/ (page, limit), POST /api/menu/create, PUT /api/menu/{id}, GET /uploads/menu/{name},
DELETE /api/menu/{id}, PATCH /api/menu/{id}/availability,
GET /api/category (query, page, limit), POST /api/category/create, PUT /api/category/{id},
DELETE /api/category/{id}.
"""

import copy
import itertools
import json

from aiohttp import web

import seed
from api_auth import require_token

CREATED = "2026-01-05T04:30:00.000Z"

CATEGORIES = [
    {"_id": "665f00000000000000000401", "name": "starters", "isActive": True},
    {"_id": "665f00000000000000000402", "name": "mains", "isActive": True},
    {"_id": "665f00000000000000000403", "name": "beverages", "isActive": True},
]

# (menu key, category index, food type, preparation minutes, available, variants [(label, price)], description)
_DISHES = [
    ("paneer", 0, "veg", 15, True, [("half", 140.0), ("full", 240.0)], "Smoky cottage cheese from the tandoor"),
    ("dosa", 1, "veg", 10, True, [("regular", 120.0)], "Crisp rice crepe with potato filling"),
    ("coffee", 2, "veg", 5, True, [("glass", 90.0)], "Chilled coffee with ice cream"),
    ("biryani", 1, "veg", 25, False, [("half", 130.0), ("full", 210.0), ("family", 480.0)], "Dum cooked rice"),
]

_EXTRA = [
    ("665f00000000000000000311", "Chicken Tikka", 0, "non_veg", 20, True, [("full", 280.0)]),
    ("665f00000000000000000312", "Butter Naan", 1, "veg", 0, True, [("piece", 45.0)]),
    ("665f00000000000000000313", "Masala Chai", 2, "veg", 5, True, [("cup", 30.0)]),
    ("665f00000000000000000314", "Fish Curry", 1, "non_veg", 30, False, [("bowl", 320.0)]),
    ("665f00000000000000000315", "Gulab Jamun", 2, "veg", 5, True, []),
]


def _dish(dish_id, name, category, food_type, minutes, available, variants, description=""):
    return {"_id": dish_id, "name": name, "description": description, "categoryId": copy.deepcopy(category),
            "variants": [{"label": label, "quantityDesc": "", "price": price} for label, price in variants],
            "imageUrls": [], "isAvailable": available, "preparationTime": minutes, "foodType": food_type,
            "createdAt": CREATED, "updatedAt": CREATED}


def seed_menu(categories, size=0):
    """The demo dishes; with `size` above their number, generated dishes fill the menu up to `size`."""
    dishes = [_dish(seed.MENU[key]["_id"], seed.MENU[key]["name"], categories[c], food, minutes, available, variants,
                    description)
              for key, c, food, minutes, available, variants, description in _DISHES]
    dishes += [_dish(dish_id, name, categories[c], food, minutes, available, variants)
               for dish_id, name, c, food, minutes, available, variants in _EXTRA]
    words = ["Paneer", "Aloo", "Chicken", "Dal", "Veg", "Mushroom", "Egg", "Prawn"]
    styles = ["Masala", "Tikka", "Korma", "Fry", "Curry", "Roll", "Biryani", "Soup"]
    for n in range(len(dishes), size):
        name = f"{words[n % 8]} {styles[(n // 8) % 8]} {n}"
        dishes.append(_dish(f"665f00000000000001{n:06d}", name, categories[n % len(categories)],
                            "veg" if n % 3 else "non_veg", 10, True, [("half", 90.0 + n % 50), ("full", 160.0 + n % 50)]))
    return dishes


def routes(state):
    categories = copy.deepcopy(CATEGORIES)
    menu = seed_menu(categories, getattr(state, "menu_size", 0))
    # The admin home counts what these endpoints list.
    state.menu = menu
    state.categories = categories
    new_ids = (f"665f0000000000000000{n:04d}" for n in itertools.count(500))

    def counted(category):
        count = sum(1 for dish in menu if dish["categoryId"]["_id"] == category["_id"])
        return {**category, "menuItemCount": count, "createdAt": CREATED, "updatedAt": CREATED}

    def dish_or_404(request):
        dish = next((d for d in menu if d["_id"] == request.match_info["id"]), None)
        if dish is None:
            raise web.HTTPNotFound(text='{"message":"Menu item not found"}', content_type="application/json")
        return dish

    def category_or_404(request):
        category = next((c for c in categories if c["_id"] == request.match_info["id"]), None)
        if category is None:
            raise web.HTTPNotFound(text='{"message":"Category not found"}', content_type="application/json")
        return category

    async def list_menu(request):
        require_token(state, request)
        limit = int(request.query.get("limit", "200"))
        page = int(request.query.get("page", "1"))
        start = (page - 1) * limit
        pages = (len(menu) + limit - 1) // limit
        return web.json_response({"menuItems": menu[start:start + limit], "page": page, "limit": limit,
                                  "totalItems": len(menu), "totalPages": pages})

    images = {}

    async def read_dish_form(request, dish_id):
        form = await request.post()
        name = str(form.get("name", "")).strip()
        category = next((c for c in categories if c["_id"] == form.get("categoryId")), None)
        if not name or category is None:
            raise web.HTTPBadRequest(text='{"message":"Name and category are required"}',
                                     content_type="application/json")
        urls = []
        for n, part in enumerate(form.getall("images", [])):
            if not hasattr(part, "file"):
                continue
            key = f"{dish_id}-{n}-{part.filename}"
            images[key] = part.file.read()
            urls.append(f"uploads/menu/{key}")
        return {"name": name, "categoryId": copy.deepcopy(category), "description": str(form.get("description", "")),
                "preparationTime": int(form.get("preparationTime", "15")),
                "variants": json.loads(form.get("variants", "[]")),
                "isAvailable": form.get("isAvailable") == "true", "foodType": str(form.get("foodType", "veg")),
                "imageUrls": urls, "updatedAt": seed.now_text()}

    async def create_menu(request):
        require_token(state, request)
        dish_id = next(new_ids)
        dish = {"_id": dish_id, **await read_dish_form(request, dish_id), "createdAt": seed.now_text()}
        menu.insert(0, dish)
        return web.json_response({"message": "Menu item created", "menuItem": dish}, status=201)

    async def update_menu(request):
        require_token(state, request)
        dish = dish_or_404(request)
        dish.update(await read_dish_form(request, dish["_id"]))
        return web.json_response({"message": "Menu item updated", "menuItem": dish})

    async def menu_image(request):
        body = images.get(request.match_info["name"])
        if body is None:
            raise web.HTTPNotFound()
        return web.Response(body=body, content_type="image/jpeg")

    async def delete_menu(request):
        require_token(state, request)
        menu.remove(dish_or_404(request))
        return web.json_response({"message": "Menu item deleted", "success": True})

    async def set_availability(request):
        require_token(state, request)
        dish = dish_or_404(request)
        dish["isAvailable"] = bool((await request.json()).get("isAvailable"))
        dish["updatedAt"] = seed.now_text()
        return web.json_response({"message": "Availability updated", "success": True})

    async def list_categories(request):
        require_token(state, request)
        query = request.query.get("query", "").strip().lower()
        found = [counted(c) for c in categories if query in c["name"].lower()]
        if "limit" not in request.query:
            return web.json_response({"categories": found, "page": 1, "limit": len(found),
                                      "totalCategories": len(found), "totalPages": 1})
        limit = int(request.query["limit"])
        page = int(request.query.get("page", "1"))
        start = (page - 1) * limit
        return web.json_response({"categories": found[start:start + limit], "page": page, "limit": limit,
                                  "totalCategories": len(found), "totalPages": (len(found) + limit - 1) // limit})

    async def read_form(request, category_id):
        """The category's name and, when a picture came with it, the address it is served under."""
        form = await request.post()
        name = str(form.get("name", "")).strip()
        if not name:
            raise web.HTTPBadRequest(text='{"message":"Name is required"}', content_type="application/json")
        changes = {"name": name}
        part = form.get("image")
        if hasattr(part, "file"):
            key = f"{category_id}-{part.filename}"
            images[key] = part.file.read()
            changes["imageUrl"] = f"uploads/menu/{key}"
        return changes

    async def create_category(request):
        require_token(state, request)
        category_id = next(new_ids)
        category = {"_id": category_id, **await read_form(request, category_id), "isActive": True}
        categories.append(category)
        return web.json_response({"message": "Category created", "category": counted(category)}, status=201)

    async def update_category(request):
        require_token(state, request)
        category = category_or_404(request)
        # A stored picture stays unless a new one is sent; nothing removes it.
        category.update(await read_form(request, category["_id"]))
        return web.json_response({"message": "Category updated", "category": counted(category)})

    async def delete_category(request):
        require_token(state, request)
        categories.remove(category_or_404(request))
        return web.json_response({"message": "Category deleted", "success": True})

    return [
        web.get("/api/menu/", list_menu),
        web.post("/api/menu/create", create_menu),
        web.put("/api/menu/{id}", update_menu),
        web.get("/uploads/menu/{name}", menu_image),
        web.delete("/api/menu/{id}", delete_menu),
        web.patch("/api/menu/{id}/availability", set_availability),
        web.get("/api/category", list_categories),
        web.post("/api/category/create", create_category),
        web.put("/api/category/{id}", update_category),
        web.delete("/api/category/{id}", delete_category),
    ]
