/*
 * Looks up the printer functions by name in the network module on each call and passes the
 * arguments on. When the lookup gives nothing, the two calls differ: send yields a task that fails
 * with NetworkPrinterError, while canReach simply answers false.
 */
#include "app_services/printing/network_printer.h"

#include "platform/network_module.h"

namespace network_printer
{
namespace
{

// The co_return is never reached, but it makes this function a coroutine: the exception is kept in
// the task and surfaces where the caller awaits it, not at the plain call to send.
QCoro::Task<void> missingModule()
{
    throw NetworkPrinterError(NetworkModule::kMissing);
    co_return;
}

QCoro::Task<bool> unreachable()
{
    co_return false;
}

} // namespace

QCoro::Task<void> send(QString host, int port, QByteArray bytes, std::chrono::milliseconds connectTimeout)
{
    using Send = QCoro::Task<void> (*)(QString, int, QByteArray, std::chrono::milliseconds);
    if (const auto sendBytes = NetworkModule::entry<Send>("tunzoSendToNetworkPrinter"))
        return sendBytes(std::move(host), port, std::move(bytes), connectTimeout);
    return missingModule();
}

QCoro::Task<bool> canReach(QString host, int port, std::chrono::milliseconds connectTimeout)
{
    using Reach = QCoro::Task<bool> (*)(QString, int, std::chrono::milliseconds);
    if (const auto reach = NetworkModule::entry<Reach>("tunzoReachNetworkPrinter"))
        return reach(std::move(host), port, connectTimeout);
    return unreachable();
}

} // namespace network_printer
