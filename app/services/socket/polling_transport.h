#pragma once
// Engine.IO over HTTP long-polling, made by the module "tunzo_network". The transports of one
// `connectionOwner` share its connections, which outlive each transport. Without the module the transport
// fails as it opens, as an unreachable server does, and the socket tries again later.

#include "services/socket/engine_io_transport.h"

EngineIoTransport *createPollingTransport(EngineIoEndpoint endpoint, QObject *connectionOwner,
                                          QObject *parent);
