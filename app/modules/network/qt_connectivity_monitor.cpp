// The system's connectivity through QNetworkInformation (platform/connectivity_monitor.h); the module's entry
// `tunzoCreateConnectivityMonitor` makes the monitor.

#include "platform/connectivity_monitor.h"
#include "platform/dev_log.h"

#include <QNetworkInformation>

namespace
{

// Yields a list of exactly one kind. A null `info`, as when no backend is loaded, gives "other",
// so callers see some network rather than none.
QStringList kindsOf(const QNetworkInformation *info)
{
    if (!info)
        return {QStringLiteral("other")};
    const auto reachability = info->reachability();
    // Tested before the medium, so a Wi-Fi link reported as disconnected gives "none", not "wifi".
    // Unknown, local and site reachability go on to the medium and count as a network.
    if (reachability == QNetworkInformation::Reachability::Disconnected)
        return {QStringLiteral("none")};
    switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::WiFi:
        return {QStringLiteral("wifi")};
    case QNetworkInformation::TransportMedium::Ethernet:
        return {QStringLiteral("ethernet")};
    case QNetworkInformation::TransportMedium::Cellular:
        return {QStringLiteral("mobile")};
    case QNetworkInformation::TransportMedium::Bluetooth:
        return {QStringLiteral("bluetooth")};
    default:
        return {QStringLiteral("other")};
    }
}

// The monitor over the system's QNetworkInformation backend, loaded as it is made.
class QtConnectivityMonitor : public ConnectivityMonitor
{
public:
    explicit QtConnectivityMonitor(QObject *parent) : ConnectivityMonitor(parent)
    {
        // Without a backend no signal is connected, so this monitor reports no changes and
        // currentKinds() stays at "other".
        if (!QNetworkInformation::loadDefaultBackend()) {
            devLog(QStringLiteral("🌐 No connectivity backend; assuming a network is there"));
            return;
        }
        auto *info = QNetworkInformation::instance();
        // Both signals share this report, so a switch that alters reachability and medium can emit
        // twice, even with equal lists. Passing `this` as context to connect ends the calls when
        // the monitor is destroyed.
        const auto report = [this, info] { Q_EMIT changed(kindsOf(info)); };
        connect(info, &QNetworkInformation::reachabilityChanged, this, report);
        connect(info, &QNetworkInformation::transportMediumChanged, this, report);
    }

    QStringList currentKinds() const override { return kindsOf(QNetworkInformation::instance()); }
};

} // namespace

extern "C" Q_DECL_EXPORT ConnectivityMonitor *tunzoCreateConnectivityMonitor(QObject *parent)
{
    return new QtConnectivityMonitor(parent);
}
