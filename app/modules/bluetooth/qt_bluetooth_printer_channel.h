#pragma once
// The Bluetooth printer channel over Qt Bluetooth: an RFCOMM socket on the serial port profile. Paired
// devices are those the local adapter reports as paired among the devices it can see. It lives in the module
// "tunzo_bluetooth" (Qt Bluetooth loads when the first channel is made), whose entry
// `tunzoCreateBluetoothPrinterChannel` makes one.

#include "app_services/printing/bluetooth_printer_channel.h"

#include <QBluetoothSocket>
#include <QObject>
#include <memory>

class QtBluetoothPrinterChannel : public QObject, public BluetoothPrinterChannel
{
    Q_OBJECT
public:
    explicit QtBluetoothPrinterChannel(QObject *parent = nullptr);
    ~QtBluetoothPrinterChannel() override;

    QCoro::Task<bool> isBluetoothOn() override;
    QCoro::Task<QList<PairedBluetoothDevice>> pairedDevices() override;
    std::optional<QString> connectedAddress() const override;
    QCoro::Task<bool> connectTo(QString address) override;
    QCoro::Task<void> disconnect() override;
    QCoro::Task<bool> write(QByteArray bytes) override;

private:
    std::shared_ptr<QBluetoothSocket> _socket; // shared: a write in flight keeps its socket
};
