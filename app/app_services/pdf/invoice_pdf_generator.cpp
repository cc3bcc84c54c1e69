/*
 * Lays out the guest's receipt as one PDF page from the texts of CustomerReceiptTexts. `generate`
 * first waits for the logo and then calls `layout`, which runs without waiting and lets five
 * builders append their sections to one page. The page grows downwards with each call, so the
 * order of the calls is the order on paper. Wording and number formats come mostly from the Texts
 * functions, while sizes, gaps and column shares are set here.
 */
#include "app_services/pdf/invoice_pdf_generator.h"

#include "app_services/pdf/customer_receipt_texts.h"
#include "app_services/printing/logo_download.h"
#include "core/utils/user_image_url.h"
#include "platform/translator.h"

using namespace std::chrono_literals;
namespace Texts = CustomerReceiptTexts;

namespace
{

constexpr double kReceiptRuleBand = 16;
// Used for both the logo picture and the initial disc, so the header keeps its proportions with
// either one.
constexpr double kReceiptLogo = 60;
constexpr double kReceiptChargeValueWidth = 50;

// Item 4 shares, left; Qty 1, centred; Rate and Total 2 each, right.
QList<PdfColumn> receiptColumns(const Texts::ItemRow &row)
{
    // The heading, the item rows and the totals all pass through here, which keeps their columns
    // in line. There are nine shares in all, so the item name has 4/9 of the row, the quantity
    // 1/9, and the rate and total 2/9 each.
    return {{row.name, 4, Qt::AlignLeft},
            {row.quantity, 1, Qt::AlignHCenter},
            {row.rate, 2, Qt::AlignRight},
            {row.total, 2, Qt::AlignRight}};
}

// Every way of having no picture ends as none: an empty address, a download without a body, or
// bytes that do not decode as an image. The header then draws the initial disc. The download is
// given four seconds, which bounds how long the receipt waits for it.
QCoro::Task<std::optional<QImage>> fetchReceiptLogo(QString logoUrl)
{
    const QString url = formatUserImageUrl(logoUrl);
    if (url.isEmpty())
        co_return std::nullopt;
    auto fetching = logo_download::fetch(url, 4s);
    const std::optional<QByteArray> body = co_await std::move(fetching);
    if (!body)
        co_return std::nullopt;
    QImage image = QImage::fromData(*body);
    co_return image.isNull() ? std::nullopt : std::optional<QImage>(std::move(image));
}

} // namespace

// `data` and `gstNumber` are taken by value because the coroutine suspends during the logo
// download and reads them afterwards, when the caller's own objects may be gone.
QCoro::Task<PrintablePdf> InvoicePdfGenerator::generate(Data data, std::optional<QString> gstNumber)
{
    const QString logoUrl = data.restaurant ? data.restaurant->logoUrl.value_or(QString()) : QString();
    auto fetching = fetchReceiptLogo(logoUrl);
    const std::optional<QImage> logo = co_await std::move(fetching);
    co_return layout(data, gstNumber, logo).printable();
}

PdfRowLayout InvoicePdfGenerator::layout(const Data &data, const std::optional<QString> &gstNumber,
                                         const std::optional<QImage> &logo)
{
    PdfRowLayout page = PdfRowLayout::rollInPoints(kPageWidth, kMargin);
    buildInvoiceHeader(page, data, gstNumber, logo);
    buildInvoiceMetaRow(page, data);
    buildInvoiceItemsTable(page, data);
    buildInvoiceChargesSection(page, data);
    buildInvoiceFooter(page, data);
    return page;
}

void InvoicePdfGenerator::buildInvoiceHeader(PdfRowLayout &page, const Data &data,
                                             const std::optional<QString> &gstNumber,
                                             const std::optional<QImage> &logo)
{
    const QString name = Texts::restaurantName(data);
    // A picture that is present but null is treated like a missing one.
    if (logo && !logo->isNull())
        page.roundPicture(*logo, kReceiptLogo);
    else
        page.initialDisc(Texts::initialOf(name), kReceiptLogo, 32);
    page.gap(8);
    page.centred(name, 16, true);
    page.gap(4);
    for (const QString &line :
         {Texts::addressLine(data), Texts::phoneLine(data), Texts::gstLine(gstNumber)}) {
        // Missing lines arrive as empty texts and are skipped, so they leave no blank row in the
        // header.
        if (!line.isEmpty())
            page.centred(line, 9);
    }
    page.gap(4);
    page.rule(kReceiptRuleBand);
    page.gap(8);
}

void InvoicePdfGenerator::buildInvoiceMetaRow(PdfRowLayout &page, const Data &data)
{
    const Texts::MetaRow row = Texts::metaRow(data);
    page.pair(row.invoice, row.date, 9);
    // metaRow sets the customer and the mobile together, so testing the customer decides the whole
    // line.
    if (row.customer)
        page.pair(*row.customer, row.mobile.value_or(QString()), 9);
    page.gap(8);
}

void InvoicePdfGenerator::buildInvoiceItemsTable(PdfRowLayout &page, const Data &data)
{
    page.rule(kReceiptRuleBand);
    // The heading is built as an ItemRow so that it gets the same columns as the items. Rows
    // belong between beginTable and endTable.
    page.beginTable(receiptColumns({QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("Rate"),
                                    QStringLiteral("Total")}),
                    10, kReceiptRuleBand);
    for (const Texts::ItemRow &row : Texts::itemRows(data.items, trKey(QStringLiteral("lyFreeRewardPlain"))))
        page.tableRow(receiptColumns(row), 10, 3);
    page.endTable();
    page.rule(kReceiptRuleBand);
    page.gap(6);
    // The totals are drawn after the table has ended, with the same column shares, so each sum
    // stands below its own column.
    page.columns(receiptColumns(Texts::totalsRow(data.items)), 11, true);
    page.gap(10);
}

void InvoicePdfGenerator::buildInvoiceChargesSection(PdfRowLayout &page, const Data &data)
{
    // At least the sub-total row is drawn, even for an invoice without charges.
    for (const Texts::ChargeRow &row : Texts::chargeRows(data.charges))
        page.charge(row.label, row.value, 10, kReceiptChargeValueWidth);
    page.gap(6);
    page.rule(kReceiptRuleBand);
    page.gap(4);
    page.centred(Texts::grandTotalLine(data.charges), 13, true);
    page.gap(4);
    page.rule(kReceiptRuleBand);
    page.gap(6);
}

void InvoicePdfGenerator::buildInvoiceFooter(PdfRowLayout &page, const Data &data)
{
    page.centred(Texts::paymentModeLine(data.payment), 10);
    page.gap(12);
    page.centred(QStringLiteral("Thank You Visit Again"), 9);
    page.gap(2);
    page.centred(QStringLiteral("Powered By Tunzo"), 9);
}
