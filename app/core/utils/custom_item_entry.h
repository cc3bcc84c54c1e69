#pragma once
// What a cashier types for a line that is not on the menu (the counter's and the invoice's custom item
// dialogs): a price and a quantity, read so that every total built from them stays a real amount.
//
//   const auto price = CustomItemEntry::price(priceField->text());       // none: "Please enter a valid
//   price" const auto quantity = CustomItemEntry::quantity(qtyField->text());   // none: "Please enter a
//   valid quantity"

#include <QString>
#include <optional>

namespace CustomItemEntry
{

// The largest price and quantity one line takes.
constexpr double maxPrice = 10'000'000;
constexpr int maxQuantity = 9'999;

// The trimmed text as a price: a finite number above 0 and at most `maxPrice`; none otherwise ("inf",
// "nan", letters, 0 and negative amounts included).
std::optional<double> price(const QString &text);

// The trimmed text as a quantity: 1 when it is not a whole number (empty, letters); a whole number from 1 to
// `maxQuantity` as it stands; none for any other whole number.
std::optional<int> quantity(const QString &text);

} // namespace CustomItemEntry
