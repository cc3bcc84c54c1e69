#pragma once

// One of a guest's invoices in full, as the customer bills show and cache it.

#include "core/models/date_time.h"
#include "core/models/json_value.h"
#include "core/models/response_model/restaurant/common_restaurant.h"

#include <QList>
#include <QString>
#include <optional>

namespace user_invoice_details_response
{

struct Customer {
    std::optional<QString> name{};
    std::optional<QString> mobile{};

    static Customer fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Customer &) const = default;
};

struct Table {
    std::optional<QString> tableId{};
    std::optional<QString> tableNumber{};

    static Table fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Table &) const = default;
};

struct Item {
    std::optional<QString> menuItemId{};
    std::optional<QString> name{};
    std::optional<QString> description{};
    QList<QString> imageUrls{};
    std::optional<JsonNumber> quantity{};
    std::optional<QString> variantLabel{};
    std::optional<JsonNumber> priceAtOrderTime{};
    bool isLoyaltyReward = false;
    std::optional<JsonNumber> total{};

    static Item fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Item &) const = default;
};

struct Tax {
    std::optional<QString> name{};
    std::optional<JsonNumber> percentage{};
    std::optional<JsonNumber> amount{};
    std::optional<QString> id{};

    static Tax fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Tax &) const = default;
};

// The money of an invoice. Reading sorts the backend's "appliedCharges" into taxes (the "percentage"
// entries) and the service charge (an "amount" entry named like a service charge); writing gives
// "taxes" and "serviceCharge", which read back to the same values.
struct Charges {
    std::optional<JsonNumber> subTotal{};
    QList<Tax> taxes{};
    std::optional<JsonNumber> serviceCharge{};
    std::optional<JsonNumber> tableCharge{};
    std::optional<JsonNumber> discount{};
    std::optional<double> loyaltyDiscount{};
    std::optional<JsonNumber> grandTotal{};

    static Charges fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Charges &) const = default;
};

struct Payment {
    std::optional<QString> status{};
    std::optional<QString> method{};
    std::optional<QString> transactionId{};
    Json paidAt{}; // as sent

    static Payment fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Payment &) const = default;
};

// One invoice in full.
struct Data {
    std::optional<QString> invoiceId{};
    std::optional<QString> orderId{};
    std::optional<DateTime> invoiceDate{};
    std::optional<Customer> customer{};
    std::optional<CommonRestaurant> restaurant{};
    std::optional<Table> table{};
    QList<Item> items{};
    std::optional<Charges> charges{};
    std::optional<Payment> payment{};

    static Data fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Data &) const = default;
};

struct UserInvoiceDetailsResponse {
    std::optional<QString> message{};
    std::optional<Data> data{};

    static UserInvoiceDetailsResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const UserInvoiceDetailsResponse &) const = default;
};

} // namespace user_invoice_details_response

using user_invoice_details_response::UserInvoiceDetailsResponse;
