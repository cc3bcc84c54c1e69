// The menu search screen driven as a guest does, on a wide and a narrow window: the category drawer (its
// veil closes it, a category narrows the list and shows its bar, choosing it again removes the filter,
// "Clear Filter" removes it too), the drawer's width, the search box filtering the list, and the cards
// kept across keystrokes (moved, not built again; the spare ones bounded; a changed dish built anew).

#include "guest_visit_fixture.h"

#include "features/tunzo_user/view/search_menu_screen.h"
#include "features/tunzo_user/widgets/food_card_list.h"
#include "features/tunzo_user/widgets/slide_in_drawer.h"
#include "features/tunzo_user/widgets/user_food_card.h"
#include "shell/guest_wiring.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QToolButton>
#include <algorithm>
#include <functional>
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

// `count` dishes "paneer 0", "pakora 1", "dal 2", "naan 3", "paneer 4", … with the identifiers d0, d1, ….
QList<MenuItem> namedDishes(int count, int from = 0)
{
    const char *words[] = {"paneer", "pakora", "dal", "naan"};
    QList<MenuItem> dishes;
    for (int i = from; i < from + count; ++i) {
        MenuItem item = categorised("", "c1");
        item.id = QStringLiteral("d%1").arg(i);
        item.name = QStringLiteral("%1 %2").arg(QLatin1String(words[i % 4])).arg(i);
        dishes.append(item);
    }
    return dishes;
}

// The food cards placed under `root`, top to bottom.
QList<UserFoodCard *> placedCards(const QWidget *root)
{
    QList<UserFoodCard *> cards;
    for (UserFoodCard *card : root->findChildren<UserFoodCard *>())
        if (card->isVisibleTo(root))
            cards.append(card);
    std::sort(cards.begin(), cards.end(), [root](const QWidget *a, const QWidget *b) {
        return a->mapTo(root, QPoint()).y() < b->mapTo(root, QPoint()).y();
    });
    return cards;
}

QStringList dishIdsOf(const QList<UserFoodCard *> &cards)
{
    QStringList ids;
    for (const UserFoodCard *card : cards)
        ids << card->item().id.value_or(QString());
    return ids;
}

void deleteRetired()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    // A food card list of a new visit, alone in `scroll`, shown at the test's width.
    FoodCardList *listIn(QScrollArea &scroll)
    {
        visitAt("r1");
        scroll.setWidgetResizable(true);
        auto *list = new FoodCardList(&visit->menu(), &visit->cart());
        scroll.setWidget(list);
        list->watch(&scroll);
        scroll.resize(GetParam(), 800);
        scroll.show();
        return list;
    }
    SearchMenuScreen *openSearch()
    {
        visitAt("r1");
        visit->categoryList = QList<FoodCategory>{category("c1", "starters"), category("c2", "mains")};
        visit->isMenuComplete = true;
        visit->menuList =
            QList<MenuItem>{categorised("m1", "c1"), categorised("m2", "c2"), categorised("m3", "c2")};
        visit->filteredMenuList = visit->menuList.value();
        visit->isLoading = false;
        auto *screen = new SearchMenuScreen(*Get::find<UserOrderController>(), GuestWiring::guestReach());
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

// The search field's magnifier is a button of its own: a screen reader reads it by its action.
TEST_P(GuestSearchTest, TheSearchFieldsIconButtonIsNamed)
{
    SearchMenuScreen *screen = openSearch();
    auto *field = WidgetTest::named(screen, QStringLiteral("searchMenuField"));
    const QList<QToolButton *> icons = field->findChildren<QToolButton *>();
    ASSERT_FALSE(icons.isEmpty());
    for (QToolButton *icon : icons) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(icon);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text(QAccessible::Name), trKey(QStringLiteral("search")));
    }
    delete screen;
}

TEST_P(GuestSearchTest, TypingFiltersTheCards)
{
    SearchMenuScreen *screen = openSearch();
    auto *field = WidgetTest::named<QLineEdit>(screen, QStringLiteral("searchMenuField"));
    EXPECT_EQ(screen->window()->focusWidget(), field) << "the page opens ready to type";
    QTest::keyClicks(field, QStringLiteral("M3"));
    ASSERT_TRUE(waitUntil([&] { return idsOf(visit->displayedMenuList.value()) == QStringList{"m3"}; }));
    ASSERT_TRUE(waitUntil(
        [&] { return WidgetTest::visibleChild(screen, QStringLiteral("userFoodCard_m3")) != nullptr; }));
    EXPECT_EQ(WidgetTest::visibleChild(screen, QStringLiteral("userFoodCard_m1")), nullptr);
    QTest::keyClicks(field, QStringLiteral("x"));
    ASSERT_TRUE(waitUntil(
        [&] { return WidgetTest::visibleChild(screen, QStringLiteral("searchMenuEmpty")) != nullptr; }));
}

// Text a screen reader puts into the field filters as typed text does, whichever way it is set.
TEST_P(GuestSearchTest, TextSetThroughTheAccessibilityInterfaceFilters)
{
    SearchMenuScreen *screen = openSearch();
    QAccessibleInterface *node =
        QAccessible::queryAccessibleInterface(WidgetTest::named(screen, QStringLiteral("searchMenuField")));
    ASSERT_NE(node->editableTextInterface(), nullptr);
    const QList<std::pair<const char *, std::function<void()>>> ways = {
        {"the value", [&] { node->setText(QAccessible::Value, QStringLiteral("M3")); }},
        {"an inserted text", [&] { node->editableTextInterface()->insertText(0, QStringLiteral("M3")); }},
    };
    for (const auto &[way, set] : ways) {
        SCOPED_TRACE(way);
        set();
        ASSERT_TRUE(waitUntil([&] { return idsOf(visit->displayedMenuList.value()) == QStringList{"m3"}; }))
            << idsOf(visit->displayedMenuList.value()).join(u',').toStdString();
        node->setText(QAccessible::Value, QString());
        ASSERT_TRUE(waitUntil([&] { return visit->displayedMenuList.value().size() == 3; }));
    }
}

// Each keystroke shows the first batch of the results in their order; a dish shown before keeps its card,
// and no dish gets a second one.
TEST_P(GuestSearchTest, KeystrokesMoveTheCardsTheResultsShare)
{
    visitAt("r1");
    visit->isMenuComplete = true;
    visit->menuList = namedDishes(120);
    visit->filteredMenuList = visit->menuList.value();
    visit->isLoading = false;
    auto *screen = new SearchMenuScreen(*Get::find<UserOrderController>(), GuestWiring::guestReach());
    WidgetTest::showIn(screen, GetParam(), 800);
    auto *field = WidgetTest::named<QLineEdit>(screen, QStringLiteral("searchMenuField"));
    field->setFocus();

    QHash<QString, QPointer<UserFoodCard>> cardOf;
    const QList<std::pair<Qt::Key, const char *>> keystrokes = {
        {Qt::Key_P, "p"},         {Qt::Key_A, "pa"},       {Qt::Key_N, "pan"}, {Qt::Key_Backspace, "pa"},
        {Qt::Key_Backspace, "p"}, {Qt::Key_Backspace, ""}, {Qt::Key_K, "k"},   {Qt::Key_Backspace, ""},
    };
    for (const auto &[key, query] : keystrokes) {
        SCOPED_TRACE(query);
        QTest::keyClick(field, key);
        ASSERT_EQ(visit->searchQuery.value(), QString::fromLatin1(query));
        const QStringList expected = idsOf(visit->displayedMenuList.value()).mid(0, FoodCardList::batch);
        ASSERT_TRUE(waitUntil([&] { return dishIdsOf(placedCards(screen)) == expected; }))
            << dishIdsOf(placedCards(screen)).join(u' ').toStdString();
        for (UserFoodCard *card : placedCards(screen)) {
            const QString id = card->item().id.value_or(QString());
            if (cardOf.contains(id))
                EXPECT_EQ(cardOf.value(id), card) << id.toStdString();
            else
                cardOf.insert(id, card);
        }
    }
    deleteRetired();
    QStringList kept;
    for (UserFoodCard *card : screen->findChildren<UserFoodCard *>())
        kept.append(card->item().id.value_or(QString()));
    EXPECT_EQ(QSet<QString>(kept.cbegin(), kept.cend()).size(), kept.size()) << "a dish with two cards";
    EXPECT_LE(kept.size(), FoodCardList::batch + FoodCardList::spareCards);
    EXPECT_GT(cardOf.size(), FoodCardList::batch);
}

// Of the cards of dishes no longer listed, the most recently listed are kept up to the limit; a dish whose
// details changed gets a new card that shows them.
TEST_P(GuestSearchTest, SpareCardsAreBoundedAndChangedDishesBuiltAnew)
{
    QScrollArea scroll;
    FoodCardList *list = listIn(scroll);

    // Twelve lists of a batch each: the cards of the last one are placed, those of the four before it kept.
    constexpr int lists = 12;
    const auto listing = [](int i) { return namedDishes(FoodCardList::batch, i * FoodCardList::batch); };
    // Sets a list and lets its batch be placed whole, over the turns it takes.
    const auto show = [&](const QList<MenuItem> &items) {
        list->setItems(items);
        return waitUntil([&] { return list->builtCount() == FoodCardList::batch; });
    };
    QPointer<UserFoodCard> oldest;
    QPointer<UserFoodCard> spare;
    for (int i = 0; i < lists; ++i) {
        ASSERT_TRUE(show(listing(i)));
        if (i == 0)
            oldest = placedCards(list).first();
        if (i == lists - 2)
            spare = placedCards(list).first();
    }
    deleteRetired();
    EXPECT_EQ(list->findChildren<UserFoodCard *>().size(), FoodCardList::batch + FoodCardList::spareCards);
    EXPECT_TRUE(oldest.isNull());
    ASSERT_FALSE(spare.isNull());

    QPointer<UserFoodCard> kept = placedCards(list).first();
    ASSERT_TRUE(show(listing(lists - 2)));
    EXPECT_EQ(placedCards(list).first(), spare.get());
    ASSERT_TRUE(show(listing(lists - 1)));
    deleteRetired();
    EXPECT_EQ(placedCards(list).first(), kept.get());
    EXPECT_EQ(list->findChildren<UserFoodCard *>().size(), FoodCardList::batch + FoodCardList::spareCards);

    QList<MenuItem> dearer = listing(lists - 1);
    dearer.first().variants.first().price = 250;
    ASSERT_TRUE(show(dearer));
    deleteRetired();
    EXPECT_TRUE(kept.isNull());
    ASSERT_FALSE(placedCards(list).isEmpty());
    EXPECT_EQ(placedCards(list).first()->item(), dearer.first());
    EXPECT_TRUE(WidgetTest::named<QLabel>(placedCards(list).first(), QStringLiteral("foodCardPrice"))
                    ->text()
                    .contains(QStringLiteral("250")));
}

// A batch of dishes without cards is built a few cards a turn, so the window keeps turning; dishes whose
// cards are kept are placed at once, and a list set before a batch is done takes its place.
TEST_P(GuestSearchTest, NewCardsAreBuiltAFewATurnAndKeptOnesPlacedAtOnce)
{
    QScrollArea scroll;
    FoodCardList *list = listIn(scroll);

    const QList<MenuItem> first = namedDishes(FoodCardList::batch, 0);
    const QList<MenuItem> second = namedDishes(FoodCardList::batch, FoodCardList::batch);
    list->setItems(first);
    EXPECT_EQ(list->builtCount(), FoodCardList::builtPerTurn);
    ASSERT_TRUE(waitUntil([&] { return list->builtCount() == FoodCardList::batch; }));
    EXPECT_EQ(dishIdsOf(placedCards(list)), idsOf(first));

    list->setItems(second);
    EXPECT_EQ(list->builtCount(), FoodCardList::builtPerTurn);
    list->setItems(first);
    EXPECT_EQ(list->builtCount(), FoodCardList::batch) << "the first list's cards are kept";
    EXPECT_EQ(dishIdsOf(placedCards(list)), idsOf(first));
    QTest::qWait(20);
    EXPECT_EQ(dishIdsOf(placedCards(list)), idsOf(first)) << "the second list's turns place nothing";
}

TEST(GuestSearchDrawer, WidthFollowsTheWindow)
{
    EXPECT_EQ(SearchMenuScreen::categoryDrawerWidth(500), 225);
    EXPECT_EQ(SearchMenuScreen::categoryDrawerWidth(700), 250);
}

INSTANTIATE_TEST_SUITE_P(Widths, GuestSearchTest, testing::Values(1280, 600));
