/*
 * Looks for a group's invoice first by identifier, then through the customer's invoice pages.
 * `find` drives both steps, groupsInvoiceOn picks the match from a single page, and hasId turns
 * away invoices without an identifier, so a result can always be referred to later.
 */
#include "features/admin/orders/controller/group_invoice_lookup.h"

#include "core/models/response_model/admin_order/get_invoice_res.h"
#include "features/admin/orders/controller/order_groups.h"
#include "services/network/api_service.h"
#include "services/network/http_exception.h"

namespace GroupInvoiceLookup
{

namespace
{

using Invoice = create_invoice_response::Invoice;

bool hasId(const std::optional<Invoice> &invoice)
{
    return invoice && invoice->id && !invoice->id->isEmpty();
}

// The group's invoice on one page of the search: the first listed for the group, when it can be read as an
// invoice with an identifier.
std::optional<Invoice> groupsInvoiceOn(const GetInvoicesResponce &page, const QString &groupId)
{
    for (const get_invoice_res::Datum &listed : page.data) {
        if (listed.parentOrderId != groupId)
            continue;
        try {
            std::optional<Invoice> invoice = Invoice::fromJson(listed.toJson());
            return hasId(invoice) ? invoice : std::nullopt;
        } catch (const std::exception &) {
            // `find` takes this as no match on the page and goes on to the next one.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

QCoro::Task<std::optional<Invoice>> find(HttpClient &client, AdminOrder order)
{
    ApiService api(client);
    const QString named = order.invoiceId.value_or(QString());
    if (!named.isEmpty()) {
        try {
            const CreateInvoicesResponse answer = co_await api.getInvoiceById(named);
            if (hasId(answer.invoice))
                co_return answer.invoice;
        } catch (...) {
            // Not found drops through to the search, as does an answer without a usable invoice.
            if (!isNotFound(std::current_exception()))
                throw;
        }
    }
    if (!order.user)
        co_return std::nullopt;
    const QString groupId = OrderTable::groupIdOf(order);
    for (int page = 1;; ++page) {
        const GetInvoicesResponce answer =
            co_await api.getInvoices(order.user->name, order.user->mobile, page);
        if (std::optional<Invoice> found = groupsInvoiceOn(answer, groupId))
            co_return found;
        // Missing paging details count as a single page. With totalPages 3 the loop reads pages 1,
        // 2 and 3 and stops as 3 >= 3; an empty page ends it sooner.
        const int pages = answer.pagination ? answer.pagination->totalPages.value_or(1) : 1;
        if (answer.data.isEmpty() || page >= pages)
            co_return std::nullopt;
    }
}

} // namespace GroupInvoiceLookup
