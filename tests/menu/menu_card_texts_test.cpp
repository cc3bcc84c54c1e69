// The pure rules of the menu screens: card grids by width, the variant tag texts, the minutes shown and the
// filter drawer's width.

#include "menu/menu_fixture.h"

#include "features/admin/menu/widgets/menu_card_texts.h"
#include "features/admin/menu/widgets/menu_filter_drawer.h"

#include <gtest/gtest.h>

namespace
{

// The mobile results fit a gap of 8 between cards: 2 x 146 + 8 = 300, 4 x 144 + 3 x 8 = 600, and
// (1000 - 4 x 8) / 5 = 193.6 is cut to 193.
TEST(MenuCardGrid, ColumnsAndCardWidthByWidth)
{
    struct Case {
        const char *name;
        // A function pointer lets one table check both grids.
        CardGrid (*grid)(int);
        int width;
        int columns;
        int cardWidth;
    };
    for (const Case &c :
         {Case{"desktop narrow keeps one 190 column", &desktopCardGrid, 200, 1, 190},
          Case{"desktop 226", &desktopCardGrid, 226, 1, 190},
          Case{"desktop 1000 caps cards at 220", &desktopCardGrid, 1000, 4, 220},
          Case{"desktop 1280", &desktopCardGrid, 1280, 6, 197},
          Case{"mobile 300", &mobileCardGrid, 300, 2, 146}, Case{"mobile 600", &mobileCardGrid, 600, 4, 144},
          Case{"mobile 1000 caps at five", &mobileCardGrid, 1000, 5, 193}}) {
        SCOPED_TRACE(c.name);
        const CardGrid grid = c.grid(c.width);
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_EQ(grid.cardWidth, c.cardWidth);
    }
}

// Builds an item where only the variants and minutes vary; leaving out `minutes` leaves the
// preparation time unset, which differs from 0.
MenuItem withVariants(QList<MenuVariants> variants, std::optional<int> minutes = {})
{
    MenuItem item = menuItem("m1", "Dish");
    item.variants = std::move(variants);
    item.preparationTime = minutes;
    return item;
}

TEST(MenuCardTexts, VariantTagsOnEachCard)
{
    Translator::instance().setTable(AppTranslations::keys());
    // Mixed case tells the two tags apart: desktop rewrites it to "Half Plate", mobile raises only
    // the first letter and gives "Half PLATE".
    const MenuVariants halfPlate{QStringLiteral("half PLATE"), {}, 120.0};
    // Placed first in its row to show that the tag reads only the first variant. Without a price
    // desktop shows a dash and mobile nothing after the bar.
    const MenuVariants noPrice{QStringLiteral("full"), {}, {}};
    // A fraction is shown with two decimals, 99.5 as 99.50, while 120.0 appears as 120.
    const MenuVariants noLabel{{}, {}, 99.5};
    struct Case {
        const char *name;
        QList<MenuVariants> variants;
        QString desktop;
        QString mobile;
    };
    for (const Case &c : {Case{"no variant", {}, "- | -", "-"},
                          Case{"label and price", {halfPlate}, "Half Plate | ₹120", "Half PLATE | ₹120"},
                          Case{"no price", {noPrice, halfPlate}, "Full | -", "Full | "},
                          Case{"no label", {noLabel}, "- | ₹99.50", "- | ₹99.50"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktopVariantTag(withVariants(c.variants)), c.desktop);
        EXPECT_EQ(mobileVariantTag(withVariants(c.variants)), c.mobile);
    }
}

// Zero counts as not set, just like a missing value.
TEST(MenuCardTexts, PreparationMinutesDefaultToFifteen)
{
    EXPECT_EQ(shownPreparationMinutes(withVariants({}, 0)), 15);
    EXPECT_EQ(shownPreparationMinutes(withVariants({})), 15);
    EXPECT_EQ(shownPreparationMinutes(withVariants({}, 25)), 25);
}

// The widths fit 65 % of the window, kept between 220 and 260: 360 gives 234, 300 would give 195
// and is raised to 220, and from 400 on it stays at 260.
TEST(MenuFilterDrawer, WidthFollowsTheWindow)
{
    EXPECT_EQ(MenuFilterDrawer::widthFor(300), 220);
    EXPECT_EQ(MenuFilterDrawer::widthFor(360), 234);
    EXPECT_EQ(MenuFilterDrawer::widthFor(400), 260);
    EXPECT_EQ(MenuFilterDrawer::widthFor(1024), 260);
}

} // namespace
