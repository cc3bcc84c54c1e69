#pragma once
// What the menu item cards compute from a dish: the grid of cards for a width, the variant tag and the
// minutes shown. Pure functions, so the layout rules are tested without widgets.

#include "core/models/response_model/menu/common_menu_res.h"

#include <QString>

struct CardGrid {
    int columns = 1;
    int cardWidth = 0;
};

// Columns of about 202 pixels inside 18-pixel margins, 12 apart; cards between 190 and 220 wide.
CardGrid desktopCardGrid(int width);
// Two to five columns, 8 apart.
CardGrid mobileCardGrid(int width);

// "Half | ₹120": the first variant's label in title case and its price; "-" stands for what is missing.
QString desktopVariantTag(const MenuItem &item);
// "Half | ₹120": the label with its first letter upper-cased; no price text when the variant has none, "-"
// alone without variants.
QString mobileVariantTag(const MenuItem &item);
// The preparation time, or 15 when it is missing or 0.
int shownPreparationMinutes(const MenuItem &item);
