// Printing an order group's invoice from the board.

#include "features/admin/orders/controller/admin_order_controller.h"

#include "core/services/invoice_print_service.h"
#include "services/network/error_handler.h"

// Prints the invoice found for an order's group, without creating one. It refreshes the order, has
// checkInvoiceExists search for the invoice, and prints it.
QCoro::Task<> AdminOrderController::directPrintOrderInvoice(AdminOrder order)
{
    QPointer<AdminOrderController> self(this);
    try {
        co_await fetchOrderWithCombinedItems(order);
        if (!self)
            co_return;
        co_await checkInvoiceExists(order);
        if (!self)
            co_return;
        // The invoice is read from the field that checkInvoiceExists sets, because that method
        // returns the whole search answer.
        const std::optional<Invoice> invoice = _selectedOrderInvoice.value();
        if (!invoice) {
            _showMessage(QStringLiteral("Unable to generate invoice for printing"));
            co_return;
        }
        co_await InvoicePrintService::printInvoice(*invoice);
    } catch (...) {
        ErrorHandler::handleError(std::current_exception());
    }
}
