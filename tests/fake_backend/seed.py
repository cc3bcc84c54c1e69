"""Seed data of the fake backend: one restaurant, its staff account and a day of orders. Fake data only."""

import copy
from datetime import datetime, timedelta, timezone


def now_text():
    """The current UTC time as the backend writes it: milliseconds and a "Z"."""
    return datetime.now(timezone.utc).isoformat(timespec="milliseconds").replace("+00:00", "Z")


DEMO_USERNAME = "demo"
DEMO_PASSWORD = "demo1234"
DEMO_OTP = "123456"  # the one-time code of the demo account's password recovery

RESTAURANT_ID = "665f00000000000000000001"
USER_ID = "665f00000000000000000101"

RESTAURANT = {
    "_id": RESTAURANT_ID,
    "name": "Demo Bistro",
    "address": "12 Example Road, Pune",
    "phone": "+91 90000 00001",
    "ownerId": USER_ID,
    "latitude": 18.5204,
    "longitude": 73.8567,
    "status": True,
    "isAcceptingOrders": True,
    "orderAcceptanceMessage": "",
    "logoUrl": None,
    "operatingHours": {"is24x7": True, "schedule": []},
    "createdAt": "2024-01-10T09:00:00.000Z",
    "updatedAt": "2024-01-10T09:00:00.000Z",
    "__v": 0,
}

USER = {
    "_id": USER_ID,
    "name": "Demo Admin",
    "username": DEMO_USERNAME,
    "email": "demo@example.com",
    "mobile": "9000000001",
    "role": "admin",
    "createdAt": "2024-01-10T09:00:00.000Z",
    "updatedAt": "2024-01-10T09:00:00.000Z",
    "restaurantId": RESTAURANT_ID,
    "permissions": {
        "manageOrders": True,
        "manageTables": True,
        "manageMenu": True,
        "posBilling": True,
        "editOrder": True,
        "printInvoice": True,
        "whatsappInvoice": True,
    },
}

# Two staff accounts of the same restaurant: they sign in to the staff shell, whose tabs follow their rights.
WAITER_ID = "665f00000000000000000102"
MANAGER_ID = "665f00000000000000000103"


def staff_user(user_id, name, username, mobile, role, permissions):
    return {**copy.deepcopy(USER), "_id": user_id, "name": name, "username": username, "email": f"{username}@example.com",
            "mobile": mobile, "role": role, "permissions": permissions}


WAITER = staff_user(WAITER_ID, "Ravi Waiter", "waiter", "9000000002", "waiter",
                    {"manageOrders": True, "manageTables": True, "manageMenu": False, "posBilling": False,
                     "editOrder": False, "printInvoice": True, "whatsappInvoice": True})
MANAGER = staff_user(MANAGER_ID, "Meera Manager", "manager", "9000000003", "manager",
                     {"manageOrders": True, "manageTables": True, "manageMenu": True, "posBilling": True,
                      "editOrder": True, "printInvoice": True, "whatsappInvoice": True})

# user name -> (password, account)
ACCOUNTS = {DEMO_USERNAME: (DEMO_PASSWORD, USER), "waiter": ("waiter1234", WAITER), "manager": ("manager1234", MANAGER)}
USERS_BY_ID = {account["_id"]: account for _, account in ACCOUNTS.values()}

PAYMENT_SETTINGS = {
    "upiId": "demobistro@upi",
    "gstNumber": "27AAAAA0000A1Z5",
    "charges": [
        {"name": "Service Charge", "type": "percentage", "value": 5, "isActive": True},
        {"name": "GST", "type": "percentage", "value": 5, "isActive": True},
    ],
}

BANNERS = {"login": None, "signup": None, "forgot_password": None}

SYSTEM_STATUS = {"maintenance": False, "message": "", "announcement": {"active": False, "message": ""}}

TABLES = {
    "T1": {"_id": "665f00000000000000000201", "tableNumber": "T1", "location": "Hall"},
    "T2": {"_id": "665f00000000000000000202", "tableNumber": "T2", "location": "Hall"},
    "T3": {"_id": "665f00000000000000000203", "tableNumber": "T3", "location": "Terrace"},
    "T4": {"_id": "665f00000000000000000204", "tableNumber": "T4", "location": "Terrace"},
}

MENU = {
    "paneer": {"_id": "665f00000000000000000301", "name": "Paneer Tikka", "price": 240.0},
    "dosa": {"_id": "665f00000000000000000302", "name": "Masala Dosa", "price": 120.0},
    "coffee": {"_id": "665f00000000000000000303", "name": "Cold Coffee", "price": 90.0},
    "biryani": {"_id": "665f00000000000000000304", "name": "Veg Biryani", "price": 210.0},
}

# (table, guest name, guest mobile, status, minutes ago, [(menu key, quantity)])
_ORDERS = [
    ("T1", "Asha Rao", "9800000001", "pending", 5, [("paneer", 1), ("coffee", 2)]),
    ("T2", "Vikram Shah", "9800000002", "preparing", 18, [("dosa", 2)]),
    ("T3", "Meera Iyer", "9800000003", "ready", 32, [("biryani", 1), ("coffee", 1)]),
    ("T4", "Kabir Das", "9800000004", "delivered", 55, [("paneer", 2)]),
    ("T1", "Nisha Jain", "9800000005", "completed", 120, [("dosa", 1), ("coffee", 1)]),
    ("T2", "Rohan Mehta", "9800000006", "cancelled", 150, [("biryani", 2)]),
]


def iso(moment):
    return moment.astimezone(timezone.utc).strftime("%Y-%m-%dT%H:%M:%S.") + f"{moment.microsecond // 1000:03d}Z"


def applied_charges(sub_total, index=0):
    """The restaurant's charges (service charge and GST) on `sub_total`, as an order lists them."""
    return [
        {"name": c["name"], "type": c["type"], "value": c["value"], "amount": round(sub_total * c["value"] / 100, 2),
         "_id": f"665f00000000000000{index:02d}{n:04d}"}
        for n, c in enumerate(PAYMENT_SETTINGS["charges"])
    ]


def make_order(index, table, name, mobile, status, created, lines):
    items = []
    sub_total = 0.0
    for line_index, (key, quantity) in enumerate(lines):
        dish = MENU[key]
        sub_total += dish["price"] * quantity
        items.append({
            "menuItemId": {"_id": dish["_id"], "name": dish["name"], "imageUrls": []},
            "quantity": quantity,
            "priceAtOrderTime": dish["price"],
            "_id": f"665f0000000000000{index:03d}{line_index:04d}",
            "variantLabel": None,
            "name": dish["name"],
        })
    charges = applied_charges(sub_total, index)
    grand_total = round(sub_total + sum(c["amount"] for c in charges), 2)
    paid = status == "completed"
    return {
        "_id": f"665f0000000000000000{index:04d}",
        "orderNumber": f"ORD-{1000 + index}",
        "user": {"name": name, "mobile": mobile},
        "parentOrderId": None,
        "restaurantId": RESTAURANT_ID,
        "tableId": copy.deepcopy(TABLES[table]),
        "items": items,
        "specialInstructions": "",
        "charges": {"subTotal": sub_total, "appliedCharges": charges, "discount": 0, "loyaltyDiscount": 0,
                    "grandTotal": grand_total},
        "payment": {"status": "paid" if paid else "pending", "paidAmount": grand_total if paid else 0,
                    "paidAt": iso(created) if paid else None},
        "status": status,
        "timeStamp": {"confirmedAt": None, "readyAt": None, "deliveredAt": None, "cancelledAt": None,
                      "_id": f"665f00000000000000{index:02d}9999", "orderedAt": iso(created)},
        "invoiceId": None,
        "createdAt": iso(created),
        "updatedAt": iso(created),
        "__v": 0,
    }


def seed_orders(now=None):
    now = now or datetime.now(timezone.utc)
    return [
        make_order(i + 1, table, name, mobile, status, now - timedelta(minutes=ago), lines)
        for i, (table, name, mobile, status, ago, lines) in enumerate(_ORDERS)
    ]
