"""Guest notices: the notification history kept per mobile number, the rating of an order, the guest's loyalty
rewards in every restaurant, and the withdrawal of a push token.

GET /api/public/notifications/history (mobileNumber, page, limit), GET /api/public/notifications/unread-count
(mobileNumber), PATCH /api/public/notifications/{id}/read {mobileNumber}, DELETE /api/public/notifications/{id}
(mobileNumber), POST /api/user/feedback/submit {user, restaurantId, orderId, ratings…, featureRequest, comments},
GET /api/user/feedback/restaurant (page, limit: the restaurant's ratings with their averages, read by the staff
sync), GET /api/public/loyalty/my (mobile), POST /api/notifications/delete-token {token}. No token: guests do
not sign in.

A mobile number seen for the first time gets a few notifications (order, payment, offer) and, when it has no
loyalty record, a demo progress at the restaurant and a second restaurant with a used reward, so the screens
have something to show.
"""

import copy
import math
from datetime import datetime, timedelta, timezone

from aiohttp import web

import seed
from api_loyalty_admin import PROGRAM

SECOND_RESTAURANT = {"restaurantId": "665f00000000000000000002", "name": "Chai Corner", "logoUrl": None}


def seed_notices(mobile):
    now = datetime.now(timezone.utc)
    rows = [
        ("order", "Order placed", "Your order #1042 has been sent to the kitchen.", False, 5),
        ("payment", "Payment received", "We received ₹450 for order #1041. Thank you!", False, 90),
        ("success", "Order delivered", "Order #1041 was served at table T1. Enjoy your meal!", True, 120),
        ("alert", "Kitchen closing soon", "The kitchen takes its last orders at 10:30 PM.", True, 60 * 24),
        ("offer", "Loyalty reward unlocked", "Your next order at Demo Bistro is ₹50 off.", True, 60 * 48),
    ]
    return [{"_id": f"nt{mobile[-4:]}{n:02d}", "mobileNumber": mobile, "title": title, "body": body, "type": kind,
             "isRead": read, "createdAt": seed.iso(now - timedelta(minutes=minutes)),
             "updatedAt": seed.iso(now - timedelta(minutes=minutes))}
            for n, (kind, title, body, read, minutes) in enumerate(rows)]


def demo_progress(mobile):
    """A guest without a record: two orders counted at the restaurant, one more to the first reward."""
    first = PROGRAM["milestones"][0]
    return {
        "mobile": mobile, "isEnabled": True, "milestones": PROGRAM["milestones"], "totalOrders": 2,
        "ordersInCycle": 2, "nextMilestone": first, "ordersToNext": first["afterOrders"] - 2,
        "nextOrderMinValue": first["minOrderValue"], "availableRewards": [], "reservedRewards": [],
        "redeemedRewards": [],
    }


def second_restaurant(mobile):
    return {
        "mobile": mobile, "isEnabled": False, "milestones": [], "totalOrders": 6,
        "availableRewards": [{"rewardId": "665f00000000000000000591", "rewardType": "free_item",
                              "itemName": "Masala Chai", "quantity": 2, "afterOrders": 5, "status": "available"}],
        "reservedRewards": [],
        "redeemedRewards": [{"rewardId": "665f00000000000000000592", "rewardType": "amount", "value": 30,
                             "afterOrders": 3, "status": "redeemed", "redeemedAt": "2026-11-20T13:10:00.000Z"}],
        "restaurant": copy.deepcopy(SECOND_RESTAURANT),
    }


RATINGS = ("foodQuality", "foodTaste", "serviceQuality", "cleanliness", "valueForMoney", "deliverySpeed")


def seed_feedback():
    """Two guests' ratings of the demo restaurant, as they were submitted."""
    now = datetime.now(timezone.utc)
    rows = [("fb0001", "Asha Rao", "9800000001", "665f00000000000000000001", (5, 5, 4, 5, 4, 4), 5, "",
             "Loved the paneer tikka.", 60 * 26),
            ("fb0002", "Vikram Shah", "9800000002", "665f00000000000000000002", (4, 3, 4, 4, 3, 3), 4, "Online table booking",
             "Coffee came a little late.", 60 * 5)]
    return [{"_id": fid, "user": {"name": name, "mobile": mobile}, "restaurantId": seed.RESTAURANT_ID,
             "orderId": order_id, **dict(zip(RATINGS, ratings)), "overallRating": overall,
             "featureRequest": request, "comments": comments,
             "createdAt": seed.iso(now - timedelta(minutes=minutes))}
            for fid, name, mobile, order_id, ratings, overall, request, comments, minutes in rows]


def listed_feedback(entry):
    """A submitted rating as the restaurant's feedback list holds it: the six ratings under `ratings`."""
    user = entry.get("user") or {}
    return {"_id": entry["_id"], "user": {"userId": None, "name": user.get("name"), "mobile": user.get("mobile")},
            "restaurantId": entry.get("restaurantId"), "orderId": entry.get("orderId"),
            "ratings": {key: entry.get(key) for key in RATINGS}, "overallRating": entry.get("overallRating"),
            "featureRequest": entry.get("featureRequest") or "", "comments": entry.get("comments") or "",
            "createdAt": entry["createdAt"], "updatedAt": entry["createdAt"], "__v": 0}


def feedback_stats(entries):
    """The restaurant's averages over every rating it received."""
    def average(key):
        values = [e[key] for e in entries if isinstance(e.get(key), int)]
        return round(sum(values) / len(values), 2) if values else 0

    stats = {"_id": None, "totalFeedbacks": len(entries), "avgOverallRating": average("overallRating")}
    for key in RATINGS:
        stats["avg" + key[0].upper() + key[1:]] = average(key)
    return stats


def routes(state):
    notices = {}  # mobile -> the guest's notifications, newest first
    state.feedback = seed_feedback()

    def notices_of(mobile):
        if mobile not in notices:
            notices[mobile] = seed_notices(mobile)
        return notices[mobile]

    def mobile_or_400(value):
        mobile = str(value or "").strip()
        if not mobile:
            raise web.HTTPBadRequest(text='{"message":"Mobile number is required"}', content_type="application/json")
        return mobile

    async def history(request):
        mobile = mobile_or_400(request.query.get("mobileNumber"))
        rows = notices_of(mobile)
        page = max(int(request.query.get("page") or 1), 1)
        limit = max(int(request.query.get("limit") or 20), 1)
        start = (page - 1) * limit
        return web.json_response({
            "success": True, "message": "Notifications fetched", "data": rows[start:start + limit],
            "pagination": {"page": page, "limit": limit, "totalPages": math.ceil(len(rows) / limit),
                           "totalNotifications": len(rows),
                           "unreadCount": sum(1 for n in rows if not n["isRead"])},
        })

    async def unread_count(request):
        mobile = mobile_or_400(request.query.get("mobileNumber"))
        unread = sum(1 for n in notices_of(mobile) if not n["isRead"])
        return web.json_response({"success": True, "message": "ok", "data": {"unreadCount": unread,
                                                                             "mobileNumber": mobile}})

    def find(mobile, notice_id):
        return next((n for n in notices_of(mobile) if n["_id"] == notice_id), None)

    async def mark_read(request):
        body = await request.json()
        mobile = mobile_or_400(body.get("mobileNumber"))
        notice = find(mobile, request.match_info["id"])
        if notice is None:
            return web.json_response({"success": False, "message": "Notification not found"}, status=404)
        notice["isRead"] = True
        return web.json_response({"success": True, "message": "Notification marked as read", "status": 200})

    async def delete(request):
        mobile = mobile_or_400(request.query.get("mobileNumber"))
        notice = find(mobile, request.match_info["id"])
        if notice is None:
            return web.json_response({"success": False, "message": "Notification not found"}, status=404)
        notices[mobile].remove(notice)
        return web.json_response({"success": True, "message": "Notification deleted", "status": 200})

    async def submit_feedback(request):
        body = await request.json()
        if not body.get("orderId") or not body.get("restaurantId"):
            return web.json_response({"success": False, "message": "Order and restaurant are required"}, status=400)
        ratings = ("foodQuality", "foodTaste", "serviceQuality", "cleanliness", "valueForMoney", "deliverySpeed",
                   "overallRating")
        if any(not isinstance(body.get(key), int) or not 0 <= body[key] <= 5 for key in ratings):
            return web.json_response({"success": False, "message": "Ratings go from 0 to 5"}, status=400)
        entry = {"_id": f"fb{len(state.feedback) + 1:04d}", **body,
                 "createdAt": seed.iso(datetime.now(timezone.utc))}
        state.feedback.append(entry)
        return web.json_response({"success": True, "message": "Feedback submitted", "data": entry}, status=201)

    async def restaurant_feedback(request):
        """The restaurant's ratings, newest first, a page at a time (the staff sync reads the first 20)."""
        try:
            page = max(int(request.query.get("page") or 1), 1)
            limit = max(int(request.query.get("limit") or 20), 1)
        except ValueError:
            return web.json_response({"success": False, "message": "page and limit are numbers"}, status=400)
        entries = sorted(state.feedback, key=lambda e: e["createdAt"], reverse=True)
        start = (page - 1) * limit
        return web.json_response({
            "success": True, "message": "Feedback fetched",
            "data": {"feedbacks": [listed_feedback(e) for e in entries[start:start + limit]],
                     "stats": feedback_stats(entries),
                     "pagination": {"page": page, "limit": limit, "totalPages": max(1, math.ceil(len(entries) / limit)),
                                    "totalCount": len(entries)}},
        })

    async def my_rewards(request):
        mobile = mobile_or_400(request.query.get("mobile"))
        progress = copy.deepcopy(state.loyalty_progress.get(mobile)) or demo_progress(mobile)
        progress["restaurant"] = {"restaurantId": seed.RESTAURANT_ID, "name": seed.RESTAURANT["name"],
                                  "logoUrl": seed.RESTAURANT.get("logoUrl")}
        return web.json_response({"success": True, "data": {"restaurants": [progress, second_restaurant(mobile)]}})

    async def delete_token(request):
        body = await request.json()
        if not str(body.get("token") or "").strip():
            return web.json_response({"success": False, "message": "Token is required"}, status=400)
        return web.json_response({"success": True, "message": "Token deleted", "status": 200})

    return [
        web.get("/api/public/notifications/history", history),
        web.get("/api/public/notifications/unread-count", unread_count),
        web.patch("/api/public/notifications/{id}/read", mark_read),
        web.delete("/api/public/notifications/{id}", delete),
        web.post("/api/user/feedback/submit", submit_feedback),
        web.get("/api/user/feedback/restaurant", restaurant_feedback),
        web.get("/api/public/loyalty/my", my_rewards),
        web.post("/api/notifications/delete-token", delete_token),
    ]
