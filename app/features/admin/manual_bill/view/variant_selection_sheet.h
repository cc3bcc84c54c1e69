#pragma once
// The "Select Variant" sheet of narrow windows: the dish's variants with the current one highlighted. A
// choice makes that variant the remembered one for the dish and closes the sheet; the cart is not changed.

#include "core/models/response_model/menu/common_menu_res.h"

#include <optional>

class CounterBill;
class QWidget;

// Returns the sheet's content.
QWidget *showVariantSelection(CounterBill &bill, const MenuItem &item,
                              const std::optional<MenuVariants> &current);
