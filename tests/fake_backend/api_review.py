"""Review link endpoints: GET and PUT /api/review/settings, GET /api/review/stats.

The seed restaurant starts with a Place ID set up and the review QR switched on, so the demo shows the poster.
A saved text that starts with "ChIJ" is taken as a Place ID, an http(s) address as a review link; anything
else is refused. The review page's address stays the restaurant's own."""

import copy
from urllib.parse import quote

from aiohttp import web

import seed
from api_auth import ADMINS_AND_MANAGERS, require_role, require_token

REVIEW_PAGE_URL = f"https://www.tunzo.in/review/{seed.RESTAURANT_ID}"
SEED_PLACE_ID = "ChIJN1t_tDeuEmsRUsoyG83frY4"


def google_review_url(place_id, review_url):
    if place_id:
        return "https://search.google.com/local/writereview?placeid=" + quote(place_id, safe="")
    return review_url


def seed_settings():
    return {
        "isEnabled": True,
        "placeId": SEED_PLACE_ID,
        "reviewUrl": None,
        "googleReviewUrl": google_review_url(SEED_PLACE_ID, None),
        "reviewPageUrl": REVIEW_PAGE_URL,
        "updatedAt": "2026-12-01T09:30:00.000Z",
    }


SEED_STATS = {
    "scans": 148,
    "starsSelected": 92,
    "copied": 61,
    "redirected": 57,
    "starDistribution": {"5": 58, "4": 21, "3": 8, "2": 3, "1": 2},
}


def envelope(data):
    return web.json_response({"success": True, "message": "OK", "data": copy.deepcopy(data)})


def bad_request(message):
    return web.json_response({"success": False, "message": message}, status=400)


def routes(state):
    settings = seed_settings()

    async def get_settings(request):
        require_token(state, request)
        return envelope(settings)

    async def put_settings(request):
        require_role(state, request, ADMINS_AND_MANAGERS, "Only administrators and managers change the review link")
        try:
            body = await request.json()
        except ValueError:
            body = None
        if not isinstance(body, dict):
            return bad_request("Invalid body")
        if "isEnabled" in body:
            if not isinstance(body["isEnabled"], bool):
                return bad_request("isEnabled must be true or false")
            settings["isEnabled"] = body["isEnabled"]
        elif "input" in body:
            text = str(body["input"]).strip()
            if text.startswith("ChIJ"):
                settings.update(placeId=text, reviewUrl=None)
            elif text.startswith(("https://", "http://")):
                settings.update(placeId=None, reviewUrl=text)
            else:
                return bad_request("Please enter a valid Google review link or Place ID")
            settings["googleReviewUrl"] = google_review_url(settings["placeId"], settings["reviewUrl"])
            settings["reviewPageUrl"] = REVIEW_PAGE_URL
        else:
            return bad_request("Nothing to update")
        return envelope(settings)

    async def get_stats(request):
        require_token(state, request)
        return envelope(SEED_STATS)

    return [
        web.get("/api/review/settings", get_settings),
        web.put("/api/review/settings", put_settings),
        web.get("/api/review/stats", get_stats),
    ]
