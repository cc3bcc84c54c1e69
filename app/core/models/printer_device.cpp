/*
 * Maps a printer record to and from JSON and names its connection types and states. One name table
 * serves both directions, so a written type reads back as the same type. The field table ties each
 * member to its key and rule, and the record macro at the end builds on it.
 */
#include "core/models/printer_device.h"

#include "core/models/json_rules_extra.h"

#include <array>

using namespace json_rules;

namespace printer_device
{

namespace
{

// A new connection type needs an entry here; without one it is written as "network" and reads back
// as a network printer.
constexpr std::array kTypeNames{std::pair{PrinterConnectionType::usb, "usb"},
                                std::pair{PrinterConnectionType::bluetooth, "bluetooth"},
                                std::pair{PrinterConnectionType::network, "network"}};

// The first name equal to the text, case included; anything else is a network printer.
struct ConnectionTypeRule {
    void read(JsonView value, PrinterConnectionType &out) const
    {
        // Set before any check, so a number, a null or an unlisted word such as "USB" ends as
        // network instead of failing the read.
        out = PrinterConnectionType::network;
        if (!value.isString())
            return;
        for (const auto &[type, typeName] : kTypeNames) {
            if (value.string() == typeName) {
                out = type;
                return;
            }
        }
    }
    Json write(PrinterConnectionType type) const { return Json(connectionTypeName(type).toStdString()); }
};

constexpr ConnectionTypeRule connectionType{};

constexpr auto kFields = std::tuple{
    field(&PrinterDevice::name, "name", text),
    field(&PrinterDevice::address, "address", text),
    field(&PrinterDevice::type, "type", connectionType),
    field(&PrinterDevice::port, "port", wholeNumber),
    field(&PrinterDevice::paperWidthMm, "paperWidthMm", money),
};

} // namespace

QString connectionTypeName(PrinterConnectionType type)
{
    for (const auto &[known, typeName] : kTypeNames) {
        if (known == type)
            return QString::fromLatin1(typeName);
    }
    return QStringLiteral("network");
}

QString toString(PrinterConnectionType type)
{
    return QStringLiteral("PrinterConnectionType.") + connectionTypeName(type);
}

QString toString(PrinterConnectionStatus status)
{
    // There is no default case, which lets compilers that check enum switches warn when a new
    // state is not handled. The error state shares the final return with any value outside the
    // enum.
    switch (status) {
    case PrinterConnectionStatus::connected:
        return QStringLiteral("PrinterConnectionStatus.connected");
    case PrinterConnectionStatus::connecting:
        return QStringLiteral("PrinterConnectionStatus.connecting");
    case PrinterConnectionStatus::disconnected:
        return QStringLiteral("PrinterConnectionStatus.disconnected");
    case PrinterConnectionStatus::error:
        break;
    }
    return QStringLiteral("PrinterConnectionStatus.error");
}

PrinterDevice PrinterDevice::copyWith(double paperWidthMm) const
{
    // The copy still compares equal to the original, because operator== looks only at address and
    // type, not at the paper width.
    PrinterDevice copy = *this;
    copy.paperWidthMm = paperWidthMm;
    return copy;
}

JSON_RECORD(PrinterDevice, kFields)

} // namespace printer_device
