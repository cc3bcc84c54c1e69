#pragma once
// The texts the counter screens show for a dish, a cart line and a table: whole-rupee prices, variant
// labels, quantities, seats, and the empty menu's offer of a custom item.

#include "core/models/response_model/menu/common_menu_res.h"

#include <QString>
#include <optional>

namespace CounterBillTexts
{

// "₹" and the price cut towards zero to whole rupees ("₹149" for 149.99); "₹0" without a price.
QString wholeRupees(std::optional<double> price);
// The variant's label with its first letter upper-cased; empty without a variant or a label.
QString variantLabel(const std::optional<MenuVariants> &variant);
// "x2".
QString quantityText(int quantity);
// "1 Seat", "4 Seats" (translated words); "0 Seat" for none.
QString seatsText(std::optional<int> capacity);
// The empty menu's button: the trimmed search text offered as a custom item, or the general offer.
QString customItemOffer(const QString &searchText, bool desktop);

} // namespace CounterBillTexts
