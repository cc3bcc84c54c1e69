#pragma once

// The answer to issuing an invoice, and the invoice that the invoice screens, receipts, counter billing
// and the order board work on.

#include "core/models/date_time.h"
#include "core/models/json_value.h"
#include "core/models/response_model/admin_order/invoice_line_records.h"

#include <QList>
#include <QString>
#include <optional>

namespace create_invoice_response
{

struct User {
    std::optional<QString> name{};
    std::optional<QString> mobile{};

    static User fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const User &) const = default;
};

struct Charges {
    std::optional<double> subTotal{};
    QList<AppliedCharge> appliedCharges{};
    std::optional<double> discount{};
    std::optional<double> loyaltyDiscount{};
    std::optional<double> grandTotal{};

    static Charges fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Charges &) const = default;
};

// Also the payment of the counter bill's order and invoice.
struct Payment {
    std::optional<QString> method{};
    std::optional<QString> status{};
    std::optional<QString> transactionId{};
    std::optional<double> paidAmount{};
    Json paidAt{}; // as sent

    static Payment fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Payment &) const = default;
};

struct Invoice {
    std::optional<QString> parentOrderId{}; // the group's first order
    std::optional<QString> restaurantId{};
    std::optional<QString> tableId{};
    std::optional<User> user{};
    QList<Item> items{};
    std::optional<Charges> charges{};
    std::optional<Payment> payment{};
    std::optional<QString> id{};
    std::optional<QString> invoiceNumber{}; // written only when set
    std::optional<DateTime> createdAt{};    // local time
    std::optional<DateTime> updatedAt{};    // local time
    std::optional<int> v{};                 // "__v"

    // The number shown and printed: the invoice number without surrounding blanks, or else the first
    // eight characters of the identifier in upper case.
    QString displayNumber() const;

    static Invoice fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Invoice &) const = default;
};

struct CreateInvoicesResponse {
    std::optional<QString> message{};
    std::optional<Invoice> invoice{};

    static CreateInvoicesResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const CreateInvoicesResponse &) const = default;
};

} // namespace create_invoice_response

using create_invoice_response::CreateInvoicesResponse;
