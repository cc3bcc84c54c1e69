#pragma once
// How the customer menu writes a dish: its name and portions with their first letters capitalised, its
// preparation time, whether it can be ordered, and its prices.

#include "core/models/response_model/menu/common_menu_res.h"
#include "core/models/response_model/user_order/user_menu_response.h"

#include <QString>

namespace GuestMenuTexts
{

// Minutes shown for a dish without a preparation time (or with 0).
inline constexpr int defaultPreparationMinutes = 15;

QString capitalised(const QString &text);
QString dishName(const MenuItem &item);
// "Label / Quantity", or whichever of the two is given, first letters capitalised; empty without both.
QString variantCaption(const MenuVariants &variant);
int preparationMinutes(const MenuItem &item);
// A dish counts as available unless the restaurant marked it otherwise.
bool isAvailable(const MenuItem &item);
// "₹ 120.00": the first portion's price with two decimals; empty for a dish without portions.
QString cardPrice(const MenuItem &item);
// "₹150": a portion's price as a whole number, "₹0" without a price.
QString wholePrice(const MenuVariants &variant);
// The name of the category `categoryId` among `categories`, capitalised; empty when it is not listed.
QString categoryName(const QList<FoodCategory> &categories, const QString &categoryId);

} // namespace GuestMenuTexts
