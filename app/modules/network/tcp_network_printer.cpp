// A printer on the network over Qt's TCP socket (app_services/printing/network_printer.h); the module's
// entries `tunzoSendToNetworkPrinter` and `tunzoReachNetworkPrinter` answer for it.

#include "app_services/printing/network_printer.h"

#include <QTcpSocket>
#include <qcoroabstractsocket.h>
#include <qcoroiodevice.h>

namespace
{

QString errorText(const QTcpSocket &socket, bool timedOut)
{
    if (timedOut)
        return QStringLiteral("Connection timed out");
    return socket.errorString();
}

QString durationText(std::chrono::milliseconds duration)
{
    if (duration.count() % 1000 == 0)
        return QStringLiteral("%1 seconds").arg(duration.count() / 1000);
    return QStringLiteral("%1 ms").arg(duration.count());
}

QCoro::Task<void> send(QString host, int port, QByteArray bytes, std::chrono::milliseconds connectTimeout)
{
    QTcpSocket socket;
    const bool connected =
        co_await qCoro(socket).connectToHost(host, static_cast<quint16>(port), QIODevice::ReadWrite,
                                             QAbstractSocket::AnyIPProtocol, connectTimeout);
    if (!connected) {
        const bool timedOut = socket.state() != QAbstractSocket::UnconnectedState;
        throw NetworkPrinterError(errorText(socket, timedOut).toStdString());
    }
    if (socket.write(bytes) != bytes.size())
        throw NetworkPrinterError(socket.errorString().toStdString());
    // A printer that accepted the connection but takes no more data (paper out, a jammed queue) ends the
    // job once it has taken nothing for the time-out.
    while (socket.bytesToWrite() > 0) {
        if (co_await qCoro(socket).waitForBytesWritten(connectTimeout))
            continue;
        if (socket.state() == QAbstractSocket::ConnectedState)
            throw NetworkPrinterError(QString(QStringLiteral("the printer did not accept the data within ") +
                                              durationText(connectTimeout))
                                          .toStdString());
        throw NetworkPrinterError(socket.errorString().toStdString());
    }
    socket.flush();
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        co_await qCoro(socket).waitForDisconnected(connectTimeout);
}

QCoro::Task<bool> canReach(QString host, int port, std::chrono::milliseconds connectTimeout)
{
    QTcpSocket socket;
    const bool connected =
        co_await qCoro(socket).connectToHost(host, static_cast<quint16>(port), QIODevice::ReadWrite,
                                             QAbstractSocket::AnyIPProtocol, connectTimeout);
    socket.abort();
    co_return connected;
}

} // namespace

// The entries are plain functions: a coroutine's own parts cannot carry C names.
extern "C" Q_DECL_EXPORT QCoro::Task<void> tunzoSendToNetworkPrinter(QString host, int port, QByteArray bytes,
                                                                     std::chrono::milliseconds connectTimeout)
{
    return send(std::move(host), port, std::move(bytes), connectTimeout);
}

extern "C" Q_DECL_EXPORT QCoro::Task<bool> tunzoReachNetworkPrinter(QString host, int port,
                                                                    std::chrono::milliseconds connectTimeout)
{
    return canReach(std::move(host), port, connectTimeout);
}
