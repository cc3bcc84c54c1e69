#pragma once
// Reading and typing stock quantities: at most three decimals, no sign.
//
//   parseInventoryQty(" 2.5 ");   // 2.5
//   parseInventoryQty("");        // none
//   inventoryQtyFormatter()       // keeps "12.345" of a pasted "12.3456"; a typed "-" or "a" changes nothing

#include "gui/kit/text_input_formatter.h"

#include <QString>
#include <optional>

// The trimmed text as a number of 0 or more, rounded to three decimals; none for anything else.
std::optional<double> parseInventoryQty(const QString &text);

// Keeps the leading part of an edit that matches digits, one optional point and up to three decimals; an
// edit whose valid part would be shorter than the text before it is refused.
TextInputFormatter inventoryQtyFormatter();
