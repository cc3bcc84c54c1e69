#pragma once

// The request to issue the invoice of a group of orders. Only ever written.

#include "core/models/json_value.h"

#include <QList>
#include <QString>
#include <optional>

namespace create_invoice_req
{

struct User {
    std::optional<QString> name{};
    std::optional<QString> mobile{};

    Json toJson() const;
    bool operator==(const User &) const = default;
};

struct Payment {
    std::optional<QString> method{};
    std::optional<QString> transactionId{}; // the reference the client made up for the payment

    Json toJson() const;
    bool operator==(const Payment &) const = default;
};

// One billed line; "orderId" is always written as null.
struct InvoiceOrderItem {
    std::optional<QString> menuItemId{};
    std::optional<QString> name{};
    std::optional<QString> variantLabel{};
    int quantity = 0;
    double priceAtOrderTime = 0; // unit price
    bool isLoyaltyReward = false;
    double total = 0; // the line's total

    Json toJson() const;
    bool operator==(const InvoiceOrderItem &) const = default;
};

struct CreateInvoicesRequest {
    std::optional<QString> parentOrderId{}; // the first order of the group
    std::optional<QString> tableId{};       // the table's identifier, or its number when it has none
    User user{};
    QList<InvoiceOrderItem> items{};
    Payment payment{};
    double discount = 0; // 0 when the order has no discount

    Json toJson() const;
    bool operator==(const CreateInvoicesRequest &) const = default;
};

} // namespace create_invoice_req

using create_invoice_req::CreateInvoicesRequest;
