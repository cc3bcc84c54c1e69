// The PDF invoice, read back with poppler's tools: page sizes by paper width, the text of each section, the
// hidden customer row, paging of a long invoice on A4 and Devanagari kept as text.

#include "localization/app_translations.h"
#include "platform/translator.h"
#include "receipt_fixtures.h"
#include "support/await_task.h"
#include "support/pdf_reading.h"

#include "app_services/pdf/invoice_pdf_helper.h"

#include <gtest/gtest.h>

namespace
{

TEST(InvoicePdf, PageSizeFollowsThePaper)
{
    // pdfinfo prints whole points: 164.41, 226.77 and 566.65 wide rolls; A4 595.28 x 841.89.
    struct Case {
        // 199.9 and 200 sit on either side of the switch: just below 200 mm the page is still a
        // roll of that width, from 200 mm on it is A4.
        double paperWidthMm;
        QString size;
    } cases[] = {{58, "164 x "},
                 {80, "227 x "},
                 {199.9, "567 x "},
                 {200, "595 x 842 pts (A4)"},
                 {210, "595 x 842 pts (A4)"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.paperWidthMm);
        // Only the start of the size is compared, so the rolls fix the width and leave the height
        // open, whereas A4 is given in full.
        const QString size =
            pdfInfo(InvoicePdfHelper::renderPdf(dineInInvoice(), c.paperWidthMm, {}), "Page size");
        EXPECT_TRUE(size.startsWith(c.size)) << size.toStdString();
    }
}

TEST(InvoicePdf, EverySectionIsRealText)
{
    ScopedReceiptRestaurant restaurant(spiceRoute());
    Translator::instance().setTable(AppTranslations::keys()); // the footer's texts come from the table
    const QString page = pdfText(InvoicePdfHelper::renderPdf(dineInInvoice(), 80, {}));
    for (const char *expected :
         {"The Spice Route", "Tel: +91 98765 43210", "GSTIN: 29ABCDE1234F1Z5", "Invoice Number:",
          "INV-2025-0042", "Customer: Rahul Sharma", "ITEM", "QTY", "RATE", "TOTAL", "Paneer Tikka",
          "Sub Total:", "Grand Total :", "Payment Method :", "Thank You! Visit Again", "Powered by TUNZO"}) {
        EXPECT_TRUE(page.contains(expected)) << expected << "\n" << page.toStdString();
    }
    // Empties the shared table again, so later tests do not inherit these texts.
    Translator::instance().setTable({});
}

TEST(InvoicePdf, ACounterBillHidesTheCustomerRow)
{
    Invoice invoice = walkInInvoice();
    invoice.user = create_invoice_response::User{QStringLiteral("POS"), QStringLiteral("0000000000")};
    const QString page = pdfText(InvoicePdfHelper::renderPdf(invoice, 80, {}));
    // Shows that the page was rendered and read, without which the two absences below would prove
    // nothing.
    EXPECT_TRUE(page.contains("Invoice Number:"));
    EXPECT_FALSE(page.contains("Customer:"));
    EXPECT_FALSE(page.contains("Mobile:"));
}

TEST(InvoicePdf, ALongInvoiceContinuesOnA4PagesWithEveryItem)
{
    const QByteArray pdf = InvoicePdfHelper::renderPdf(manyDishesInvoice(120), 210, {});
    EXPECT_GT(pdfInfo(pdf, "Pages").toInt(), 1);
    const QString page = pdfText(pdf);
    // The space after the number belongs to the search: without it "Dish number 1" would also be
    // found in "Dish number 12" and a lost first dish would go unnoticed.
    for (int i = 1; i <= 120; ++i)
        EXPECT_TRUE(page.contains(QStringLiteral("Dish number %1 ").arg(i))) << i;
    // The search is case-sensitive, so the capitals of the heading are counted once per page and
    // ordinary "Item" texts are not.
    EXPECT_EQ(page.count("ITEM"), pdfInfo(pdf, "Pages").toInt()); // the heading on every page
}

TEST(InvoicePdf, AHindiRestaurantNameStaysText)
{
    ReceiptRestaurant hindi = spiceRoute();
    hindi.restaurant->name = QStringLiteral("मसाला घर");
    ScopedReceiptRestaurant restaurant(hindi);
    EXPECT_TRUE(
        pdfText(InvoicePdfHelper::renderPdf(dineInInvoice(), 80, {})).contains(QStringLiteral("मसाला घर")));
}

TEST(InvoicePdf, TheTestPageAndTheBlackAndWhiteLogo)
{
    const QString page = pdfText(await(InvoicePdfHelper::generateTestReceiptPdf(100)).bytes);
    EXPECT_TRUE(page.contains("TEST RECEIPT"));
    EXPECT_TRUE(page.contains("100 mm"));

    // One pixel on each side of the black and white threshold. With red, green and blue equal, the
    // luminance is the channel value itself, so 160 and 140 need no weighting.
    QImage grey(2, 1, QImage::Format_ARGB32);
    grey.setPixel(0, 0, qRgba(160, 160, 160, 255)); // luminance 160: white
    grey.setPixel(1, 0, qRgba(140, 140, 140, 100)); // luminance 140: black, alpha kept
    // PNG is lossless, so exact pixel values can be compared; the conversion gives them one format
    // with alpha, whatever format the decoder chose.
    const QImage bw =
        QImage::fromData(InvoicePdfHelper::toBlackAndWhitePng(grey)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(bw.pixel(0, 0), qRgba(255, 255, 255, 255));
    EXPECT_EQ(qAlpha(bw.pixel(1, 0)), 100);
    EXPECT_EQ(qRed(bw.pixel(1, 0)), 0);
}

} // namespace
