/*
 * Lays out a restaurant invoice, or a printer test slip, as rows on a PdfRowLayout and turns them
 * into PDF bytes or a printable document. generatePdf first waits for the restaurant's logo and
 * then goes through invoiceLayout; renderPdf goes the same way with a logo its caller supplies.
 * invoiceLayout calls the add functions in page order, since the layout only stacks rows
 * downwards. Restaurant details come from ReceiptRestaurantSource::current(), amounts from the
 * invoice.
 */
#include "core/services/pdf/invoice_pdf_helper.h"

#include "core/services/pdf/pdf_row_layout.h"
#include "core/services/printing/logo_download.h"
#include "core/services/printing/receipt_restaurant.h"
#include "core/utils/user_image_url.h"

#include <QBuffer>
#include <QDateTime>
#include <QLocale>
#include <cmath>

using namespace std::chrono_literals;

namespace
{

using create_invoice_response::Invoice;

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// The number as received: whole numbers without a decimal point, others in their shortest form.
QString asReceived(double value)
{
    // 5.0 equals its floor and gives "5"; 2.5 does not and gives "2.5", in the default format of
    // six significant digits.
    return value == std::floor(value) ? QString::number(static_cast<long long>(value))
                                      : QString::number(value);
}

QString capitalised(const QString &text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

// Hides the customer only when both name and mobile say nothing: "Guest" with "N/A" is hidden,
// "Guest" with a real number is printed. Both are trimmed and lowered first, so the lists must
// hold lower-case entries.
bool hideCustomerInfo(const QString &name, const QString &mobile)
{
    static const QStringList anonymousNames{QString(), QStringLiteral("pos"), QStringLiteral("admin"),
                                            QStringLiteral("guest")};
    static const QStringList noMobiles{QString(), QStringLiteral("n/a"), QStringLiteral("na"),
                                       QStringLiteral("-")};
    const QString m = mobile.trimmed().toLower();
    // A mobile of zeros alone, such as "0000000000", counts as none. The empty text is excluded
    // because its count of zeros would also equal its size.
    const bool zeros = !m.isEmpty() && m.count(u'0') == m.size();
    return anonymousNames.contains(name.trimmed().toLower()) && (noMobiles.contains(m) || zeros);
}

void addHeader(PdfRowLayout &layout, const std::optional<QImage> &logo)
{
    QString name, address, phone, gst;
    if (const auto source = ReceiptRestaurantSource::current()) {
        if (source->restaurant) {
            name = capitalised(source->restaurant->name.value_or(QString()));
            address = source->restaurant->address.value_or(QString());
            phone = source->restaurant->phone.value_or(QString());
        }
        if (source->paymentSettings)
            gst = source->paymentSettings->gstNumber.value_or(QString()).trimmed();
    }
    const PdfScale &scale = layout.scale();
    layout.logo(logo, name.isEmpty() ? QStringLiteral("R") : name.left(1).toUpper());
    layout.gap(scale.sectionGap);
    layout.centred(name, scale.restaurantName, true);
    layout.gap(2);
    if (!address.isEmpty())
        layout.centred(QString(address).replace(u'\n', QStringLiteral(", ")), scale.detail);
    if (!phone.isEmpty())
        layout.centred(QStringLiteral("Tel: ") + phone, scale.detail);
    // A number that already starts with GST, in any case, prints as it is; others get the GSTIN
    // label, so the label is not doubled.
    if (!gst.isEmpty())
        layout.centred(gst.toUpper().startsWith(QLatin1String("GST")) ? gst : QStringLiteral("GSTIN: ") + gst,
                       scale.detail);
    layout.gap(2);
    layout.rule();
    layout.gap(scale.sectionGap);
}

void addInvoiceInfo(PdfRowLayout &layout, const Invoice &invoice)
{
    const PdfScale &scale = layout.scale();
    const QString number =
        invoice.displayNumber().isEmpty() ? QStringLiteral("N/A") : invoice.displayNumber();
    // The creation time is shown in the machine's time zone; without one the moment of printing is
    // used, so two runs can differ.
    const QDateTime when =
        invoice.createdAt ? invoice.createdAt->toLocalTime() : QDateTime::currentDateTime();
    // The C locale keeps AM and PM in English on every system, and AP makes hh a 12-hour value:
    // 15:05 prints as 03:05 PM.
    const QString date = QLocale::c().toString(when, QStringLiteral("dd-MM-yyyy hh:mm AP"));
    layout.pair(QStringLiteral("Invoice Number: ") + number.toUpper(), date, scale.detail);
    // The fallbacks Guest and N/A are both on hideCustomerInfo's lists, so an invoice without a
    // user prints no customer row.
    const QString name = invoice.user && invoice.user->name ? *invoice.user->name : QStringLiteral("Guest");
    const QString mobile =
        invoice.user && invoice.user->mobile ? *invoice.user->mobile : QStringLiteral("N/A");
    if (!hideCustomerInfo(name, mobile)) {
        layout.gap(2);
        layout.pair(QStringLiteral("Customer: ") + name, QStringLiteral("Mobile: ") + mobile, scale.detail);
    }
    layout.gap(scale.infoGap);
}

void addItemsTable(PdfRowLayout &layout, const Invoice &invoice)
{
    const PdfScale &scale = layout.scale();
    // The shares add up to 9 and are repeated in the item rows and the totals, which keeps the
    // columns aligned; change them together. On 80 mm paper about 220.8 points are free, so ITEM
    // gets 98 and QTY 24.5.
    const QList<PdfColumn> heading{{QStringLiteral("ITEM"), 4, Qt::AlignLeft},
                                   {QStringLiteral("QTY"), 1, Qt::AlignHCenter},
                                   {QStringLiteral("RATE"), 2, Qt::AlignRight},
                                   {QStringLiteral("TOTAL"), 2, Qt::AlignRight}};
    layout.rule();
    layout.beginTable(heading, scale.tableTitle);
    long long quantities = 0;
    for (const auto &item : invoice.items) {
        QString label = item.name.value_or(QString());
        if (item.isLoyaltyReward)
            label += QStringLiteral(" (Free - loyalty reward)");
        const int quantity = item.quantity.value_or(0);
        const double rate = item.priceAtOrderTime.value_or(0);
        quantities += quantity;
        // The total is worked out from the unrounded rate, so it can differ from the printed
        // figures: 3 at 33.4 shows 33 and 100.
        layout.tableRow({{label, 4, Qt::AlignLeft},
                         {QString::number(quantity), 1, Qt::AlignHCenter},
                         {fixed(rate, 0), 2, Qt::AlignRight},
                         {fixed(quantity * rate, 0), 2, Qt::AlignRight}},
                        scale.detail, scale.itemPadding);
    }
    // Ends the table before the rule and the totals, so a page that starts with them gets no
    // repeated heading.
    layout.endTable();
    layout.rule();
    // The money total is the invoice's own subtotal, not a sum of the rows above; just the
    // quantities are added up here.
    const QString subTotal = invoice.charges && invoice.charges->subTotal
                                 ? fixed(*invoice.charges->subTotal, 0)
                                 : QStringLiteral("0");
    layout.columns({{QString(), 4, Qt::AlignLeft},
                    {QString::number(quantities), 1, Qt::AlignHCenter},
                    {QString(), 2, Qt::AlignRight},
                    {subTotal, 2, Qt::AlignRight}},
                   scale.tableTotals, true, 2);
    layout.gap(scale.sectionGap);
}

void addCharges(PdfRowLayout &layout, const Invoice &invoice)
{
    if (!invoice.charges)
        return;
    const auto &charges = *invoice.charges;
    const double size = layout.scale().detail;
    layout.charge(QStringLiteral("Sub Total:"), fixed(charges.subTotal.value_or(0), 2), size);
    // A value above zero must be present, so the dereference holds; a missing or zero discount
    // prints no row.
    if (charges.discount.value_or(0) > 0)
        layout.charge(QStringLiteral("Discount:"), u'-' + fixed(*charges.discount, 2), size);
    if (charges.loyaltyDiscount.value_or(0) > 0)
        layout.charge(QStringLiteral("Loyalty reward:"), u'-' + fixed(*charges.loyaltyDiscount, 2), size);
    for (const auto &charge : charges.appliedCharges) {
        // The negated test skips NaN as well as missing, zero and negative amounts.
        if (!(charge.amount.value_or(0) > 0))
            continue;
        QString label = charge.name.value_or(QString());
        // A percentage charge named Service with the value 5 reads "Service (5%):"; other types
        // keep the bare name.
        if (charge.type == QStringLiteral("percentage") && charge.value)
            label += QStringLiteral(" (") + asReceived(charge.value->toDouble()) + QStringLiteral("%)");
        layout.charge(label + u':', fixed(*charge.amount, 2), size);
    }
}

void addFooter(PdfRowLayout &layout, const Invoice &invoice)
{
    const PdfScale &scale = layout.scale();
    const double grandTotal = invoice.charges ? invoice.charges->grandTotal.value_or(0) : 0;
    layout.rule();
    layout.centred(QStringLiteral("Grand Total : ") + fixed(grandTotal, 2), scale.grandTotal, true);
    layout.rule();
    layout.gap(scale.footerGap);
    const std::optional<QString> method = invoice.payment ? invoice.payment->method : std::nullopt;
    layout.centred(QStringLiteral("Payment Method : ") +
                       (method ? capitalised(*method) : QStringLiteral("Cash")),
                   scale.detail);
    layout.gap(scale.footerGap);
    layout.centred(QStringLiteral("Thank You Visit Again"), scale.thanks);
    layout.gap(1);
    layout.centred(QStringLiteral("Powered By Tunzo"), scale.thanks);
}

} // namespace

// The invoice comes by value because the coroutine suspends during the download, when a caller's
// reference could already be gone.
QCoro::Task<PrintablePdf> InvoicePdfHelper::generatePdf(Invoice invoice, double paperWidthMm)
{
    std::optional<QImage> logo;
    const auto source = ReceiptRestaurantSource::current();
    const QString logoUrl =
        source && source->restaurant ? source->restaurant->logoUrl.value_or(QString()) : QString();
    if (const QString url = formatUserImageUrl(logoUrl); !url.isEmpty()) {
        // A failed download, or a body that is no picture, leaves logo empty and the initial is
        // drawn instead: a null image gives an empty PNG, which decodes to a null image again.
        if (const auto body = co_await logo_download::fetch(url, 4s)) {
            QImage image = QImage::fromData(toBlackAndWhitePng(QImage::fromData(*body)));
            if (!image.isNull())
                logo = image;
        }
    }
    co_return invoiceLayout(invoice, paperWidthMm, logo).printable();
}

QByteArray InvoicePdfHelper::renderPdf(const Invoice &invoice, double paperWidthMm,
                                       const std::optional<QImage> &logo)
{
    return invoiceLayout(invoice, paperWidthMm, logo).render();
}

PdfRowLayout InvoicePdfHelper::invoiceLayout(const Invoice &invoice, double paperWidthMm,
                                             const std::optional<QImage> &logo)
{
    PdfRowLayout layout(paperWidthMm);
    addHeader(layout, logo);
    addInvoiceInfo(layout, invoice);
    addItemsTable(layout, invoice);
    addCharges(layout, invoice);
    layout.gap(layout.scale().sectionGap);
    addFooter(layout, invoice);
    return layout;
}

// Uses fixed point sizes instead of the paper scale and reads neither an invoice nor the
// restaurant, so it prints without any data loaded.
QCoro::Task<PrintablePdf> InvoicePdfHelper::generateTestReceiptPdf(double paperWidthMm)
{
    PdfRowLayout layout(paperWidthMm);
    layout.centred(QStringLiteral("TEST RECEIPT"), 16, true);
    layout.gap(4);
    layout.centred(QStringLiteral("Printer Connected Successfully"), 10);
    layout.rule(8, false);
    layout.pair(QStringLiteral("Paper Width:"), fixed(paperWidthMm, 0) + QStringLiteral(" mm"), 10);
    layout.pair(QStringLiteral("Date & Time:"),
                QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("dd-MM-yyyy hh:mm AP")),
                10);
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
    // The loop below reads each scan line as 32-bit QRgb values, which holds only in a format such
    // as ARGB32.
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb p = line[x];
            // The weights add up to 1, so the result stays within 0 and 255. Pure green gives
            // 149.685, rounds to 150 and turns white; pure red gives 76 and turns black. Alpha is
            // kept, so transparent areas stay transparent.
            const long luminance = std::lround(0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p));
            const int level = luminance >= 150 ? 255 : 0;
            line[x] = qRgba(level, level, level, qAlpha(p));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixels.save(&buffer, "PNG");
    return png;
}
