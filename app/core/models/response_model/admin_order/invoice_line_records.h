#pragma once

// The billed line and the applied charge of an invoice. The created invoice and the invoice list have
// lines and charges of the same shape; each family gets its own type from these templates.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace invoice_line_records
{

template <class Family> struct Line {
    std::optional<QString> orderId{}; // the order of the group the line came from
    std::optional<QString> menuItemId{};
    std::optional<QString> name{};
    std::optional<QString> variantLabel{};
    std::optional<int> quantity{}; // any number, fraction dropped
    std::optional<double> priceAtOrderTime{};
    bool isLoyaltyReward = false;
    std::optional<double> total{};

    static Line fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Line &) const = default;
};

template <class Family> struct AppliedCharge {
    std::optional<QString> name{};
    std::optional<QString> type{};
    std::optional<JsonNumber> value{}; // the configured percentage or amount
    std::optional<double> amount{};    // the charge's amount on this invoice
    std::optional<QString> id{};

    static AppliedCharge fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const AppliedCharge &) const = default;
};

} // namespace invoice_line_records

namespace create_invoice_response
{
struct Family;
using Item = invoice_line_records::Line<Family>;
using AppliedCharge = invoice_line_records::AppliedCharge<Family>;
} // namespace create_invoice_response

namespace get_invoice_res
{
struct Family;
using Item = invoice_line_records::Line<Family>;
using AppliedCharge = invoice_line_records::AppliedCharge<Family>;
} // namespace get_invoice_res

extern template struct invoice_line_records::Line<create_invoice_response::Family>;
extern template struct invoice_line_records::Line<get_invoice_res::Family>;
extern template struct invoice_line_records::AppliedCharge<create_invoice_response::Family>;
extern template struct invoice_line_records::AppliedCharge<get_invoice_res::Family>;
