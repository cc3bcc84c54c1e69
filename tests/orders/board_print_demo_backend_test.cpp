// The board's Print on a counter bill against the demo backend: the bill is posted the way the outbox posts
// it (a percentage, a fixed charge and an extra charge), shows on the board at its table, and Print there
// finds the invoice the bill made and prints it with the bill's own total, each time, never making another:
// after its customer was edited too, and for a bill among many of the same walk-in customer. A loyalty
// reward redeemed at the counter comes off the bill on the board and on its invoice; one applied on the
// invoice form comes off the invoice made there and its reprint.

#include "support/board_fixture.h"

#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/orders/view/desktop/row_actions_delegate.h"
#include "support/fake_backend.h"

#include <QTableView>

namespace
{

// A counter bill of two Paneer Tikka (480) with GST 5 % (24), a fixed packing charge (20) and an extra
// charge (30): 554 in all.
Json counterBill()
{
    return Json{
        {"idempotencyKey", "print-demo-bill"},
        {"user", {{"name", "POS"}, {"mobile", ""}}},
        {"tableId", "665f00000000000000000203"},
        {"items", Json::array({{{"menuItemId", "665f00000000000000000301"},
                                {"name", "Paneer Tikka"},
                                {"quantity", 2},
                                {"priceAtOrderTime", 240}}})},
        {"customCharges",
         Json::array({{{"name", "GST"}, {"type", "percentage"}, {"value", 5}, {"isActive", true}},
                      {{"name", "Packing"}, {"type", "fixed"}, {"value", 20}, {"isActive", true}}})},
        {"extraChargeName", "Delivery"},
        {"extraChargeAmount", 30},
        {"paymentMethod", "cash"},
    };
}

} // namespace

// Another bill of the counter's loyalty customer, with the "₹50 off" reward she holds.
Json rewardedBill()
{
    Json bill = counterBill();
    bill["idempotencyKey"] = "print-demo-reward";
    bill["user"] = {{"name", "Asha Rao"}, {"mobile", "9800000001"}};
    bill["loyaltyRewardId"] = "665f00000000000000000501";
    return bill;
}

class BoardPrintOnDemoBackend : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        ASSERT_TRUE(backend.start());
        storedToken = backend.issueToken();
        useClient(makeClient(backend.baseUrl()));
        signInAdminSession(HomeScreenType::order);
        board->clearAllFilters(false);
        ASSERT_NO_FATAL_FAILURE(billId = postBill(counterBill()));
        load();
        table = std::make_unique<OrderTableDesktop>(board);
        table->resize(1600, 800);
        table->show();
    }

    void TearDown() override
    {
        table.reset();
        BoardFixture::TearDown();
    }

    // Posts a counter bill as the outbox does; the identifier of its order.
    QString postBill(const Json &bill)
    {
        const std::optional<Json> billed =
            backend.post(QStringLiteral("/api/invoices/manual-order"), bill, *storedToken);
        if (!billed || !billed->contains("order")) {
            ADD_FAILURE() << "the bill was not taken";
            return {};
        }
        return QString::fromStdString((*billed)["order"]["_id"].get<std::string>());
    }

    AdminOrder listedBill() const
    {
        for (const AdminOrder &order : board->orders())
            if (order.id == billId)
                return order;
        ADD_FAILURE() << "the bill is not listed";
        return {};
    }

    // Clicks the Print button of the bill's row, as a cashier does, and waits for the print to end.
    void clickPrint()
    {
        QTableView *view = table->view();
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            if (table->model()->orderAt(row).id != billId)
                continue;
            const QRect cell = view->visualRect(table->model()->index(row, OrderTableModel::actions));
            const qsizetype printed = printedInvoices.size();
            for (const auto &[action, rect] : RowActionsDelegate::buttons(table->model()->orderAt(row), cell))
                if (action == RowActionsDelegate::Action::print)
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
            ASSERT_TRUE(waitUntil([&] {
                return (printedInvoices.size() > printed || !messages.isEmpty() ||
                        !feedback->errors.empty()) &&
                       !board->isDirectPrinting();
            }));
            return;
        }
        FAIL() << "the counter bill is not on the board";
    }

    FakeBackend backend;
    QString billId;
    std::unique_ptr<OrderTableDesktop> table;
};

TEST_F(BoardPrintOnDemoBackend, PrintOnACounterBillPrintsTheBillsOwnInvoiceWithItsTotal)
{
    ASSERT_NO_FATAL_FAILURE(clickPrint());
    ASSERT_EQ(printedInvoices.size(), 1) << messages.join(u'\n').toStdString();
    const AdminOrderController::Invoice printed = printedInvoices.first(); // a copy: the list grows below
    EXPECT_EQ(printed.parentOrderId, billId);
    EXPECT_EQ(printed.tableId, QStringLiteral("665f00000000000000000203"));
    ASSERT_TRUE(printed.charges && printed.charges->grandTotal);
    EXPECT_DOUBLE_EQ(*printed.charges->grandTotal, 554.0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(feedback->errors.empty());

    // Printed again, the bill's invoice is found among the customer's invoices again; none is made.
    ASSERT_NO_FATAL_FAILURE(clickPrint());
    ASSERT_EQ(printedInvoices.size(), 2) << messages.join(u'\n').toStdString();
    EXPECT_EQ(printedInvoices.at(1).id, printed.id);
    EXPECT_TRUE(backend.requests(QStringLiteral("POST"), QStringLiteral("/api/invoices/create")).empty());
    EXPECT_TRUE(feedback->errors.empty());
}

TEST_F(BoardPrintOnDemoBackend, AReprintAfterTheCustomerWasEditedShowsTheEditAndMakesNoInvoice)
{
    ASSERT_NO_FATAL_FAILURE(clickPrint());
    ASSERT_EQ(printedInvoices.size(), 1);
    AdminInvoiceController editor(client.get());
    await(
        editor.updateCustomerDetails(std::make_shared<AdminOrderController::Invoice>(printedInvoices.first()),
                                     QString(), QStringLiteral("Asha Rao")));
    ASSERT_EQ(backend.requests(QStringLiteral("PUT"), QStringLiteral("/api/invoices/")).size(), 1u);

    ASSERT_NO_FATAL_FAILURE(clickPrint());
    ASSERT_EQ(printedInvoices.size(), 2) << messages.join(u'\n').toStdString();
    EXPECT_EQ(printedInvoices.at(1).id, printedInvoices.at(0).id);
    ASSERT_TRUE(printedInvoices.at(1).user);
    EXPECT_EQ(printedInvoices.at(1).user->name, QStringLiteral("Asha Rao"));
    EXPECT_TRUE(backend.requests(QStringLiteral("POST"), QStringLiteral("/api/invoices/create")).empty());
}

TEST_F(BoardPrintOnDemoBackend, TheEleventhNewestWalkInBillIsFoundWithoutMakingAnother)
{
    for (int n = 0; n < 10; ++n) {
        Json bill = counterBill();
        bill["idempotencyKey"] = "print-demo-bill-" + std::to_string(n);
        ASSERT_FALSE(postBill(bill).isEmpty());
    }
    load();

    ASSERT_NO_FATAL_FAILURE(clickPrint());
    ASSERT_EQ(printedInvoices.size(), 1) << messages.join(u'\n').toStdString();
    EXPECT_EQ(printedInvoices.first().parentOrderId, billId);
    EXPECT_TRUE(backend.requests(QStringLiteral("POST"), QStringLiteral("/api/invoices/create")).empty());
}

TEST_F(BoardPrintOnDemoBackend, ARewardRedeemedAtTheCounterComesOffTheBillOnTheBoardAndItsInvoice)
{
    ASSERT_NO_FATAL_FAILURE(billId = postBill(rewardedBill()));
    load();
    const AdminOrder listed = listedBill();
    ASSERT_TRUE(listed.charges && listed.charges->grandTotal);
    EXPECT_DOUBLE_EQ(*listed.charges->grandTotal, 504.0); // 554 less the ₹50 reward

    ASSERT_NO_FATAL_FAILURE(clickPrint());
    ASSERT_EQ(printedInvoices.size(), 1) << messages.join(u'\n').toStdString();
    const AdminOrderController::Invoice printed = printedInvoices.first();
    ASSERT_TRUE(printed.charges && printed.charges->grandTotal && printed.charges->loyaltyDiscount);
    EXPECT_DOUBLE_EQ(*printed.charges->loyaltyDiscount, 50.0);
    EXPECT_DOUBLE_EQ(*printed.charges->grandTotal, 504.0);
}

TEST_F(BoardPrintOnDemoBackend, ARewardAppliedOnTheInvoiceFormComesOffTheInvoiceAndItsReprint)
{
    // The loyalty customer's order at T1 (a Paneer Tikka and two Cold Coffees, 420, with a 5 % service charge
    // and 5 % GST: 462), invoiced from the form with her "₹50 off" reward applied, or applied and taken back.
    for (const bool keptOn : {true, false}) {
        SCOPED_TRACE(keptOn ? "reward kept on" : "reward taken back");
        ASSERT_TRUE(backend.post(QStringLiteral("/__control/reset"), Json::object()));
        load();
        std::optional<AdminOrder> asha;
        for (const AdminOrder &order : board->orders())
            if (order.user && order.user->mobile == QStringLiteral("9800000001"))
                asha = order;
        ASSERT_TRUE(asha) << "the loyalty customer's order is not listed";
        billId = asha->id.value_or(QString());

        AdminInvoiceController form(client.get());
        form.setOrder(*asha);
        form.initControllers();
        await(form.applyLoyaltyReward(QStringLiteral("665f00000000000000000501")));
        if (!keptOn)
            await(form.removeLoyaltyReward());
        ASSERT_DOUBLE_EQ(form.loyaltyDiscount(), keptOn ? 50.0 : 0.0);
        form.setSelectedPaymentMethod(QStringLiteral("Cash"));
        const double billed = keptOn ? 412.0 : 462.0;
        await(form.handleCreateInvoice(false));
        ASSERT_FALSE(form.createdInvoices().isEmpty()) << messages.join(u'\n').toStdString();
        const auto created = form.createdInvoices().last().invoice;
        ASSERT_TRUE(created && created->charges && created->charges->grandTotal);
        EXPECT_DOUBLE_EQ(created->charges->loyaltyDiscount.value_or(0), form.loyaltyDiscount());
        EXPECT_DOUBLE_EQ(*created->charges->grandTotal, billed);

        // The board's Print reads the same invoice again, with the reward off it.
        load();
        printedInvoices.clear();
        ASSERT_NO_FATAL_FAILURE(clickPrint());
        ASSERT_EQ(printedInvoices.size(), 1) << messages.join(u'\n').toStdString();
        ASSERT_TRUE(printedInvoices.first().charges && printedInvoices.first().charges->grandTotal);
        EXPECT_DOUBLE_EQ(*printedInvoices.first().charges->grandTotal, billed);
        EXPECT_DOUBLE_EQ(printedInvoices.first().charges->loyaltyDiscount.value_or(0), keptOn ? 50.0 : 0.0);
    }
}
