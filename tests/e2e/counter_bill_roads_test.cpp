// The counter bill end to end: a bill printed to a network printer and stored once, the bill after the side
// menu reopened POS with "Skip tables" on, the bill kept under the board a new order's Accept opens, and the
// bill's invoice downloaded as a PDF.

#include "counter_bill_road.h"

#include "platform/navigator.h"
#include "support/network_printer_listener.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace
{

// The printed text of a receipt: its bytes with the printer's commands left in (they are not letters).
QString receiptText(const QByteArray &bytes)
{
    // Bytes that are not valid UTF-8 become replacement characters, so the words around them can
    // still be found.
    return QString::fromUtf8(bytes);
}

// The amount without the currency sign and grouping ("1234.50").
QString plainAmount(QString shown)
{
    // `shown` is a copy, so it can be edited in place: "₹1,234.50" becomes "1234.50".
    return shown.remove(u'₹').remove(u',').trimmed();
}

// The grand total a receipt prints ("GRAND TOTAL:   Rs.611"), in rupees; -1 when it prints none.
double receiptGrandTotal(const QString &receipt)
{
    // The lazy gap skips the padding but stops at the line's end, so an amount from a later line
    // is not taken. "GRAND TOTAL:   Rs.1,234.50" captures "1,234.50", which plainAmount turns into
    // 1234.5.
    static const QRegularExpression total(QStringLiteral("GRAND TOTAL:[^\\n]*?Rs\\.([0-9,]+(?:\\.[0-9]+)?)"));
    const QRegularExpressionMatch match = total.match(receipt);
    return match.hasMatch() ? plainAmount(match.captured(1)).toDouble() : -1;
}

// Follows one bill to the three places it must reach: the printer's bytes, the backend's record of
// requests and the orders board. The total read from the screen ties the receipt and the board's
// row to the bill.
TEST_F(Road, PosBillIsPrintedStoredOnceAndOnTheBoard)
{
    // Listening before the program starts, as its port is typed into the printer settings.
    NetworkPrinterListener printer;
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("POS Billing"), PageRoutes::manualBilling));
    ASSERT_NO_FATAL_FAILURE(CounterBillRoad::connectNetworkPrinter(screen, printer.port()));
    ASSERT_TRUE(screen.click(QStringLiteral("T1"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::manualBillingMenu));
    ASSERT_NO_FATAL_FAILURE(CounterBillRoad::fillBill(screen));
    // Read before Print, while the filled bill is sure to be on screen.
    const QString total = CounterBillRoad::shownTotal();
    ASSERT_FALSE(total.isEmpty()) << ScreenUser::describeScreen().toStdString();

    ASSERT_TRUE(screen.click(QStringLiteral("Print")));
    // The receipt arrives over a socket after the click, so the test waits until the custom item's
    // name is in it.
    ASSERT_TRUE(
        waitUntil([&] { return receiptText(printer.bytes()).contains(CounterBillRoad::customItem); }, 15000))
        << printer.bytes().toStdString();
    const QString receipt = receiptText(printer.bytes());
    // Case is ignored, so a receipt may print names in capitals.
    for (const QString &line :
         {QStringLiteral("Masala Dosa"), QStringLiteral("Cold Coffee"), QStringLiteral("Packing")})
        EXPECT_TRUE(receipt.contains(line, Qt::CaseInsensitive)) << line.toStdString() << "\n"
                                                                 << receipt.toStdString();
    // Compared as numbers, so "₹611.00" on screen equals "Rs.611" on paper.
    EXPECT_DOUBLE_EQ(receiptGrandTotal(receipt), plainAmount(total).toDouble()) << total.toStdString() << "\n"
                                                                                << receipt.toStdString();

    ASSERT_TRUE(waitForRequests(QStringLiteral("POST"), CounterBillRoad::billsPath, 1));
    const Json bills = requestsTo(QStringLiteral("POST"), CounterBillRoad::billsPath);
    ASSERT_EQ(bills.size(), 1u) << bills.dump();
    // The default makes a missing tableId fail as a plain mismatch with the id of T1.
    EXPECT_EQ(bills[0]["body"].value("tableId", std::string()), "665f00000000000000000201") << bills.dump();

    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("Orders"), PageRoutes::orders));
    // The board's row of the new order, found by the bill's total.
    EXPECT_TRUE(screen.waitUntil([&] { return ScreenUser::tableHasCell(QStringLiteral("Orders"), total); }))
        << total.toStdString() << "\n"
        << ScreenUser::describeScreen().toStdString();
    // Counted again after the board has opened, which catches a second copy of the bill sent in
    // the meantime.
    EXPECT_EQ(requestsTo(QStringLiteral("POST"), CounterBillRoad::billsPath).size(), 1u);
}

// With "Skip tables" on, the side menu's entry leads to the counter menu and no table is picked by
// hand. The bill must carry a table all the same, even after POS has been reopened twice.
TEST_F(Road, PosReopenedFromTheSideMenuWithSkipTablesStillStoresABillWithItsTable)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("POS Billing"), PageRoutes::manualBilling));
    ASSERT_TRUE(screen.click(QStringLiteral("Skip tables"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::manualBillingMenu));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(screen.click(QStringLiteral("POS Billing")));
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::manualBillingMenu)) << i;
        // The route's name is the same before and after reopening, so the dish is waited for as
        // well.
        ASSERT_TRUE(screen.waitFor(QStringLiteral("Masala Dosa"))) << i;
    }
    ASSERT_TRUE(screen.clickIn(QStringLiteral("Masala Dosa"), QStringLiteral("Add")));
    ASSERT_TRUE(screen.click(QStringLiteral("Print")));

    ASSERT_TRUE(waitForRequests(QStringLiteral("POST"), CounterBillRoad::billsPath, 1))
        << ScreenUser::describeScreen().toStdString();
    const Json bills = requestsTo(QStringLiteral("POST"), CounterBillRoad::billsPath);
    ASSERT_EQ(bills.size(), 1u);
    // The test picks no table, so it asks for some id and not for a particular one.
    EXPECT_FALSE(bills[0]["body"].value("tableId", std::string()).empty()) << bills.dump();
}

// Whether a live connection is in the staff's room, where new orders are announced.
bool staffConnected(FakeBackend &backend)
{
    // A client without "rooms" counts as being in none. One listing "staff" among its rooms is
    // enough.
    for (const Json &client : backend.clients())
        for (const Json &room : client.value("rooms", Json::array()))
            if (room == "staff")
                return true;
    return false;
}

// An order arriving in the middle of a bill takes the user to the board; Back must return to the
// same bill, with its table and dishes, and Print must still store it once.
TEST_F(Road, AcceptOfANewOrderWhileABillIsRungUpKeepsTheBillForBackAndPrint)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("POS Billing"), PageRoutes::manualBilling));
    ASSERT_TRUE(screen.click(QStringLiteral("T3"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::manualBillingMenu));
    ASSERT_TRUE(screen.clickIn(QStringLiteral("Masala Dosa"), QStringLiteral("Add")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.clickIn(QStringLiteral("Cold Coffee"), QStringLiteral("Add")));
    const QString total = CounterBillRoad::shownTotal();

    // The order is announced to those in the room at that moment, so posting it before the program
    // has joined would show no Accept.
    ASSERT_TRUE(screen.waitUntil([&] { return staffConnected(backend); })) << backend.clients().dump();
    ASSERT_TRUE(backend.post(QStringLiteral("/__control/new_order"), Json::object()));
    ASSERT_TRUE(screen.click(QStringLiteral("Accept"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::orders));
    // The board was opened over the bill, so one step back should show the counter menu again.
    ASSERT_NO_FATAL_FAILURE(pressBack());
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::manualBillingMenu))
        << ScreenUser::describeScreen().toStdString();
    EXPECT_EQ(CounterBillRoad::shownTotal(), total) << "the bill is still there";

    ASSERT_TRUE(screen.click(QStringLiteral("Print")));
    ASSERT_TRUE(waitForRequests(QStringLiteral("POST"), CounterBillRoad::billsPath, 1))
        << ScreenUser::describeScreen().toStdString();
    const Json bills = requestsTo(QStringLiteral("POST"), CounterBillRoad::billsPath);
    ASSERT_EQ(bills.size(), 1u) << bills.dump();
    // The id of T3, picked at the start: the accepted order must not have replaced the bill's
    // table.
    EXPECT_EQ(bills[0]["body"].value("tableId", std::string()), "665f00000000000000000203") << bills.dump();
    // Two different dishes were added, one portion of each, which makes two lines.
    EXPECT_EQ(bills[0]["body"]["items"].size(), 2u) << bills.dump();
}

// Searches subfolders too and returns full paths, empty while there is no PDF; callers poll it.
QStringList pdfsUnder(const QString &folder)
{
    QStringList found;
    QDirIterator files(folder, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << files.next();
    return found;
}

// Runs the pdftotext tool, with "-" sending the text to standard output and "-layout" keeping the
// columns in place. It blocks for up to 30 seconds. If the tool cannot be started the result is
// empty, so a caller looking for words in it fails.
QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes a filled bill through the invoice preview to a file on disk, then reads the PDF back and
// looks for the restaurant's name and the total seen on the counter.
TEST_F(Road, InvoicePreviewOfTheBillDownloadsAPdfWithTheRestaurantAndTotal)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("POS Billing"), PageRoutes::manualBilling));
    ASSERT_TRUE(screen.click(QStringLiteral("T1")));
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::manualBillingMenu));
    ASSERT_NO_FATAL_FAILURE(CounterBillRoad::fillBill(screen));
    const QString total = CounterBillRoad::shownTotal();
    ASSERT_FALSE(total.isEmpty());

    ASSERT_TRUE(screen.click(QStringLiteral("View Invoice")));
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::invoicePreview));
    // The save dialog runs its own event loop inside the click: a timer running in that loop answers it
    // the way the user does, pressing Save on the suggested file.
    QTimer saveDialog;
    // A short interval: the early ticks may find no dialog yet and simply try again.
    saveDialog.setInterval(20);
    QObject::connect(&saveDialog, &QTimer::timeout, [&saveDialog] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QAccessibleInterface *save =
            ScreenUser::find(QStringLiteral("Save"), [dialog](QAccessibleInterface *n) {
                // Keeps to a clickable control inside the dialog's own window, so a "Save"
                // elsewhere is not pressed. With no dialog open nothing matches. Accepting widgets
                // alone is also what makes the static_cast below valid.
                auto *widget = qobject_cast<QWidget *>(n->object());
                return widget && widget->window() == dialog && ScreenUser::isClickable(n);
            });
        if (!dialog || !save)
            return;
        // Stopped before the click, so that no later tick presses Save a second time.
        saveDialog.stop();
        QTest::mouseClick(static_cast<QWidget *>(save->object()), Qt::LeftButton);
    });
    // Started before Download is clicked, because that click does not return until the dialog has
    // been answered.
    saveDialog.start();
    ASSERT_TRUE(screen.click(QStringLiteral("Download"))) << ScreenUser::describeScreen().toStdString();
    const QString home = qEnvironmentVariable("HOME");
    QStringList pdfs;
    // The lambda keeps the list it finds, so the file can be read below without another search.
    ASSERT_TRUE(waitUntil([&] { return !(pdfs = pdfsUnder(home)).isEmpty(); }, 15000));
    QString text;
    // A file can be seen before it is completely written, so its text is extracted again until the
    // restaurant's name appears.
    ASSERT_TRUE(waitUntil(
        [&] { return (text = pdfText(pdfs.first())).contains(QStringLiteral("Demo Bistro")); }, 15000))
        << text.toStdString();
    // The total is looked up without sign or grouping: "₹1,234.50" is searched for as "1234.50".
    EXPECT_TRUE(text.contains(plainAmount(total))) << total.toStdString() << "\n" << text.toStdString();
}

} // namespace
