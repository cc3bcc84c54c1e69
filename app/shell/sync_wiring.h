#pragma once
// Plugs the features into synchronisation: who sends each type of outbox record, and which modules a full
// refresh runs with what the screens do afterwards. The sync home itself names no feature.

#include "sync/sync_modules.h"

#include <vector>

class SyncController;

// Registers the outbox handler of every record type the program writes.
void registerOutboxHandlers();

// The refresh modules, in the order they are started.
std::vector<SyncModule> appSyncModules(SyncController &sync);
