/*
 * Prepares the receipt logo, keeps it in a process-wide cache and in the key-value store, and
 * builds receipts with it. preloadLogo downloads and converts a logo, fills the cache, then saves
 * it; _ensureLogoLoaded brings the saved copy back before first use. The byte builder and the
 * preview both run _writeInvoice, each with its own sink, so a layout change reaches paper and
 * screen together. The synchronous byte builder takes the cached raster as it stands, while the
 * coroutine loads or downloads it first.
 */
#include "app_services/invoice_print_service.h"

#include "app_services/printer_controller.h"
#include "app_services/printing/esc_pos_generator.h"
#include "app_services/printing/logo_download.h"
#include "app_services/printing/receipt_geometry.h"
#include "app_services/printing/receipt_restaurant.h"
#include "core/utils/user_image_url.h"
#include "platform/dev_log.h"
#include "services/storage_service/storage_service.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace
{

// raster and png hold the same picture for printer and screen. sourceUrl and paperWidthMm record
// what it was made from, and preloadLogo compares them to decide whether it is stale.
struct LogoCache {
    QByteArray raster;
    std::optional<QByteArray> png;
    int pngWidth = 0;
    std::optional<QString> sourceUrl;
    std::optional<double> paperWidthMm;
    bool loadedOnce = false;
    QProperty<int> version{0};
};

// These keys name values already saved on devices; renaming one makes the matching saved value
// unreachable.
constexpr auto kUrlKey = "saved_thermal_logo_url";
constexpr auto kRasterKey = "saved_thermal_logo_b64";
constexpr auto kPaperWidthKey = "saved_thermal_logo_paper_width";
constexpr auto kPngKey = "saved_thermal_logo_png_b64";

constexpr auto kLogoTimeout = std::chrono::seconds(4);
// A logo bigger than this many pixels is not decoded at all.
constexpr qint64 kMaxLogoPixels = 4096LL * 4096LL;

bool isInk(QRgb pixel)
{
    // All three channels must exceed 240 to count as near white: opaque (245, 245, 245) is
    // background, (245, 245, 200) is ink. Pixels with alpha 30 or less are background whatever
    // their colour.
    const bool nearWhite = qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
    return qAlpha(pixel) > 30 && !nearWhite;
}

// The box around the ink; the whole image when there is none.
QRect inkBox(const QImage &image)
{
    // The bounds start inside out, so the first ink pixel sets all four; right stays at -1 only
    // when no ink is found.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Rows are read as QRgb, so the image must have 32 bits per pixel; _prepareLogo converts
        // to ARGB32 first.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(line[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return image.rect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

std::optional<QImage> decodeLogo(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked for before decoding, so an oversized picture is refused before its pixels
    // take up memory. An image whose size cannot be told in advance is refused too. The 64-bit
    // product keeps large dimensions from overflowing.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxLogoPixels)
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

EscPosGenerator logoGenerator(double paperWidthMm)
{
    // Only 58 mm paper or less is narrow; a width that is not a number counts as wide here.
    return EscPosGenerator(paperWidthMm <= 58 ? PaperSize::mm58 : PaperSize::mm80);
}

LogoCache &logoCache()
{
    // Built on first use and kept until the program ends, so references to it stay valid across a
    // co_await.
    static LogoCache cache;
    return cache;
}

} // namespace

// Returns the live property, so callers can observe it instead of polling.
QProperty<int> &InvoicePrintService::logoVersion()
{
    return logoCache().version;
}

QImage InvoicePrintService::_prepareLogo(const QImage &source, double paperWidthMm)
{
    // inkBox needs 32-bit pixels, and the alpha channel must survive until the logo is flattened.
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    const QImage trimmed = argb.copy(inkBox(argb));

    QImage flat(trimmed.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels. The white fill also makes transparent parts of the logo
    // print as blank paper.
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, trimmed);
    }

    const bool narrow = paperWidthMm <= 58;
    const QSize box = narrow ? QSize(160, 80) : QSize(220, 110);
    if (flat.width() > box.width() || flat.height() > box.height()) {
        // The smaller ratio keeps the proportions: 440 x 110 on 80 mm paper gives min(0.5, 1.0),
        // so 220 x 55. The lower bound of 1 saves thin logos: 4000 x 2 scales by 0.055 to a height
        // of 0.11, which would round to 0. Smaller logos are not enlarged.
        const double scale =
            std::min(double(box.width()) / flat.width(), double(box.height()) / flat.height());
        const int width = std::max(1, int(std::lround(flat.width() * scale)));
        const int height = std::max(1, int(std::lround(flat.height() * scale)));
        flat = flat.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    QImage blackAndWhite(flat.size(), QImage::Format_RGB32);
    for (int y = 0; y < flat.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(flat.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(blackAndWhite.scanLine(y));
        for (int x = 0; x < flat.width(); ++x) {
            // Brightness above 180 becomes paper, the rest ink: yellow (255, 255, 0) gives about
            // 226 and turns white, red (255, 0, 0) gives about 76 and turns black.
            const double luminance = 0.299 * qRed(in[x]) + 0.587 * qGreen(in[x]) + 0.114 * qBlue(in[x]);
            out[x] = luminance > 180 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
    }
    return blackAndWhite;
}

QCoro::Task<void> InvoicePrintService::preloadLogo(std::optional<QString> url, bool force)
{
    // The saved logo must be in the cache before the staleness test, or the first call of each run
    // would download it again.
    _ensureLogoLoaded();
    std::optional<QString> source = url;
    // Only a missing url falls back to the restaurant's logo; a blank one ends the call at the
    // next check.
    if (!source) {
        if (const auto restaurant = ReceiptRestaurantSource::current(); restaurant && restaurant->restaurant)
            source = restaurant->restaurant->logoUrl;
    }
    if (!source || source->trimmed().isEmpty())
        co_return;
    const QString fullUrl = formatUserImageUrl(*source);
    if (fullUrl.isEmpty())
        co_return;
    // Read once before the download, so the raster and the width recorded with it agree even if
    // the setting changes meanwhile.
    const double paperWidthMm = _paperWidthMm();
    LogoCache &cache = logoCache();
    // A missing PNG also counts as stale, since the preview needs it even when the printer's
    // raster is present.
    const bool stale = force || cache.raster.isEmpty() || !cache.png || cache.sourceUrl != fullUrl ||
                       cache.paperWidthMm != paperWidthMm;
    if (!stale)
        co_return;

    try {
        // A failed download or decode leaves before the cache is touched, so an earlier logo stays
        // in use.
        const std::optional<QByteArray> body = co_await logo_download::fetch(fullUrl, kLogoTimeout);
        if (!body)
            co_return;
        const std::optional<QImage> decoded = decodeLogo(*body);
        if (!decoded) {
            devLog(QStringLiteral("Thermal logo preload error: the logo could not be decoded"));
            co_return;
        }
        const QImage logo = _prepareLogo(*decoded, paperWidthMm);
        QByteArray raster = logoGenerator(paperWidthMm).image(logo);

        QByteArray png;
        QBuffer pngBuffer(&png);
        pngBuffer.open(QIODevice::WriteOnly);
        logo.save(&pngBuffer, "PNG");

        // There is no co_await between these writes, so other coroutines on this thread cannot see
        // a half-replaced logo. The version goes up last because its observers may read the cache
        // at once.
        cache.raster = raster;
        cache.sourceUrl = fullUrl;
        cache.paperWidthMm = paperWidthMm;
        _setLogoPng(png);
        cache.version = cache.version.value() + 1;

        // Saved after the cache is filled: if a write throws, the new logo still serves this run.
        StorageService storage;
        storage.write(QString::fromLatin1(kUrlKey), Json(fullUrl.toStdString()));
        storage.write(QString::fromLatin1(kRasterKey), Json(raster.toBase64().toStdString()));
        storage.write(QString::fromLatin1(kPaperWidthKey), Json(paperWidthMm));
        storage.write(QString::fromLatin1(kPngKey), Json(png.toBase64().toStdString()));
        devLog(QStringLiteral("✅ Pre-generated ESC/POS raw logo bytes cached in local storage (%1 bytes)")
                   .arg(raster.size()));
    } catch (const std::exception &error) {
        devLog(QStringLiteral("Thermal logo preload error: ") + QString::fromUtf8(error.what()));
    }
}

void InvoicePrintService::_ensureLogoLoaded()
{
    LogoCache &cache = logoCache();
    if (cache.loadedOnce)
        return;
    // Set before reading, so a missing or damaged saved logo is not tried again until
    // _resetLogoCache.
    cache.loadedOnce = true;
    _loadSavedLogoFromStorage();
}

void InvoicePrintService::_loadSavedLogoFromStorage()
{
    try {
        StorageService storage;
        const std::optional<QString> rasterText = storage.readText(QString::fromLatin1(kRasterKey));
        // The raster decides whether there is a saved logo; without it the other keys are ignored.
        if (!rasterText || rasterText->isEmpty())
            return;
        // Strict decoding rejects a damaged raster before the cache is changed, since these bytes
        // go to the printer as they are.
        const auto decoded =
            QByteArray::fromBase64Encoding(rasterText->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            throw std::runtime_error("invalid Base64 in the kept logo");
        LogoCache &cache = logoCache();
        cache.raster = *decoded;
        cache.sourceUrl = storage.readText(QString::fromLatin1(kUrlKey));
        const Json width = storage.read(QString::fromLatin1(kPaperWidthKey));
        // An unset width differs from any real one, so the next preloadLogo with a usable URL
        // prepares the logo again.
        cache.paperWidthMm = width.is_number() ? std::optional(width.get<double>()) : std::nullopt;
        if (const auto png = storage.readText(QString::fromLatin1(kPngKey)); png && !png->isEmpty())
            _setLogoPng(QByteArray::fromBase64(png->toLatin1()));
        devLog(QStringLiteral("✅ Loaded cached ESC/POS raw logo bytes from local storage (%1 bytes)")
                   .arg(cache.raster.size()));
    } catch (const std::exception &error) {
        devLog(QStringLiteral("Error loading cached thermal logo bytes: ") + QString::fromUtf8(error.what()));
    }
}

void InvoicePrintService::_resetLogoCache()
{
    // Clears memory only: the saved copy stays in the store, and version keeps its count so
    // observers do not see it go back.
    LogoCache &cache = logoCache();
    cache.raster.clear();
    cache.png.reset();
    cache.pngWidth = 0;
    cache.sourceUrl.reset();
    cache.paperWidthMm.reset();
    cache.loadedOnce = false;
}

QByteArray InvoicePrintService::_buildEscPosInvoice(const Invoice &invoice, double paperWidthMm)
{
    EscPosGenerator generator(ReceiptGeometry::forPaperWidth(paperWidthMm).paper);
    // Takes whatever raster is cached, which may be empty; this overload neither loads nor waits.
    EscPosSink sink(generator, _logoRaster());
    _writeInvoice(invoice, sink, paperWidthMm);
    return sink.bytes();
}

QCoro::Task<QByteArray> InvoicePrintService::_buildEscPosInvoice(Invoice invoice)
{
    _ensureLogoLoaded();
    // One attempt only. preloadLogo handles its own download and decoding errors, so the receipt
    // is still built when no logo can be had.
    if (_logoRaster().isEmpty())
        co_await preloadLogo();
    co_return _buildEscPosInvoice(invoice, _paperWidthMm());
}

ReceiptPreviewData InvoicePrintService::previewInvoice(const Invoice &invoice, double paperWidthMm)
{
    // The preview uses the saved logo at most and does not start a download.
    _ensureLogoLoaded();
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
    // The width must be read before png is moved away. Bytes that do not decode give a null image
    // and so width 0, yet they are still kept.
    cache.pngWidth = png ? QImage::fromData(*png, "PNG").width() : 0;
    cache.png = std::move(png);
}
