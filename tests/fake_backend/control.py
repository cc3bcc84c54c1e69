"""Endpoints that tests use to drive the fake backend; they are not part of the real backend."""

from aiohttp import web

import api_orders
import live


async def json_body(request):
    try:
        body = await request.json()
    except ValueError:
        body = None
    if not isinstance(body, dict):
        raise web.HTTPBadRequest(text="a JSON object is expected")
    return body


def request_recorder(state):
    """Middleware keeping every request but the control ones and the Socket.IO transport: method, path, query
    and the JSON body (None for another body), so tests read what the program sent."""

    @web.middleware
    async def record(request, handler):
        path = request.path
        if not path.startswith("/__control/") and not path.startswith("/socket.io"):
            body = None
            if request.can_read_body and request.content_type == "application/json":
                try:
                    body = await request.json()
                except ValueError:
                    body = None
            state.requests.append({"method": request.method, "path": path, "query": dict(request.query),
                                   "body": body})
        return await handler(request)

    return record


def routes(state, sio):
    async def emit(request):
        """{event, data, room?, to?}: `room` is "staff" or "guest:<mobile>", `to` a socket id; else everyone."""
        body = await json_body(request)
        event = body.get("event")
        if not isinstance(event, str) or not event:
            raise web.HTTPBadRequest(text="event is required")
        await sio.emit(event, body.get("data"), to=body.get("to") or body.get("room"))
        return web.json_response({"ok": True})

    async def emit_many(request):
        """{event, data: [...], room?}: the event once for each element of `data`, in order, as a burst."""
        body = await json_body(request)
        event = body.get("event")
        items = body.get("data")
        if not isinstance(event, str) or not event or not isinstance(items, list):
            raise web.HTTPBadRequest(text="event and a data list are required")
        for data in items:
            await sio.emit(event, data, to=body.get("room"))
        return web.json_response({"emitted": len(items)})

    async def clients(request):
        return web.json_response([
            {"sid": sid, "query": info["query"], "rooms": info["rooms"], "transport": sio.transport_of(sid)}
            for sid, info in state.clients.items()
        ])

    async def disconnect(request):
        """Server-side disconnect of one socket ({sid}) or of all of them ({})."""
        body = await json_body(request)
        sids = [body["sid"]] if body.get("sid") else list(state.clients)
        for sid in sids:
            await sio.disconnect(sid)
        return web.json_response({"disconnected": len(sids)})

    async def socket_policy(request):
        """{policy}: None accepts connections and keeps them; "drop" ends each one right after accepting it;
        "reject" sends "connectionRejected" first."""
        policy = (await json_body(request)).get("policy")
        if policy not in (None, "drop", "reject"):
            raise web.HTTPBadRequest(text="policy is none, drop or reject")
        state.socket_policy = policy
        return web.json_response({"policy": policy})

    async def token(request):
        return web.json_response({"token": state.issue_token()})

    async def system_status(request):
        state.system_status = await json_body(request)
        return web.json_response(state.system_status)

    async def add_order(request):
        return web.json_response(state.add_order(await json_body(request)))

    async def new_order(request):
        """Adds a guest's order (fields laid over a template, {} for the template) and announces it to staff."""
        order = state.add_order(await json_body(request))
        await sio.emit("newOrder", api_orders.new_order_event(order), to=live.STAFF_ROOM)
        return web.json_response(order)

    async def requests(request):
        """The recorded requests, oldest first; query `path` keeps those whose path starts with it, `method`
        those of that method."""
        prefix = request.query.get("path", "")
        method = request.query.get("method")
        return web.json_response([r for r in state.requests
                                  if r["path"].startswith(prefix) and (not method or r["method"] == method)])

    async def reset(request):
        state.reset()
        return web.json_response({"ok": True})

    return [
        web.post("/__control/emit", emit),
        web.post("/__control/emit_many", emit_many),
        web.get("/__control/clients", clients),
        web.post("/__control/disconnect", disconnect),
        web.post("/__control/socket_policy", socket_policy),
        web.post("/__control/token", token),
        web.post("/__control/system_status", system_status),
        web.post("/__control/orders", add_order),
        web.post("/__control/new_order", new_order),
        web.get("/__control/requests", requests),
        web.post("/__control/reset", reset),
    ]
