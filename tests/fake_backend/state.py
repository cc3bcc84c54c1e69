"""The fake backend's mutable data: issued tokens, orders, system status and the connected socket clients."""

import base64
import copy
import hashlib
import hmac
import json
import secrets
from datetime import datetime, timezone

import api_inventory
import api_orders
import api_tables
import seed


class State:
    def __init__(self, token_secret=None):
        # Tokens are signed, not remembered, so a restarted server given the same secret still accepts them.
        self.token_secret = (token_secret or secrets.token_hex(16)).encode()
        self.clients = {}  # socket id -> {"query": {...}, "rooms": [...]}
        self.loyalty_progress = {}  # mobile -> a loyalty customer's progress, seeded by api_loyalty_admin
        self.requests = []  # every request but the control ones, oldest first: {method, path, query, body}
        self.reset()

    def reset(self):
        """Back to the seed data; issued tokens stay valid."""
        self.orders = api_orders.seed_board_orders()
        self.system_status = copy.deepcopy(seed.SYSTEM_STATUS)
        self.next_order_index = len(self.orders) + 1
        self.stock_items = api_inventory.seed_stock_items()
        self.stock_txns = api_inventory.seed_stock_txns()
        self.tables = api_tables.seed_tables()
        self.invoice_lines = {}  # order group id -> the lines its invoice was created with
        # invoice id -> fields laid over the invoice built from its orders: the customer it was created for and
        # the later edits (date, customer)
        self.invoice_changes = {}
        # order group id -> the loyalty reward applied to it on the invoice form (api_invoice), taken off its
        # invoice (api_orders)
        self.order_rewards = {}
        self.socket_policy = None  # None, "drop" or "reject": how the socket server treats each connection

    def _signature(self, body):
        return hmac.new(self.token_secret, body.encode(), hashlib.sha256).hexdigest()

    def issue_token(self, user_id=seed.USER_ID):
        claims = json.dumps({"sub": user_id, "n": secrets.token_hex(8)}, separators=(",", ":"))
        body = base64.urlsafe_b64encode(claims.encode()).decode().rstrip("=")
        return f"{body}.{self._signature(body)}"

    def token_is_valid(self, token):
        body, _, signature = (token or "").partition(".")
        return bool(body) and hmac.compare_digest(signature, self._signature(body))

    def add_order(self, fields):
        """Adds an order built from the seed template, with `fields` laid over it; returns it."""
        index = self.next_order_index
        self.next_order_index += 1
        order = seed.make_order(index, "T1", "Walk-in Guest", "9800000099", "pending", datetime.now(timezone.utc),
                                [("dosa", 1)])
        order.update(fields or {})
        self.orders.insert(0, order)
        return order

    def account_of(self, token):
        """The account a valid token was issued to; None for a token without a known subject."""
        body = (token or "").partition(".")[0]
        try:
            claims = json.loads(base64.urlsafe_b64decode(body + "=" * (-len(body) % 4)))
        except ValueError:
            claims = {}
        return seed.USERS_BY_ID.get(claims.get("sub")) if isinstance(claims, dict) else None

    def user_of(self, token):
        """The account a valid token was issued to (the demo admin for a token without a known subject)."""
        return self.account_of(token) or seed.USER
