// The client-side filter and pager of the menu screens, as a table over one small menu.

#include "menu/menu_fixture.h"

#include <gtest/gtest.h>

namespace
{

// Runs filterMenuPage over the same five dishes for each row of a table and compares the ids on
// the page, the two totals and the echoed page and limit. A row is a FilterCase: the suite hands
// it to the one parameterised test, which builds the filter from it, and the row's name becomes
// the test's name. A separate test covers a menu with no items.
QList<MenuItem> sampleMenu()
{
    // m3 has no availability flag and m4 has no category, so a filter on either shows that items
    // without the value are dropped.
    return {
        menuItem("m1", "Paneer Tikka", "c1", true, "smoky cottage cheese"),
        menuItem("m2", "Paneer Butter Masala", "c2", false),
        menuItem("m3", "Masala Dosa", "c2", std::nullopt, "crisp rice crepe with paneer"),
        menuItem("m4", "Lassi", std::nullopt, true),
        menuItem("m5", "Plain Rice", "c2", true),
    };
}

struct FilterCase {
    // Used as part of the gtest name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    std::optional<QSet<QString>> categories;
    std::optional<bool> isAvailable;
    const char *query;
    int page;
    int limit;
    QStringList ids;
    // Matches over all pages, not just this one: five matches at limit 2 make three pages, the
    // last with one item.
    int totalItems;
    int totalPages;
};

class MenuPageFilterTable : public testing::TestWithParam<FilterCase>
{
};

TEST_P(MenuPageFilterTable, KeepsMenuOrderAndCountsEveryMatch)
{
    const FilterCase &c = GetParam();
    const MenuPageFilter filter{c.categories, c.isAvailable, QString::fromUtf8(c.query)};

    const MenuResponse page = filterMenuPage(sampleMenu(), filter, c.page, c.limit);

    EXPECT_EQ(idsOf(page.menuItems), c.ids);
    EXPECT_EQ(page.totalItems, c.totalItems);
    EXPECT_EQ(page.totalPages, c.totalPages);
    // The requested page comes back as asked, even past the end: page 4 of 3 holds no items and
    // still reports 4.
    EXPECT_EQ(page.page, c.page);
    EXPECT_EQ(page.limit, c.limit);
}

using Ids = QSet<QString>;

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuPageFilterTable,
    testing::Values(
        FilterCase{"NoFilterFirstPage", {}, {}, "", 1, 2, {"m1", "m2"}, 5, 3},
        FilterCase{"LastPartialPage", {}, {}, "", 3, 2, {"m5"}, 5, 3},
        FilterCase{"PagePastTheEndIsEmpty", {}, {}, "", 4, 2, {}, 5, 3},
        FilterCase{"OneCharacterQueryStillFilters", {}, {}, "l", 1, 20, {"m2", "m3", "m4", "m5"}, 4, 1},
        FilterCase{"TwoCharactersMatchNameCaseBlind", {}, {}, "PA", 1, 20, {"m1", "m2", "m3"}, 3, 1},
        FilterCase{"QueryMatchesDescription", {}, {}, "crepe", 1, 20, {"m3"}, 1, 1},
        FilterCase{"BlankQueryFiltersNothing", {}, {}, "   ", 1, 20, {"m1", "m2", "m3", "m4", "m5"}, 5, 1},
        FilterCase{"QueryIsTrimmed", {}, {}, "  rice ", 1, 20, {"m3", "m5"}, 2, 1},
        FilterCase{"CategoryLeavesOutItemsWithoutOne", Ids{"c2"}, {}, "", 1, 20, {"m2", "m3", "m5"}, 3, 1},
        FilterCase{"AvailableLeavesOutItemsWithoutTheFlag", {}, true, "", 1, 20, {"m1", "m4", "m5"}, 3, 1},
        FilterCase{"Unavailable", {}, false, "", 1, 20, {"m2"}, 1, 1},
        FilterCase{"AllTestsTogether", Ids{"c2"}, true, "ri", 1, 20, {"m5"}, 1, 1},
        FilterCase{"NoMatchHasNoPages", Ids{"zz"}, {}, "", 1, 20, {}, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MenuPageFilter, EmptyMenuHasNoPages)
{
    const MenuResponse page = filterMenuPage({}, {}, 1, 20);
    EXPECT_TRUE(page.menuItems.isEmpty());
    EXPECT_EQ(page.totalItems, 0);
    EXPECT_EQ(page.totalPages, 0);
}

} // namespace
