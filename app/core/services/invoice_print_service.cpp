/*
 * Turns an invoice into a receipt either as printer bytes or as lines for the screen, by running
 * the same _writeInvoice into two different sinks. Both take the logo from one process-wide cache,
 * so a receipt gets whatever was set last.
 */
#include "core/services/invoice_print_service.h"

#include "core/services/printing/receipt_geometry.h"

#include <QImage>

namespace
{

// The raster serves the printer, the PNG and its width the preview. They are set separately, and
// setting one leaves the other as it was.
struct LogoCache {
    QByteArray raster;
    std::optional<QByteArray> png;
    int pngWidth = 0;
};

LogoCache &logoCache()
{
    // Built on the first call and kept until the process ends, so the getters can hand out
    // references.
    static LogoCache cache;
    return cache;
}

} // namespace

void InvoicePrintService::preloadLogo(std::optional<QString> url, bool force)
{
    // The logo download is not part of this build yet, so there is no printer image to prepare.
    (void)url;
    (void)force;
}

QByteArray InvoicePrintService::_buildEscPosInvoice(const Invoice &invoice, double paperWidthMm)
{
    EscPosGenerator generator(ReceiptGeometry::forPaperWidth(paperWidthMm).paper);
    EscPosSink sink(generator, _logoRaster());
    _writeInvoice(invoice, sink, paperWidthMm);
    return sink.bytes();
}

ReceiptPreviewData InvoicePrintService::previewInvoice(const Invoice &invoice, double paperWidthMm)
{
    RecordingSink sink;
    _writeInvoice(invoice, sink, paperWidthMm);
    return {sink.lines(), ReceiptGeometry::forPaperWidth(paperWidthMm).wide, _logoPng(), _logoPngWidth()};
}

const QByteArray &InvoicePrintService::_logoRaster()
{
    return logoCache().raster;
}

void InvoicePrintService::_setLogoRaster(QByteArray raster)
{
    logoCache().raster = std::move(raster);
}

const std::optional<QByteArray> &InvoicePrintService::_logoPng()
{
    return logoCache().png;
}

int InvoicePrintService::_logoPngWidth()
{
    return logoCache().pngWidth;
}

void InvoicePrintService::_setLogoPng(std::optional<QByteArray> png)
{
    LogoCache &cache = logoCache();
    // Measured before the move below empties `png`.
    cache.pngWidth = png ? QImage::fromData(*png, "PNG").width() : 0;
    cache.png = std::move(png);
}
