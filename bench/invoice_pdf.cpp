// The PDF invoice of 30 item lines on A4, laid out and written as the share and download actions make it
// (the logo already at hand). Budget: 60 ms.

#include "app_services/pdf/invoice_pdf_helper.h"
#include "app_services/printing/receipt_restaurant.h"
#include "support/thirty_line_invoice.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr double kA4WidthMm = 210;

void BM_A4InvoicePdf(benchmark::State &state)
{
    state.SetLabel("budget 60 ms");
    ReceiptRestaurantSource::set(benchRestaurant);

    const create_invoice_response::Invoice invoice = thirtyLineInvoice();
    for (auto _ : state)
        benchmark::DoNotOptimize(InvoicePdfHelper::renderPdf(invoice, kA4WidthMm, std::nullopt));
    ReceiptRestaurantSource::set({});
}

} // namespace

BENCHMARK(BM_A4InvoicePdf)->Unit(benchmark::kMillisecond)->MinTime(1.0);
