// The board's Print on a counter bill against the demo backend: the bill is posted the way the outbox posts
// it (a percentage, a fixed charge and an extra charge), shows on the board at its table, and Print there
// finds the invoice the bill made and prints it with the bill's own total, each time, never making another.

#include "support/board_fixture.h"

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
        const std::optional<Json> billed =
            backend.post(QStringLiteral("/api/invoices/manual-order"), counterBill(), *storedToken);
        ASSERT_TRUE(billed && billed->contains("order"));
        billId = QString::fromStdString((*billed)["order"]["_id"].get<std::string>());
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
