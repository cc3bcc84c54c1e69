#pragma once

// The answer to a counter bill, and the counter bill's own order and invoice. Order::toJson is also the
// stored form of a provisional order (read back as an AdminOrder), and Invoice::toJson is read back by
// the invoice family's Invoice.

#include "core/models/date_time.h"
#include "core/models/json_value.h"
#include "core/models/request_model/users/user_info.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/models/response_model/invoice/user_invoice_details_response.h"

#include <QList>
#include <QString>
#include <optional>

namespace manual_billing_res
{

using Payment = create_invoice_response::Payment;

struct OrderItem {
    std::optional<QString> menuItemId{};
    std::optional<int> quantity{};
    std::optional<QString> variantLabel{};
    std::optional<double> priceAtOrderTime{};
    bool isLoyaltyReward = false;

    static OrderItem fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const OrderItem &) const = default;
};

// "name", "percentage", "amount" and "_id", numbers kept as sent, as the guest's invoice gives them.
using Tax = user_invoice_details_response::Tax;

struct Charges {
    std::optional<double> subTotal{};
    QList<Tax> taxes{};
    std::optional<double> serviceCharge{};
    std::optional<double> tableCharge{};
    std::optional<double> discount{};
    std::optional<double> loyaltyDiscount{};
    std::optional<double> grandTotal{};

    static Charges fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Charges &) const = default;
};

struct TimeStamp {
    std::optional<DateTime> orderedAt{}; // kept in the zone of the text
    Json confirmedAt{};
    Json readyAt{};
    std::optional<DateTime> deliveredAt{}; // kept in the zone of the text
    Json cancelledAt{};

    static TimeStamp fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const TimeStamp &) const = default;
};

struct Order {
    Json parentOrderId{}; // kept as sent
    std::optional<QString> orderNumber{};
    std::optional<UserInfo> user{};
    std::optional<QString> restaurantId{};
    std::optional<QString> tableId{}; // an embedded table object fails the read
    QList<OrderItem> items{};
    std::optional<QString> specialInstructions{};
    std::optional<Charges> charges{};
    std::optional<Payment> payment{};
    std::optional<QString> status{}; // held as sent
    std::optional<TimeStamp> timeStamp{};
    std::optional<QString> id{};
    std::optional<DateTime> createdAt{}; // local time
    std::optional<DateTime> updatedAt{}; // local time
    std::optional<int> v{};              // "__v"

    static Order fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Order &) const = default;
};

struct InvoiceItem {
    std::optional<QString> orderId{};
    std::optional<QString> menuItemId{};
    std::optional<QString> name{};
    std::optional<QString> variantLabel{};
    std::optional<int> quantity{};
    std::optional<double> priceAtOrderTime{};
    bool isLoyaltyReward = false;
    std::optional<double> total{};

    static InvoiceItem fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const InvoiceItem &) const = default;
};

struct Invoice {
    std::optional<QString> parentOrderId{};
    std::optional<QString> restaurantId{};
    std::optional<QString> tableId{};
    std::optional<UserInfo> user{};
    QList<InvoiceItem> items{};
    std::optional<Charges> charges{};
    std::optional<Payment> payment{};
    std::optional<QString> id{};
    std::optional<QString> invoiceNumber{}; // written only when set
    std::optional<DateTime> createdAt{};    // local time
    std::optional<DateTime> updatedAt{};    // local time
    std::optional<int> v{};                 // "__v"

    static Invoice fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Invoice &) const = default;
};

struct ManualBillingResponce {
    std::optional<bool> success{};
    std::optional<QString> message{};
    std::optional<Order> order{};
    std::optional<Invoice> invoice{};
    std::optional<QString> loyaltyWarning{}; // read, never written

    static ManualBillingResponce fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const ManualBillingResponce &) const = default;
};

} // namespace manual_billing_res

using manual_billing_res::ManualBillingResponce;
