// A guest at a table end to end: customer mode from the table's start-up address, two dishes ordered with
// the guest's details given on the way, the order served by the staff, the bill paid through the UPI QR code
// of the payment page, and the staff's verification shown.

#include "road_fixture.h"

#include "app_services/qr_decoder_service.h"
#include "platform/page_routes.h"

#include <QUrl>
#include <algorithm>

namespace
{

// The demo's table T1: its QR code carries the table's id as the start-up address's `data`.
const QString tableT1 = QStringLiteral("665f00000000000000000201");
const QString guestMobile = QStringLiteral("9876501234");

// The values of a link's query as written in it.
QStringList writtenValues(const QString &link)
{
    QStringList values;
    for (const QString &pair : link.section(u'?', 1).split(u'&'))
        values << pair.section(u'=', 1);
    return values;
}

// The object names of the controls on the screen that a screen reader could press but not name.
QStringList unnamedControls()
{
    QStringList unnamed;
    for (QAccessibleInterface *node : ScreenUser::nodes()) {
        if (ScreenUser::isClickable(node) && node->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << (node->object() ? node->object()->objectName() : QStringLiteral("?"));
    }
    return unnamed;
}

// Every control on the screen can be named by a screen reader.
void expectAllNamed(const char *screenName)
{
    const QStringList unnamed = unnamedControls();
    EXPECT_TRUE(unnamed.isEmpty()) << screenName << ": " << unnamed.join(u", ").toStdString();
}

// Whether a screen reader meets the widget of that object name.
bool readerMeets(const QString &objectName)
{
    const QList<QAccessibleInterface *> nodes = ScreenUser::nodes();
    return std::any_of(nodes.begin(), nodes.end(), [&](QAccessibleInterface *node) {
        return node->object() && node->object()->objectName() == objectName;
    });
}

// Whether the guest's live connection is in the guest's room, where the staff's events go.
bool guestConnected(FakeBackend &backend)
{
    for (const Json &client : backend.clients()) {
        if (client.value("query", Json::object()).value("mobile", std::string()) == guestMobile.toStdString())
            return true;
    }
    return false;
}

TEST_F(Road, GuestOrdersIsServedAndPaysThroughTheUpiQrCode)
{
    ASSERT_NO_FATAL_FAILURE(startAsGuest(tableT1));

    // Two dishes into the cart; the guest's details are asked before the first order.
    ASSERT_TRUE(screen.click(QStringLiteral("Add Masala Dosa")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.click(QStringLiteral("Add Cold Coffee")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("One more Cold Coffee"), true));
    expectAllNamed("home");
    ASSERT_TRUE(screen.click(QStringLiteral("2 Items Added"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::myCart)) << RunningProgram::route().toStdString();
    ASSERT_TRUE(screen.waitUntilShown(QStringLiteral("Total: ₹90.00")));
    expectAllNamed("cart");
    ASSERT_TRUE(screen.click(QStringLiteral("Place Order")));
    ASSERT_TRUE(screen.typeAfter(QStringLiteral("Name"), QStringLiteral("Riya")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.typeAfter(QStringLiteral("WhatsApp Number"), guestMobile));
    expectAllNamed("guest details");
    ASSERT_TRUE(screen.click(QStringLiteral("Confirm & Continue 🚀")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::customerHome))
        << RunningProgram::route().toStdString();
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Order Pending"), true))
        << ScreenUser::describeScreen().toStdString();
    const Json placed = requestsTo(QStringLiteral("POST"), QStringLiteral("/api/user/place-order"));
    ASSERT_EQ(placed.size(), 1u) << placed.dump();
    EXPECT_EQ(placed[0]["body"]["items"].size(), 2u) << placed.dump();
    EXPECT_EQ(placed[0]["body"]["user"]["mobile"], guestMobile.toStdString()) << placed.dump();

    // The staff serve the order: the guest hears it and is offered the bill.
    ASSERT_TRUE(screen.waitUntil([&] { return guestConnected(backend); })) << backend.clients().dump();
    const auto history = backend.get(QStringLiteral("/api/user/orders?mobile=") + guestMobile);
    ASSERT_TRUE(history && (*history)["orders"].size() == 1) << (history ? history->dump() : "no answer");
    const std::string orderId = (*history)["orders"][0]["_id"];
    ASSERT_TRUE(backend.post(QStringLiteral("/__control/order_status"),
                             Json{{"orderId", orderId}, {"status", "delivered"}}));
    ASSERT_TRUE(screen.waitUntilShown(QStringLiteral("Order Delivered! 😋")))
        << ScreenUser::describeScreen().toStdString();
    expectAllNamed("delivered dialog");
    ASSERT_TRUE(screen.click(QStringLiteral("Skip")));
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::orderProgress))
        << RunningProgram::route().toStdString();
    ASSERT_TRUE(screen.waitUntilShown(QStringLiteral("All Dishes Delivered! 🍽️")));
    expectAllNamed("order progress");

    // The payment page: its QR code, as the window shows it, decodes to the UPI link of the amount shown,
    // every value percent-encoded.
    ASSERT_TRUE(screen.click(QStringLiteral("Request Bill & Pay")));
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::userPayment))
        << RunningProgram::route().toStdString();
    ASSERT_TRUE(screen.waitUntilShown(QStringLiteral("Total Amount: ₹231.00")))
        << ScreenUser::describeScreen().toStdString();
    expectAllNamed("payment");
    // The picture kept for sharing is never on the screen, and a screen reader does not meet it either.
    EXPECT_FALSE(readerMeets(QStringLiteral("shareableQrWidget")));
    const QString expected = QStringLiteral(
        "upi://pay?pa=demobistro%40upi&pn=Demo%20Bistro&am=231.00&cu=INR&tn=Table%20T1%20Bill");
    std::optional<QString> link;
    EXPECT_TRUE(screen.waitUntil([&] {
        link = QrDecoderServiceImpl::decode(program->window()->grab().toImage());
        return link == expected;
    }));
    if (!link)
        program->window()->grab().save(QStringLiteral("/tmp/guest_payment_window.png"));
    ASSERT_TRUE(link) << "no QR code in the window";
    EXPECT_EQ(link->toStdString(), expected.toStdString());
    for (const QString &value : writtenValues(*link)) {
        EXPECT_EQ(QUrl::toPercentEncoding(QUrl::fromPercentEncoding(value.toUtf8())), value.toUtf8())
            << value.toStdString();
    }
    // "Request Bill & Pay" also calls the staff with the bill request.
    EXPECT_TRUE(waitForRequests(QStringLiteral("POST"), QStringLiteral("/api/user/request-assistance"), 1));

    // The staff verify the payment: the page closes and the guest is told.
    ASSERT_TRUE(screen.waitUntil([&] { return guestConnected(backend); })) << backend.clients().dump();
    ASSERT_TRUE(backend.post(QStringLiteral("/__control/guest_payment"),
                             Json{{"mobile", guestMobile.toStdString()}, {"status", "verified"}}));
    ASSERT_TRUE(screen.waitUntilShown(QStringLiteral("Payment Verified!")))
        << ScreenUser::describeScreen().toStdString();
    expectAllNamed("payment status dialog");
    EXPECT_EQ(RunningProgram::route(), PageRoutes::orderProgress);
    const auto paid = backend.get(QStringLiteral("/api/user/orders?mobile=") + guestMobile);
    ASSERT_TRUE(paid);
    EXPECT_EQ((*paid)["orders"][0]["payment"]["status"], "paid") << paid->dump();
    ASSERT_TRUE(screen.click(QStringLiteral("OK")));
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::customerHome))
        << RunningProgram::route().toStdString();
    // The home the dialog led back to still takes the next order: a dish added shows in its cart bar,
    // and taken out again the bar offers the orders.
    ASSERT_TRUE(screen.click(QStringLiteral("Add Cold Coffee")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.waitUntilShown(QStringLiteral("1 Items Added")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.click(QStringLiteral("One less Cold Coffee")));
    ASSERT_TRUE(screen.waitUntilGone(QStringLiteral("1 Items Added")));
    // The order button offers the bill again: the payment page has nothing left to pay.
    ASSERT_TRUE(screen.click(QStringLiteral("1 Order Delivered")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.click(QStringLiteral("Pay Bill 📄"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::userPayment))
        << RunningProgram::route().toStdString();
    EXPECT_TRUE(screen.waitUntilShown(QStringLiteral("Total Amount: ₹0.00")))
        << ScreenUser::describeScreen().toStdString();
    EXPECT_TRUE(screen.waitUntilGone(QStringLiteral("Invoice preview")))
        << ScreenUser::describeScreen().toStdString();
}

} // namespace
