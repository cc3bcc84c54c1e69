#pragma once
// Receipt printing services. One layout routine writes every thermal receipt to a sink: the ESC/POS sink
// gives the printer's bytes, the recording sink the lines of the on-screen receipt, so the screen shows
// what the printer prints. The receipt logo is prepared ahead of printing so a receipt never waits for a
// download; the prepared logo is process-wide state.
//
//   QByteArray bytes = InvoicePrintService::_buildEscPosInvoice(invoice, 80);
//   ReceiptPreviewData preview = InvoicePrintService::previewInvoice(invoice, 58);

#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/services/printing/receipt_preview_data.h"
#include "core/services/printing/receipt_sink.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class InvoicePrintService
{
public:
    using Invoice = create_invoice_response::Invoice;

    // Prepares the receipt logo from `url` (the signed-in restaurant's logo when none); callers do not wait.
    // Failures go to the developer log only.
    static void preloadLogo(std::optional<QString> url = std::nullopt, bool force = false);

    // Writes the whole receipt of `invoice` for paper `paperWidthMm` wide: logo, restaurant header, number
    // and date, customer, items, totals with round-off, payment, thanks, feed and cut.
    static void _writeInvoice(const Invoice &invoice, ReceiptSink &sink, double paperWidthMm);
    // The receipt as ESC/POS bytes, starting with the printer reset.
    static QByteArray _buildEscPosInvoice(const Invoice &invoice, double paperWidthMm);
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
