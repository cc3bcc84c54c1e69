"""Sign-in endpoints: login, me, banners, payment settings, and password recovery by one-time code."""

import copy
import secrets

from aiohttp import web

import seed

TOKEN_NOT_VALID = {"msg": "Token is not valid"}


def bearer_token(request):
    header = request.headers.get("Authorization", "")
    return header[len("Bearer "):].strip() if header.startswith("Bearer ") else ""


def require_token(state, request):
    """Raises a 401 with the backend's expired-token body unless the request carries an issued token."""
    if not state.token_is_valid(bearer_token(request)):
        raise web.HTTPUnauthorized(text=web.json_response(TOKEN_NOT_VALID).text, content_type="application/json")


ADMINS = ("admin", "super_admin", "superadmin", "super")
ADMINS_AND_MANAGERS = ADMINS + ("manager",)


def require_role(state, request, roles, refusal):
    """The signed-in account when its role is one of `roles`; 401 for an unknown token or account, 403 with
    `refusal` as the message for another role. Writes to the restaurant's settings pass through here."""
    require_token(state, request)
    account = state.account_of(bearer_token(request))
    if account is None:
        raise web.HTTPUnauthorized(text=web.json_response(TOKEN_NOT_VALID).text, content_type="application/json")
    if str(account.get("role", "")).strip().lower() not in roles:
        raise web.HTTPForbidden(text=web.json_response({"message": refusal}).text, content_type="application/json")
    return account


def login_response(token, user=None):
    return {
        "token": token,
        "user": copy.deepcopy(user or seed.USER),
        "restaurant": copy.deepcopy(seed.RESTAURANT),
        "paymentSettings": copy.deepcopy(seed.PAYMENT_SETTINGS),
    }


def routes(state):
    async def login(request):
        try:
            body = await request.json()
        except ValueError:
            body = None
        if not isinstance(body, dict):
            return web.json_response({"message": "Invalid request body"}, status=400)
        username = str(body.get("username") or "").strip()
        password = str(body.get("password") or "").strip()
        account = seed.ACCOUNTS.get(username)
        if account is None or password != account[0]:
            return web.json_response({"message": "Invalid credentials"}, status=400)
        user = account[1]
        return web.json_response(login_response(state.issue_token(user["_id"]), user))

    async def me(request):
        require_token(state, request)
        token = bearer_token(request)
        return web.json_response(login_response(token, state.user_of(token)))

    async def banners(request):
        return web.json_response({"banners": copy.deepcopy(seed.BANNERS)})

    async def payment_settings(request):
        require_token(state, request)
        return web.json_response({"message": "Payment settings", "settings": copy.deepcopy(seed.PAYMENT_SETTINGS)})

    # Recovery of the demo account: the one-time code is always seed.DEMO_OTP.
    recovery = {"otp_token": None, "reset_token": None}

    async def send_otp(request):
        body = await json_object(request)
        if str(body.get("email") or "").strip().lower() != seed.USER["email"]:
            return web.json_response({"message": "No account with this e-mail"}, status=404)
        recovery["otp_token"] = secrets.token_hex(16)
        return web.json_response({"message": "OTP sent", "otpToken": recovery["otp_token"], "iv": "fake-iv"})

    async def verify_otp(request):
        body = await json_object(request)
        if not recovery["otp_token"] or body.get("otpToken") != recovery["otp_token"]:
            return web.json_response({"message": "Code expired, request a new one", "status": False}, status=400)
        if body.get("enteredOtp") != seed.DEMO_OTP:
            return web.json_response({"message": "Invalid OTP", "status": False}, status=400)
        recovery["reset_token"] = secrets.token_hex(16)
        return web.json_response({"message": "OTP verified", "status": True, "token": recovery["reset_token"]})

    async def forgot_password(request):
        body = await json_object(request)
        if not recovery["reset_token"] or body.get("token") != recovery["reset_token"]:
            return web.json_response({"message": "Reset link expired", "status": False}, status=400)
        if len(str(body.get("password") or "")) < 6:
            return web.json_response({"message": "Password too short", "status": False}, status=400)
        recovery["otp_token"] = recovery["reset_token"] = None
        return web.json_response({"message": "Password changed", "status": True})

    return [
        web.post("/api/auth/login", login),
        web.get("/api/auth/me", me),
        web.get("/api/auth/banners", banners),
        web.get("/api/auth/settings/payment", payment_settings),
        web.post("/api/auth/send-otp", send_otp),
        web.post("/api/auth/verify-otp", verify_otp),
        web.post("/api/auth/forgot-password", forgot_password),
    ]


async def json_object(request):
    try:
        body = await request.json()
    except ValueError:
        return {}
    return body if isinstance(body, dict) else {}
