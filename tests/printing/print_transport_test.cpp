// Printing an invoice: which road a receipt takes (thermal or PDF), the three thermal transports against
// stand-ins (a TCP printer on loopback, a recording spooler, a scripted Bluetooth channel), the messages the
// user reads, and the printer test page.

#include "print_doubles.h"
#include "receipt_fixtures.h"
#include "support/await_task.h"
#include "support/loopback_server.h"
#include "support/recording_user_feedback.h"

#include "app_services/invoice_print_service.h"
#include "app_services/printer_controller.h"
#include "app_services/printing/network_printer.h"
#include "platform/get.h"
#include "services/storage_service/storage_service.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{

class PrintTransportTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The store outlives a single test, so a printer or width left by an earlier one is
        // removed before the controller exists.
        StorageService().remove(PrinterController::savedPrinterKey);
        StorageService().remove(PrinterController::savedPaperWidthKey);
        auto feedback = std::make_unique<RecordingUserFeedback>();
        // The pointer is taken before ownership moves to UserFeedback. The local variable hides
        // the member of the same name, hence this->.
        this->feedback = feedback.get();
        UserFeedback::install(std::move(feedback));
        Get::put<PrintSpooler>(spooler);
        Get::put<BluetoothPrinterChannel>(bluetooth);
        Get::put<PdfPrintDialog>(dialog);
        controller = Get::put(new PrinterController);
    }
    // The installed feedback is global and would otherwise carry over into the next test.
    void TearDown() override { UserFeedback::install(nullptr); }

    // Assigns the fields directly instead of going through connectAndSavePrinter, which keeps only
    // a printer it can reach. That lets a test remember a printer that is switched off.
    void remember(PrinterDevice device, double paperWidthMm = 80)
    {
        controller->printer = RememberedPrinter{device};
        controller->paperWidthMm = paperWidthMm;
    }

    RecordingUserFeedback *feedback = nullptr;
    RecordingSpooler *spooler = new RecordingSpooler;
    FakeBluetoothChannel *bluetooth = new FakeBluetoothChannel;
    FakePdfPrintDialog *dialog = new FakePdfPrintDialog;
    PrinterController *controller = nullptr;
};

PrinterDevice networkPrinter(quint16 port)
{
    return {
        .name = "Counter LAN", .address = "127.0.0.1", .type = PrinterConnectionType::network, .port = port};
}

TEST_F(PrintTransportTest, ANetworkPrinterReceivesTheReceiptBytesAndTheUserIsTold)
{
    FakeTcpPrinter printer;
    remember(networkPrinter(printer.serverPort()));
    const Invoice invoice = dineInInvoice();

    EXPECT_EQ(await(InvoicePrintService::printInvoice(invoice)), PrintResult::printed);

    // The print can finish before the server side has seen the connection close, so this runs the
    // event loop until it has. Comparing the bytes earlier could catch half a receipt.
    QTRY_COMPARE(printer.closedConnections, 1);
    // The expected bytes come from the same builder the service uses, so this checks delivery and
    // the 80 mm width, not the receipt's layout.
    EXPECT_EQ(printer.received, InvoicePrintService::_buildEscPosInvoice(invoice, 80));
    EXPECT_EQ(feedback->messages, QStringList{"Invoice printed on Counter LAN"});
    EXPECT_EQ(controller->statusText.value(), "Invoice printed on Counter LAN");
}

TEST_F(PrintTransportTest, ARefusedNetworkPrinterFailsWithTheSocketErrorAndStaysRemembered)
{
    remember(networkPrinter(LoopbackServer::closedPort()));
    // Set by hand to show that a failed print leaves the status alone; the last line of the test
    // expects it unchanged.
    controller->status = PrinterConnectionStatus::connected;

    EXPECT_EQ(await(InvoicePrintService::printInvoice(dineInInvoice())), PrintResult::failed);

    ASSERT_EQ(feedback->messages.size(), 1);
    EXPECT_TRUE(feedback->messages.first().startsWith("Could not print on Counter LAN: "))
        << feedback->messages.first().toStdString();
    // Something must follow the prefix, but its wording is left open because it comes from the
    // socket.
    EXPECT_GT(feedback->messages.first().size(), QString("Could not print on Counter LAN: ").size());
    EXPECT_TRUE(controller->printer.value().device.has_value());
    EXPECT_EQ(controller->status.value(), PrinterConnectionStatus::connected);
}

// A printer that takes the connection but no data ends the job after the time-out; one that refuses the
// connection at once. Each with an error the user can act on.
TEST(NetworkPrinterSend, ASilentOrRefusingPrinterEndsTheJobWithAClearError)
{
    // Must live through the whole loop: its port goes into the table, and its destructor closes
    // the connection it holds.
    SilentTcpPrinter silent;
    struct Case {
        const char *what;
        quint16 port;
        QString error;
    } cases[] = {
        {"accepts and never reads", silent.serverPort(), "the printer did not accept the data within 300 ms"},
        {"refuses", LoopbackServer::closedPort(), "Connection refused"},
    };
    // More than the socket buffers of both ends hold, so the silent printer stops the write.
    const QByteArray receipt(32 * 1024 * 1024, 'x');
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            await(network_printer::send(QStringLiteral("127.0.0.1"), c.port, receipt, 300ms));
            // send reports failure by throwing, so a normal return means the job was wrongly taken
            // as delivered.
            ADD_FAILURE() << "delivered";
        } catch (const NetworkPrinterError &error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), c.error);
        }
    }
    // One connection from the first case and none from the second, so a timed-out job is not tried
    // again on a new connection.
    EXPECT_EQ(silent.accepted.size(), 1);
}

TEST_F(PrintTransportTest, ASpooledPrinterGetsOneRawJobNamedAfterTheInvoice)
{
    // The spooler looks a printer up by its address field, which holds the installed name; "Front
    // desk" is just what the user sees.
    spooler->installed = {"EPSON TM-T82"};
    remember({.name = "Front desk", .address = "EPSON TM-T82", .type = PrinterConnectionType::usb}, 58);
    const Invoice invoice = walkInInvoice();

    EXPECT_EQ(await(InvoicePrintService::printInvoice(invoice)), PrintResult::printed);

    ASSERT_EQ(spooler->jobs.size(), 1);
    EXPECT_EQ(spooler->jobs[0].printer, "EPSON TM-T82");
    // An invoice without an id gives "Invoice_Receipt".
    EXPECT_EQ(spooler->jobs[0].documentName, "Invoice_" + invoice.id.value_or("Receipt"));
    // The remembered 58 mm has to reach the receipt builder; bytes laid out for 80 mm would
    // differ.
    EXPECT_EQ(spooler->jobs[0].bytes, InvoicePrintService::_buildEscPosInvoice(invoice, 58));
}

TEST_F(PrintTransportTest, TransportFailuresGiveTheirMessages)
{
    // No name is installed on the spooler in this test, so "Gone" is unknown to it.
    const PrinterDevice spooled{.name = "Front desk", .address = "Gone", .type = PrinterConnectionType::usb};
    const PrinterDevice paired{
        .name = "BT-58", .address = "AA:BB:CC:DD:EE:FF", .type = PrinterConnectionType::bluetooth};
    struct Case {
        const char *what;
        PrinterDevice printer;
        bool bluetoothReachable;
        bool writesConfirmed;
        QString message;
    } cases[] = {
        {"spooler does not know the printer", spooled, false, true,
         "Could not print on Front desk. Check it is installed and online in Windows."},
        {"bluetooth printer cannot be reached", paired, false, true,
         "Cannot connect to BT-58. Check it is on and paired."},
        {"bluetooth write not confirmed", paired, true, false, "Failed to send the receipt to BT-58"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        feedback->messages.clear();
        bluetooth->connected.reset();
        // This separates the two Bluetooth failures: with an empty list connectTo fails, while in
        // the last case it succeeds and the unconfirmed write is what fails.
        bluetooth->reachable = c.bluetoothReachable ? QStringList{c.printer.address} : QStringList{};
        bluetooth->writesConfirmed = c.writesConfirmed;
        remember(c.printer);
        // One message per failure: the comparison below would also catch a second, more general
        // one.
        EXPECT_EQ(await(InvoicePrintService::printInvoice(dineInInvoice())), PrintResult::failed);
        EXPECT_EQ(feedback->messages, QStringList{c.message});
    }
}

TEST_F(PrintTransportTest, AConnectedBluetoothPrinterIsWrittenToWithoutReconnecting)
{
    const PrinterDevice paired{
        .name = "BT-58", .address = "AA:BB:CC:DD:EE:FF", .type = PrinterConnectionType::bluetooth};
    // The link exists from the start and reachable stays empty, so an attempt to reconnect would
    // fail as well as show up in connectAttempts.
    bluetooth->connected = paired.address;
    remember(paired);

    EXPECT_EQ(await(InvoicePrintService::printInvoice(dineInInvoice())), PrintResult::printed);

    EXPECT_TRUE(bluetooth->connectAttempts.isEmpty());
    EXPECT_EQ(bluetooth->written, InvoicePrintService::_buildEscPosInvoice(dineInInvoice(), 80));
}

TEST_F(PrintTransportTest, ABluetoothLinkToAnotherDeviceDoesNotCountAsConnected)
{
    const PrinterDevice paired{
        .name = "BT-58", .address = "AA:BB:CC:DD:EE:FF", .type = PrinterConnectionType::bluetooth};
    // A link is up, but to another address. If any link counted, the receipt would go to the wrong
    // device and no attempt would be logged.
    bluetooth->connected = QStringLiteral("11:22:33:44:55:66");
    // connectTo can now succeed and replaces the old address, after which the write is accepted.
    bluetooth->reachable = {paired.address};
    remember(paired);

    EXPECT_EQ(await(InvoicePrintService::printInvoice(dineInInvoice())), PrintResult::printed);
    EXPECT_EQ(bluetooth->connectAttempts, QStringList{paired.address});
}

TEST_F(PrintTransportTest, WidePaperOrNoPrinterGoesToThePdfDialog)
{
    // A live printer, so that the wide-paper cases go to the dialog because of the width and not
    // because the printer is off.
    FakeTcpPrinter printer;
    struct Case {
        const char *what;
        std::optional<PrinterDevice> printer;
        double paperWidthMm;
        bool pdfIfNoPrinter;
        PrintResult result;
        int dialogs;
    } cases[] = {
        {"100 mm with a printer", networkPrinter(printer.serverPort()), 100, true, PrintResult::printed, 1},
        {"210 mm with a printer", networkPrinter(printer.serverPort()), 210, true, PrintResult::printed, 1},
        {"no printer", std::nullopt, 80, true, PrintResult::printed, 1},
        {"no printer and no PDF wanted", std::nullopt, 80, false, PrintResult::noPrinter, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dialog->shown.clear();
        // An empty optional stands for no printer. The width is set next to it because both decide
        // the road: 100 and 210 mm go to the dialog even with a printer, and 80 mm does so when
        // there is no printer and a PDF is wanted.
        controller->printer = RememberedPrinter{c.printer};
        controller->paperWidthMm = c.paperWidthMm;
        EXPECT_EQ(await(InvoicePrintService::printInvoice(dineInInvoice(), c.pdfIfNoPrinter)), c.result);
        ASSERT_EQ(dialog->shown.size(), c.dialogs);
        // The last case opens no dialog, so there is no entry to look at.
        if (c.dialogs) {
            EXPECT_EQ(dialog->shown[0].first, "Invoice_65a1b2c3d4e5f60718293a4b");
            // Checks the PDF signature at the start, not the page's content.
            EXPECT_TRUE(dialog->shown[0].second.startsWith("%PDF"));
        }
    }
    EXPECT_TRUE(printer.received.isEmpty());
    EXPECT_TRUE(feedback->messages.isEmpty());
}

TEST_F(PrintTransportTest, ACancelledOrFailedPdfDialogFails)
{
    // Cancelling counts as failed, but the user did it and gets no message. The second half of the
    // test is a real failure and does give one.
    dialog->userPrints = false;
    EXPECT_EQ(await(InvoicePrintService::printInvoice(dineInInvoice())), PrintResult::failed);
    EXPECT_TRUE(feedback->messages.isEmpty());

    // With no dialog registered the service cannot show one, which stands for a dialog that fails.
    Get::remove<PdfPrintDialog>(true);
    EXPECT_EQ(await(InvoicePrintService::printInvoice(dineInInvoice())), PrintResult::failed);
    ASSERT_EQ(feedback->messages.size(), 1);
    EXPECT_TRUE(feedback->messages[0].startsWith("Failed to print: "));
}

TEST_F(PrintTransportTest, TheTestPageNamesTheRoadToThePrinter)
{
    FakeTcpPrinter printer;
    remember(networkPrinter(printer.serverPort()));

    EXPECT_TRUE(await(controller->sendTestPrint()));

    QTRY_COMPARE(printer.closedConnections, 1);
    // ESC @ is the ESC/POS command that resets the printer, so settings left by an earlier job do
    // not affect the page.
    EXPECT_TRUE(printer.received.startsWith("\x1b@"));
    EXPECT_TRUE(printer.received.contains("TUNZo POS TEST"));
    EXPECT_TRUE(printer.received.contains("WI-FI / LAN"));
    EXPECT_TRUE(printer.received.contains(
        QByteArray(QByteArray("127.0.0.1:") + QByteArray::number(printer.serverPort()))));
    // Five line feeds move the last text past the cutter before GS V 0 cuts the paper.
    EXPECT_TRUE(printer.received.endsWith("\n\n\n\n\n\x1dV0"));
    EXPECT_EQ(controller->statusText.value(), "Test receipt printed on Counter LAN!");
    EXPECT_FALSE(controller->isTestPrinting.value());

    // The same controller now switches to a spooled printer; the page must name that road and
    // carry no address line.
    spooler->installed = {"Desk"};
    remember({.name = "Desk", .address = "Desk", .type = PrinterConnectionType::usb});
    EXPECT_TRUE(await(controller->sendTestPrint()));
    ASSERT_EQ(spooler->jobs.size(), 1);
    EXPECT_EQ(spooler->jobs[0].documentName, "TUNZo Test Receipt");
    EXPECT_TRUE(spooler->jobs[0].bytes.contains("USB / WINDOWS"));
    EXPECT_FALSE(spooler->jobs[0].bytes.contains("Address:"));
}

TEST_F(PrintTransportTest, TheTestPageOnWidePaperIsAPdfAndWithoutAPrinterNothingIsSent)
{
    // No printer has been remembered yet, so the call fails before any transport is tried.
    EXPECT_FALSE(await(controller->sendTestPrint()));
    EXPECT_EQ(controller->statusText.value(), "No printer connected");

    // Nothing listens on this port, so success shows that 210 mm paper goes to the dialog without
    // touching the network.
    remember(networkPrinter(LoopbackServer::closedPort()), 210);
    EXPECT_TRUE(await(controller->sendTestPrint()));
    ASSERT_EQ(dialog->shown.size(), 1);
    EXPECT_EQ(dialog->shown[0].first, "Test_Receipt");
    EXPECT_EQ(controller->statusText.value(), "Test page sent to printer!");

    // Here the cancel shows in the status text, and the call returns false.
    dialog->userPrints = false;
    EXPECT_FALSE(await(controller->sendTestPrint()));
    EXPECT_EQ(controller->statusText.value(), "Test print cancelled");
}

} // namespace
