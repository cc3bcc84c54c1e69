#pragma once

// The invoices of a guest's mobile number, as the customer bills list and cache them.

#include "core/models/date_time.h"
#include "core/models/json_value.h"
#include "core/models/response_model/admin_order/get_invoice_res.h"
#include "core/models/response_model/invoice/user_invoice_details_response.h"

#include <QList>
#include <QString>
#include <optional>

namespace user_invoices_response
{

using Item = user_invoice_details_response::Item;
using Charges = user_invoice_details_response::Charges;
using Payment = user_invoice_details_response::Payment;
// "page", "limit", "totalPages" and "totalCount", as the staff's invoice list gives them.
using Pagination = get_invoice_res::Pagination;

// One invoice of the list; written in an order of its own (see the .cpp).
struct InvoiceData {
    std::optional<QString> invoiceId{};
    std::optional<QString> orderId{};
    std::optional<DateTime> invoiceDate{};
    std::optional<QString> customerName{};
    std::optional<QString> customerMobile{};
    std::optional<QString> restaurantName{};
    std::optional<QString> restaurantAddress{};
    std::optional<QString> restaurantLogo{};
    std::optional<QString> tableNumber{};
    std::optional<QList<Item>> items{}; // missing stays empty and is written as null
    std::optional<Charges> charges{};
    std::optional<Payment> payment{};
    std::optional<JsonNumber> totalAmount{};

    static InvoiceData fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const InvoiceData &) const = default;
};

struct UserInvoicesResponse {
    std::optional<QString> message{};
    QList<InvoiceData> data{};
    std::optional<Pagination> pagination{};

    static UserInvoicesResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const UserInvoicesResponse &) const = default;
};

} // namespace user_invoices_response

using user_invoices_response::InvoiceData;
using user_invoices_response::UserInvoicesResponse;
