/*
 * Builds the signed-in restaurant's invoice PDF for a given paper width, and a fixed test receipt.
 * There are two ways in: generatePdf downloads the logo and searches further for a missing GST
 * number, while renderPdf and invoiceLayout work at once with the logo they are given and the
 * payment settings' number. Both meet in composeLayout, which puts the header, invoice details,
 * items, charges and footer on one page. The same paper width has to reach every section, since
 * each is built for it separately.
 */
#include "app_services/pdf/invoice_pdf_helper.h"

#include "app_services/pdf/invoice_gst_number.h"
#include "app_services/pdf/pdf_charges_section.h"
#include "app_services/pdf/pdf_footer.h"
#include "app_services/pdf/pdf_header.h"
#include "app_services/pdf/pdf_invoice_info.h"
#include "app_services/pdf/pdf_items_table.h"
#include "app_services/pdf/pdf_row_layout.h"
#include "app_services/printing/logo_download.h"
#include "app_services/printing/receipt_restaurant.h"
#include "core/models/money_text.h"
#include "core/utils/number_text.h"
#include "core/utils/string_extensions.h"
#include "core/utils/user_image_url.h"

#include <QBuffer>
#include <QDateTime>
#include <QLocale>
#include <cmath>

using namespace std::chrono_literals;

namespace
{

using create_invoice_response::Invoice;

// The header's texts as the signed-in restaurant gives them; all empty without one.
struct HeaderTexts {
    QString name, address, phone;
    std::optional<QString> gstNumber;
    QString logoUrl;
};

// The restaurant and its payment settings are read independently, so either may be missing without
// losing the other's texts. The texts are copied out, which lets generatePdf keep them across its
// waits.
HeaderTexts restaurantHeaderTexts()
{
    HeaderTexts texts;
    const auto source = ReceiptRestaurantSource::current();
    if (!source)
        return texts;
    if (const auto &restaurant = source->restaurant) {
        texts.name = CustomStringCase::capitalizeFirstLetter(restaurant->name.value_or(QString()));
        texts.address = restaurant->address.value_or(QString());
        texts.phone = restaurant->phone.value_or(QString());
        texts.logoUrl = restaurant->logoUrl.value_or(QString());
    }
    if (source->paymentSettings)
        texts.gstNumber = source->paymentSettings->gstNumber;
    return texts;
}

PdfHeader headerOf(HeaderTexts texts, std::optional<QImage> logo, double paperWidthMm)
{
    return PdfHeader(std::move(texts.name), std::move(texts.address), std::move(texts.phone),
                     std::move(texts.gstNumber), std::move(logo), paperWidthMm);
}

QString dateText(const QDateTime &when)
{
    // The C locale keeps AM and PM in English, and "AP" makes "hh" a 12-hour value: 14:07 on 5
    // March 2025 reads "05-03-2025 02:07 PM".
    return QLocale::c().toString(when, QStringLiteral("dd-MM-yyyy hh:mm AP"));
}

// The address is taken by reference, so the caller's string has to stay alive; generatePdf awaits
// the call at once and holds the string in its own frame.
QCoro::Task<std::optional<QImage>> fetchLogo(const QString &logoUrl)
{
    const QString url = formatUserImageUrl(logoUrl);
    if (url.isEmpty())
        co_return std::nullopt;
    const auto body = co_await logo_download::fetch(url, 4s);
    if (!body)
        co_return std::nullopt;
    // Bytes that are no image decode to a null QImage, toBlackAndWhitePng answers that with an
    // empty array, and decoding the empty array gives a null image again, which the next line
    // turns into none.
    QImage image = QImage::fromData(InvoicePdfHelper::toBlackAndWhitePng(QImage::fromData(*body)));
    co_return image.isNull() ? std::nullopt : std::optional<QImage>(std::move(image));
}

} // namespace

// The header texts are read once, before the first wait, so the name, address and logo come from
// the same restaurant even if the sign-in changes meanwhile. The settings' GST number goes into
// `resolve`, and the answer is put back before `texts` is moved into the header.
QCoro::Task<PrintablePdf> InvoicePdfHelper::generatePdf(Invoice invoice, double paperWidthMm)
{
    HeaderTexts texts = restaurantHeaderTexts();
    std::optional<QImage> logo = co_await fetchLogo(texts.logoUrl);
    texts.gstNumber = co_await InvoiceGstNumber::resolve(std::move(texts.gstNumber));
    co_return composeLayout(invoice, paperWidthMm, headerOf(std::move(texts), std::move(logo), paperWidthMm))
        .printable();
}

QByteArray InvoicePdfHelper::renderPdf(const Invoice &invoice, double paperWidthMm,
                                       const std::optional<QImage> &logo)
{
    return invoiceLayout(invoice, paperWidthMm, logo).render();
}

// Runs without waiting, so the longer GST search of generatePdf is not made here: without a number
// in the payment settings the header gets none.
PdfRowLayout InvoicePdfHelper::invoiceLayout(const Invoice &invoice, double paperWidthMm,
                                             const std::optional<QImage> &logo)
{
    return composeLayout(invoice, paperWidthMm, headerOf(restaurantHeaderTexts(), logo, paperWidthMm));
}

// Fills the gaps of an incomplete invoice before the sections are built: no number gives "N/A", no
// creation time the current time, no user name "Guest", and no sub-total "0". A creation time is
// converted to local time first. Only a missing name or mobile is replaced; an empty one is passed
// on as it is.
PdfRowLayout InvoicePdfHelper::composeLayout(const Invoice &invoice, double paperWidthMm,
                                             const PdfHeader &header)
{
    const QString number = invoice.displayNumber();
    const auto &user = invoice.user;
    const auto &charges = invoice.charges;
    const PdfInvoiceInfo info(
        number.isEmpty() ? QStringLiteral("N/A") : number,
        dateText(invoice.createdAt ? invoice.createdAt->toLocalTime() : QDateTime::currentDateTime()),
        user && user->name ? *user->name : QStringLiteral("Guest"),
        user && user->mobile ? *user->mobile : QStringLiteral("N/A"), paperWidthMm);
    const PdfItemsTable items(invoice.items,
                              charges && charges->subTotal ? MoneyText::paiseWhenAny(*charges->subTotal)
                                                           : QStringLiteral("0"),
                              paperWidthMm);
    const PdfChargesSection chargeRows(charges, paperWidthMm);
    const PdfFooter footer(charges ? charges->grandTotal.value_or(0) : 0,
                           invoice.payment ? invoice.payment->method : std::nullopt, paperWidthMm);

    PdfRowLayout layout(paperWidthMm);
    // Each addTo appends below what is already there, so these calls fix the order of the sections
    // on paper.
    header.addTo(layout);
    info.addTo(layout);
    items.addTo(layout);
    chargeRows.addTo(layout);
    layout.gap(PdfScale(paperWidthMm).sectionGap);
    footer.addTo(layout);
    return layout;
}

// Uses fixed sample texts and no restaurant data, so a printer can be tried before anyone signs
// in. Only the paper width and the current time vary. Nothing is awaited inside; it is a coroutine
// so that callers get the same kind of task as from generatePdf.
QCoro::Task<PrintablePdf> InvoicePdfHelper::generateTestReceiptPdf(double paperWidthMm)
{
    PdfRowLayout layout(paperWidthMm);
    layout.centred(QStringLiteral("TEST RECEIPT"), 16, true);
    layout.gap(4);
    layout.centred(QStringLiteral("Printer Connected Successfully"), 10);
    // The sample total below is plain text and not a sum, so a change to either sample price needs
    // the total changed by hand.
    layout.rule(8, false);
    layout.pair(QStringLiteral("Paper Width:"), NumberText::whole(paperWidthMm) + QStringLiteral(" mm"), 10);
    layout.pair(QStringLiteral("Date & Time:"), dateText(QDateTime::currentDateTime()), 10);
    layout.rule(8, false);
    layout.centred(QStringLiteral("Sample Items List"), 11, true);
    layout.gap(4);
    layout.pair(QStringLiteral("1. Sample Dish A"), QStringLiteral("$10.00"), 10);
    layout.pair(QStringLiteral("2. Sample Beverage"), QStringLiteral("$5.00"), 10);
    layout.rule(8, false);
    layout.pair(QStringLiteral("Total:"), QStringLiteral("$15.00"), 12, true);
    layout.gap(12);
    layout.centred(QStringLiteral("Thank you for testing!"), 10, false, true);
    layout.gap(20);
    co_return layout.printable();
}

QByteArray InvoicePdfHelper::toBlackAndWhitePng(const QImage &image)
{
    if (image.isNull())
        return {};
    // ARGB32 stores each pixel as one 32-bit QRgb with its colour not multiplied by alpha, which
    // the cast below and the brightness formula rely on. The caller's image stays unchanged.
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb p = line[x];
            // The weights add up to 1, so a grey keeps its own value: 150 turns white and 149
            // black. Pure red gives 0.299 × 255, rounded to 76, and turns black; yellow gives 226
            // and turns white.
            const long luminance = std::lround(0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p));
            const int level = luminance >= 150 ? 255 : 0;
            // Alpha is kept, so transparent parts of a logo stay transparent and do not become a
            // black box.
            line[x] = qRgba(level, level, level, qAlpha(p));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // PNG is lossless, so the two levels survive being saved and decoded again in fetchLogo.
    pixels.save(&buffer, "PNG");
    return png;
}
