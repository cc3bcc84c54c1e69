#include "features/admin/invoice/controller/invoice_board_links.h"

namespace InvoiceBoardLinks
{
namespace
{

Links &installed()
{
    static Links links;
    return links;
}

} // namespace

void install(Links links)
{
    installed() = std::move(links);
}

QCoro::Task<void> completeOrder(QString orderId)
{
    if (installed().completeOrder) {
        auto completing = installed().completeOrder(std::move(orderId));
        co_await std::move(completing);
    }
}

QCoro::Task<void> reloadOrders()
{
    if (installed().reloadOrders) {
        auto reloading = installed().reloadOrders();
        co_await std::move(reloading);
    }
}

QCoro::Task<void> openOrderInvoice(AdminOrder order)
{
    if (installed().openOrderInvoice) {
        auto opening = installed().openOrderInvoice(std::move(order));
        co_await std::move(opening);
    }
}

} // namespace InvoiceBoardLinks
