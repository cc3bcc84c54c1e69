#include "platform/connectivity_monitor.h"

#include "platform/dev_log.h"

#include <QNetworkInformation>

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

SystemConnectivityMonitor::SystemConnectivityMonitor(QObject *parent) : ConnectivityMonitor(parent)
{
    if (!QNetworkInformation::loadDefaultBackend()) {
        devLog(QStringLiteral("🌐 No connectivity backend; assuming a network is there"));
        return;
    }
    auto *info = QNetworkInformation::instance();
    const auto report = [this, info] { Q_EMIT changed(kindsOf(info)); };
    connect(info, &QNetworkInformation::reachabilityChanged, this, report);
    connect(info, &QNetworkInformation::transportMediumChanged, this, report);
}

QStringList SystemConnectivityMonitor::currentKinds() const
{
    return kindsOf(QNetworkInformation::instance());
}
