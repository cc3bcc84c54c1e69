/*
 * Hands questions to the network module's monitor and passes its changed signal on. The first
 * currentKinds() triggers the loading, so no change is forwarded before that call.
 */
#include "platform/connectivity_monitor.h"

#include "platform/network_module.h"

#include <utility>

SystemConnectivityMonitor::SystemConnectivityMonitor(QObject *parent) : ConnectivityMonitor(parent) {}

ConnectivityMonitor *SystemConnectivityMonitor::system() const
{
    // Marked before the attempt, so a failed load is not repeated: later calls return the stored
    // pointer, null included.
    if (std::exchange(_systemTried, true))
        return _system;
    using Create = ConnectivityMonitor *(*)(QObject *);
    if (const auto create = NetworkModule::entry<Create>("tunzoCreateConnectivityMonitor")) {
        // currentKinds() is const, but the new monitor needs a non-const parent and signal
        // receiver.
        auto *self = const_cast<SystemConnectivityMonitor *>(this);
        _system = create(self);
        connect(_system, &ConnectivityMonitor::changed, self, &ConnectivityMonitor::changed);
    }
    return _system;
}

QStringList SystemConnectivityMonitor::currentKinds() const
{
    if (ConnectivityMonitor *monitor = system())
        return monitor->currentKinds();
    return {QStringLiteral("other")};
}
