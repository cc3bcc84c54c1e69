#pragma once
// Receipt printing services. One layout routine writes every thermal receipt to a sink: the ESC/POS sink
// gives the printer's bytes, the recording sink the lines of the on-screen receipt, so the screen shows
// what the printer prints. The receipt logo is prepared ahead of printing so a receipt never waits for a
// download; the prepared logo is process-wide state.
//
// Printing goes to the printer that PrinterController remembers: thermal receipts (80 mm paper or less) as
// ESC/POS bytes over the printer's transport (spooler, Bluetooth, TCP), everything else as the PDF invoice
// through the system print dialog.
//
//   QByteArray bytes = InvoicePrintService::_buildEscPosInvoice(invoice, 80);
//   ReceiptPreviewData preview = InvoicePrintService::previewInvoice(invoice, 58);
//   PrintResult result = co_await InvoicePrintService::printInvoice(invoice);

#include "app_services/printing/receipt_preview_data.h"
#include "app_services/printing/receipt_sink.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"

#include "core/models/printer_device.h"
#include "platform/pdf_print_dialog.h"

#include <QByteArray>
#include <QImage>
#include <QProperty>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <qcorotask.h>

class PrinterController;
class PrintSpooler;
class BluetoothPrinterChannel;

enum class PrintResult { printed, noPrinter, failed };

class InvoicePrintService
{
public:
    using Invoice = create_invoice_response::Invoice;

    // Prepares the receipt logo from `url` (the signed-in restaurant's logo when none): download, trim,
    // flatten, fit, threshold, raster; kept in memory and in the key-value store. Does nothing when the
    // cached logo was made from the same URL for the same paper width, unless `force`. Failures go to the
    // developer log only.
    static QCoro::Task<void> preloadLogo(std::optional<QString> url = std::nullopt, bool force = false);
    // Raised by one each time a new logo has been prepared.
    static QProperty<int> &logoVersion();
    // The first call reads the logo kept in the key-value store.
    static void _ensureLogoLoaded();
    static void _loadSavedLogoFromStorage();
    // Trim, flatten, fit and threshold: the black-and-white picture the receipt prints.
    static QImage _prepareLogo(const QImage &source, double paperWidthMm);
    // Forgets the logo in memory and lets the next use read the store again (a new session in tests).
    static void _resetLogoCache();

    // Prints `invoice` on the remembered printer, or through the PDF print dialog when there is none (unless
    // `pdfIfNoPrinter` is false) or the paper is wider than 80 mm. Tells the user the outcome.
    static QCoro::Task<PrintResult> printInvoice(Invoice invoice, bool pdfIfNoPrinter);
    static QCoro::Task<PrintResult> printInvoice(Invoice invoice);
    // Prints the printer test page on the remembered printer (or as a PDF on wide paper).
    static QCoro::Task<bool> printTestReceipt();
    // Moves the bytes to the printer: none when delivered, else the user message of the failure.
    static QCoro::Task<std::optional<QString>> _send(PrinterDevice printer, QCoro::Task<QByteArray> bytes,
                                                     QString jobName);
    // The system print dialog for the PDF: true when printed, false when cancelled or failed.
    static QCoro::Task<bool> _printPdf(QCoro::Task<PrintablePdf> pdf, QString jobName);
    // Thermal printing applies: a printer is given and the paper is 80 mm or less.
    static bool _sendsReceipt(const std::optional<PrinterDevice> &printer, double paperWidthMm);
    static QCoro::Task<QByteArray> _buildEscPosTestReceipt(PrinterDevice printer);
    // Whether the spooler knows a printer of that name; false for a blank name or on any error.
    static QCoro::Task<bool> windowsPrinterExists(QString name);

    // The registered printer controller, spooler and Bluetooth channel (registered on first use).
    static PrinterController &_printer();
    static double _paperWidthMm();
    static PrintSpooler &_spooler();
    static BluetoothPrinterChannel &_bluetooth();

    // Writes the whole receipt of `invoice` for paper `paperWidthMm` wide: logo, restaurant header, number
    // and date, customer, items, totals with round-off, payment, thanks, feed and cut.
    static void _writeInvoice(const Invoice &invoice, ReceiptSink &sink, double paperWidthMm);
    // The receipt as ESC/POS bytes, starting with the printer reset.
    static QByteArray _buildEscPosInvoice(const Invoice &invoice, double paperWidthMm);
    // The same for printing: reads the kept logo first and waits for one logo attempt when none is cached.
    static QCoro::Task<QByteArray> _buildEscPosInvoice(Invoice invoice);
    // The receipt as recorded lines, with the prepared logo's PNG.
    static ReceiptPreviewData previewInvoice(const Invoice &invoice, double paperWidthMm);

    // An amount rounded to cents, half away from zero: whole amounts without decimals ("150"), others
    // with two ("150.50"); none gives "0".
    static QString _formatAmount(std::optional<double> amount);
    // Word-wraps `text` at `limit` characters a line; words longer than a line are cut. Never empty.
    static QStringList _wrapWords(const QString &text, int limit);

    // The prepared logo: its ESC/POS bit-image bytes, and a PNG of the same picture with its width.
    static const QByteArray &_logoRaster();
    static void _setLogoRaster(QByteArray raster);
    static const std::optional<QByteArray> &_logoPng();
    static int _logoPngWidth();
    // Keeps the PNG and its decoded width (0 when it does not decode).
    static void _setLogoPng(std::optional<QByteArray> png);
};
