#pragma once

// The receipt printer that printing has found, connected and saved ("saved_thermal_printer").

#include "core/models/json_value.h"

#include <QHashFunctions>
#include <QString>

namespace printer_device
{

enum class PrinterConnectionType {
    usb,       // a printer installed in Windows, printed to through the spooler
    bluetooth, // a paired Bluetooth thermal printer
    network,   // a raw TCP socket
};

// The state of the printer connection; shown and kept, never serialised.
enum class PrinterConnectionStatus { connected, connecting, disconnected, error };

// "usb", "bluetooth", "network": the name written in JSON.
QString connectionTypeName(PrinterConnectionType type);
// "PrinterConnectionType.usb", "PrinterConnectionStatus.connected" and so on.
QString toString(PrinterConnectionType type);
QString toString(PrinterConnectionStatus status);

struct PrinterDevice {
    QString name = QStringLiteral("Thermal Printer");
    // For usb the Windows printer's identifier, for bluetooth the hardware address, for network the
    // IP address or host name.
    QString address;
    PrinterConnectionType type = PrinterConnectionType::network;
    int port = 9100;
    double paperWidthMm = 80;

    PrinterDevice copyWith(double paperWidthMm) const;

    // The same printer: the same address and the same connection type.
    bool operator==(const PrinterDevice &other) const
    {
        return address == other.address && type == other.type;
    }

    // A "type" that is not exactly one of the names reads as network.
    static PrinterDevice fromJson(JsonView json);
    Json toJson() const;
};

inline size_t qHash(const PrinterDevice &device, size_t seed = 0)
{
    return ::qHash(device.address, seed) ^ ::qHash(static_cast<int>(device.type), seed);
}

} // namespace printer_device

using printer_device::PrinterConnectionStatus;
using printer_device::PrinterConnectionType;
using printer_device::PrinterDevice;
