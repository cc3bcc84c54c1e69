// A thermal receipt of 30 item lines with the restaurant's logo laid out as ESC/POS bytes, as a print
// does it: the logo's raster is prepared once and appended, the layout runs per receipt. Budget: 5 ms.

#include "core/services/invoice_print_service.h"
#include "core/services/printing/esc_pos_generator.h"
#include "core/services/printing/receipt_restaurant.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace
{

create_invoice_response::Invoice thirtyLineInvoice()
{
    create_invoice_response::Invoice invoice;
    invoice.id = QStringLiteral("65a1b2c3d4e5f60718293a4b");
    invoice.invoiceNumber = QStringLiteral("INV-2025-0042");
    invoice.createdAt = QDateTime(QDate(2025, 1, 16), QTime(19, 35));
    invoice.user =
        create_invoice_response::User{QStringLiteral("Rahul Sharma"), QStringLiteral("9876543210")};
    for (int i = 0; i < 30; ++i) {
        create_invoice_response::Item item;
        item.name = i % 3 == 0 ? QStringLiteral("Paneer Butter Masala Special Thali %1").arg(i)
                               : QStringLiteral("Butter Naan %1").arg(i);
        item.quantity = 1 + i % 4;
        item.priceAtOrderTime = 45.5 + i;
        item.total = *item.quantity * *item.priceAtOrderTime;
        invoice.items.append(item);
    }
    create_invoice_response::Charges charges;
    charges.subTotal = 4321.5;
    charges.discount = 50;
    charges.appliedCharges = {
        {QStringLiteral("CGST"), QStringLiteral("percentage"), JsonNumber(2.5), 106.79, {}},
        {QStringLiteral("SGST"), QStringLiteral("percentage"), JsonNumber(2.5), 106.79, {}}};
    charges.grandTotal = 4485.08;
    invoice.charges = charges;
    invoice.payment = create_invoice_response::Payment{QStringLiteral("upi"), {}, {}, {}, {}};
    return invoice;
}

void BM_EscPosReceiptWithLogo(benchmark::State &state)
{
    // A 220 by 73 logo, the largest an 80 mm receipt prints.
    QImage logo(220, 73, QImage::Format_RGB32);
    logo.fill(Qt::white);
    for (int y = 0; y < logo.height(); ++y)
        for (int x = (y % 2); x < logo.width(); x += 3)
            logo.setPixel(x, y, qRgb(0, 0, 0));
    EscPosGenerator generator(PaperSize::mm80);
    InvoicePrintService::_setLogoRaster(generator.image(logo));

    CommonRestaurant restaurant;
    restaurant.name = QStringLiteral("The Spice Route");
    restaurant.address = QStringLiteral("No. 12, 100 Feet Road, Indiranagar, Bengaluru 560038");
    restaurant.phone = QStringLiteral("+91 98765 43210");
    ReceiptRestaurantSource::set([restaurant] { return ReceiptRestaurant{restaurant, std::nullopt}; });

    const create_invoice_response::Invoice invoice = thirtyLineInvoice();
    for (auto _ : state)
        benchmark::DoNotOptimize(InvoicePrintService::_buildEscPosInvoice(invoice, 80));
    ReceiptRestaurantSource::set({});
}

} // namespace

BENCHMARK(BM_EscPosReceiptWithLogo)->Unit(benchmark::kMillisecond)->MinTime(1.0);
