"""Staff account endpoints: the list, create, update and delete of the restaurant's waiters and managers.

GET /api/restaurant/waiters, POST /api/restaurant/waiters, PUT and DELETE /api/restaurant/waiters/{id}.
Only an administrator's token may use them. The seeded waiter and manager are the accounts that sign in, so a
permission change here reaches their next profile load. Every saved account signs in with its mobile number
and password; the seeded ones keep their user-name log-in (an update changes the person's name, never the
user name). A delete answers 204 without a body.
"""

import copy
import re
import secrets

from aiohttp import web

import seed
from api_auth import ADMINS, require_role
from api_settings import json_object

PERMISSION_KEYS = ("manageOrders", "manageTables", "manageMenu", "posBilling", "editOrder", "printInvoice",
                   "whatsappInvoice")
MOBILE = re.compile(r"^\d{10}$")


def seed_staff():
    """The seeded waiter and manager, and one account that carries no permissions (the defaults apply)."""
    trainee = {"_id": "665f00000000000000000104", "name": "Kiran Trainee", "username": "Kiran Trainee",
               "mobile": "9000000004", "role": "waiter", "restaurantId": seed.RESTAURANT_ID,
               "createdAt": "2026-01-05T04:30:00.000Z"}
    return {account["_id"]: account for account in (seed.WAITER, seed.MANAGER, trainee)}


def public_view(account):
    return {key: copy.deepcopy(value) for key, value in account.items() if key != "password"}


def bad_request(message, status=400):
    return web.json_response({"message": message}, status=status)


def permissions_of(body):
    given = body.get("permissions")
    if not isinstance(given, dict) or any(not isinstance(given.get(key), bool) for key in PERMISSION_KEYS):
        return None
    return {key: given[key] for key in PERMISSION_KEYS}


def routes(state):
    staff = seed_staff()

    def require_admin(request):
        require_role(state, request, ADMINS, "Only administrators manage staff")

    def find(request):
        account = staff.get(request.match_info["waiter_id"])
        if account is None:
            raise web.HTTPNotFound(text=web.json_response({"message": "Waiter not found"}).text,
                                   content_type="application/json")
        return account

    def mobile_taken(mobile, except_id=None):
        return any(a["mobile"] == mobile and a["_id"] != except_id for a in staff.values())

    def remember_sign_in(account, password):
        """The account signs in with its mobile number, and a seeded account also with its user name as
        before; the entry of an old mobile number goes. Without a new password the old one stays."""
        keys = [k for k, (_, user) in seed.ACCOUNTS.items() if user is account]
        for key in keys:
            old_password = seed.ACCOUNTS.pop(key)[0]
            password = password or old_password
        if password:
            for key in [k for k in keys if k == account.get("username")] + [account["mobile"]]:
                seed.ACCOUNTS[key] = (password, account)
        seed.USERS_BY_ID[account["_id"]] = account

    async def list_staff(request):
        require_admin(request)
        return web.json_response({"waiters": [public_view(a) for a in staff.values()]})

    async def create(request):
        require_admin(request)
        body = await json_object(request)
        if body is None:
            return bad_request("Invalid request body")
        name = str(body.get("name") or "").strip()
        mobile = str(body.get("mobile") or "").strip()
        password = str(body.get("password") or "")
        permissions = permissions_of(body)
        if not name or not MOBILE.match(mobile) or len(password.strip()) < 4 or permissions is None:
            return bad_request("Name, a 10-digit mobile number, a password and the permissions are required")
        if mobile_taken(mobile):
            return bad_request(f'E11000 duplicate key error collection: users dup key: {{ mobile: "{mobile}" }}')
        account = {"_id": secrets.token_hex(12), "name": name, "username": name, "mobile": mobile, "role": "waiter",
                   "restaurantId": seed.RESTAURANT_ID, "permissions": permissions, "createdAt": seed.now_text()}
        staff[account["_id"]] = account
        remember_sign_in(account, password)
        return web.json_response({"message": "Staff member created", "waiter": public_view(account)}, status=201)

    async def update(request):
        require_admin(request)
        account = find(request)
        body = await json_object(request)
        permissions = permissions_of(body) if body is not None else None
        if permissions is None:
            return bad_request("The permissions are required")
        mobile = str(body.get("mobile", account["mobile"])).strip()
        if not MOBILE.match(mobile):
            return bad_request("Enter a valid 10-digit mobile number")
        if mobile_taken(mobile, account["_id"]):
            return bad_request(f'E11000 duplicate key error collection: users dup key: {{ mobile: "{mobile}" }}')
        password = str(body.get("password") or "")
        if password and len(password.strip()) < 4:
            return bad_request("Password must be at least 4 characters")
        account["permissions"] = permissions
        account["mobile"] = mobile
        # The person's name changes; the user name is the log-in and stays.
        if body.get("name"):
            account["name"] = str(body["name"]).strip()
        remember_sign_in(account, password)
        return web.json_response({"message": "Staff member updated", "waiter": public_view(account)})

    async def delete(request):
        require_admin(request)
        account = find(request)
        del staff[account["_id"]]
        for key in [k for k, (_, user) in seed.ACCOUNTS.items() if user is account]:
            del seed.ACCOUNTS[key]
        seed.USERS_BY_ID.pop(account["_id"], None)
        return web.Response(status=204)

    return [
        web.get("/api/restaurant/waiters", list_staff),
        web.post("/api/restaurant/waiters", create),
        web.put("/api/restaurant/waiters/{waiter_id}", update),
        web.delete("/api/restaurant/waiters/{waiter_id}", delete),
    ]
