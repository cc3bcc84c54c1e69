// The PDF invoice's sections read back with poppler's tools: who counts as an anonymous customer, the
// invoice number kept on one line, the footer and loyalty texts through the translation table, and the GST
// number looked up where the restaurant's payment settings hold none.

#include "receipt_fixtures.h"
#include "support/await_task.h"
#include "support/pdf_reading.h"

#include "app_services/pdf/invoice_gst_number.h"
#include "app_services/pdf/invoice_pdf_helper.h"
#include "localization/app_translations.h"
#include "platform/translator.h"
#include "services/local_db_service/local_database_service.h"

#include <gtest/gtest.h>

namespace
{

// The first line of pdftotext's layout that holds `needle`, empty when none does.
QString sectionsLineWith(const QString &page, const QString &needle)
{
    for (const QString &line : page.split(u'\n'))
        if (line.contains(needle))
            return line;
    return {};
}

// A placeholder name alone does not hide the row: "POS" with 0000000000 shows nothing, while "POS"
// with 9876543210 shows both name and mobile. The reverse holds too: "Anita" with "000" keeps the
// customer row but drops the mobile, as a number of zeros counts as none.
TEST(InvoicePdfSections, TheCustomerRowShowsOnlyForSomeoneNamedOrReachable)
{
    struct Case {
        std::optional<create_invoice_response::User> user;
        bool customerRow;
        bool mobileShown;
    } cases[] = {
        {create_invoice_response::User{"POS", "0000000000"}, false, false},
        {std::nullopt, false, false}, // "Guest" with "N/A"
        {create_invoice_response::User{" Admin ", "-"}, false, false},
        {create_invoice_response::User{"guest", "NA"}, false, false},
        {create_invoice_response::User{"", ""}, false, false},
        {create_invoice_response::User{"POS", "9876543210"}, true, true},
        {create_invoice_response::User{"Anita", "000"}, true, false},
        {create_invoice_response::User{"Anita", "n/A"}, true, false},
        {create_invoice_response::User{"Anita", "9876543210"}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            c.user ? QString(c.user->name.value_or("") + " / " + c.user->mobile.value_or("")).toStdString()
                   : "no user");
        Invoice invoice = dineInInvoice();
        invoice.user = c.user;
        const QString page = pdfText(InvoicePdfHelper::renderPdf(invoice, 80, {}));
        // Guards the negative cases: a blank or unreadable page would also lack "Customer:" and
        // "Mobile:", so the page must first prove that it has text.
        EXPECT_TRUE(page.contains("Invoice Number:"));
        EXPECT_EQ(page.contains("Customer:"), c.customerRow) << page.toStdString();
        EXPECT_EQ(page.contains("Mobile:"), c.mobileShown) << page.toStdString();
    }
}

// The same number is tried on two roll widths and on A4. The lower-case input at 210 mm is
// expected in capitals, and the long number at 58 mm may lose its end but must neither push the
// date off the line nor continue on the next one.
TEST(InvoicePdfSections, TheInvoiceNumberStaysOnOneLineWithTheDate)
{
    struct Case {
        QString number;
        double paperWidthMm;
        QString shown;
    } cases[] = {
        {"INV-2025-0042", 80, "Invoice Number: INV-2025-0042"},
        {"INV-2025-0042", 58, "Invoice Number: INV-2025-0042"},
        {"inv-2025-0042", 210, "Invoice Number: INV-2025-0042"},
        {"INV-2025-BRANCH-KORAMANGALA-0000042-COUNTER-7", 58, "Invoice Number: INV"}, // cut short
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number.toStdString() + " at " + std::to_string(c.paperWidthMm));
        Invoice invoice = dineInInvoice();
        invoice.invoiceNumber = c.number;
        const QString page = pdfText(InvoicePdfHelper::renderPdf(invoice, c.paperWidthMm, {}));
        const QString line = sectionsLineWith(page, "Invoice Number:");
        EXPECT_TRUE(line.contains(c.shown)) << page.toStdString();
        EXPECT_TRUE(line.contains("16-01-2025")) << page.toStdString(); // the date on the same line
        // Searches the whole page, not just the line, because a wrapped remainder would land on
        // another line. Only the long number holds this run of digits; "INV-2025-0042" has a
        // hyphen before 0042, so it cannot match by accident.
        EXPECT_FALSE(page.contains("0000042")) << "no wrapped remainder\n" << page.toStdString();
    }
}

TEST(InvoicePdfSections, FooterAndLoyaltyTextsComeFromTheTranslationTable)
{
    // Hindi words without conjuncts or vowel signs drawn before their consonant, so that the text read
    // back is the text written.
    const Translator::Table hindiFooter{{"hi_IN",
                                         {{"grandTotal", "कुल जमा"},
                                          {"paymentMethod", "भुगतान"},
                                          {"cash", "नकद"},
                                          {"thankYouVisitAgain", "आभार"},
                                          {"tunzoMessage", "Tunzo सेवा"},
                                          {"lyRewardLine", "इनाम"},
                                          {"lyFreeRewardPlain", "उपहार"}}}};
    // The expected texts join a translated label with untranslated parts such as the amount 955.83
    // and the item name "Tea", so each case checks the table's word and the way the line is put
    // together around it.
    struct Case {
        Translator::Table table;
        QString language, country;
        QStringList expected;
    } cases[] = {
        {AppTranslations::keys(),
         "en",
         "US",
         {"Grand Total : 955.83", "Payment Method : Cash", "Thank You! Visit Again", "Powered by TUNZO",
          "Loyalty reward:", "Tea (Free - loyalty reward)"}},
        {hindiFooter,
         "hi",
         "IN",
         {"कुल जमा : 955.83", "भुगतान : नकद", "आभार", "Tunzo सेवा", "इनाम:", "Tea (उपहार)"}},
    };
    // One invoice serves both languages; the loop changes only the translator, so a difference
    // between the pages comes from the table and the locale.
    Invoice invoice = dineInInvoice();
    invoice.payment.reset();                       // no method reads as the translated cash
    invoice.items[2].name = QStringLiteral("Tea"); // the free loyalty item, short enough for one line
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        // The table and locale live in the process-wide Translator and are not passed to
        // renderPdf, so both have to be set before the page is rendered.
        Translator::instance().setTable(c.table);
        Translator::instance().setLocale(c.language, c.country);
        const QString page = pdfText(InvoicePdfHelper::renderPdf(invoice, 210, {}));
        for (const QString &text : c.expected)
            EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n" << page.toStdString();
    }
    // Puts the shared translator back for the tests that follow. A failed EXPECT does not leave
    // the function, so this is reached even when a text was missing.
    Translator::instance().setTable({});
    Translator::instance().setLocale("en", "US");
}

// The label "GSTIN: " is put before a bare number only. A value that already begins with "gstin"
// or "GST:" is printed as it stands, capitals unchanged, and a value of blanks counts as no number
// at all.
TEST(InvoicePdfSections, TheGstLineNamesTheNumberOnce)
{
    struct Case {
        std::optional<QString> gstNumber;
        QString line; // empty: no GST line
    } cases[] = {
        {"29ABCDE1234F1Z5", "GSTIN: 29ABCDE1234F1Z5"},
        {"  29ABCDE1234F1Z5 ", "GSTIN: 29ABCDE1234F1Z5"},
        {"gstin 29ABCDE1234F1Z5", "gstin 29ABCDE1234F1Z5"},
        {"GST: 29ABCDE1234F1Z5", "GST: 29ABCDE1234F1Z5"},
        {"   ", ""},
        {std::nullopt, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gstNumber.value_or("(none)").toStdString());
        ReceiptRestaurant restaurant = spiceRoute();
        // Writes through the optional, so the fixture restaurant must come with payment settings.
        restaurant.paymentSettings->gstNumber = c.gstNumber;
        // Lives for one pass of the loop, so each case renders with its own restaurant.
        ScopedReceiptRestaurant scoped(restaurant);
        const QString page = pdfText(InvoicePdfHelper::renderPdf(dineInInvoice(), 80, {}));
        if (c.line.isEmpty())
            EXPECT_FALSE(page.contains("GSTIN")) << page.toStdString();
        else
            EXPECT_TRUE(page.contains(c.line)) << page.toStdString();
        // Ignoring case matters here: "GSTIN: gstin 29..." would be a double label too, and a
        // case-sensitive search would miss it.
        EXPECT_FALSE(page.contains("GSTIN: GST", Qt::CaseInsensitive)); // never prefixed twice
    }
}

// Clears the process-wide sources when the test ends. The lambdas installed below refer to locals
// of the test, so they must not stay installed after it.
struct GstSourcesGuard {
    ~GstSourcesGuard() { InvoiceGstNumber::setSources({}); }
};

// The cases walk down the order of lookup: the number held by the caller, the reloaded one, the
// profile field, the cached settings, then the cached top level. A blank string at any of the
// first three steps counts as missing, and the fourth case holds both 09CACHED and 10TOP to show
// that the nested number wins.
TEST(InvoicePdfSections, AMissingGstNumberIsLookedUpAlongTheChain)
{
    struct Case {
        const char *name;
        std::optional<QString> known;
        std::optional<QString> reloaded;
        std::optional<QString> profileField;
        Json cached;
        std::optional<QString> expected;
        // False only for the first case: a usable held number must end the lookup before a reload
        // is started.
        bool reloadAsked;
    } cases[] = {
        {"held number wins", "29HELD", "27RELOADED", "07FIELD", Json::object(), "29HELD", false},
        {"blank held number reloads", "  ", "27RELOADED", "07FIELD", Json::object(), "27RELOADED", true},
        {"profile field, trimmed", std::nullopt, std::nullopt, " 07FIELD ", Json::object(), "07FIELD", true},
        {"blank reload and field: cached settings", std::nullopt, " ", " ",
         Json{{"settings", {{"gstNumber", "09CACHED"}}}, {"gstNumber", "10TOP"}}, "09CACHED", true},
        {"cached top-level number", std::nullopt, std::nullopt, std::nullopt, Json{{"gstNumber", "10TOP"}},
         "10TOP", true},
        {"cached settings without a number", std::nullopt, std::nullopt, std::nullopt,
         Json{{"settings", {{"upiId", "a@upi"}}}}, std::nullopt, true},
        {"nowhere", std::nullopt, std::nullopt, std::nullopt, Json::object(), std::nullopt, true},
    };
    GstSourcesGuard guard;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        // A coroutine lambda reaches `asked` and `c` through the lambda object, not through its
        // own frame. The result is awaited within the same pass, while the loop's locals are still
        // alive, and the next pass installs new sources before resolving again.
        InvoiceGstNumber::setSources({[&]() -> QCoro::Task<std::optional<QString>> {
                                          asked = true;
                                          co_return c.reloaded;
                                      },
                                      [&] { return c.profileField; }});
        // Stored before resolving, since the cache is the last place looked at. Cases without a
        // cached number store an empty object too, so that they do not lean on what the case
        // before them saved.
        await(LocalDatabaseService::instance().savePaymentSettings(c.cached));
        EXPECT_EQ(await(InvoiceGstNumber::resolve(c.known)), c.expected);
        EXPECT_EQ(asked, c.reloadAsked);
    }
}

TEST(InvoicePdfSections, TheGeneratedInvoicePrintsTheNumberFoundOnTheChain)
{
    ReceiptRestaurant restaurant = spiceRoute();
    // With no payment settings at all, not merely a blank number, the lookup has to start from
    // nothing.
    restaurant.paymentSettings.reset();
    ScopedReceiptRestaurant scoped(restaurant);
    GstSourcesGuard guard;
    // The first source is left empty, so there is no reload to call and the number can come from
    // the profile field.
    InvoiceGstNumber::setSources({{}, [] { return std::optional<QString>("33PROFILE1234"); }});
    // Goes through the awaited generatePdf rather than renderPdf, to show that the number found by
    // the lookup reaches the printed page.
    const QString page = pdfText(await(InvoicePdfHelper::generatePdf(dineInInvoice(), 80)).bytes);
    EXPECT_TRUE(page.contains("GSTIN: 33PROFILE1234")) << page.toStdString();
}

} // namespace
