// The guest's PDF receipt read back with poppler's tools: one page of the receipt's width with real text,
// the texts of each section, and the GST number and logo taken only from the invoice's own restaurant. The
// preview's actions: the file name made from the invoice id, "Invoice Downloaded" only for a written file,
// a generation failure reported, and the print job.

#include "guest_visit_fixture.h"
#include "support/await_task.h"
#include "support/pdf_reading.h"
#include "support/png_bytes.h"
#include "support/widget_test_support.h"

#include "app_services/pdf/customer_receipt_texts.h"
#include "app_services/pdf/invoice_pdf_generator.h"
#include "app_services/printing/receipt_restaurant.h"
#include "features/tunzo_user/controller/user_invoice_preview_controller.h"
#include "features/tunzo_user/view/user_invoice_preview_screen.h"
#include "platform/file_share.h"
#include "platform/pdf_print_dialog.h"
#include "services/local_db_service/local_database_service.h"
#include "session/session_state.h"
#include "shell/guest_wiring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

namespace
{

using Data = user_invoice_details_response::Data;

// Takes raw JSON text through the same fromJson parsing the response type uses, so a test can pass
// just the fields it needs. Whatever it leaves out reaches the code under test as absent, which is
// how the "NA" and "-" fallbacks below are exercised.
Data invoiceData(const std::string &json)
{
    return Data::fromJson(Json::parse(json));
}

// An invoice of "Chai Corner" (r9) for Asha, two items, GST and a service charge, paid by UPI.
const std::string kChaiCorner = R"({
  "invoiceId": "ab12cd34ef", "invoiceDate": "2024-05-01T04:30:00.000Z",
  "customer": {"name": "Asha", "mobile": "9876543210"},
  "restaurant": {"_id": "r9", "name": "Chai Corner", "address": "4 Station Lane\nNashik", "phone": "90000"},
  "items": [{"name": "Masala Chai", "quantity": 1, "priceAtOrderTime": 120, "total": 120},
            {"name": "Bun Maska", "quantity": 2, "priceAtOrderTime": 49.75, "total": 99.5,
             "isLoyaltyReward": true}],
  "charges": {"subTotal": 219.5, "discount": 0, "loyaltyDiscount": 0,
              "appliedCharges": [{"name": "GST", "type": "percentage", "value": 5, "amount": 10.98},
                                 {"name": "Service charge", "type": "amount", "value": 10, "amount": 10}],
              "grandTotal": 240.48},
  "payment": {"method": "upi"}
})";

// Takes the place of the save step and keeps what the controller hands over. The call is recorded
// before the outcome is chosen, so a refused save still counts as an attempt.
class RecordingShare : public FileShare
{
public:
    // False makes shareFile return no path, the answer a user gives by closing the save dialog.
    bool userSaves = true;
    // File name first, bytes second, the reverse of shareFile's argument order; entries are in
    // call order.
    QList<std::pair<QString, QByteArray>> shared;
    QCoro::Task<std::optional<QString>> shareFile(QByteArray bytes, QString fileName) override
    {
        shared << std::make_pair(fileName, bytes);
        co_return userSaves ? std::optional<QString>(QStringLiteral("/saved/") + fileName) : std::nullopt;
    }
};

// Accepts each job and reports success, so a test can tell from the list alone whether printing
// was reached.
class PrintingDialog : public PdfPrintDialog
{
public:
    QList<std::pair<QString, QByteArray>> jobs;
    QCoro::Task<bool> printPdf(PrintablePdf pdf, QString jobName) override
    {
        jobs << std::make_pair(jobName, pdf.bytes);
        co_return true;
    }
};

class GuestReceiptTest : public GuestVisitFixture
{
protected:
    // The base fixture comes first. The share is registered before a test builds its controller,
    // and the raw pointer is kept to read the recordings. The width of 1280 counts as a desktop
    // window, which the "Invoice Downloaded" message depends on.
    void SetUp() override
    {
        GuestVisitFixture::SetUp();
        share = new RecordingShare;
        Get::put<FileShare>(share, true);
        WidgetTest::windowOfWidth(1280);
    }

    // The registry, the receipt source and the session outlive a single test, so what
    // signInStaffElsewhere or a test put there is cleared here; otherwise the staff restaurant
    // would leak into the next test. The print dialog is removed here too, although just one test
    // registers it.
    void TearDown() override
    {
        Get::remove<FileShare>(true);
        Get::remove<PdfPrintDialog>(true);
        ReceiptRestaurantSource::set({});
        SessionState::instance().setCurrentRestaurant(std::nullopt);
        SessionState::instance().setCurrentPaymentSettings(std::nullopt);
        GuestVisitFixture::TearDown();
    }

    // The device also holds a staff account of another restaurant, with its own logo and GST number in
    // the session, the receipt source and the cached payment settings.
    void signInStaffElsewhere()
    {
        // The logo address points at the test server, so an unwanted fetch of it shows up among
        // the server's recorded requests.
        const auto staff =
            CommonRestaurant::fromJson(Json{{"_id", "r1"},
                                            {"name", "Staff Place"},
                                            {"logoUrl", server.baseUrl().toStdString() + "/staff.png"}});
        payment_settings::PaymentSettings settings;
        settings.gstNumber = QStringLiteral("27STAFF0000A1Z5");
        SessionState::instance().setCurrentRestaurant(staff);
        SessionState::instance().setCurrentPaymentSettings(settings);
        // Captures by value: the callback runs after this function has returned, when the two
        // locals are gone.
        ReceiptRestaurantSource::set([=] { return ReceiptRestaurant{staff, settings}; });
        // Awaited so that the cached copy is stored before the test makes its receipt.
        await(LocalDatabaseService::instance().savePaymentSettings(Json{{"gstNumber", "27STAFF0000A1Z5"}}));
    }

    // Runs the controller's real share action and takes the PDF from the recording, so the
    // generator is tested together with the choice of GST number and logo.
    QByteArray sharedPdf(const Data &data)
    {
        UserInvoiceDetailsResponse response;
        response.data = data;
        UserInvoicePreviewController preview(response);
        // Compared as a difference because a test may share more than once. EXPECT does not stop
        // the function, hence the isEmpty check before last(), which must not be called on an
        // empty list.
        const qsizetype before = share->shared.size();
        await(preview.onShare());
        EXPECT_EQ(share->shared.size(), before + 1);
        return share->shared.isEmpty() ? QByteArray() : share->shared.last().second;
    }

    // The GST line of the receipt the preview page shows for `data`; empty when it has none.
    static QString screenGstLine(const Data &data)
    {
        UserInvoiceDetailsResponse response;
        response.data = data;
        UserInvoicePreviewController preview(response);
        UserInvoicePreviewScreen screen(preview, GuestWiring::guestReach());
        WidgetTest::showIn(&screen, 600, 1400);
        // Looks for a visible label, so the screen has to be shown first. A missing or hidden
        // label gives null, which becomes the empty string the callers compare with.
        const auto *line = WidgetTest::visibleChild<QLabel>(&screen, QStringLiteral("receiptGst"));
        return line ? line->text() : QString();
    }

    // The instance registered in SetUp, new for each test, so the recordings start empty.
    RecordingShare *share = nullptr;
};

TEST_F(GuestReceiptTest, AReceiptOfAnotherRestaurantIsOneRollPageWithItsOwnTextsOnly)
{
    signInStaffElsewhere();
    visitAt("r1"); // the guest's table is at the staff's restaurant, whose GST number the table names
    // The staff logo can really be served, so the empty request list checked at the end means it
    // was not asked for, not that it failed to load.
    server.reply("GET", QStringLiteral("/staff.png"), {200, pngBytes(), {{"Content-Type", "image/png"}}});

    const QByteArray pdf = sharedPdf(invoiceData(kChaiCorner));

    EXPECT_EQ(pdfInfo(pdf, "Pages"), QStringLiteral("1"));
    // 226.4 points; the PDF page box holds whole points.
    EXPECT_TRUE(pdfInfo(pdf, "Page size").startsWith(QStringLiteral("226 x ")))
        << pdfInfo(pdf, "Page size").toStdString();
    const QString page = pdfText(pdf);
    // Several texts are derived: the id ab12cd34ef is cut to eight characters and upper-cased, the
    // address's line break becomes a comma, and the mobile keeps its first two and last three
    // digits. The totals add up as 219.5 + 10.98 + 10 = 240.48. The loyalty note is looked for in
    // two pieces because it wraps in the narrow name column.
    for (const char *expected :
         {"Chai Corner", "4 Station Lane, Nashik", "Tel: 90000", "Invoice: AB12CD34", "Key Name: Asha",
          "Mobile: 98*****210", "Masala Chai", "Bun Maska (Free -", "loyalty reward)", "219.5",
          "Sub Total :", "GST (5%) :", "10.98", "Service Charge :", "Grand Total : 240.48",
          "Payment Mode : Upi", "Thank You Visit Again", "Powered By Tunzo"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << "\n" << page.toStdString();
    // The invoice is from r9 and the table from r1, so neither the table's number nor the staff's
    // may appear, and the whole line is left out.
    EXPECT_FALSE(page.contains(QStringLiteral("GSTIN")));
    EXPECT_FALSE(page.contains(QStringLiteral("27STAFF")));
    EXPECT_FALSE(page.contains(QStringLiteral("Staff Place")));
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/staff.png")).isEmpty()) << "the staff logo was fetched";
}

TEST_F(GuestReceiptTest, TheGstNumberAndLogoAreThoseOfTheInvoicesOwnRestaurant)
{
    signInStaffElsewhere();
    visitAt("r9"); // the table is at Chai Corner, whose payment settings name its GST number
    // The visit's response is taken out, changed and assigned back. Its settings now carry r9, the
    // same identifier as the invoice's restaurant, which is what lets the number be used.
    auto info = visit->qrResponse.value();
    info->paymentSettings->gstNumber = QStringLiteral("29ABCDE5678F1Z5");
    info->paymentSettings->restaurantId = QStringLiteral("r9");
    visit->qrResponse = info;
    server.reply("GET", QStringLiteral("/chai.png"),
                 {200, pngBytes(Qt::blue, {40, 40}), {{"Content-Type", "image/png"}}});
    Data data = invoiceData(kChaiCorner);
    // Set after parsing because the test server's address is known only at run time.
    data.restaurant->logoUrl = server.baseUrl() + QStringLiteral("/chai.png");

    const QString page = pdfText(sharedPdf(data));

    EXPECT_TRUE(page.contains(QStringLiteral("GSTIN: 29ABCDE5678F1Z5"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("27STAFF")));
    const auto logoRequests = server.requestsTo(QStringLiteral("/chai.png"));
    // ASSERT rather than EXPECT, since first() on an empty list is undefined. The list was taken
    // before the second share further down, so that one cannot change the count.
    ASSERT_EQ(logoRequests.size(), 1);
    EXPECT_FALSE(logoRequests.first().hasHeader("Authorization")) << "the logo was asked for with the token";

    // The receipt on screen carries the same line.
    EXPECT_EQ(screenGstLine(data), QStringLiteral("GSTIN: 29ABCDE5678F1Z5"));

    // The same invoice without its restaurant's identifier cannot be matched: no GST line.
    data.restaurant->id.reset();
    EXPECT_FALSE(pdfText(sharedPdf(data)).contains(QStringLiteral("GSTIN")));
    EXPECT_EQ(screenGstLine(data), QString());
}

TEST(GuestReceiptTexts, SectionsFollowTheInvoice)
{
    namespace T = CustomerReceiptTexts;
    // An id shorter than eight characters is printed whole, without padding.
    EXPECT_EQ(T::metaRow(invoiceData(R"({"invoiceId":"ab12"})")).invoice, QStringLiteral("Invoice: AB12"));
    EXPECT_EQ(T::metaRow(invoiceData("{}")).invoice, QStringLiteral("Invoice: NA"));
    EXPECT_EQ(T::metaRow(invoiceData("{}")).date, QStringLiteral("-"));

    // An empty optional means the row is left out altogether, unlike "NA", which is printed. A
    // placeholder name with a placeholder mobile hides both rows, while "Guest" with a real number
    // keeps them and is named POS. With a name to show, a missing mobile reads "NA" and a given
    // "N/A" is printed unmasked.
    struct Case {
        const char *customer;
        std::optional<QString> name;
        std::optional<QString> mobile;
    } cases[] = {
        {R"({"name":"POS","mobile":"000"})", std::nullopt, std::nullopt},
        {R"({"name":"Guest","mobile":"9876543210"})", "Key Name: POS", "Mobile: 98*****210"},
        {R"({"name":"Asha"})", "Key Name: Asha", "Mobile: NA"},
        {R"({"name":" admin ","mobile":"N/A"})", "Key Name: POS", "Mobile: N/A"},
        {R"({"name":"","mobile":"-"})", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.customer);
        const auto row = T::metaRow(invoiceData(std::string(R"({"customer":)") + c.customer + "}"));
        EXPECT_EQ(row.customer, c.name);
        EXPECT_EQ(row.mobile, c.mobile);
    }

    // The text is trimmed, and a number that already starts with the label, in whatever case, does
    // not get a second one. Blank input gives an empty string, meaning no line.
    EXPECT_EQ(T::gstLine(QStringLiteral(" gstin 29ABCDE5678F1Z5 ")), QStringLiteral("gstin 29ABCDE5678F1Z5"));
    EXPECT_EQ(T::gstLine(QStringLiteral("29ABCDE5678F1Z5")), QStringLiteral("GSTIN: 29ABCDE5678F1Z5"));
    EXPECT_EQ(T::gstLine(QStringLiteral("  ")), QString());

    const auto whole = invoiceData(R"({"items":[{"quantity":1,"total":120},{"quantity":2,"total":80}]})");
    // Quantities add up to 1 + 2 = 3. The sum 120 + 80 prints as 200 without decimals, while 120 +
    // 99.5 keeps its fraction as 219.5.
    EXPECT_EQ(T::totalsRow(whole.items).quantity, QStringLiteral("3"));
    EXPECT_EQ(T::totalsRow(whole.items).total, QStringLiteral("200"));
    const auto mixed = invoiceData(R"({"items":[{"quantity":1,"total":120},{"quantity":2,"total":99.5}]})");
    EXPECT_EQ(T::totalsRow(mixed.items).total, QStringLiteral("219.5"));
    // A single item's total keeps the form the JSON gave it: 120.0 stays "120.0" and is not
    // shortened to 120.
    EXPECT_EQ(T::itemRows(invoiceData(R"({"items":[{"total":120.0}]})").items, {}).first().total,
              QStringLiteral("120.0"));

    const auto noRows = invoiceData(
        R"({"charges":{"subTotal":100,"discount":0,"loyaltyDiscount":0,"taxes":[{"name":"VAT","percentage":5,"amount":0}]}})");
    // Zero discounts and a tax with amount 0 produce no rows, so just the subtotal remains.
    ASSERT_EQ(T::chargeRows(noRows.charges).size(), 1);
    EXPECT_EQ(T::chargeRows(noRows.charges).first().label, QStringLiteral("Sub Total :"));
    // Without charges there is still a first row, so the receipt shows a zero and first() has
    // something to return.
    EXPECT_EQ(T::chargeRows(std::nullopt).first().value, QStringLiteral("0.00"));
    EXPECT_EQ(T::grandTotalLine(std::nullopt), QStringLiteral("Grand Total : 0.00"));
    const auto discounted = invoiceData(R"({"charges":{"subTotal":100,"discount":5,"loyaltyDiscount":20}})");
    const auto rows = T::chargeRows(discounted.charges);
    ASSERT_EQ(rows.size(), 3);
    // Deductions are printed with a minus sign and two decimals, and stand ahead of the remaining
    // row.
    EXPECT_EQ(rows[0].value, QStringLiteral("-5.00"));
    EXPECT_EQ(rows[1].value, QStringLiteral("-20.00"));
    EXPECT_EQ(T::paymentModeLine(std::nullopt), QStringLiteral("Payment Mode : Cash"));
}

// The roll's width is fixed, so 120 items must lengthen the page instead of starting a second one.
TEST(GuestReceiptPdf, ALongListMakesOneTallerPage)
{
    Json items = Json::array();
    for (int i = 0; i < 120; ++i)
        items.push_back({{"name", "Dish " + std::to_string(i)}, {"quantity", 1}, {"total", 10}});
    const QByteArray pdf =
        InvoicePdfGenerator::layout(invoiceData(Json{{"items", items}}.dump()), std::nullopt, std::nullopt)
            .render();
    EXPECT_EQ(pdfInfo(pdf, "Pages"), QStringLiteral("1"));
    const QString size = pdfInfo(pdf, "Page size");
    // If the size text does not match, the capture is empty and converts to 0, so the height check
    // below fails instead of passing unnoticed.
    const double height =
        QRegularExpression(QStringLiteral("x ([0-9.]+) pts")).match(size).captured(1).toDouble();
    EXPECT_GT(height, 1500) << size.toStdString();
    // The last item must be present: a tall page alone would not show that the list was drawn to
    // its end.
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Dish 119")));
}

TEST_F(GuestReceiptTest, AHostileInvoiceIdBecomesOneSafeFileName)
{
    // The id is upper-cased inside the name, and an empty one falls back to "Receipt", so the name
    // is not left with a bare underscore.
    struct Case {
        const char *id;
        const char *expected;
    } cases[] = {{"inv-7", "Invoice_INV-7.pdf"}, {"", "Invoice_Receipt.pdf"}};
    for (const Case &c : cases) {
        UserInvoiceDetailsResponse response;
        response.data = invoiceData(Json{{"invoiceId", c.id}}.dump());
        EXPECT_EQ(UserInvoicePreviewController(response).fileName(), QString::fromLatin1(c.expected));
    }
    // A 300-character id is cut, so the proposed name stays one a save dialog accepts.
    UserInvoiceDetailsResponse overlong;
    overlong.data = invoiceData(Json{{"invoiceId", std::string(300, 'a')}}.dump());
    EXPECT_EQ(UserInvoicePreviewController(overlong).fileName(),
              QStringLiteral("Invoice_") + QString(64, u'A') + QStringLiteral(".pdf"));

    UserInvoiceDetailsResponse hostile;
    // In the raw string the double backslash is a JSON escape, so the id holds a single backslash.
    hostile.data = invoiceData(R"({"invoiceId":"../../.config/autostart/x:y\\z"})");
    UserInvoicePreviewController preview(hostile);
    await(preview.onDownload());

    ASSERT_EQ(share->shared.size(), 1);
    const QString name = share->shared.first().first;
    EXPECT_TRUE(name.startsWith(QStringLiteral("Invoice_"))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(".pdf")));
    // Looks for two dots together because the extension itself brings one.
    for (const char *forbidden : {"/", "\\", "..", ":"})
        EXPECT_FALSE(name.contains(QLatin1String(forbidden))) << name.toStdString();
}

TEST_F(GuestReceiptTest, InvoiceDownloadedShowsOnlyWhenAFileWasWritten)
{
    UserInvoiceDetailsResponse response;
    response.data = invoiceData(kChaiCorner);
    UserInvoicePreviewController preview(response);

    share->userSaves = false;
    await(preview.onDownload());
    // The refused save still went through PDF generation and the share call; the missing path is
    // what holds the message back.
    EXPECT_EQ(share->shared.size(), 1);
    EXPECT_FALSE(feedback->messages.contains(QStringLiteral("Invoice Downloaded")));
    EXPECT_EQ(feedback->busyTexts, QStringList{QStringLiteral("Generating Pdf")});
    // The busy notice must be taken down on the refused path too, or it would stay over the page.
    EXPECT_EQ(feedback->busyHidden, 1);

    share->userSaves = true;
    await(preview.onDownload());
    // Compares the whole list, which also shows that the refused save before it left no message of
    // its own.
    EXPECT_EQ(feedback->messages, QStringList{QStringLiteral("Invoice Downloaded")});

    // Narrower than a desktop window the same save shows nothing.
    feedback->messages.clear();
    // The same controller is reused, so the width has to be read when the download runs, not when
    // the controller is built.
    WidgetTest::windowOfWidth(800);
    await(preview.onDownload());
    EXPECT_TRUE(feedback->messages.isEmpty());
}

TEST_F(GuestReceiptTest, AFailedPdfIsReportedAndNothingIsSharedOrPrinted)
{
    auto *dialog = new PrintingDialog;
    Get::put<PdfPrintDialog>(dialog, true);
    UserInvoiceDetailsResponse response;
    response.data = invoiceData(kChaiCorner);
    // Only the generator is replaced. The co_return after the throw is not reached but makes the
    // lambda a coroutine, so the exception is held in the task and surfaces where the controller
    // awaits it.
    UserInvoicePreviewController failing(
        response, {.generatePdf = [](Data, std::optional<QString>) -> QCoro::Task<PrintablePdf> {
            throw std::runtime_error(": disk full");
            co_return PrintablePdf{};
        }});

    await(failing.onShare());
    await(failing.onPrint());

    EXPECT_TRUE(share->shared.isEmpty());
    EXPECT_TRUE(dialog->jobs.isEmpty());
    // The exception text begins with the colon, so it joins directly onto the fixed wording. Two
    // messages are expected, one for the share and one for the print.
    EXPECT_EQ(feedback->messages.count(QStringLiteral("Failed To Generate Pdf: disk full")), 2);
    EXPECT_EQ(feedback->busyHidden, 2);

    // The same response with the default generator prints, so the empty lists above come from the
    // failure and not from the invoice.
    UserInvoicePreviewController working(response);
    await(working.onPrint());
    ASSERT_EQ(dialog->jobs.size(), 1);
    EXPECT_EQ(dialog->jobs.first().first, QStringLiteral("Document"));
    EXPECT_TRUE(dialog->jobs.first().second.startsWith("%PDF"));

    UserInvoicePreviewController empty(UserInvoiceDetailsResponse{});
    await(empty.onPrint());
    // A response without data adds no job; the count is still the one from the working print.
    EXPECT_EQ(dialog->jobs.size(), 1);
}

// The save dialog of Share and Download starts in a folder that does not hold the program's own store, also
// when there is no Downloads folder yet or the desktop names the documents folder as the downloads.
TEST(GuestSaveDialog, StartsInAFolderWithoutTheProgramsStore)
{
    // Keeps the path the dialog would open with and answers with an empty one, as a cancelled
    // dialog does, so shareFile returns nothing and no file is saved.
    class SuggestionOnly : public SaveDialogFileShare
    {
    public:
        QString suggested;

    protected:
        QString chooseSavePath(const QString &path) override
        {
            suggested = path;
            return {};
        }
    };
    const QFileInfo store(LocalDatabaseService::defaultFilePath());
    ASSERT_TRUE(QDir().mkpath(store.absolutePath()));
    // Creates the database file and the two companions SQLite keeps beside it, so the folder check
    // below has something to find. Opening with WriteOnly empties a file that already exists, so
    // the run needs a store path of its own.
    for (const char *suffix : {"", "-wal", "-shm"}) {
        QFile planted(store.absoluteFilePath() + QString::fromLatin1(suffix));
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    }
    // Qt reads the desktop's folder names from this file on Linux. XDG_CONFIG_HOME has to be set
    // for the run, since the loop overwrites the file.
    const QString userDirs = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs");
    const QString home = QDir::homePath();
    // With no entry, the offer is Downloads under the home folder. With downloads mapped to
    // Documents, the offer falls back to the home folder itself.
    const std::pair<const char *, QString> cases[] = {
        {"", home + QStringLiteral("/Downloads")},
        {"XDG_DOWNLOAD_DIR=\"$HOME/Documents\"\n", home},
    };
    for (const auto &[downloads, offered] : cases) {
        SCOPED_TRACE(downloads);
        QFile dirs(userDirs);
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write(downloads);
        // Closed before the dialog is used, so the written text is on disk when the folder is
        // looked up.
        dirs.close();
        SuggestionOnly dialog;
        EXPECT_FALSE(await(dialog.shareFile("%PDF", QStringLiteral("invoice_A12.pdf"))));
        const QDir folder = QFileInfo(dialog.suggested).absoluteDir();
        EXPECT_EQ(folder.absolutePath(), offered);
        EXPECT_TRUE(folder.exists());
        EXPECT_TRUE(folder.entryList({QStringLiteral("tunzo_local*")}, QDir::Files).isEmpty());
    }
}

} // namespace
