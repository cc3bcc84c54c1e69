/*
 * Models the nested JSON of an invoice search: GetInvoicesResponce holds the page, and its Datum
 * entries hold the customer, charges, payment and billed lines. Reading starts at the outermost
 * fromJson and writing at its toJson, with the same pair on the inner records. Single values are
 * optional, so an empty one stays apart from zero or empty text, while lists are plain and cannot
 * tell missing from empty. Equality compares member by member, down through the nested records and
 * the order of the lists.
 */
#pragma once

// The answer to the search of invoices by customer: a page of listed invoices.

#include "core/models/date_time.h"
#include "core/models/json_value.h"
#include "core/models/response_model/admin_order/invoice_line_records.h"

#include <QList>
#include <QString>
#include <optional>

namespace get_invoice_res
{

struct User {
    std::optional<QString> userId{};
    std::optional<QString> name{};
    std::optional<QString> mobile{};

    static User fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const User &) const = default;
};

struct Tax {
    std::optional<QString> name{};
    // A rate of 2.5 is held as 2, so amount cannot be worked out again from this value.
    std::optional<int> percentage{}; // a fractional percentage loses its fraction
    std::optional<double> amount{};
    std::optional<QString> id{};

    static Tax fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Tax &) const = default;
};

struct Charges {
    std::optional<double> subTotal{};
    // The unqualified name finds this namespace's alias. It is a different type from the created
    // invoice's applied charge, although the shape is the same, so the two cannot be assigned to
    // each other.
    QList<AppliedCharge> appliedCharges{};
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

struct Payment {
    std::optional<QString> method{};
    std::optional<QString> status{};
    std::optional<QString> transactionId{};
    std::optional<double> paidAmount{};
    // May be in another zone than createdAt and updatedAt of the same invoice, so their clock
    // readings cannot be compared directly.
    std::optional<DateTime> paidAt{}; // kept in the zone of the text

    static Payment fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Payment &) const = default;
};

struct Pagination {
    std::optional<int> page{};
    std::optional<int> limit{};
    std::optional<int> totalPages{};
    std::optional<int> totalCount{};

    static Pagination fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Pagination &) const = default;
};

// One listed invoice.
struct Datum {
    std::optional<User> user{};
    std::optional<Charges> charges{};
    std::optional<Payment> payment{};
    std::optional<QString> id{};
    std::optional<QString> invoiceNumber{}; // written only when set
    std::optional<QString> parentOrderId{}; // the order board matches an order's group by it
    std::optional<QString> restaurantId{};
    std::optional<QString> tableId{};
    QList<Item> items{};
    std::optional<DateTime> createdAt{}; // local time
    std::optional<DateTime> updatedAt{}; // local time
    std::optional<int> v{};              // "__v"

    static Datum fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Datum &) const = default;
};

struct GetInvoicesResponce {
    std::optional<QString> message{};
    QList<Datum> data{};
    std::optional<Pagination> pagination{};

    static GetInvoicesResponce fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const GetInvoicesResponce &) const = default;
};

} // namespace get_invoice_res

using get_invoice_res::GetInvoicesResponce;
