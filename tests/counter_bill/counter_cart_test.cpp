// The counter cart lists driven with QTest: the desktop panel and its empty state, the line texts, the
// stepper, the variant menu of a line, and the mobile cart screen with its variant sheet and layout switch.

#include "counter_screens_fixture.h"
#include "english_texts.h"

#include "features/admin/manual_bill/view/cart_line_row.h"
#include "features/admin/manual_bill/view/cart_screen.h"
#include "features/admin/manual_bill/view/desktop/desktop_cart_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace
{

// The tests press menu cards, stepper buttons and variant choices, then check both the widgets on
// screen and the controller's cart, which cartLines() gives as "dish/variant=quantity". openMenu()
// comes first, and its width decides the layout: at 1280 the cart is a panel on the menu page, at
// 800 a page of its own. The helpers look rows up by name, and the tests do so again after a step
// instead of relying on a row from before the change.
class CounterCart : public CounterScreensFixture
{
protected:
    // Lines of one dish in different variants share a name, so `index` picks among them in the
    // order shown. A missing line records a failure and gives null; the test itself runs on.
    CartLineRow *line(const QString &name, int index = 0) const
    {
        QList<CartLineRow *> rows;
        for (CartLineRow *row : shown<CartLineRow>())
            if (row->accessibleName() == name)
                rows << row;
        if (index >= rows.size()) {
            ADD_FAILURE() << "no cart line " << name.toStdString();
            return nullptr;
        }
        return rows.at(index);
    }

    static QString text(const QWidget *row, const char *name)
    {
        auto *label = row->findChild<QLabel *>(QString::fromLatin1(name));
        // A missing label gives a text that no label is expected to have, so the comparison fails
        // with a readable message instead of reading through null.
        return label ? label->text() : QStringLiteral("<none>");
    }

    static void step(CartLineRow *row, const char *which)
    {
        // An ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(row, nullptr);
        row->findChild<QToolButton *>(QString::fromLatin1(which))->click();
        settle();
    }

    void chooseInPopup(const QString &label)
    {
        QWidget *popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        for (QWidget *row : popup->findChildren<QWidget *>(QStringLiteral("variantChoice")))
            if (row->accessibleName() == label) {
                // Returns right after the tap, so no other row of the popup is touched once a
                // choice has been made. Waiting for the cart to follow is left to the caller.
                tap(row);
                return;
            }
        ADD_FAILURE() << "no variant " << label.toStdString();
    }

    // Searches the filtered menu, so a dish hidden by the search text is not found; an unknown id
    // gives an empty item without a failure.
    MenuItem menuItem(const char *id) const
    {
        for (const MenuItem &item : bill->filteredMenuList())
            if (item.id == QString::fromLatin1(id))
                return item;
        return {};
    }
};

TEST_F(CounterCart, DesktopPanelShowsTheLinesAndItsEmptyStateFollowsTheCart)
{
    openMenu(1280);
    auto *panel = shownNamed<DesktopCartWidget>(QStringLiteral("desktopCartWidget"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->width(), 340);
    EXPECT_TRUE(panel->showsEmptyState());

    tap(menuCard("Chicken 65"));
    tap(menuCard("Paneer tikka"));
    EXPECT_FALSE(panel->showsEmptyState());
    CartLineRow *chicken = line("chicken 65");
    ASSERT_NE(chicken, nullptr);
    // The price is 149.75, so the paise are dropped, not rounded up to 150. The item total below
    // still counts them: 149.75 * 2 + 140 = 439.50.
    EXPECT_EQ(text(chicken, "cartLinePrice"), "₹149") << "the unit price in whole rupees";
    EXPECT_EQ(text(chicken, "cartLineQuantity"), "x1");
    EXPECT_EQ(text(chicken, "cartLineVariantLabel"), "Regular") << "one variant: a static chip";

    step(chicken, "counterIncrement");
    EXPECT_EQ(text(line("chicken 65"), "cartLineQuantity"), "x2");
    EXPECT_DOUBLE_EQ(bill->itemTotal(), 149.75 * 2 + 140);
    // Two steps take the quantity from 2 to 0 and one takes the other dish from 1 to 0; a line
    // that reaches 0 leaves the cart.
    step(line("chicken 65"), "counterDecrement");
    step(line("chicken 65"), "counterDecrement");
    step(line("paneer tikka"), "counterDecrement");
    EXPECT_TRUE(bill->cartItems().isEmpty());
    EXPECT_TRUE(panel->showsEmptyState());
}

TEST_F(CounterCart, DesktopVariantMenuAddsTheChosenVariantAndHiddenDishesGetAStaticChip)
{
    openMenu(1280);
    tap(menuCard("Paneer tikka"));
    auto *chip = line("paneer tikka")->findChild<QPushButton *>(QStringLiteral("cartLineVariantChip"));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->text(), chip->accessibleName()) << "the label alone, the arrow is the chip's icon";
    EXPECT_FALSE(chip->icon().isNull());
    chip->click();
    chooseInPopup("Full");
    settle();
    EXPECT_EQ(cartLines(), (QStringList{"paneer tikka/half=1", "paneer tikka/full=1"}));

    // The first line is the half one, and choosing its own variant again raises it to 2. A choice
    // adds one of that variant and does not convert the line.
    line("paneer tikka")->findChild<QPushButton *>(QStringLiteral("cartLineVariantChip"))->click();
    chooseInPopup("Half");
    settle();
    EXPECT_EQ(cartLines(), (QStringList{"paneer tikka/half=2", "paneer tikka/full=1"}));

    shownNamed<QLineEdit>(QStringLiteral("counterMenuSearch"))->setText(QStringLiteral("dosa"));
    settle();
    // The search leaves the dish out of the menu but not out of the cart: its line stays and keeps
    // its variant as plain text, without a button to open the choices.
    EXPECT_EQ(line("paneer tikka")->findChild<QPushButton *>(QStringLiteral("cartLineVariantChip")), nullptr);
    EXPECT_EQ(text(line("paneer tikka"), "cartLineVariantLabel"), "Half");
}

TEST_F(CounterCart, MobileCartScreenSheetAndLayoutSwitch)
{
    const EnglishTexts texts;
    openMenu(800);
    tap(menuCard("Paneer tikka"));
    Navigator::instance().to(PageRoutes::counterCart);
    settle();
    auto *screen = shownNamed<MobileCartScreen>(QStringLiteral("mobileCartScreen"));
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->showsEmptyState());
    EXPECT_EQ(shownNamed<QLabel>(QStringLiteral("subScreenTitle"))->text(), "Your Cart");

    line("paneer tikka")->findChild<QPushButton *>(QStringLiteral("cartLineVariantChip"))->click();
    settle();
    ASSERT_FALSE(shown<QWidget>(QStringLiteral("variantSheet")).isEmpty());
    tap(shownNamed<QWidget>(QStringLiteral("variantChoice"), QStringLiteral("Full")));
    EXPECT_EQ(cartLines(), (QStringList{"paneer tikka/half=1"})) << "the sheet only remembers the variant";
    // The remembered choice shows only on the next add: the dish goes in as full, on a line of its
    // own, and the half line keeps its quantity.
    bill->addItem(menuItem("m1"));
    EXPECT_EQ(cartLines(), (QStringList{"paneer tikka/half=1", "paneer tikka/full=1"}));

    // `screen` was taken before the window widens and is read again at the end, so the mobile
    // screen has to outlive both changes of width.
    WidgetTest::windowOfWidth(1280);
    settle();
    EXPECT_FALSE(shown<DesktopCartScreen>().isEmpty());
    WidgetTest::windowOfWidth(800);
    settle();
    // The first step removes the half line, so the same lookup then finds the full one, and the
    // second step empties the cart.
    step(line("paneer tikka"), "counterDecrement");
    step(line("paneer tikka"), "counterDecrement");
    EXPECT_TRUE(screen->showsEmptyState());

    tap(shownNamed<QToolButton>(QStringLiteral("subScreenBack")));
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::manualBillingMenu) << "back to the menu";
}

} // namespace
