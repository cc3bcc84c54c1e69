// Print-to-complete: the group's invoice is found or created, printed, and a printed bill completes the
// whole group, on the backend or through the outbox.

#include "features/admin/orders/controller/admin_order_controller.h"

#include "app_services/invoice_print_service.h"
#include "core/models/common_response.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/utils/clock.h"
#include "features/admin/orders/controller/group_invoice_request.h"
#include "features/admin/orders/controller/order_groups.h"
#include "features/admin/orders/controller/status_change_outcome.h"
#include "platform/dev_log.h"
#include "platform/guarded_zone.h"
#include "platform/stack_trace.h"
#include "services/network/api_service.h"
#include "services/network/error_handler.h"
#include "sync/sync_controller.h"
#include "sync/sync_failures.h"

// Prints the bill of an order's group and, once it is printed, marks the group's orders completed.
// The click handler only forwards to directPrintOrderInvoice, which refreshes the order, finds or
// creates the invoice and prints it. After that each order gets its new status locally and a
// background send of its own, which picks between backend and outbox. The printing does not wait
// for those sends. The controller can be destroyed while a coroutine is suspended, so members are
// touched after an await only once the QPointer has been checked.
QCoro::Task<> AdminOrderController::handleInvoiceButtonClick(AdminOrder order)
{
    co_await directPrintOrderInvoice(std::move(order));
}

QCoro::Task<> AdminOrderController::directPrintOrderInvoice(AdminOrder order)
{
    // A second click during a running print is dropped. The flag is cleared at the end of this
    // coroutine, and the early exits below are taken only when the controller, and the flag with
    // it, is gone.
    if (_isDirectPrinting)
        co_return;
    _isDirectPrinting = true;
    QPointer<AdminOrderController> self(this);
    try {
        co_await fetchOrderWithCombinedItems(order);
        if (!self)
            co_return;
        // Only a lookup that finds none makes an invoice: a failed one is reported, never taken for none.
        std::optional<Invoice> invoice = co_await lookUpGroupInvoice(order);
        if (!self)
            co_return;
        const QString groupId = OrderTable::groupIdOf(order);
        // The refresh above logs its own failures, so the open order may be an older or a
        // different one. It supplies the invoice's lines only when its identifier is the group's;
        // otherwise the order passed in does.
        const std::optional<AdminOrder> open = _selectedOrder.value();
        const AdminOrder &source = open && open->id == groupId ? *open : order;

        if (!invoice) {
            const qint64 now = AppClock::now().toMSecsSinceEpoch();
            const CreateInvoicesResponse created =
                co_await ApiService(_client).createInvoice(GroupInvoiceRequest::build(source, groupId, now));
            if (!self)
                co_return;
            if (created.invoice) {
                invoice = created.invoice;
                if (order.id)
                    setListedInvoiceId(*order.id, invoice->id);
            }
        }
        if (!invoice) {
            _showMessage(QStringLiteral("Unable to generate invoice for printing"));
        } else {
            _selectedOrderInvoice = invoice;
            const PrintResult result = co_await _printInvoice(*invoice);
            if (!self)
                co_return;
            // Any result other than printed leaves the statuses as they were.
            if (result == PrintResult::printed && !groupId.isEmpty()) {
                completeOrderOnPrint(groupId);
                // completeOrderOnPrint covers the order whose identifier is the group's; this loop
                // covers the listed orders that name it as parent. With A printed and B and C
                // listed under it, three separate sends start.
                for (const AdminOrder &listed : orders()) {
                    if (listed.parentOrderId != groupId || !listed.id)
                        continue;
                    _applyLocalStatus(*listed.id, OrderStatus::completed);
                    GuardedZone::spawn(sendCompletedInBackground(*listed.id));
                }
            }
        }
    } catch (...) {
        ErrorHandler::handleError(std::current_exception(), QString::fromStdString(currentStackTrace()));
    }
    if (self)
        _isDirectPrinting = false;
}

void AdminOrderController::completeOrderOnPrint(const QString &groupId)
{
    _applyLocalStatus(groupId, OrderStatus::completed);
    GuardedZone::spawn(sendCompletedInBackground(groupId));
}

// Offline, no answer from the backend or a server error: the change waits in the outbox like any other
// status change.
QCoro::Task<> AdminOrderController::sendCompletedInBackground(QString orderId)
{
    QPointer<AdminOrderController> self(this);
    try {
        // The identifier can change here, so the outbox check, the request and the queued record
        // all use the result.
        orderId = co_await backendIdOf(orderId);
        if (!self)
            co_return;
        SyncController *controller = sync();
        // Without a sync controller the device counts as offline.
        bool queue = !controller || !controller->isOnline();
        if (!queue) {
            // Earlier writes of this order still waiting in the outbox go first.
            queue = co_await controller->hasWaitingWritesFor(orderId);
            if (!self)
                co_return;
        }
        if (!queue) {
            try {
                const Json body{{"status", OrderStatusX::name(OrderStatus::completed).toStdString()}};
                const CommonResponse answer = co_await ApiService(_client).updateOrderStatus(orderId, body);
                if (self && answer.success == true)
                    GuardedZone::spawn(fetchOrderStatusCount());
            } catch (...) {
                // Only failures classed as queue are turned into an outbox record. The others go
                // to the outer catch, which logs them.
                if (statusChangeOutcomeOf(std::current_exception()) != StatusChangeOutcome::queue)
                    throw;
                devLog(QStringLiteral("⚠️ completeOrderOnPrint: backend not reached, queuing offline: ") +
                       failureText(std::current_exception()));
                queue = true;
                if (SyncController *current = self ? sync() : nullptr)
                    current->holdOutboxUntilRetry(); // not sent again at once
            }
        }
        // C++ does not allow co_await inside a catch handler, so a failed send only sets the flag
        // and the record is written here.
        if (queue && self)
            co_await _enqueueStatusUpdate(orderId, OrderStatus::completed);
    } catch (...) {
        devLog(QStringLiteral("⚠️ completeOrderOnPrint background status update error: ") +
               failureText(std::current_exception()));
    }
}
