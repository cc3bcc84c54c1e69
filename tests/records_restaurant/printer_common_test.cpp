// The saved receipt printer and the answer of operations without data.

#include <gtest/gtest.h>

#include "core/models/common_response.h"
#include "core/models/json_read.h"
#include "core/models/printer_device.h"

namespace
{

// Checks how a saved printer and a plain answer are read from JSON, which defaults they get and
// what they write back. Two printers count as equal when address and connection type agree, so
// tests that care about name, port or paper width compare those fields one by one.
TEST(PrinterDevice, EmptyObjectGivesTheDefaultPrinter)
{
    const auto device = PrinterDevice::fromJson(Json::parse("{}"));
    EXPECT_EQ(device.name, QStringLiteral("Thermal Printer"));
    EXPECT_EQ(device.address, QString());
    EXPECT_EQ(device.type, PrinterConnectionType::network);
    EXPECT_EQ(device.port, 9100);
    EXPECT_EQ(device.paperWidthMm, 80.0);
    EXPECT_EQ(device.toJson().dump(),
              R"({"name":"Thermal Printer","address":"","type":"network","port":9100,"paperWidthMm":80.0})");
}

// Only the exact lower-case names are recognised. Anything else, including a number or null, falls
// back to the network type without throwing.
TEST(PrinterDevice, TypeMatchesNamesExactly)
{
    struct Case {
        const char *type;
        PrinterConnectionType expected;
    };
    const Case cases[] = {
        {R"("usb")", PrinterConnectionType::usb},
        {R"("bluetooth")", PrinterConnectionType::bluetooth},
        {R"("network")", PrinterConnectionType::network},
        {R"("USB")", PrinterConnectionType::network},
        {R"("Bluetooth")", PrinterConnectionType::network},
        {R"("wifi")", PrinterConnectionType::network},
        {"1", PrinterConnectionType::network},
        {"null", PrinterConnectionType::network},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // The type is pasted in as raw JSON, so text cases carry their own quotes and 1 and null
        // can stand without them.
        EXPECT_EQ(PrinterDevice::fromJson(Json::parse(std::string(R"({"type":)") + c.type + "}")).type,
                  c.expected);
    }
}

// Numbers convert between whole and decimal to suit the field, so 9100.0 gives port 9100, but a
// number sent as text throws.
TEST(PrinterDevice, NumbersReadAsTheirField)
{
    const auto device = PrinterDevice::fromJson(Json::parse(R"({"port":9100.0,"paperWidthMm":58})"));
    EXPECT_EQ(device.port, 9100);
    EXPECT_EQ(device.paperWidthMm, 58.0);
    EXPECT_THROW(PrinterDevice::fromJson(Json::parse(R"({"port":"9100"})")), JsonReadError);
}

TEST(PrinterDevice, SavedPrinterReadsBackAsTheSamePrinter)
{
    const PrinterDevice saved{QStringLiteral("Kitchen"), QStringLiteral("00:11:22:33:44:55"),
                              PrinterConnectionType::bluetooth, 1, 58};
    const auto restored = PrinterDevice::fromJson(saved.toJson());
    EXPECT_EQ(restored, saved);
    // Equality ignores these three fields, so the check above would pass even if they were lost.
    EXPECT_EQ(restored.name, saved.name);
    EXPECT_EQ(restored.port, saved.port);
    EXPECT_EQ(restored.paperWidthMm, saved.paperWidthMm);
}

TEST(PrinterDevice, IdentityIsAddressAndType)
{
    const PrinterDevice a{QStringLiteral("A"), QStringLiteral("10.0.0.5"), PrinterConnectionType::network,
                          9100, 80};
    const PrinterDevice b{QStringLiteral("B"), QStringLiteral("10.0.0.5"), PrinterConnectionType::network,
                          9101, 58};
    const PrinterDevice usb{QStringLiteral("A"), QStringLiteral("10.0.0.5"), PrinterConnectionType::usb, 9100,
                            80};
    EXPECT_EQ(a, b);
    // Equal printers need equal hashes to work as keys in a QSet or QHash.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, usb);
    // The copy changes only the paper width, from 80 to 58, so it still counts as the same
    // printer.
    EXPECT_EQ(a.copyWith(58), a);
    EXPECT_EQ(a.copyWith(58).paperWidthMm, 58.0);
    EXPECT_EQ(a.copyWith(58).name, a.name);
}

// These texts carry the type's name as a prefix, unlike the bare "bluetooth" used in JSON.
TEST(PrinterDevice, TextForms)
{
    EXPECT_EQ(printer_device::toString(PrinterConnectionType::bluetooth),
              QStringLiteral("PrinterConnectionType.bluetooth"));
    EXPECT_EQ(printer_device::toString(PrinterConnectionStatus::connecting),
              QStringLiteral("PrinterConnectionStatus.connecting"));
}

TEST(CommonResponse, ReadsFlagsStrictly)
{
    const auto response = CommonResponse::fromJson(Json::parse(R"({"success":true})"));
    EXPECT_FALSE(response.message.has_value());
    EXPECT_FALSE(response.status.has_value());
    EXPECT_EQ(response.success, true);
    EXPECT_EQ(response.toJson().dump(), R"({"message":null,"status":null,"success":true})");
    // A flag sent as text is refused, not converted.
    EXPECT_THROW(CommonResponse::fromJson(Json::parse(R"({"status":"true"})")), JsonReadError);
}

} // namespace
