// The printer controller: what it reads back at start (and the reconnection that follows), the scan,
// connecting and remembering, the paper width, forgetting.

#include "print_doubles.h"
#include "support/await_task.h"
#include "support/loopback_server.h"

#include "app_services/invoice_print_service.h"
#include "app_services/printer_controller.h"
#include "platform/get.h"
#include "services/storage_service/storage_service.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{

class PrinterControllerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        storage.remove(PrinterController::savedPrinterKey);
        storage.remove(PrinterController::savedPaperWidthKey);
        Get::put<PrintSpooler>(spooler);
        Get::put<BluetoothPrinterChannel>(bluetooth);
    }

    // Call this after the store is prepared; what is written later is not part of what the
    // controller reads back at start.
    PrinterController *start() { return Get::put(new PrinterController, true); }
    // Reconnecting goes on after start() returns. This is true in any state but connecting, so a
    // wait on it ends on success and on failure alike.
    static bool settled(PrinterController *c)
    {
        return c->status.value() != PrinterConnectionStatus::connecting;
    }

    StorageService storage;
    RecordingSpooler *spooler = new RecordingSpooler;
    FakeBluetoothChannel *bluetooth = new FakeBluetoothChannel;
};

// The default width of 58 differs from the 80 that the reconnection test stores separately, so the
// test can tell which of the two was used.
Json saved(const QString &address, PrinterConnectionType type, int port = 9100, double width = 58)
{
    return PrinterDevice{
        .name = "Kitchen", .address = address, .type = type, .port = port, .paperWidthMm = width}
        .toJson();
}

TEST_F(PrinterControllerTest, StartWithoutARememberedPrinterReadsThePaperWidth)
{
    storage.write(PrinterController::savedPaperWidthKey, Json(58.0));
    PrinterController *c = start();
    EXPECT_EQ(c->paperWidthMm.value(), 58);
    EXPECT_EQ(c->status.value(), PrinterConnectionStatus::disconnected);
    EXPECT_EQ(c->statusText.value(), "No Printer Connected");
}

TEST_F(PrinterControllerTest, StartReconnectsToTheRememberedPrinter)
{
    // Must stay alive for the whole loop, as the first case connects to it.
    FakeTcpPrinter live;
    spooler->installed = {"Desk"};
    struct Case {
        const char *what;
        Json printer;
        PrinterConnectionStatus status;
        QString text;
    } cases[] = {
        {"network printer on", saved("127.0.0.1", PrinterConnectionType::network, live.serverPort()),
         PrinterConnectionStatus::connected, "Connected to Kitchen"},
        {"network printer off",
         saved("127.0.0.1", PrinterConnectionType::network, LoopbackServer::closedPort()),
         PrinterConnectionStatus::disconnected, "Could not reach Kitchen"},
        {"installed printer", saved("Desk", PrinterConnectionType::usb), PrinterConnectionStatus::connected,
         "Connected to Kitchen"},
        {"uninstalled printer", saved("Gone", PrinterConnectionType::usb),
         PrinterConnectionStatus::disconnected, "Could not reach Kitchen"},
        {"bluetooth printer out of range", saved("AA:BB", PrinterConnectionType::bluetooth),
         PrinterConnectionStatus::disconnected, "Could not reach Kitchen"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Written again in each round, with a width that disagrees with the printer's own 58.
        storage.write(PrinterController::savedPaperWidthKey, Json(80.0));
        storage.write(PrinterController::savedPrinterKey, c.printer);
        PrinterController *controller = start();
        EXPECT_EQ(controller->paperWidthMm.value(), 58); // the printer's own width wins
        // Status and text are checked only once the attempt has ended; before that they would
        // still describe the connecting phase.
        QTRY_VERIFY(settled(controller));
        EXPECT_EQ(controller->status.value(), c.status);
        EXPECT_EQ(controller->statusText.value(), c.text);
        EXPECT_TRUE(controller->printer.value().device.has_value()); // remembered either way
        // Removed so that the next round's start() registers a new controller, which reads the
        // record written for that round.
        Get::remove<PrinterController>(true);
    }
}

TEST_F(PrinterControllerTest, AnUnusableRememberedRecordIsDeletedAtStart)
{
    // The record is well formed, but this address does not stand for a printer that can be used.
    // It must go from the store as well as from memory, or it would come back at each start.
    storage.write(PrinterController::savedPrinterKey,
                  saved("chrome_system_printer", PrinterConnectionType::usb));
    PrinterController *c = start();
    EXPECT_FALSE(c->printer.value().device.has_value());
    EXPECT_EQ(c->statusText.value(), "No Printer Connected");
    EXPECT_TRUE(storage.read(PrinterController::savedPrinterKey).is_null());
}

TEST_F(PrinterControllerTest, ScanListsPairedBluetoothDevicesOnceEach)
{
    // One device without a name, and one address listed twice under different names.
    bluetooth->paired = {{"", "AA:BB"}, {"BT-58", "CC:DD"}, {"Again", "CC:DD"}};
    PrinterController *c = start();
    // Set before the scan, because the devices found take over the current width: both expect 58
    // below.
    c->paperWidthMm = 58;

    await(c->scanPrinters());

    QStringList bluetoothSeen;
    // The list can hold other kinds too, so Bluetooth entries are picked out here, while the
    // status text counts the whole list.
    for (const PrinterDevice &d : c->discoveredPrinters.value()) {
        if (d.type == PrinterConnectionType::bluetooth)
            bluetoothSeen << d.name + "@" + d.address + "@" + QString::number(d.paperWidthMm);
    }
    // The nameless device gets a general name, and for the repeated address CC:DD the first entry
    // wins, so "Again" is dropped.
    EXPECT_EQ(bluetoothSeen, (QStringList{"Bluetooth Printer@AA:BB@58", "BT-58@CC:DD@58"}));
    EXPECT_FALSE(c->isScanning.value());
    EXPECT_EQ(c->statusText.value(),
              QString("Found %1 printer(s)").arg(c->discoveredPrinters.value().size()));
}

TEST_F(PrinterControllerTest, ConnectingRemembersOnlyAReachablePrinter)
{
    FakeTcpPrinter live;
    PrinterController *c = start();

    EXPECT_FALSE(await(c->connectNetworkIp("127.0.0.1", LoopbackServer::closedPort())));
    // A connection the user asked for ends in error, whereas a failed reconnection at start ends
    // in disconnected.
    EXPECT_EQ(c->status.value(), PrinterConnectionStatus::error);
    EXPECT_EQ(c->statusText.value(),
              "Failed to connect to Network Printer (127.0.0.1). Check power and pairing.");
    EXPECT_TRUE(storage.read(PrinterController::savedPrinterKey).is_null());

    // The spaces around the address are cut off before connecting, and the stored address has
    // none.
    EXPECT_TRUE(await(c->connectNetworkIp(" 127.0.0.1 ", live.serverPort())));
    EXPECT_EQ(c->status.value(), PrinterConnectionStatus::connected);
    const PrinterDevice kept = PrinterDevice::fromJson(storage.read(PrinterController::savedPrinterKey));
    EXPECT_EQ(kept.address, "127.0.0.1");
    EXPECT_EQ(kept.port, live.serverPort());
    EXPECT_EQ(kept.type, PrinterConnectionType::network);

    // Values just outside the valid range of 1 to 65535, plus a negative one. Each is refused, and
    // the printer stored by the successful call keeps its place.
    for (int port : {0, -1, 65536}) {
        SCOPED_TRACE(port);
        EXPECT_FALSE(await(c->connectNetworkIp("127.0.0.1", port)));
        EXPECT_EQ(PrinterDevice::fromJson(storage.read(PrinterController::savedPrinterKey)).port,
                  live.serverPort());
    }
    // Blank once trimmed, so it is refused although the port is valid.
    EXPECT_FALSE(await(c->connectNetworkIp("  ", 9100)));
}

TEST_F(PrinterControllerTest, PaperWidthAndForgettingRewriteTheStore)
{
    PrinterController *c = start();
    // With no printer remembered, just the width is stored; no printer record may appear.
    c->setPaperWidth(58);
    EXPECT_EQ(storage.read(PrinterController::savedPaperWidthKey), Json(58.0));
    EXPECT_TRUE(storage.read(PrinterController::savedPrinterKey).is_null());

    bluetooth->reachable = {"AA:BB"};
    ASSERT_TRUE(await(c->connectAndSavePrinter(
        {.name = "BT", .address = "AA:BB", .type = PrinterConnectionType::bluetooth, .paperWidthMm = 58})));
    // With a printer remembered, the width must change in the stored record and in the one in
    // memory. Otherwise the record's old 58 would win at the next start.
    c->setPaperWidth(80);
    EXPECT_EQ(PrinterDevice::fromJson(storage.read(PrinterController::savedPrinterKey)).paperWidthMm, 80);
    EXPECT_EQ(c->printer.value().device->paperWidthMm, 80);

    // Forgetting closes the link and clears memory and store, but the paper width of 80 stays for
    // the next printer.
    await(c->disconnectPrinter());
    EXPECT_FALSE(bluetooth->connected.has_value());
    EXPECT_FALSE(c->printer.value().device.has_value());
    EXPECT_EQ(c->status.value(), PrinterConnectionStatus::disconnected);
    EXPECT_EQ(c->paperWidthMm.value(), 80);
    EXPECT_TRUE(storage.read(PrinterController::savedPrinterKey).is_null());
}

} // namespace
