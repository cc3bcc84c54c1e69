/*
 * Talks to a serial-port Bluetooth printer through coroutines that wait on Qt signals instead of
 * blocking the thread. connectTo puts a fresh socket in _socket, connectedAddress judges that
 * socket by its state, write refuses unless it is connected, and disconnect lets go of it.
 * connectTo and write hold their own reference across their waits, so replacing or resetting
 * _socket meanwhile does not destroy the socket they are using.
 */
#include "modules/bluetooth/qt_bluetooth_printer_channel.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <qcoroiodevice.h>
#include <qcorosignal.h>

using namespace std::chrono_literals;

namespace
{

constexpr auto kConnectTimeout = 10s;
constexpr auto kWriteTimeout = 10s;
constexpr int kDiscoveryMs = 8000;

} // namespace

QtBluetoothPrinterChannel::QtBluetoothPrinterChannel(QObject *parent) : QObject(parent) {}

QtBluetoothPrinterChannel::~QtBluetoothPrinterChannel() = default;

QCoro::Task<bool> QtBluetoothPrinterChannel::isBluetoothOn()
{
    QBluetoothLocalDevice local;
    co_return local.isValid() && local.hostMode() != QBluetoothLocalDevice::HostPoweredOff;
}

QCoro::Task<QList<PairedBluetoothDevice>> QtBluetoothPrinterChannel::pairedDevices()
{
    QBluetoothLocalDevice local;
    if (!local.isValid())
        co_return {};
    QBluetoothDeviceDiscoveryAgent agent;
    agent.setLowEnergyDiscoveryTimeout(kDiscoveryMs);
    agent.start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
    // A discovery that fails to start is not active, and waiting for its finished signal would
    // only use up the timeout. When the wait does time out, the devices found so far are still
    // used.
    if (agent.isActive())
        co_await qCoro(&agent, &QBluetoothDeviceDiscoveryAgent::finished,
                       std::chrono::milliseconds(kDiscoveryMs));
    agent.stop();
    QList<PairedBluetoothDevice> paired;
    for (const QBluetoothDeviceInfo &info : agent.discoveredDevices()) {
        if (local.pairingStatus(info.address()) != QBluetoothLocalDevice::Unpaired)
            paired.append({info.name(), info.address().toString()});
    }
    co_return paired;
}

std::optional<QString> QtBluetoothPrinterChannel::connectedAddress() const
{
    if (!_socket || _socket->state() != QBluetoothSocket::SocketState::ConnectedState)
        return std::nullopt;
    return _socket->peerAddress().toString();
}

QCoro::Task<bool> QtBluetoothPrinterChannel::connectTo(QString address)
{
    _socket = std::make_shared<QBluetoothSocket>(QBluetoothServiceInfo::RfcommProtocol);
    const std::shared_ptr<QBluetoothSocket> socket = _socket;
    socket->connectToService(QBluetoothAddress(address),
                             QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
    // Unconnected here means the attempt failed, since connectToService has already been called.
    // Each state change restarts the 10 s wait, so a connect that passes through several states
    // can take longer than that in all.
    while (socket->state() != QBluetoothSocket::SocketState::ConnectedState &&
           socket->state() != QBluetoothSocket::SocketState::UnconnectedState) {
        if (!co_await qCoro(socket.get(), &QBluetoothSocket::stateChanged, kConnectTimeout)) {
            socket->abort();
            break;
        }
    }
    co_return socket->state() == QBluetoothSocket::SocketState::ConnectedState;
}

QCoro::Task<void> QtBluetoothPrinterChannel::disconnect()
{
    if (_socket)
        _socket->disconnectFromService();
    _socket.reset();
    co_return;
}

QCoro::Task<bool> QtBluetoothPrinterChannel::write(QByteArray bytes)
{
    if (!connectedAddress())
        co_return false;
    const std::shared_ptr<QBluetoothSocket> socket = _socket;
    if (socket->write(bytes) != bytes.size())
        co_return false;
    // write() only buffers, so the data counts as sent once the buffer is empty. The timeout
    // applies to each wait, so a long print may take more than 10 s while bytes keep moving.
    while (socket->bytesToWrite() > 0) {
        if (!co_await qCoro(socket.get()).waitForBytesWritten(kWriteTimeout))
            co_return false;
    }
    co_return true;
}

extern "C" Q_DECL_EXPORT BluetoothPrinterChannel *tunzoCreateBluetoothPrinterChannel()
{
    return new QtBluetoothPrinterChannel;
}
