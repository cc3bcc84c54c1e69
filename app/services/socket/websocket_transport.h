#pragma once
// Engine.IO over a websocket, made by the module "tunzo_websocket". Without the module the transport fails
// as it opens, as a refused websocket does, and the socket keeps to long-polling.

#include "services/socket/engine_io_transport.h"

EngineIoTransport *createWebSocketTransport(EngineIoEndpoint endpoint, QObject *parent);
