/*
 * Each call looks up its function in one shared slot when it is made, so links installed later
 * serve the calls that follow. A link left unset makes its call finish without effect.
 */
#include "features/admin/invoice/controller/invoice_board_links.h"

#include "platform/installed.h"

namespace InvoiceBoardLinks
{
// The root installs it once, before the first page is built.
using Slot = Installed<struct BoardLinksSlot, Links>;

void install(Links links)
{
    // The whole set is replaced, so a link the new set leaves unset is gone even if an earlier set
    // had it.
    Slot::value() = std::move(links);
}

QCoro::Task<void> completeOrder(QString orderId)
{
    if (Slot::value().completeOrder) {
        auto completing = Slot::value().completeOrder(std::move(orderId));
        co_await std::move(completing);
    }
}

QCoro::Task<void> reloadOrders()
{
    if (Slot::value().reloadOrders) {
        auto reloading = Slot::value().reloadOrders();
        co_await std::move(reloading);
    }
}

QCoro::Task<void> openOrderInvoice(AdminOrder order)
{
    if (Slot::value().openOrderInvoice) {
        auto opening = Slot::value().openOrderInvoice(std::move(order));
        co_await std::move(opening);
    }
}

void recordOrderInvoice(QString orderId, create_invoice_response::Invoice invoice)
{
    // The arguments are moved inside the check, so they are given up just when a link takes them.
    if (Slot::value().recordOrderInvoice)
        Slot::value().recordOrderInvoice(std::move(orderId), std::move(invoice));
}

} // namespace InvoiceBoardLinks
