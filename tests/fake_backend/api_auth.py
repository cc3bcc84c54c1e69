"""Sign-in endpoints: POST /api/auth/login, GET /api/auth/me, GET /api/auth/banners."""

import copy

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


def login_response(token):
    return {
        "token": token,
        "user": copy.deepcopy(seed.USER),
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
        if username != seed.DEMO_USERNAME or password != seed.DEMO_PASSWORD:
            return web.json_response({"message": "Invalid credentials"}, status=400)
        return web.json_response(login_response(state.issue_token()))

    async def me(request):
        require_token(state, request)
        return web.json_response(login_response(bearer_token(request)))

    async def banners(request):
        return web.json_response({"banners": copy.deepcopy(seed.BANNERS)})

    return [
        web.post("/api/auth/login", login),
        web.get("/api/auth/me", me),
        web.get("/api/auth/banners", banners),
    ]
