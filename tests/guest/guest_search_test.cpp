// The menu search screen driven as a guest does, on a wide and a narrow window: the category drawer (its
// veil closes it, a category narrows the list and shows its bar, choosing it again removes the filter,
// "Clear Filter" removes it too), the drawer's width, and the search box filtering the list.

#include "guest_visit_fixture.h"

#include "features/tunzo_user/view/search_menu_screen.h"
#include "features/tunzo_user/widgets/slide_in_drawer.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

MenuItem categorised(const char *id, const char *category)
{
    MenuItem item;
    item.id = QString::fromLatin1(id);
    item.name = QStringLiteral("dish ") + QString::fromLatin1(id);
    Category reference;
    reference.id = QString::fromLatin1(category);
    item.categoryId = reference;
    item.variants.append(MenuVariants{QStringLiteral("regular"), QString(), 100});
    return item;
}

FoodCategory category(const char *id, const char *name)
{
    FoodCategory made;
    made.id = QString::fromLatin1(id);
    made.name = QString::fromLatin1(name);
    return made;
}

void tap(QWidget *w)
{
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The drawer's tile named `name`, once shown.
QWidget *tileNamed(QWidget *screen, const QString &name)
{
    QWidget *found = nullptr;
    waitUntil([&] {
        for (QWidget *tile : screen->findChildren<QWidget *>(QStringLiteral("categoryTile")))
            if (tile->accessibleName() == name && tile->isVisible())
                found = tile;
        return found != nullptr;
    });
    return found;
}

class GuestSearchTest : public GuestVisitFixture, public testing::WithParamInterface<int>
{
protected:
    SearchMenuScreen *openSearch()
    {
        visitAt("r1");
        visit->categoryList = QList<FoodCategory>{category("c1", "starters"), category("c2", "mains")};
        visit->isMenuComplete = true;
        visit->menuList =
            QList<MenuItem>{categorised("m1", "c1"), categorised("m2", "c2"), categorised("m3", "c2")};
        visit->filteredMenuList = visit->menuList.value();
        visit->isLoading = false;
        auto *screen = new SearchMenuScreen;
        WidgetTest::showIn(screen, GetParam(), 800);
        return screen;
    }

    static QString barText(QWidget *screen)
    {
        return WidgetTest::named<QLabel>(screen, QStringLiteral("activeCategoryText"))->text();
    }
};

} // namespace

TEST_P(GuestSearchTest, CategoryDrawerNarrowsTheList)
{
    SearchMenuScreen *screen = openSearch();
    auto *drawer = screen->findChild<SlideInDrawer *>();
    QWidget *bar = WidgetTest::named(screen, QStringLiteral("activeCategoryBar"));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(WidgetTest::named(screen, QStringLiteral("searchCategoryButton"))->accessibleName(),
              QStringLiteral("Category"));

    // The veil closes the drawer and leaves the list alone.
    tap(WidgetTest::named(screen, QStringLiteral("searchCategoryButton")));
    ASSERT_TRUE(screen->isCategoryDrawerOpen());
    WidgetTest::finishAnimations(screen);
    EXPECT_EQ(drawer->panel()->width(), SearchMenuScreen::categoryDrawerWidth(GetParam()));
    QTest::mouseClick(drawer, Qt::LeftButton, {}, QPoint(drawer->width() - 5, drawer->height() / 2));
    EXPECT_FALSE(screen->isCategoryDrawerOpen());
    EXPECT_EQ(visit->displayedMenuList.value().size(), 3);

    // A category: its dishes, its bar and its name on the button.
    screen->toggleCategoryDrawer();
    WidgetTest::finishAnimations(screen);
    tap(tileNamed(screen, QStringLiteral("Mains")));
    ASSERT_TRUE(waitUntil([&] { return visit->selectedCategoryId.value() == QStringLiteral("c2"); }));
    EXPECT_FALSE(screen->isCategoryDrawerOpen());
    EXPECT_EQ(idsOf(visit->displayedMenuList.value()), (QStringList{"m2", "m3"}));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(barText(screen), QStringLiteral("Mains (2 items)"));
    EXPECT_EQ(WidgetTest::named(screen, QStringLiteral("searchCategoryButton"))->accessibleName(),
              QStringLiteral("Mains"));

    // The same category again removes the filter.
    screen->toggleCategoryDrawer();
    WidgetTest::finishAnimations(screen);
    tap(tileNamed(screen, QStringLiteral("Mains")));
    ASSERT_TRUE(waitUntil([&] { return visit->selectedCategoryId.value().isEmpty(); }));
    EXPECT_FALSE(bar->isVisible());

    // "Clear Filter" in the drawer, shown only while a category is chosen.
    screen->toggleCategoryDrawer();
    WidgetTest::finishAnimations(screen);
    tap(tileNamed(screen, QStringLiteral("Starters")));
    ASSERT_TRUE(waitUntil([&] { return visit->selectedCategoryId.value() == QStringLiteral("c1"); }));
    screen->toggleCategoryDrawer();
    WidgetTest::finishAnimations(screen);
    QPushButton *clear = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        clear = WidgetTest::visibleChild<QPushButton>(screen, QStringLiteral("categoryClearFilter"));
        return clear != nullptr;
    }));
    tap(clear);
    EXPECT_TRUE(visit->selectedCategoryId.value().isEmpty());
    EXPECT_EQ(visit->displayedMenuList.value().size(), 3);
    EXPECT_FALSE(screen->isCategoryDrawerOpen());
}

TEST_P(GuestSearchTest, TypingFiltersTheCards)
{
    SearchMenuScreen *screen = openSearch();
    auto *field = WidgetTest::named<QLineEdit>(screen, QStringLiteral("searchMenuField"));
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("M3"));
    ASSERT_TRUE(waitUntil([&] { return idsOf(visit->displayedMenuList.value()) == QStringList{"m3"}; }));
    ASSERT_TRUE(waitUntil(
        [&] { return WidgetTest::visibleChild(screen, QStringLiteral("userFoodCard_m3")) != nullptr; }));
    EXPECT_EQ(WidgetTest::visibleChild(screen, QStringLiteral("userFoodCard_m1")), nullptr);
    QTest::keyClicks(field, QStringLiteral("x"));
    ASSERT_TRUE(waitUntil(
        [&] { return WidgetTest::visibleChild(screen, QStringLiteral("searchMenuEmpty")) != nullptr; }));
}

TEST(GuestSearchDrawer, WidthFollowsTheWindow)
{
    EXPECT_EQ(SearchMenuScreen::categoryDrawerWidth(500), 225);
    EXPECT_EQ(SearchMenuScreen::categoryDrawerWidth(700), 250);
}

INSTANTIATE_TEST_SUITE_P(Widths, GuestSearchTest, testing::Values(1280, 600));
