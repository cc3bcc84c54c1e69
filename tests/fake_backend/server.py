"""Fake TUNZo backend for tests and the demo: REST endpoints with seed data and a real Socket.IO server.

    /usr/bin/python3 tests/fake_backend/server.py --port 5000
    /usr/bin/python3 tests/fake_backend/server.py --port 0 --no-websocket

Listens on 127.0.0.1 only and prints "fake backend listening on http://127.0.0.1:<port>" once ready.
"""

import argparse
import asyncio
import logging
import os
import signal
import sys

sys.dont_write_bytecode = True  # keeps the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from aiohttp import web  # noqa: E402

import api_auth  # noqa: E402
import api_counter  # noqa: E402
import api_dashboard  # noqa: E402
import api_guest  # noqa: E402
import api_guest_bills  # noqa: E402
import api_guest_cart  # noqa: E402
import api_guest_notices  # noqa: E402
import api_guest_payment  # noqa: E402
import api_guest_shell  # noqa: E402
import api_inventory  # noqa: E402
import api_invoice  # noqa: E402
import api_invoice_edits  # noqa: E402
import api_loyalty_admin  # noqa: E402
import api_menu  # noqa: E402
import api_orders  # noqa: E402
import api_review  # noqa: E402
import api_settings  # noqa: E402
import api_staff  # noqa: E402
import api_system  # noqa: E402
import api_tables  # noqa: E402
import control  # noqa: E402
import live  # noqa: E402
from state import State  # noqa: E402

RUSH_AFTER_SECONDS = 10
KITCHEN_AFTER_SECONDS = 6


def build_app(args):
    state = State(args.token_secret)
    state.menu_size = args.menu_dishes

    async def announce_new_order():
        await asyncio.sleep(args.new_order_after)
        order = state.add_order({})
        await sio.emit("newOrder", api_orders.new_order_event(order), to=live.STAFF_ROOM)
        if args.new_order_rush:
            # A rush: many guests order at once, and one new order of another restaurant comes along, which
            # the staff program does not announce.
            await asyncio.sleep(RUSH_AFTER_SECONDS)
            for _ in range(args.new_order_rush):
                rushed = state.add_order({})
                await sio.emit("newOrder", api_orders.new_order_event(rushed), to=live.STAFF_ROOM)
            await sio.emit("newOrder", api_orders.other_restaurant_order_event(), to=live.STAFF_ROOM)
        # Another staff device (the kitchen's) starts on the oldest waiting order: the board and its counts
        # follow the live event.
        await asyncio.sleep(KITCHEN_AFTER_SECONDS)
        waiting = [o for o in state.orders if o.get("status") == "pending" and not o.get("parentOrderId")]
        if waiting:
            oldest = min(waiting, key=lambda o: o["createdAt"])
            api_orders.set_status(oldest, "preparing")
            await api_guest_payment.push_status_change(sio, oldest)

    sio = live.make_server(state, websocket=not args.no_websocket, ping_interval=args.ping_interval,
                           ping_timeout=args.ping_timeout,
                           announce_new_order=announce_new_order if args.new_order_after is not None else None)
    app = web.Application(middlewares=[control.request_recorder(state)])
    sio.attach(app, socketio_path="socket.io")
    for module in (
        api_auth,
        api_counter,
        api_dashboard,
        api_guest,
        api_guest_bills,
        api_guest_cart,
        api_guest_notices,
        api_guest_shell,
        api_inventory,
        api_invoice,
        api_invoice_edits,
        api_loyalty_admin,
        api_menu,
        api_orders,
        api_review,
        api_settings,
        api_staff,
        api_system,
        api_tables,
    ):
        app.add_routes(module.routes(state))
    app.add_routes(control.routes(state, sio))
    app.add_routes(api_guest_payment.control_routes(state, sio))
    return app


async def serve(args):
    runner = web.AppRunner(build_app(args), access_log=None)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", args.port)
    await site.start()
    port = site._server.sockets[0].getsockname()[1]
    # Nothing is kept between runs, so a stop ends the process at once instead of waiting for clients to
    # finish closing their connections.
    loop = asyncio.get_running_loop()
    for sig in (signal.SIGINT, signal.SIGTERM):
        loop.add_signal_handler(sig, os._exit, 0)
    print(f"fake backend listening on http://127.0.0.1:{port}", flush=True)
    await asyncio.Event().wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=5000, help="port on 127.0.0.1; 0 picks a free one")
    parser.add_argument("--no-websocket", action="store_true", help="refuse websocket connections and upgrades")
    parser.add_argument("--ping-interval", type=float, default=25.0, help="Engine.IO ping interval in seconds")
    parser.add_argument("--token-secret", help="signs access tokens; the same secret keeps them valid across restarts")
    parser.add_argument("--ping-timeout", type=float, default=20.0, help="Engine.IO ping timeout in seconds")
    parser.add_argument("--new-order-rush", type=int, default=0, metavar="N",
                        help=f"{RUSH_AFTER_SECONDS} s after that new order, N more arrive at once")
    parser.add_argument("--new-order-after", type=float, metavar="S",
                        help="a guest's new order arrives S seconds after the first staff sign-in (demo)")
    parser.add_argument("--menu-dishes", type=int, default=0, metavar="N",
                        help="fill the menu with generated dishes up to N (a large menu for the counter)")
    parser.add_argument("--verbose", action="store_true", help="log refused transports and bad requests")
    args = parser.parse_args()
    if not args.verbose:
        # A refused websocket is expected in --no-websocket mode; its log lines would only be noise.
        for name in ("engineio.server", "socketio.server", "aiohttp.server"):
            logging.getLogger(name).setLevel(logging.CRITICAL)
    asyncio.run(serve(args))


if __name__ == "__main__":
    main()
