/*
 * Drives the counter's billing pages through a ScreenUser, finding controls by the words they
 * show. The steps run in order: the printer is connected on the table page, a table is picked, and
 * the bill is filled on the counter menu. A failed ASSERT leaves just the function it stands in,
 * so callers wrap these steps in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "counter_bill_road.h"

#include <QRegularExpression>

namespace CounterBillRoad
{

void connectNetworkPrinter(const ScreenUser &screen, quint16 port)
{
    ASSERT_TRUE(screen.click(QStringLiteral("Printer"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.click(QStringLiteral("Wi-Fi / LAN"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.type(QStringLiteral("Printer IP Address"), QStringLiteral("127.0.0.1")));
    ASSERT_TRUE(screen.type(QStringLiteral("Port"), QString::number(port)));
    ASSERT_TRUE(screen.click(QStringLiteral("Connect to Network IP")));
    // The connection is made while the dialog is open; closing it earlier could leave the bill
    // without a printer.
    ASSERT_TRUE(screen.waitUntilShown(QStringLiteral("Connected")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.click(QStringLiteral("Close")));
    // The next click must land on the page, not on the closing dialog.
    ASSERT_TRUE(screen.waitUntilGone(QStringLiteral("Connect to Network IP")));
}

void fillBill(const ScreenUser &screen)
{
    ASSERT_TRUE(screen.clickIn(QStringLiteral("Masala Dosa"), QStringLiteral("Add")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.clickIn(QStringLiteral("Cold Coffee"), QStringLiteral("Add")));
    ASSERT_TRUE(screen.click(QStringLiteral("Custom Item / Advance Booking")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.type(QStringLiteral("Item Name *"), customItem));
    ASSERT_TRUE(screen.type(QStringLiteral("Price (₹) *"), QStringLiteral("350")));
    ASSERT_TRUE(screen.click(QStringLiteral("Add to Cart")));
    // Discount is on the bill, so the item's form has to be gone before typing there.
    ASSERT_TRUE(screen.waitUntilGone(QStringLiteral("Add to Cart")));
    ASSERT_TRUE(screen.type(QStringLiteral("Discount"), QStringLiteral("20")));
    ASSERT_TRUE(screen.click(QStringLiteral("Add Extra Charge")));
    ASSERT_TRUE(screen.type(QStringLiteral("Charge Label"), QStringLiteral("Packing")));
    ASSERT_TRUE(screen.type(QStringLiteral("Amount (₹)"), QStringLiteral("15")));
}

void fillBillAtT1(const ScreenUser &screen, quint16 port)
{
    // The printer comes first: picking T1 leaves the table page for the menu.
    ASSERT_NO_FATAL_FAILURE(connectNetworkPrinter(screen, port));
    ASSERT_TRUE(screen.click(QStringLiteral("T1"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::manualBillingMenu));
    ASSERT_NO_FATAL_FAILURE(fillBill(screen));
}

QString shownTotal()
{
    // Captures the sign and the amount: "Total: ₹1,234.50" gives "₹1,234.50". A label without an
    // amount does not match, and the search goes on to the next node.
    static const QRegularExpression total(QStringLiteral("Total:\\s*(₹\\s*[0-9,]+(?:\\.[0-9]+)?)"));
    for (QAccessibleInterface *node : ScreenUser::findContaining(QStringLiteral("Total:"))) {
        const auto match = total.match(node->text(QAccessible::Name));
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

} // namespace CounterBillRoad
