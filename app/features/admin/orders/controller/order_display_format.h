#pragma once
// Short forms of an order's number, table and customer as the board's rows and cards show them.

#include <QString>
#include <optional>

namespace OrderTable
{

// "ORD-17-42" → "#42", "ORD-17" → "#17", a long identifier → "#" and its last 6 characters, a short one →
// itself with a leading "#"; absent or blank → the translated "-".
QString formatDisplayOrderId(const std::optional<QString> &orderNumber);
// The trimmed text cut to 15 characters; absent or blank → the translated "-".
QString formatTableNumber(const std::optional<QString> &table);
// The first word of the trimmed name; absent, blank or "admin" (any case) → "POS".
QString formatCustomerName(const std::optional<QString> &name);

} // namespace OrderTable
