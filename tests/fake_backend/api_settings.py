"""Restaurant settings endpoints: the profile, the logo, the payment settings and the operating hours.

Saved values replace the seed's restaurant, account and payment settings in place, so a later sign-in or
profile load answers with them."""

import copy
import json

from aiohttp import web

import seed
from api_auth import ADMINS, ADMINS_AND_MANAGERS, require_role

PROFILE_USER_KEYS = ("username", "email", "mobile")
PROFILE_RESTAURANT_KEYS = {"restaurantName": "name", "address": "address", "phone": "phone",
                           "latitude": "latitude", "longitude": "longitude"}


async def json_object(request):
    try:
        body = await request.json()
    except ValueError:
        return None
    return body if isinstance(body, dict) else None


def bad_request(message):
    return web.json_response({"message": message}, status=400)


def routes(state):
    logos = {}  # file name -> (content type, bytes)

    def own_restaurant(account):
        """The signed-in account's restaurant (the demo serves one; another id has none to change)."""
        if account.get("restaurantId") != seed.RESTAURANT_ID:
            raise web.HTTPNotFound(text=web.json_response({"message": "Restaurant not found"}).text,
                                   content_type="application/json")
        return seed.RESTAURANT

    async def update_profile(request):
        account = require_role(state, request, ADMINS, "Only administrators change the restaurant profile")
        body = await json_object(request)
        if body is None:
            return bad_request("Invalid request body")
        restaurant = own_restaurant(account)
        for key in PROFILE_USER_KEYS:
            if key in body:
                account[key] = str(body[key]).strip()
        for key, field in PROFILE_RESTAURANT_KEYS.items():
            if key in body:
                restaurant[field] = body[key]
        return web.json_response({"user": copy.deepcopy(account), "restaurant": copy.deepcopy(restaurant)})

    async def upload_logo(request):
        account = require_role(state, request, ADMINS, "Only administrators change the restaurant logo")
        restaurant = own_restaurant(account)
        form = await request.post()
        logo = form.get("logo")
        if logo is None or not hasattr(logo, "file"):
            return bad_request("Logo file is required")
        name = f"logo-{len(logos) + 1}.png"
        logos[name] = (logo.content_type or "application/octet-stream", logo.file.read())
        restaurant["logoUrl"] = f"/uploads/{name}"
        return web.json_response({"user": copy.deepcopy(account), "restaurant": copy.deepcopy(restaurant)})

    async def uploaded_file(request):
        found = logos.get(request.match_info["name"])
        if found is None:
            raise web.HTTPNotFound()
        return web.Response(body=found[1], content_type=found[0])

    async def save_payment(request):
        require_role(state, request, ADMINS, "Only administrators change the payment settings")
        form = await request.post()
        try:
            charges = json.loads(form.get("charges") or "[]")
        except ValueError:
            return bad_request("Charges must be a JSON array")
        if not isinstance(charges, list):
            return bad_request("Charges must be a JSON array")
        seed.PAYMENT_SETTINGS.update(
            {"upiId": form.get("upiId", ""), "gstNumber": form.get("gstNumber", ""), "charges": charges})
        return web.json_response({"message": "Payment settings saved", "settings": copy.deepcopy(seed.PAYMENT_SETTINGS)})

    async def update_restaurant(request):
        account = require_role(state, request, ADMINS_AND_MANAGERS,
                               "Only administrators and managers change the operating hours")
        body = await json_object(request)
        if body is None:
            return bad_request("Invalid request body")
        restaurant = own_restaurant(account)
        for key in ("isAcceptingOrders", "orderAcceptanceMessage", "operatingHours"):
            if key in body:
                restaurant[key] = body[key]
        return web.json_response({"message": "Restaurant updated", "restaurant": copy.deepcopy(restaurant)})

    return [
        web.put("/api/restaurant/profile", update_profile),
        web.post("/api/auth/settings/logo", upload_logo),
        web.get("/uploads/{name}", uploaded_file),
        web.post("/api/auth/settings/payment", save_payment),
        web.put("/api/restaurant/", update_restaurant),
    ]
