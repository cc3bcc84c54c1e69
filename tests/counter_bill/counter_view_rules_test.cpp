// The rules the counter screens compute without widgets: grid and drawer sizes by width, the texts of
// prices, variants, seats and the custom item offer, and what a menu card shows for a dish.

#include "counter_bill_fixture.h"
#include "english_texts.h"

#include "features/admin/manual_bill/view/cart_line_row.h"
#include "features/admin/manual_bill/view/counter_bill_texts.h"
#include "features/admin/manual_bill/view/counter_layout.h"
#include "features/admin/manual_bill/view/manual_menu_card.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace
{

// The widths are chosen mostly in pairs on either side of a step, so moving a limit by one pixel
// fails a row.
TEST(CounterLayout, MobileMenuColumnsDrawerAndPanelFollowTheWidth)
{
    // The columns stop growing at 6: from 1000 to 2000 the count stays and the cards widen from
    // 155 to 321. Between 480 and 481 the count stays at 3 and only the card gains a pixel.
    const struct {
        int width;
        int columns;
        int cardWidth;
    } menu[] = {{480, 3, 146}, {481, 3, 147}, {700, 5, 128}, {1000, 6, 155}, {2000, 6, 321}};
    for (const auto &c : menu) {
        const CounterLayout::Grid grid = CounterLayout::mobileMenuGrid(c.width);
        EXPECT_EQ(grid.columns, c.columns) << c.width;
        EXPECT_EQ(grid.cardWidth, c.cardWidth) << c.width;
    }
    // Here 481 does add a column, so the cards shrink from 141 to 103. The last row passes a flow
    // width of 590 for a screen of 600, to cover the two differing.
    const struct {
        int width;
        int flowWidth; // less than the screen by a scroll bar
        int columns;
        int cardWidth;
    } tables[] = {{480, 480, 3, 141}, {481, 481, 4, 103}, {360, 360, 3, 101}, {600, 590, 4, 130}};
    for (const auto &c : tables) {
        const CounterLayout::Grid grid = CounterLayout::mobileTableGrid(c.width, c.flowWidth);
        EXPECT_EQ(grid.columns, c.columns) << c.width;
        EXPECT_EQ(grid.cardWidth, c.cardWidth) << c.width;
    }
    // The width does not simply grow with the window: it goes from 190 at 300 through 209 at 380
    // to 220 at 800, then drops from 220 to 200 between 1023 and 1024.
    const std::pair<int, int> drawer[] = {{800, 220}, {300, 190}, {380, 209}, {1024, 200}, {1023, 220}};
    for (const auto &[window, width] : drawer)
        EXPECT_EQ(CounterLayout::categoryDrawerWidth(window), width) << window;
    // The limits belong to the narrower size: 1400 still gives 340 and 1200 still gives 320, and
    // one pixel more moves to the next size.
    const std::pair<int, int> panel[] = {{1401, 380}, {1400, 340}, {1201, 340}, {1200, 320}, {1024, 320}};
    for (const auto &[window, width] : panel)
        EXPECT_EQ(CounterLayout::cartPanelWidth(window), width) << window;
}

TEST(CounterTexts, PricesLabelsSeatsAndTheCustomItemOffer)
{
    // Must stay alive for the whole test, because its destructor empties the translation table
    // that these texts come from.
    EnglishTexts english;
    // The fraction is cut off and not rounded, so 149.99 gives 149. A missing price reads as zero.
    EXPECT_EQ(CounterBillTexts::wholeRupees(149.99), "₹149");
    EXPECT_EQ(CounterBillTexts::wholeRupees(149.75), "₹149");
    EXPECT_EQ(CounterBillTexts::wholeRupees(std::nullopt), "₹0");
    // Only the first letter is raised, so "half plate" does not become "Half Plate". A variant
    // without a label and no variant at all both give an empty text.
    EXPECT_EQ(CounterBillTexts::variantLabel(variant("half plate", 1)), "Half plate");
    EXPECT_EQ(CounterBillTexts::variantLabel(MenuVariants{}), "");
    EXPECT_EQ(CounterBillTexts::variantLabel(std::nullopt), "");
    EXPECT_EQ(CounterBillTexts::quantityText(2), "x2");

    // The plural starts at 2. Zero takes the singular, and an unknown capacity reads the same as
    // zero.
    const std::pair<std::optional<int>, const char *> seats[] = {
        {1, "1 Seat"}, {0, "0 Seat"}, {2, "2 Seats"}, {4, "4 Seats"}, {std::nullopt, "0 Seat"}};
    for (const auto &[capacity, text] : seats)
        EXPECT_EQ(CounterBillTexts::seatsText(capacity), QString::fromUtf8(text)) << text;

    // The search is trimmed before it is quoted, so one made of spaces counts as no search. On the
    // desktop the ending also depends on the search: "/ Advance" after a quoted name, "/ Advance
    // Booking" without one.
    const struct {
        const char *search;
        bool desktop;
        const char *offer;
    } offers[] = {
        {"  paneer roll ", true, R"(Add "paneer roll" as Custom Item / Advance)"},
        {"paneer roll", false, R"(Add "paneer roll" as Custom Item)"},
        {"   ", true, "Add Custom Item / Advance Booking"},
        {"", false, "Add Custom Item"},
    };
    for (const auto &c : offers)
        EXPECT_EQ(CounterBillTexts::customItemOffer(QString::fromUtf8(c.search), c.desktop),
                  QString::fromUtf8(c.offer))
            << c.search;
}

TEST(MenuCardStateTest, ActiveVariantAndQuantityComeFromTheRememberedVariantThenTheCart)
{
    const MenuItem paneer = dish("m1", "Paneer", {variant("half", 140), variant("full", 240)});
    const MenuItem papad = dish("m2", "Papad");
    CounterBillCart::Lines cart;
    // Adding the same variant twice gives one line with quantity 2. The cart ends up with full 2,
    // half 1 and papad 1, and the full line comes first, which the first case relies on.
    CounterBillCart::add(cart, paneer, variant("full", 240));
    CounterBillCart::add(cart, paneer, variant("full", 240));
    CounterBillCart::add(cart, paneer, variant("half", 140));
    CounterBillCart::add(cart, papad, std::nullopt);

    // The quantity belongs to the active variant and not to the dish: with half remembered, paneer
    // shows 1 although the cart holds 3 plates of it. A remembered "large" stays active even
    // though the dish does not list it, and has quantity 0 because no line matches.
    const struct {
        const char *name;
        MenuItem item;
        CounterBillCart::RememberedVariants remembered;
        std::optional<QString> label;
        int quantity;
    } cases[] = {
        {"the first cart line's variant", paneer, {}, QStringLiteral("full"), 2},
        {"the remembered variant wins", paneer, {{"m1", variant("half", 140)}}, QStringLiteral("half"), 1},
        {"a remembered variant without a line",
         paneer,
         {{"m1", variant("large", 300)}},
         QStringLiteral("large"),
         0},
        {"not in the cart: the first variant",
         dish("m3", "Dal", {variant("bowl", 90)}),
         {},
         QStringLiteral("bowl"),
         0},
        {"no variants", papad, {}, std::nullopt, 1},
    };
    for (const auto &c : cases) {
        const MenuCardState state = MenuCardState::of(c.item, c.remembered, cart);
        // No active variant and an active variant without a label both compare as nullopt here.
        EXPECT_EQ(state.activeVariant ? state.activeVariant->label : std::nullopt, c.label) << c.name;
        EXPECT_EQ(state.quantity, c.quantity) << c.name;
    }
}

class CounterDishNames : public CounterBillFixture
{
};

// A dish name from the backend is shown as typed on the menu card and the cart line: markup in it neither
// opens a file as a picture nor draws a link.
TEST_F(CounterDishNames, AreShownAsTypedNeverAsMarkup)
{
    // Starts with a tag, so a QLabel left at its default automatic format would take it for rich
    // text.
    const QString name = QStringLiteral(R"(<img src="file:///etc/hostname"><a href="x">Dal</a>)");
    ManualBillController &b = registerBill();
    MenuItem item = dish("m1", "", {variant("bowl", 90)});
    item.name = name;
    b.addItem(item);
    // Both widgets are built directly, without a page or the navigator, and as locals they are
    // gone before the fixture is torn down.
    ManualMenuCard card(item, b.bill(), 600);
    CartLineRow line(b.cartItems().at(0), b.bill(), false);
    card.show();
    line.show();
    for (QLabel *label : {card.findChild<QLabel *>(QStringLiteral("menuCardName")),
                          line.findChild<QLabel *>(QStringLiteral("cartLineName")),
                          line.findChild<QLabel *>(QStringLiteral("cartLineVariantLabel"))}) {
        // Ends the test before a missing label is dereferenced, here and in the lookups after the
        // loop.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
    // The card is checked only for how its text begins, while the cart line must hold the whole
    // name unchanged.
    EXPECT_TRUE(card.findChild<QLabel *>(QStringLiteral("menuCardName"))->text().startsWith("<img"));
    EXPECT_EQ(line.findChild<QLabel *>(QStringLiteral("cartLineName"))->text(), name);
}

} // namespace
