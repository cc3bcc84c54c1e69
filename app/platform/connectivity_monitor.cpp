#include "platform/connectivity_monitor.h"

#include "platform/dev_log.h"

#include <QNetworkInformation>
#include <utility>

namespace
{

QStringList kindsOf(const QNetworkInformation *info)
{
    if (!info)
        return {QStringLiteral("other")};
    const auto reachability = info->reachability();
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

} // namespace

SystemConnectivityMonitor::SystemConnectivityMonitor(QObject *parent) : ConnectivityMonitor(parent) {}

void SystemConnectivityMonitor::loadBackend() const
{
    if (std::exchange(_backendTried, true))
        return;
    if (!QNetworkInformation::loadDefaultBackend()) {
        devLog(QStringLiteral("🌐 No connectivity backend; assuming a network is there"));
        return;
    }
    auto *info = QNetworkInformation::instance();
    auto *self = const_cast<SystemConnectivityMonitor *>(this);
    const auto report = [self, info] { Q_EMIT self->changed(kindsOf(info)); };
    connect(info, &QNetworkInformation::reachabilityChanged, self, report);
    connect(info, &QNetworkInformation::transportMediumChanged, self, report);
}

QStringList SystemConnectivityMonitor::currentKinds() const
{
    loadBackend();
    return kindsOf(QNetworkInformation::instance());
}
