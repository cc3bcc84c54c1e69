// A thermal receipt of 30 item lines with the restaurant's logo laid out as ESC/POS bytes, as a print
// does it: the logo's raster is prepared once and appended, the layout runs per receipt. Budget: 5 ms.

#include "app_services/invoice_print_service.h"
#include "app_services/printing/esc_pos_generator.h"
#include "app_services/printing/receipt_restaurant.h"
#include "support/thirty_line_invoice.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace
{

void BM_EscPosReceiptWithLogo(benchmark::State &state)
{
    state.SetLabel("budget 5 ms");
    // A 220 by 73 logo, the largest an 80 mm receipt prints.
    QImage logo(220, 73, QImage::Format_RGB32);
    logo.fill(Qt::white);
    for (int y = 0; y < logo.height(); ++y)
        for (int x = (y % 2); x < logo.width(); x += 3)
            logo.setPixel(x, y, qRgb(0, 0, 0));
    EscPosGenerator generator(PaperSize::mm80);
    InvoicePrintService::_setLogoRaster(generator.image(logo));

    ReceiptRestaurantSource::set(benchRestaurant);

    const create_invoice_response::Invoice invoice = thirtyLineInvoice();
    for (auto _ : state)
        benchmark::DoNotOptimize(InvoicePrintService::_buildEscPosInvoice(invoice, 80));
    ReceiptRestaurantSource::set({});
}

} // namespace

BENCHMARK(BM_EscPosReceiptWithLogo)->Unit(benchmark::kMillisecond)->MinTime(1.0);
