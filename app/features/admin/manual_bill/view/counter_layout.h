#pragma once
// The sizes of the counter screens that follow the width: the mobile grids of menu cards and table cards,
// the category drawer and the desktop cart panel. Pure functions, so the rules are tested without widgets.

namespace CounterLayout
{

struct Grid {
    int columns = 1;
    int cardWidth = 0;
};

inline constexpr int desktopMenuCardWidth = 150;
inline constexpr int desktopTableCardWidth = 180;

// Menu cards in `width`: 3 columns up to 480, else one per 140 pixels kept between 3 and 6; 10 apart inside
// 10-pixel sides.
Grid mobileMenuGrid(int width);
// Table cards on a screen `screenWidth` wide: 4 columns above 480, else 3, 12 apart inside 16-pixel sides,
// sharing `flowWidth` (the screen's width, less a scroll bar once the tables outgrow the page).
Grid mobileTableGrid(int screenWidth, int flowWidth);
// The category drawer: 200 on a desktop window, else 55 % of the window kept between 190 and 220.
int categoryDrawerWidth(int windowWidth);
// The desktop cart panel: 380 above 1400, 340 above 1200, else 320.
int cartPanelWidth(int windowWidth);

} // namespace CounterLayout
