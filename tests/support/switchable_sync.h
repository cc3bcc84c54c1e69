#pragma once
// A registered SyncController whose connection the test switches through its monitor. The drain's client
// reaches nothing, so queued records stay in the outbox for the test to read.

#include "platform/connectivity_monitor.h"
#include "platform/get.h"
#include "services/network/http_client.h"
#include "support/loopback_server.h"
#include "sync/sync_controller.h"

struct SwitchableSync {
    SyncController *sync = nullptr;
    ManualConnectivityMonitor *monitor = nullptr;

    static SwitchableSync put()
    {
        auto *monitor = new ManualConnectivityMonitor({QStringLiteral("wifi")});
        auto *drainClient = new HttpClient(
            {.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::closedPort())});
        auto *sync = Get::put(new SyncController({.client = drainClient, .monitor = monitor}), true);
        monitor->setParent(sync);
        drainClient->setParent(sync);
        return {sync, monitor};
    }
};
