#include "app_services/printing/bluetooth_printer_channel.h"

#include "platform/optional_module.h"

namespace
{

// Stands in when the Bluetooth module is missing: the radio reads as off, so no printer is offered.
class MissingBluetoothChannel : public BluetoothPrinterChannel
{
public:
    QCoro::Task<bool> isBluetoothOn() override { co_return false; }
    QCoro::Task<QList<PairedBluetoothDevice>> pairedDevices() override { co_return {}; }
    std::optional<QString> connectedAddress() const override { return std::nullopt; }
    QCoro::Task<bool> connectTo(QString) override { co_return false; }
    QCoro::Task<void> disconnect() override { co_return; }
    QCoro::Task<bool> write(QByteArray) override { co_return false; }
};

} // namespace

std::unique_ptr<BluetoothPrinterChannel> createBluetoothPrinterChannel()
{
    if (auto channel = OptionalModule::create<BluetoothPrinterChannel>(QStringLiteral("tunzo_bluetooth"),
                                                                       "tunzoCreateBluetoothPrinterChannel"))
        return channel;
    return std::make_unique<MissingBluetoothChannel>();
}
