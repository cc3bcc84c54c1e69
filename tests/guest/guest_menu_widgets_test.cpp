// The customer menu's controls driven as a guest does, on a wide and a narrow window: the add button and
// counter of a food card, the details sheet opened from the card with its own add control, and the variant
// sheet adding a dish or changing a cart line's portion.

#include "guest_visit_fixture.h"

#include "features/tunzo_user/widgets/add_item_button_widget.h"
#include "features/tunzo_user/widgets/food_detail_bottom_sheet.h"
#include "features/tunzo_user/widgets/select_item_variant_bottom_sheet_widget.h"
#include "features/tunzo_user/widgets/user_food_card.h"
#include "gui/theme/app_theme.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{

MenuItem dish(const char *id, QList<std::pair<const char *, double>> variants, bool available = true)
{
    MenuItem item;
    item.id = QString::fromLatin1(id);
    item.name = QStringLiteral("dish ") + QString::fromLatin1(id);
    item.description = QStringLiteral("Slow cooked");
    item.preparationTime = 0;
    item.isAvailable = available;
    for (const auto &[label, price] : variants)
        item.variants.append(MenuVariants{QString::fromLatin1(label), QString(), price});
    return item;
}

void click(QWidget *w)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QWidget *openSheet(const QString &name)
{
    DialogHandle *top = Navigator::instance().topDialog();
    return top && top->name() == name ? top->content() : nullptr;
}

class GuestMenuWidgetsTest : public GuestVisitFixture, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        GuestVisitFixture::SetUp();
        visitAt("r1");
    }

    UserFoodCard *showCard(const MenuItem &item)
    {
        auto *card = new UserFoodCard(item, &visit->menu(), &visit->cart());
        auto *host = new QWidget;
        auto *column = new QVBoxLayout(host);
        column->addWidget(card);
        column->addStretch(1);
        WidgetTest::showIn(host, GetParam());
        return card;
    }

    static QWidget *addOn(QWidget *within)
    {
        return WidgetTest::visibleChild(within, QStringLiteral("addItemAdd"));
    }
    static QWidget *plusOn(QWidget *within)
    {
        return WidgetTest::visibleChild<QToolButton>(within, QStringLiteral("counterIncrement"));
    }
    static QWidget *minusOn(QWidget *within)
    {
        return WidgetTest::visibleChild<QToolButton>(within, QStringLiteral("counterDecrement"));
    }
    static QString quantityOn(QWidget *within)
    {
        auto *number = WidgetTest::visibleChild<QLabel>(within, QStringLiteral("counterQuantity"));
        return number ? number->text() : QString();
    }
};

} // namespace

// "Add" on a card puts one line in the cart and becomes the counter; plus and minus set the quantity, and
// minus at 1 removes the line and brings "Add" back.
TEST_P(GuestMenuWidgetsTest, AddingFromTheCard)
{
    UserFoodCard *card = showCard(dish("m1", {{"regular", 120}}));
    EXPECT_EQ(WidgetTest::named<QLabel>(card, QStringLiteral("foodCardPrice"))->text(),
              QStringLiteral("₹ 120.00"));
    EXPECT_EQ(WidgetTest::named<QLabel>(card, QStringLiteral("foodCardPortion"))->text(),
              QStringLiteral("(Regular)"));
    EXPECT_EQ(WidgetTest::named(card, QStringLiteral("foodCardPreparation"))->accessibleName(),
              QStringLiteral("15 Mins"));

    click(addOn(card));
    ASSERT_TRUE(waitUntil([&] { return visit->cartItems().size() == 1; }));
    EXPECT_DOUBLE_EQ(visit->cartItems().first().price, 120);
    ASSERT_TRUE(waitUntil([&] { return quantityOn(card) == QStringLiteral("1"); }));
    EXPECT_EQ(addOn(card), nullptr);

    click(plusOn(card));
    ASSERT_TRUE(waitUntil([&] { return quantityOn(card) == QStringLiteral("2"); }));
    EXPECT_EQ(visit->cartItems().first().quantity, 2);
    click(minusOn(card));
    ASSERT_TRUE(waitUntil([&] { return quantityOn(card) == QStringLiteral("1"); }));
    click(minusOn(card));
    ASSERT_TRUE(waitUntil([&] { return addOn(card) != nullptr; }));
    EXPECT_TRUE(visit->cartItems().isEmpty());
}

// A tap on the card marks the dish and opens its details sheet; the sheet's add control adds the dish,
// and the card's control shows the same counter.
TEST_P(GuestMenuWidgetsTest, AddingFromTheDetailsSheet)
{
    UserFoodCard *card = showCard(dish("m2", {{"half", 149.5}, {"full", 240}}));
    visit->menuList = {card->item()};
    click(WidgetTest::named(card, QStringLiteral("foodCardName")));
    QWidget *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (sheet = openSheet(QStringLiteral("foodDetailSheet"))) != nullptr; }));
    ASSERT_TRUE(visit->selectedMenuItem.value());
    EXPECT_EQ(visit->selectedMenuItem.value()->id, QStringLiteral("m2"));
    EXPECT_EQ(WidgetTest::named<QLabel>(sheet, QStringLiteral("foodDetailPreparation"))->text(),
              QStringLiteral("Prepared In 15 Min"));
    QStringList prices;
    for (QLabel *price : sheet->findChildren<QLabel *>(QStringLiteral("foodDetailVariantPrice")))
        prices << price->text();
    EXPECT_EQ(prices, (QStringList{"₹150", "₹240"}));

    // Two portions: the sheet's "Add" opens the variant sheet over it.
    click(addOn(sheet));
    QWidget *variants = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (variants = openSheet(QStringLiteral("selectItemVariantSheet"))) != nullptr; }));
    click(variants->findChildren<QRadioButton *>(QStringLiteral("variantOption")).value(1));
    ASSERT_TRUE(waitUntil([&] { return visit->cartItems().size() == 1; }));
    EXPECT_EQ(visit->cartItems().first().variant->label, QStringLiteral("full"));
    ASSERT_TRUE(waitUntil([&] { return quantityOn(sheet) == QStringLiteral("1"); }));
    EXPECT_EQ(quantityOn(card), QStringLiteral("1"));

    click(minusOn(sheet));
    ASSERT_TRUE(waitUntil([&] { return addOn(sheet) != nullptr && addOn(card) != nullptr; }));
    EXPECT_TRUE(visit->cartItems().isEmpty());

    click(WidgetTest::named(sheet, QStringLiteral("foodDetailClose")));
    EXPECT_TRUE(waitUntil([] { return !Navigator::instance().isDialogOpen(); }));
}

// Adding: no option is marked and a tap on a row adds that portion; the cross adds nothing. Changing a
// line: its portion is marked, another one changes the line's portion and price, the quantity stays.
TEST_P(GuestMenuWidgetsTest, VariantSheetAddsAndChanges)
{
    const MenuItem paneer = dish("m3", {{"half", 140}, {"full", 240}, {"family", 480}});
    visit->menuList = {paneer};
    WidgetTest::windowOfWidth(GetParam())->show();

    visit->onAddPressed(paneer);
    QWidget *sheet = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (sheet = openSheet(QStringLiteral("selectItemVariantSheet"))) != nullptr; }));
    EXPECT_EQ(WidgetTest::named<QLabel>(sheet, QStringLiteral("variantSheetTitle"))->text(),
              QStringLiteral("Quantity"));
    EXPECT_EQ(WidgetTest::named<QLabel>(sheet, QStringLiteral("variantSheetDish"))->text(),
              QStringLiteral("Dish m3"));
    const auto options = sheet->findChildren<QRadioButton *>(QStringLiteral("variantOption"));
    ASSERT_EQ(options.size(), 3);
    for (QRadioButton *option : options)
        EXPECT_FALSE(option->isChecked());
    click(WidgetTest::named(sheet, QStringLiteral("variantSheetClose")));
    ASSERT_TRUE(waitUntil([] { return !Navigator::instance().isDialogOpen(); }));
    EXPECT_TRUE(visit->cartItems().isEmpty());

    visit->onAddPressed(paneer);
    ASSERT_TRUE(
        waitUntil([&] { return (sheet = openSheet(QStringLiteral("selectItemVariantSheet"))) != nullptr; }));
    // A tap on the row, not only on its radio button, chooses.
    click(sheet->findChildren<QRadioButton *>(QStringLiteral("variantOption")).value(1)->parentWidget());
    ASSERT_TRUE(waitUntil([&] { return visit->cartItems().size() == 1; }));
    EXPECT_DOUBLE_EQ(visit->cartItems().first().price, 240);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());

    visit->onQuantityChanged(3, QStringLiteral("m3"));
    visit->openVariantSheetForCartItem(visit->cartItems().first());
    ASSERT_TRUE(
        waitUntil([&] { return (sheet = openSheet(QStringLiteral("selectItemVariantSheet"))) != nullptr; }));
    EXPECT_EQ(WidgetTest::named<QLabel>(sheet, QStringLiteral("variantSheetTitle"))->text(),
              QStringLiteral("Change Variant"));
    const auto marked = sheet->findChildren<QRadioButton *>(QStringLiteral("variantOption"));
    ASSERT_EQ(marked.size(), 3);
    EXPECT_TRUE(marked.at(1)->isChecked());
    // The marked portion's ring and dot are the sheet's green.
    const QImage chosen = marked.at(1)->grab().toImage();
    int green = 0;
    for (int y = 0; y < chosen.height(); ++y)
        for (int x = 0; x < chosen.width(); ++x)
            green += chosen.pixelColor(x, y) == AppTheme::green;
    EXPECT_GT(green, 20);
    click(marked.at(2));
    ASSERT_TRUE(waitUntil([&] { return visit->cartItems().first().price == 480; }));
    EXPECT_EQ(visit->cartItems().first().quantity, 3);
    EXPECT_EQ(visit->cartItems().first().variant->label, QStringLiteral("family"));
    EXPECT_EQ(visit->cartItems().size(), 1);
}

// A dish the restaurant marked unavailable: a grey card that does not open, and "Out of Stock" in place of
// the add control.
TEST_P(GuestMenuWidgetsTest, UnavailableDishCannotBeAdded)
{
    UserFoodCard *card = showCard(dish("m4", {{"regular", 90}}, false));
    EXPECT_EQ(addOn(card), nullptr);
    auto *stock = WidgetTest::named<QLabel>(card, QStringLiteral("addItemOutOfStock"));
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->text(), QStringLiteral("Out of Stock"));
    click(WidgetTest::named(card, QStringLiteral("foodCardName")));
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_FALSE(visit->selectedMenuItem.value());
}

INSTANTIATE_TEST_SUITE_P(Widths, GuestMenuWidgetsTest, testing::Values(1280, 600));
