// Taking receipts to paper: the thermal path (ESC/POS bytes over the printer's transport) and the PDF path
// (the PDF invoice through the system print dialog).

#include "app_services/invoice_print_service.h"
#include "app_services/pdf/invoice_pdf_helper.h"
#include "app_services/printer_controller.h"
#include "app_services/printing/bluetooth_printer_channel.h"
#include "app_services/printing/network_printer.h"
#include "app_services/printing/off_ui_thread.h"
#include "app_services/printing/print_spooler.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/pdf_print_dialog.h"
#include "platform/user_feedback.h"

using namespace std::chrono_literals;

namespace
{

// An invoice without an id becomes "Invoice_Receipt".
QString invoiceJobName(const create_invoice_response::Invoice &invoice)
{
    return QStringLiteral("Invoice_") + invoice.id.value_or(QStringLiteral("Receipt"));
}

} // namespace

PrinterController &InvoicePrintService::_printer()
{
    return *Get::findOrPut<PrinterController>([] { return new PrinterController; }, true);
}

// Asking for the width goes through _printer(), so it can register the controller as a side
// effect.
double InvoicePrintService::_paperWidthMm()
{
    return _printer().paperWidthMm.value();
}

PrintSpooler &InvoicePrintService::_spooler()
{
    return *Get::findOrPut<PrintSpooler>([] { return new WindowsSpooler; }, true);
}

BluetoothPrinterChannel &InvoicePrintService::_bluetooth()
{
    // release() gives up the smart pointer's ownership, because the registry takes a raw pointer.
    return *Get::findOrPut<BluetoothPrinterChannel>([] { return createBluetoothPrinterChannel().release(); },
                                                    true);
}

bool InvoicePrintService::_sendsReceipt(const std::optional<PrinterDevice> &printer, double paperWidthMm)
{
    // The limit is inclusive: 80 mm is thermal, 80.5 mm goes to PDF. Written as a negation, it
    // also treats a width that is not a number as thermal.
    return printer.has_value() && !(paperWidthMm > 80);
}

QCoro::Task<bool> InvoicePrintService::windowsPrinterExists(QString name)
{
    if (name.trimmed().isEmpty())
        co_return false;
    try {
        // The spooler is looked up here, before leaving the UI thread, so the worker does not
        // touch the registry; it gets the pointer and its own copy of the name.
        PrintSpooler *spooler = &_spooler();
        auto lookUp = [spooler, name] { return spooler->printerExists(name); };
        co_return co_await runOffUiThread(lookUp);
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<std::optional<QString>> InvoicePrintService::_send(PrinterDevice printer,
                                                               QCoro::Task<QByteArray> build, QString jobName)
{
    try {
        // Awaited inside the try, so an error while building the receipt is reported like a
        // transport failure.
        const QByteArray bytes = co_await std::move(build);
        switch (printer.type) {
        case PrinterConnectionType::network:
            // There is no result to check here: a failed send has to arrive as an exception, which
            // the catch below turns into the user message.
            co_await network_printer::send(printer.address, printer.port, bytes, 5s);
            co_return std::nullopt;
        case PrinterConnectionType::usb: {
            PrintSpooler *spooler = &_spooler();
            // For USB printers the address holds the name the spooler knows, while printer.name is
            // used only in messages. The captures are copies, apart from the spooler pointer, so
            // the worker does not depend on this coroutine's locals.
            auto write = [spooler, name = printer.address, bytes, jobName] {
                return spooler->writeRaw(name, bytes, jobName);
            };
            const bool written = co_await runOffUiThread(write);
            if (written)
                co_return std::nullopt;
            co_return QStringLiteral("Could not print on ") + printer.name +
                QStringLiteral(". Check it is installed and online in Windows.");
        }
        case PrinterConnectionType::bluetooth: {
            BluetoothPrinterChannel &channel = _bluetooth();
            // An open connection to this printer is reused. After connecting, the address is
            // checked again, so a channel attached to another device does not receive the receipt.
            if (!channel.isConnectedTo(printer.address)) {
                const bool connected = co_await channel.connectTo(printer.address);
                if (!connected || !channel.isConnectedTo(printer.address))
                    co_return QStringLiteral("Cannot connect to ") + printer.name +
                        QStringLiteral(". Check it is on and paired.");
            }
            if (co_await channel.write(bytes))
                co_return std::nullopt;
            co_return QStringLiteral("Failed to send the receipt to ") + printer.name;
        }
        }
        // Reached only when the connection type matches none of the cases.
        co_return QStringLiteral("Could not print on ") + printer.name;
    } catch (...) {
        // exceptionText needs the exception being handled, so it is fetched inside the catch.
        co_return QStringLiteral("Could not print on ") + printer.name + QStringLiteral(": ") +
            exceptionText(std::current_exception());
    }
}

QCoro::Task<bool> InvoicePrintService::_printPdf(QCoro::Task<PrintablePdf> build, QString jobName)
{
    try {
        PrintablePdf pdf = co_await std::move(build);
        // A missing dialog is raised as an error, so the user gets the same kind of message as for
        // a failed PDF build.
        PdfPrintDialog *dialog = Get::maybeFind<PdfPrintDialog>();
        if (!dialog)
            throw std::runtime_error("no print dialog is available");
        // Awaiting here, instead of passing the task on, keeps the dialog's exceptions inside this
        // try. A plain false from the dialog adds no message.
        co_return co_await dialog->printPdf(std::move(pdf), jobName);
    } catch (...) {
        UserFeedback::instance().showMessage(QStringLiteral("Failed to print: ") +
                                             exceptionText(std::current_exception()));
        co_return false;
    }
}

QCoro::Task<PrintResult> InvoicePrintService::printInvoice(Invoice invoice)
{
    return printInvoice(std::move(invoice), true);
}

QCoro::Task<PrintResult> InvoicePrintService::printInvoice(Invoice invoice, bool pdfIfNoPrinter)
{
    // Copied before any wait, so choosing another printer meanwhile does not redirect this job.
    const std::optional<PrinterDevice> printer = _printer().printer.value().device;
    const QString jobName = invoiceJobName(invoice);
    // Returns without telling the user anything; the caller has to act on noPrinter.
    if (!printer && !pdfIfNoPrinter)
        co_return PrintResult::noPrinter;

    const double paperWidthMm = _paperWidthMm();
    // True for a missing printer as well as for wide paper, so below this block printer has a
    // value.
    if (!_sendsReceipt(printer, paperWidthMm)) {
        const bool printed =
            co_await _printPdf(InvoicePdfHelper::generatePdf(invoice, paperWidthMm), jobName);
        co_return printed ? PrintResult::printed : PrintResult::failed;
    }

    // _send reports success as no value, so a value here is the failure text and doubles as the
    // message.
    const std::optional<QString> failure = co_await _send(*printer, _buildEscPosInvoice(invoice), jobName);
    const QString message = failure.value_or(QStringLiteral("Invoice printed on ") + printer->name);
    // Looked up again because the controller may have been removed during the wait; maybeFind does
    // not create a new one just to hold a status.
    if (auto *controller = Get::maybeFind<PrinterController>())
        controller->statusText = message;
    UserFeedback::instance().showMessage(message);
    co_return failure ? PrintResult::failed : PrintResult::printed;
}

QCoro::Task<bool> InvoicePrintService::printTestReceipt()
{
    PrinterController &controller = _printer();
    const std::optional<PrinterDevice> printer = controller.printer.value().device;
    // Unlike printInvoice, the test page has no PDF fallback when no printer is remembered.
    if (!printer) {
        controller.statusText = QStringLiteral("No printer connected");
        co_return false;
    }
    controller.statusText = QStringLiteral("Sending test print to ") + printer->name + QStringLiteral("...");
    const double paperWidthMm = controller.paperWidthMm.value();
    if (_sendsReceipt(printer, paperWidthMm)) {
        const QString jobName = QStringLiteral("TUNZo Test Receipt");
        const std::optional<QString> failure =
            co_await _send(*printer, _buildEscPosTestReceipt(*printer), jobName);
        // The reference taken at the start may no longer be valid after the wait, so the status is
        // set through a new lookup.
        if (auto *still = Get::maybeFind<PrinterController>())
            still->statusText = failure.value_or(QStringLiteral("Test receipt printed on ") + printer->name +
                                                 QStringLiteral("!"));
        co_return !failure;
    }
    const QString jobName = QStringLiteral("Test_Receipt");
    const bool printed = co_await _printPdf(InvoicePdfHelper::generateTestReceiptPdf(paperWidthMm), jobName);
    // _printPdf gives false for both a cancelled dialog and an error, so both leave the same
    // status; an error has already shown its own message.
    if (auto *still = Get::maybeFind<PrinterController>())
        still->statusText =
            printed ? QStringLiteral("Test page sent to printer!") : QStringLiteral("Test print cancelled");
    co_return printed;
}
