"""The Socket.IO server: staff connect with `token`, guests with `mobile` and `name`; it only pushes events."""

import urllib.parse

import socketio

STAFF_ROOM = "staff"


def guest_room(mobile):
    return f"guest:{mobile}"


def make_server(state, websocket=True, ping_interval=25.0, ping_timeout=20.0, announce_new_order=None):
    """`announce_new_order`: a coroutine function run once, in the background, after the first staff sign-in."""
    transports = ["polling", "websocket"] if websocket else ["polling"]
    sio = socketio.AsyncServer(async_mode="aiohttp", cors_allowed_origins="*", transports=transports,
                               ping_interval=ping_interval, ping_timeout=ping_timeout)
    pending_announcement = [announce_new_order] if announce_new_order else []

    @sio.event
    async def connect(sid, environ, auth=None):
        query = {k: v[0] for k, v in urllib.parse.parse_qs(environ.get("QUERY_STRING", "")).items()}
        for reserved in ("EIO", "transport", "t", "sid"):
            query.pop(reserved, None)
        if "token" in query:
            if not state.token_is_valid(query["token"]):
                raise socketio.exceptions.ConnectionRefusedError("Token is not valid")
            rooms = [STAFF_ROOM]
        elif query.get("mobile"):
            rooms = [guest_room(query["mobile"])]
        else:
            raise socketio.exceptions.ConnectionRefusedError("Missing token or mobile")
        for room in rooms:
            sio.enter_room(sid, room)
        state.clients[sid] = {"query": query, "rooms": rooms}
        if state.socket_policy in ("drop", "reject"):
            sio.start_background_task(end_connection, sid, state.socket_policy == "reject")
        if STAFF_ROOM in rooms and pending_announcement:
            sio.start_background_task(pending_announcement.pop())

    async def end_connection(sid, rejected):
        """A server that ends each connection right after accepting it, telling the client why or not."""
        await sio.sleep(0.05)
        if rejected:
            await sio.emit("connectionRejected", {"message": "Connection rejected"}, to=sid)
        await sio.disconnect(sid)

    @sio.event
    async def disconnect(sid):
        state.clients.pop(sid, None)

    def transport_of(sid):
        eio_sid = sio.manager.eio_sid_from_sid(sid, "/")
        socket = sio.eio.sockets.get(eio_sid)
        return "websocket" if socket is not None and socket.upgraded else "polling"

    sio.transport_of = transport_of
    return sio
