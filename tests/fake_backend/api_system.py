"""GET /api/system/status: the maintenance flag and the announcement (no token needed)."""

from aiohttp import web


def routes(state):
    async def status(request):
        return web.json_response(state.system_status)

    return [web.get("/api/system/status", status)]
