// The order details page: what it shows of an order, of its invoice once loaded and of the restaurant's GST
// number, the two layouts and their header cards, and item rows that expand on a tap and stay expanded.

#include "details_fixture.h"

#include "features/admin/orders/controller/order_details_data.h"
#include "features/admin/orders/view/details/admin_order_details_widget.h"
#include "features/admin/orders/widgets/order_item_row.h"
#include "session/session_state.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace
{

using Invoice = create_invoice_response::Invoice;

// Flattens each charge row to "label=amount" plus a bold marker, so one list comparison checks
// wording, order, emphasis and the absence of extra rows.
QStringList chargeTexts(const OrderDetailsData &shown)
{
    QStringList rows;
    for (const OrderDetailsChargeRow &row : shown.charges)
        rows << row.label + u'=' + row.amount + (row.bold ? QStringLiteral(" (bold)") : QString());
    return rows;
}

// Joins name, variant, quantity and line amount with bars, as in "Tea|-|1|₹0.00". A dash stands
// where the line has no variant, and an item without a charge still gets its line.
QStringList lineTexts(const OrderDetailsData &shown)
{
    QStringList lines;
    for (const OrderDetailsLine &line : shown.lines)
        lines << line.nameText() + u'|' + line.variantText() + u'|' + QString::number(line.quantity) + u'|' +
                     line.amountText();
    return lines;
}

class OrderDetailsPage : public DetailsFixture
{
protected:
    // Builds the data afresh from the board's order, invoice and merged items and from the
    // session's payment settings. The result is a snapshot: after a test changes the board it has
    // to call this again, or it compares the old state.
    OrderDetailsData shownNow() const
    {
        return OrderDetailsData::of(board->selectedOrder(), board->selectedOrderInvoice(),
                                    board->combinedItems(),
                                    SessionState::instance().currentPaymentSettings());
    }
};

// No invoice is set here, so the order itself supplies lines, charges and payment. The rows add
// up: 199.00 + 5.77 - 20.00 = 184.77. The tax label agrees with them too, since 5.77 of 199.00 is
// 2.8995 percent, shown as 2.9.
TEST_F(OrderDetailsPage, DineInOrderShowsMergedLinesItsChargesAndCustomer)
{
    openOrder(dineIn());
    const OrderDetailsData shown = shownNow();

    EXPECT_EQ(shown.title, "Order #ORD-7");
    EXPECT_EQ(shown.orderedAt, "15 Dec 2026 \u00B7 01:00 PM");
    EXPECT_EQ(shown.statusText, "Ready");
    EXPECT_FALSE(shown.isCompleted);
    EXPECT_EQ(shown.customerName, "POS"); // "admin" with spaces around it
    EXPECT_EQ(shown.customerMobile, "98*****210");
    EXPECT_EQ(shown.tableTitle, "Table T3");
    EXPECT_EQ(shown.tableLocation, "Terrace");
    EXPECT_EQ(shown.paymentAmount, "₹ 184.77");
    EXPECT_FALSE(shown.isPaid);
    EXPECT_EQ(lineTexts(shown), (QStringList{"Dosa|Full|2|₹199.00", "Tea|-|1|₹0.00"}));
    EXPECT_EQ(chargeTexts(shown), (QStringList{"Subtotal=₹199.00", "GST (2.9%)=₹5.77", "Discount=-₹20.00",
                                               "Grand Total=₹184.77 (bold)"}));
    EXPECT_FALSE(shown.gstNumber);
}

TEST_F(OrderDetailsPage, TheRewardHasItsRowSoTheRowsAddUpToTheTotal)
{
    // The reward and the grand total are changed together, because the total comes from the JSON
    // and the rows must still sum to it: 199.00 + 5.77 - 20.00 - 50.00 = 134.77.
    Json o = dineIn();
    o["charges"]["loyaltyDiscount"] = 50;
    o["charges"]["grandTotal"] = 134.77;
    openOrder(o);
    EXPECT_EQ(chargeTexts(shownNow()),
              (QStringList{"Subtotal=₹199.00", "GST (2.9%)=₹5.77", "Discount=-₹20.00",
                           "Loyalty reward=-₹50.00", "Grand Total=₹134.77 (bold)"}));
}

// Two stages on one open order: first a full invoice replaces the order's figures, then a bare one
// shows which parts fall back to the order and which do not.
TEST_F(OrderDetailsPage, LoadedInvoiceWinsForLinesChargesAndPaymentEvenWhenItHasNoLines)
{
    openOrder(dineIn());
    // Kept as JSON rather than as a parsed invoice, so that the second stage can strip parts from
    // it and parse it again.
    Json invoice = listedInvoice("inv-1", "665f000000000000000000a1");
    board->setSelectedOrderInvoice(Invoice::fromJson(invoice));
    OrderDetailsData shown = shownNow();
    EXPECT_EQ(lineTexts(shown), QStringList{"Dosa|Full|3|₹298.50"});
    EXPECT_EQ(chargeTexts(shown), (QStringList{"Subtotal=₹298.50", "Grand Total=₹250.00 (bold)"}));
    EXPECT_EQ(shown.paymentAmount, "₹ 250.00");
    EXPECT_TRUE(shown.isPaid); // "PAID" in capitals

    // An empty list is still the invoice's answer: the page shows no lines and does not return to
    // the order's two. A missing payment is treated differently, and the amount goes back from
    // 250.00 to the order's 184.77.
    invoice["items"] = Json::array();
    invoice.erase("charges");
    invoice.erase("payment");
    board->setSelectedOrderInvoice(Invoice::fromJson(invoice));
    shown = shownNow();
    EXPECT_TRUE(shown.lines.isEmpty());
    EXPECT_EQ(shown.paymentAmount, "₹ 184.77"); // the order's, as the invoice carries none
}

// A null user or table means the field is left out of the order; the last four members are the
// texts expected on the page. The name becomes part of the test's name, where GoogleTest accepts
// only letters, digits and underscores, and it must be unique within the suite.
struct PeopleCase {
    const char *name;
    Json user;
    Json table;
    const char *customer;
    const char *mobile;
    const char *tableTitle;
    const char *location;
};

class OrderDetailsPeople : public OrderDetailsPage, public testing::WithParamInterface<PeopleCase>
{
};

TEST_P(OrderDetailsPeople, NameMobileAndTableFallBack)
{
    const PeopleCase &c = GetParam();
    Json o = order("665f000000000000000000b1", "pending");
    // Assigning a null would put an explicit null into the JSON, which is a different input from
    // leaving the base order as it is.
    if (!c.user.is_null())
        o["user"] = c.user;
    if (!c.table.is_null())
        o["tableId"] = c.table;
    openOrder(o);
    const OrderDetailsData shown = shownNow();
    EXPECT_EQ(shown.customerName, c.customer);
    EXPECT_EQ(shown.customerMobile, c.mobile);
    EXPECT_EQ(shown.tableTitle, c.tableTitle);
    EXPECT_EQ(shown.tableLocation, c.location);
}

// The first case raises just the first letter of the name and shows a mobile of ten zeros as
// "N/A", the same as a missing one. The second matches "admin" in capitals and has a table number
// but no location, so those two table texts fall back separately.
INSTANTIATE_TEST_SUITE_P(Details, OrderDetailsPeople,
                         testing::Values(PeopleCase{"WalkInWithoutTable",
                                                    {{"name", "asha rao"}, {"mobile", "0000000000"}},
                                                    nullptr,
                                                    "Asha rao",
                                                    "N/A",
                                                    "Table N/A",
                                                    "No location"},
                                         PeopleCase{"AdminInAnyCase",
                                                    {{"name", "ADMIN"}},
                                                    {{"tableNumber", "5"}},
                                                    "POS",
                                                    "N/A",
                                                    "Table 5",
                                                    "No location"},
                                         PeopleCase{"NoCustomer", nullptr, nullptr, "POS", "N/A", "Table N/A",
                                                    "No location"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Nothing is opened, so the data is built from an empty selection. Subtotal and grand total keep
// their rows at zero, while tax and discount have none.
TEST_F(OrderDetailsPage, WithoutAnOrderThePageStillDraws)
{
    const OrderDetailsData shown = shownNow();
    EXPECT_EQ(shown.title, "Orders");
    EXPECT_EQ(shown.orderedAt, "-");
    EXPECT_EQ(shown.statusText, "Unknown");
    EXPECT_EQ(shown.paymentAmount, "₹ 0.00");
    EXPECT_TRUE(shown.lines.isEmpty());
    EXPECT_EQ(chargeTexts(shown), (QStringList{"Subtotal=₹0.00", "Grand Total=₹0.00 (bold)"}));
}

// An empty gst means that no number is configured. The layout is the object name to look for, and
// cardsPerRow lists the expected card count of each header row from the top.
struct LayoutCase {
    const char *name;
    int width;
    const char *gst;
    const char *layout;
    QList<int> cardsPerRow;
};

class OrderDetailsLayouts : public OrderDetailsPage, public testing::WithParamInterface<LayoutCase>
{
};

TEST_P(OrderDetailsLayouts, ChoosesByWidthAndPlacesTheInfoCards)
{
    const LayoutCase &c = GetParam();
    // The settings live in a shared session object and are filled before the page is built, so its
    // first header already knows the number. Cases with an empty gst write nothing and rely on the
    // session holding no number when the test starts.
    if (*c.gst) {
        SessionState::PaymentSettings settings;
        settings.gstNumber = QString::fromLatin1(c.gst);
        SessionState::instance().setCurrentPaymentSettings(settings);
    }
    openOrder(dineIn());
    AdminOrderDetailsWidget page;
    // The width is set before the page is shown, because it decides the layout; the height is the
    // same in each case.
    page.resize(c.width, 800);
    page.show();
    // Finding the layout by its object name is itself the check of the width rule. The assertion
    // also stops the test before a null pointer is used for the header lookup.
    QWidget *layout = page.findChild<QWidget *>(QString::fromLatin1(c.layout));
    ASSERT_TRUE(layout);
    auto *header = layout->findChild<QWidget *>("headerCard");
    ASSERT_TRUE(header);
    QList<int> cardsPerRow;
    // Counts just the frames that sit directly in a row and whose object name ends in "Card".
    // Frames nested inside a card would otherwise inflate the numbers.
    for (QWidget *row : header->findChildren<QWidget *>("infoCardRow"))
        cardsPerRow << static_cast<int>(
            row->findChildren<QFrame *>(QRegularExpression("Card$"), Qt::FindDirectChildrenOnly).size());
    EXPECT_EQ(cardsPerRow, c.cardsPerRow);
    EXPECT_EQ(header->findChild<QWidget *>("gstCard") != nullptr, *c.gst != 0);
}

// 1023 and 1024 lie on either side of the switch between the layouts. Narrow headers hold two
// cards a row, so five cards give 2, 2, 1 and four give 2, 2; the wide header puts them in a
// single row.
INSTANTIATE_TEST_SUITE_P(
    Details, OrderDetailsLayouts,
    testing::Values(
        LayoutCase{"NarrowWithGst", 1023, "22AAAAA0000A1Z5", "adminOrderDetailsMobile", {2, 2, 1}},
        LayoutCase{"NarrowWithoutGst", 1023, "", "adminOrderDetailsMobile", {2, 2}},
        LayoutCase{"WideWithGst", 1024, "22AAAAA0000A1Z5", "adminOrderDetailsDesktop", {5}},
        LayoutCase{"WideWithoutGst", 1024, "", "adminOrderDetailsDesktop", {4}}),
    [](const auto &info) { return std::string(info.param.name); });

// Follows one live page through a tap, a new copy of the order and the arrival of an invoice. The
// steps build on each other, so their order matters.
TEST_F(OrderDetailsPage, PageFollowsTheOpenOrderAndKeepsExpandedRows)
{
    Json o = dineIn();
    // The name is made far too long for its column, so the collapsed row has to cut it. The third
    // item is the one shown as the second row, since the page merges the order's items into two
    // lines.
    o["items"][2]["name"] = std::string(300, 'x');
    o["items"][2]["isLoyaltyReward"] = true;
    o["specialInstructions"] = "";
    openOrder(o);
    AdminOrderDetailsWidget page;
    page.resize(1280, 900);
    page.show();
    // Visibility is what the row filter below tests, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Delivers pending deleteLater requests and then runs the event loop for 20 ms. Without this,
    // rows discarded by a redraw could still be found as children of the page.
    auto settle = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(20);
    };
    auto rows = [&page] { return page.findChildren<OrderItemRowWidget *>(); };
    // Searches the page again on each call and skips hidden rows. Row pointers should not be kept
    // across a redraw, which may replace the widgets; that is why the checks after each change
    // fetch their row anew.
    auto visibleRows = [&] {
        QList<OrderItemRowWidget *> shown;
        for (OrderItemRowWidget *row : rows())
            if (row->isVisible())
                shown << row;
        return shown;
    };
    // An assertion rather than an expectation, because the row at index 1 is taken next and a
    // shorter list would be read out of range.
    ASSERT_EQ(visibleRows().size(), 2);
    EXPECT_FALSE(page.findChild<QWidget *>("specialInstructionsCard"));
    OrderItemRowWidget *tea = visibleRows().at(1);
    auto *name = tea->findChild<QLabel *>("itemName");
    EXPECT_TRUE(name->text().endsWith(QStringLiteral("…")));
    // The click goes to the label inside the row, so this also proves that a tap on a child widget
    // expands the row. Once expanded, the text ends with the reward wording, which the cut had
    // hidden.
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_TRUE(tea->isExpanded());
    EXPECT_TRUE(name->text().endsWith(trKey(QStringLiteral("lyFreeReward"))));

    // The server's copy arrives with instructions: the page redraws, the row stays expanded.
    o["specialInstructions"] = "No onions";
    // Same order, different content: the expanded state has to survive because the order is still
    // the one that was open.
    board->setSelectedOrder(AdminOrder::fromJson(o));
    settle();
    ASSERT_EQ(visibleRows().size(), 2);
    EXPECT_TRUE(visibleRows().at(1)->isExpanded());
    auto *instructions = page.findChild<QLabel *>("instructions");
    ASSERT_TRUE(instructions);
    EXPECT_EQ(instructions->text(), "No onions");

    // The invoice's single line takes the place of the order's two, so the open page must drop a
    // row as well as change the amount.
    board->setSelectedOrderInvoice(Invoice::fromJson(listedInvoice("inv-1", "665f000000000000000000a1")));
    settle();
    ASSERT_EQ(visibleRows().size(), 1);
    EXPECT_EQ(visibleRows().at(0)->findChild<QLabel *>("itemAmount")->text(), "₹298.50");
}

} // namespace
