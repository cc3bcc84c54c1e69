#pragma once
// The link to a paired Bluetooth thermal printer: radio state, paired devices, one connection at a time and
// writes over it. `QtBluetoothPrinterChannel` (modules/bluetooth) speaks RFCOMM (serial port profile); tests
// register a fake.

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <qcorotask.h>

struct PairedBluetoothDevice {
    QString name;
    QString address; // MAC address
};

class BluetoothPrinterChannel
{
public:
    virtual ~BluetoothPrinterChannel() = default;
    virtual QCoro::Task<bool> isBluetoothOn() = 0;
    virtual QCoro::Task<QList<PairedBluetoothDevice>> pairedDevices() = 0;
    // The address of the printer the channel is connected to, or none.
    virtual std::optional<QString> connectedAddress() const = 0;
    // Connects to the device of that MAC address (dropping any other connection); true when connected.
    virtual QCoro::Task<bool> connectTo(QString address) = 0;
    virtual QCoro::Task<void> disconnect() = 0;
    // True when every byte went out over the connection.
    virtual QCoro::Task<bool> write(QByteArray bytes) = 0;

    // True when the channel is connected to exactly `address`.
    bool isConnectedTo(const QString &address) const
    {
        const auto connected = connectedAddress();
        return connected && connected->compare(address, Qt::CaseInsensitive) == 0;
    }
};

// The Qt Bluetooth channel from the Bluetooth module; without the module, a channel whose radio is off.
std::unique_ptr<BluetoothPrinterChannel> createBluetoothPrinterChannel();
