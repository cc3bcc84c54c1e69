// The counter menu driven with QTest: the cards adding with and without variants and their stepper, the
// variant pop-up and sheet, search and the category drawer, the custom item dialog, and the mobile layout.

#include "counter_screens_fixture.h"

#include "features/admin/manual_bill/view/custom_pos_item_dialog.h"
#include "features/admin/manual_bill/view/manual_menu_filter_drawer.h"
#include "gui/kit/category_filter_chip.h"
#include "gui/kit/food_type_indicator.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/theme/app_theme.h"

#include <QAccessible>
#include <QBuffer>
#include <QImage>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace
{

// Fixture for the menu tests. The helpers read the menu as a user would find it, through visible
// widgets and their accessible names, while bill gives the state behind it. The pointers they
// return belong to the screen, so look them up again after a step that may rebuild the rows.
class CounterMenu : public CounterScreensFixture
{
protected:
    // The names come in the order shown() yields the cards, and callers compare whole lists, so an
    // extra, absent or reordered dish fails the check.
    QStringList shownDishes() const
    {
        QStringList names;
        for (ManualMenuCard *card : shown<ManualMenuCard>())
            names << card->accessibleName();
        return names;
    }

    // The rows of the open variant pop-up or sheet.
    QList<QWidget *> variantRows() const
    {
        // A Qt pop-up is a top-level window of its own, so its rows are searched from the active
        // pop-up. With no pop-up active, the rows are looked for among the shown widgets, which is
        // how the sheet is read.
        QWidget *popup = QApplication::activePopupWidget();
        QList<QWidget *> rows;
        const QList<QWidget *> found = popup ? popup->findChildren<QWidget *>(QStringLiteral("variantChoice"))
                                             : shown<QWidget>(QStringLiteral("variantChoice"));
        // findChildren also returns hidden children, so only rows on view are counted.
        for (QWidget *row : found)
            if (row->isVisible())
                rows << row;
        return rows;
    }

    // Picks a row by its accessible name, which is case-sensitive: "Full" on the row, although the
    // stored variant label is "full". A label that matches no row is reported as a failure, but
    // the calling test runs on.
    void chooseVariant(const QString &label)
    {
        for (QWidget *row : variantRows())
            if (row->accessibleName() == label) {
                tap(row);
                // The tap may close the chooser, so no further row is touched after it.
                return;
            }
        ADD_FAILURE() << "no variant row " << label.toStdString();
    }

    // Opens the paneer's variant chooser at `width` and picks the full plate with the arrows and `choose`.
    void chooseFullByKeyboard(int width, Qt::Key choose)
    {
        openMenu(width);
        ManualMenuCard *paneer = menuCard("Paneer tikka");
        // A failed ASSERT returns from this helper only, not from the test that called it. Both
        // callers do nothing else, so no step runs on a missing card.
        ASSERT_NE(paneer, nullptr);
        tap(paneer->variantChip());
        ASSERT_EQ(variantRows().size(), 2);
        // Asks for the focus widget anew at each call, since every key press may move it. Without
        // a focus widget it gives an empty string, which fails the comparison instead of
        // dereferencing null.
        const auto focused = [] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName() : QString();
        };
        EXPECT_EQ(focused(), "Half") << "the current row has the keyboard";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(focused(), "Half") << "the first row stays first";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(focused(), "Full");
        QTest::keyClick(QApplication::focusWidget(), choose);
        settle();
        // The choice is stored per dish id, here m1 for the paneer, and apart from the cart.
        EXPECT_EQ(bill->activeVariants().value("m1").label, "full");
        EXPECT_TRUE(variantRows().isEmpty()) << "the chooser closed";
    }

    CategoryFilterChip *allChip() const
    {
        return shownNamed<CategoryFilterChip>(QStringLiteral("counterAllChip"));
    }
    QLineEdit *search() const { return shownNamed<QLineEdit>(QStringLiteral("counterMenuSearch")); }
};

TEST_F(CounterMenu, CardsAddInTheirVariantAndTheStepperFollowsTheCart)
{
    openMenu(1280);
    ManualMenuCard *dosa = menuCard("Masala dosa");
    ASSERT_NE(dosa, nullptr);
    EXPECT_EQ(dosa->variantChip(), nullptr) << "no variants, no chip";
    EXPECT_EQ(menuCard("Chicken 65")->variantChip()->text(), "₹149 • Regular") << "one variant: no arrow";
    EXPECT_EQ(menuCard("Paneer tikka")->variantChip()->text(), "₹140 • Half");
    EXPECT_FALSE(menuCard("Paneer tikka")->variantChip()->icon().isNull()) << "several variants: an arrow";
    EXPECT_TRUE(menuCard("Chicken 65")->variantChip()->icon().isNull());

    // The refusal has to hold in three places: no cart line, a stepper still at 0, and exactly one
    // message to the user.
    tap(dosa);
    EXPECT_TRUE(bill->cartItems().isEmpty()) << "a dish without a price is not billed";
    EXPECT_EQ(dosa->addButton()->quantity(), 0);
    EXPECT_EQ(feedback->messages,
              QStringList{QStringLiteral(
                  "This dish has no valid price, so it cannot be billed. Give it a price in the "
                  "menu first.")});

    ManualMenuCard *chicken = menuCard("Chicken 65");
    tap(chicken);
    EXPECT_EQ(chicken->addButton()->quantity(), 1);
    tap(chicken->addButton(), {chicken->addButton()->width() - 4, 14}); // the plus is a tap on the card
    // A cart line reads name/variant=quantity. The tap on the card made it 1 and the tap at the
    // right end of the stepper made it 2, on the same line.
    EXPECT_EQ(cartLines(), (QStringList{"chicken 65/regular=2"}));
    // An x of 4 lands on the minus at the left end. Two taps take the quantity from 2 to 1 to 0,
    // and at 0 the line leaves the cart instead of staying with a quantity of zero.
    tap(chicken->addButton(), {4, 14});
    tap(chicken->addButton(), {4, 14});
    EXPECT_TRUE(bill->cartItems().isEmpty());
    EXPECT_EQ(chicken->addButton()->quantity(), 0);

    ManualMenuCard *paneer = menuCard("Paneer tikka");
    // Adds one half plate first, so that the later checks can tell a change of variant from a
    // change of the cart.
    tap(paneer);
    tap(paneer->variantChip());
    ASSERT_EQ(variantRows().size(), 2);
    chooseVariant("Full");
    settle();
    EXPECT_EQ(paneer->variantChip()->text(), "₹240 • Full");
    // The stepper counts the shown variant, not the dish: the cart holds one half plate, yet with
    // the full plate chosen the stepper reads 0.
    EXPECT_EQ(paneer->addButton()->quantity(), 0) << "the full plate is not in the cart yet";
    EXPECT_EQ(cartLines(), (QStringList{"paneer tikka/half=1"})) << "choosing adds nothing";
    tap(paneer);
    EXPECT_EQ(cartLines(), (QStringList{"paneer tikka/half=1", "paneer tikka/full=1"}));
    // The full plate goes from 1 to 0 and its line disappears, while the half plate keeps its 1.
    tap(paneer->addButton(), {4, 14});
    EXPECT_EQ(cartLines(), (QStringList{"paneer tikka/half=1"})) << "the minus takes from the shown variant";
}

// The variant pop-up (wide) and sheet (narrow) take the keyboard at their current row; the arrows move
// between the rows and Return or Space chooses the focused one.
TEST_F(CounterMenu, TheVariantPopupFollowsTheKeyboard)
{
    // At 1280 the chooser is the pop-up, and Return confirms the row.
    chooseFullByKeyboard(1280, Qt::Key_Return);
}

TEST_F(CounterMenu, TheVariantSheetFollowsTheKeyboard)
{
    // At 600 the chooser is the sheet, and Space confirms the row. Each key is tried at one width
    // only.
    chooseFullByKeyboard(600, Qt::Key_Space);
}

// A screen reader hears a dish's stepper as the dish's quantity with a decrease and an increase button, and
// pressing them takes one away or adds one, as the pointer on the minus and the plus does.
TEST_F(CounterMenu, TheStepperIsReadAsTheQuantityWithItsDecreaseAndIncrease)
{
    openMenu(1280);
    ManualMenuCard *chicken = menuCard("Chicken 65");
    ASSERT_NE(chicken, nullptr);
    tap(chicken);
    MenuCardAddButton *stepper = chicken->addButton();
    EXPECT_EQ(stepper->accessibleName(), "Quantity of Chicken 65");
    EXPECT_EQ(stepper->accessibleDescription(), "1");
    // Presses a step through its accessibility interface, without any pointer position, and
    // returns the button's name. The name is read after the press has settled, so it also covers
    // the name the button has once the quantity has changed.
    const auto press = [&](const char *step) {
        auto *button = stepper->findChild<QWidget *>(QLatin1String(step));
        EXPECT_TRUE(button->isVisible()) << step;
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        settle();
        return button->accessibleName();
    };
    EXPECT_EQ(press("menuCardIncrease"), "Increase Chicken 65");
    EXPECT_EQ(cartLines(), (QStringList{"chicken 65/regular=2"}));
    EXPECT_EQ(stepper->accessibleDescription(), "2");
    // The quantity goes from 2 to 1 here and to 0 with the next press, which removes the line.
    EXPECT_EQ(press("menuCardDecrease"), "Decrease Chicken 65");
    EXPECT_EQ(press("menuCardDecrease"), "Decrease Chicken 65");
    EXPECT_TRUE(bill->cartItems().isEmpty());
    EXPECT_EQ(stepper->accessibleName(), "Add");
    // At zero the decrease button is hidden but still exists as a child, so it can be found and
    // asked for its visibility.
    EXPECT_FALSE(stepper->findChild<QWidget *>(QStringLiteral("menuCardDecrease"))->isVisible());
}

TEST_F(CounterMenu, SearchAndTheCategoryDrawerFilterTheGrid)
{
    openMenu(1280);
    // The blanks around the text must not reach the offer or the dialog: "  zzz " becomes "zzz" in
    // both.
    search()->setText(QStringLiteral("  zzz "));
    settle();
    EXPECT_TRUE(shownDishes().isEmpty());
    EXPECT_EQ(shownNamed<QLabel>(QStringLiteral("counterMenuEmptyText"))->text(), "No items found");
    auto *offer = shownNamed<QPushButton>(QStringLiteral("counterCustomItemOffer"));
    EXPECT_EQ(offer->text(), R"(Add "zzz" as Custom Item / Advance)");
    offer->click();
    settle();
    EXPECT_EQ(shownNamed<QLineEdit>(QStringLiteral("customItemName"))->text(), "zzz");
    // The dialog is closed without adding anything before the search goes on.
    Navigator::instance().closeDialog();
    settle();

    search()->setText(QStringLiteral("paneer"));
    settle();
    EXPECT_EQ(shownDishes(), (QStringList{"Paneer tikka"}));
    EXPECT_TRUE(allChip()->isSelected()) << "the search is no category filter";
    search()->clear();
    settle();

    auto *category = shownNamed<QPushButton>(QStringLiteral("counterCategoryButton"));
    category->click();
    // The drawer's position is compared with (0, 0) below, which holds only after the slide has
    // ended, so the wait is the slide time plus a margin.
    QTest::qWait(CategoryDrawerOverlay::kSlideMs + 50); // the drawer has slid in
    EXPECT_TRUE(bill->isFilterDrawerOpen());
    auto *drawer = shownNamed<QWidget>(QStringLiteral("manualMenuFilterDrawer"));
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(drawer->width(), 200);
    // One tap on a category both applies the filter and closes the drawer, with no separate
    // confirmation.
    tap(shownNamed<QWidget>(QStringLiteral("drawerCategory"), QStringLiteral("Main course")));
    EXPECT_FALSE(bill->isFilterDrawerOpen());
    EXPECT_EQ(shownDishes(), (QStringList{"Masala dosa"}));
    EXPECT_FALSE(allChip()->isSelected());
    EXPECT_TRUE(category->property("filled").toBool());
    EXPECT_EQ(category->text(), QStringLiteral("Category"));
    auto *arrow = category->findChild<IconView *>(QStringLiteral("dropDownArrow"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->icon(), AppIcon::arrowDropDown);
    EXPECT_EQ(arrow->colour(), AppTheme::white) << "the arrow follows the filled button's text";

    category->click();
    QTest::qWait(CategoryDrawerOverlay::kSlideMs + 50); // the drawer has slid in
    auto *chosen = shownNamed<QWidget>(QStringLiteral("drawerCategory"), QStringLiteral("Main course"));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->findChild<IconView *>(QStringLiteral("drawerCategoryRadio"))->icon(),
              AppIcon::radioChecked);
    // The row list may include hidden rows, which are skipped. Every other visible row must be
    // unchecked, so the drawer shows a single choice.
    for (QWidget *row : drawer->findChildren<QWidget *>(QStringLiteral("drawerCategory"))) {
        if (row != chosen && row->isVisible()) {
            EXPECT_EQ(row->findChild<IconView *>(QStringLiteral("drawerCategoryRadio"))->icon(),
                      AppIcon::radioUnchecked)
                << row->accessibleName().toStdString();
        }
    }
    tap(shownNamed<QWidget>(QStringLiteral("drawerCategory"), QStringLiteral("Main course")));
    EXPECT_EQ(shownDishes().size(), 3) << "the chosen category again goes back to all";
    EXPECT_TRUE(allChip()->isSelected());

    category->click();
    QTest::qWait(CategoryDrawerOverlay::kSlideMs + 50); // the drawer has slid in
    tap(shownNamed<QWidget>(QStringLiteral("counterDrawerScrim")));
    EXPECT_FALSE(bill->isFilterDrawerOpen()) << "a tap on the dim layer closes the drawer";
}

TEST_F(CounterMenu, CustomItemDialogRefusesWhatIsMissingAndAddsALine)
{
    openMenu(1280);
    search()->setText(QStringLiteral("dosa")); // the button opens with an empty name even while searching
    settle();
    // Each refused row breaks one field and leaves the others valid, so the message names that
    // field. "inf", "nan" and "1e308" all parse as doubles, so a successful parse alone is not
    // enough for a price. For the quantity, a number that is out of range or too long is refused,
    // but the word "two" falls back to 1. The Pizza row also shows the name trimmed and a blank
    // variant replaced by "Custom".
    const struct {
        const char *name;
        const char *variant;
        const char *price;
        const char *quantity;
        const char *snackbar;
        const char *line; // "" when nothing is added
    } cases[] = {
        {" ", "Custom", "500", "1", "Please enter item name", ""},
        {"Cake", "Custom", "0", "1", "Please enter a valid price", ""},
        {"Cake", "Custom", "-5", "1", "Please enter a valid price", ""},
        {"Cake", "Custom", "abc", "1", "Please enter a valid price", ""},
        {"Cake", "Custom", "inf", "1", "Please enter a valid price", ""},
        {"Cake", "Custom", "nan", "1", "Please enter a valid price", ""},
        {"Cake", "Custom", "1e308", "1", "Please enter a valid price", ""},
        {"Cake", "Custom", "500", "10000", "Please enter a valid quantity", ""},
        {"Cake", "Custom", "500", "99999999999999999999", "Please enter a valid quantity", ""},
        {"Cake", "Custom", "500", "0", "Please enter a valid quantity", ""},
        {"Cake", "Custom", "500", "-2", "Please enter a valid quantity", ""},
        {" Pizza ", "  ", "250.5", "two", "Pizza added to POS cart", "Pizza/Custom=1"},
        {"Advance", "Booking", "1000", "3", "Advance added to POS cart", "Advance/Booking=3"},
    };
    for (const auto &c : cases) {
        // Starts each case with an empty cart, so the lines checked below come from this case
        // alone.
        bill->setCartItems({});
        shownNamed<QPushButton>(QStringLiteral("counterCustomItemButton"))->click();
        settle();
        auto *name = shownNamed<QLineEdit>(QStringLiteral("customItemName"));
        ASSERT_NE(name, nullptr);
        // The dialog must open with its defaults each time, not with the previous case's input.
        EXPECT_EQ(name->text(), "");
        EXPECT_EQ(shownNamed<QLineEdit>(QStringLiteral("customItemVariant"))->text(), "Custom");
        EXPECT_EQ(shownNamed<QLineEdit>(QStringLiteral("customItemQuantity"))->text(), "1");
        name->setText(QString::fromUtf8(c.name));
        shownNamed<QLineEdit>(QStringLiteral("customItemVariant"))->setText(QString::fromUtf8(c.variant));
        shownNamed<QLineEdit>(QStringLiteral("customItemPrice"))->setText(QString::fromUtf8(c.price));
        shownNamed<QLineEdit>(QStringLiteral("customItemQuantity"))->setText(QString::fromUtf8(c.quantity));
        shownNamed<QPushButton>(QStringLiteral("customItemAdd"))->click();
        settle();
        EXPECT_EQ(Navigator::instance().snackbarText(), QString::fromUtf8(c.snackbar)) << c.name << c.price;
        // An empty string starts with its terminating zero, so this is false exactly for the rows
        // that expect no line.
        const bool added = *c.line;
        // A refusal keeps the dialog open for correction, and a successful add closes it.
        EXPECT_EQ(Navigator::instance().isDialogOpen(), !added) << c.name << c.price;
        EXPECT_EQ(cartLines(), added ? QStringList{QString::fromUtf8(c.line)} : QStringList{}) << c.name;
        if (added) {
            // The stored price is that of one unit: the Advance row with quantity 3 still holds
            // 1000, not 3000.
            EXPECT_DOUBLE_EQ(bill->cartItems().first().price, QString::fromUtf8(c.price).toDouble());
        }
        // A refused case leaves its dialog open, and it has to go before the next case clicks the
        // button.
        Navigator::instance().closeDialog();
        settle();
    }
}

TEST_F(CounterMenu, NarrowWindowGetsTheMobileMenuWithTheVariantSheet)
{
    openMenu(800);
    EXPECT_FALSE(shown<QWidget>(QStringLiteral("manualBillingMenuMobile")).isEmpty());
    // The category button's arrow ends the button clear of its icon and text.
    auto *category = shownNamed<QPushButton>(QStringLiteral("counterCategoryButton"));
    auto *arrow = category->findChild<IconView *>(QStringLiteral("dropDownArrow"));
    ASSERT_NE(arrow, nullptr);
    // The arrow is hidden for the picture so that its own pixels cannot be taken for text.
    arrow->hide();
    const QImage face = category->grab().toImage();
    arrow->show();
    const QColor ink = category->palette().color(QPalette::ButtonText);
    // Columns are scanned from left to right, so the last match is the rightmost column with a
    // pixel in exactly the text colour. Blended edge pixels do not count.
    int textEnd = -1;
    for (int x = 0; x < face.width(); ++x)
        for (int y = 0; y < face.height(); ++y)
            if (face.pixelColor(x, y) == ink)
                textEnd = x;
    // The image is measured in device pixels and the arrow in logical ones. At a ratio of 2,
    // column 180 is therefore compared as 90.
    EXPECT_LT(textEnd / face.devicePixelRatio(), arrow->x()) << "the arrow covers the text";
    auto *title = shownNamed<QLabel>(QStringLiteral("subScreenTitle"));
    EXPECT_EQ(title->text(), "Select Menu");
    bill->selectCategory(QStringLiteral("c1"));
    settle();
    EXPECT_EQ(title->text(), "Starters");
    // Selecting the chosen category again clears it, so the following steps work on the unfiltered
    // menu.
    bill->selectCategory(QStringLiteral("c1"));
    settle();

    ManualMenuCard *paneer = menuCard("Paneer tikka");
    ASSERT_NE(paneer, nullptr);
    // Puts a half plate in the cart, so the check after the choice can show that picking "Full"
    // left the cart alone.
    tap(paneer);
    tap(paneer->variantChip());
    EXPECT_FALSE(shown<QWidget>(QStringLiteral("variantSheet")).isEmpty());
    // Collects every row marked as current, so a second marked row would fail the comparison too.
    QStringList current;
    for (QWidget *row : variantRows())
        if (row->property("current").toBool())
            current << row->accessibleName();
    EXPECT_EQ(current, (QStringList{"Half"}));
    chooseVariant("Full");
    settle();
    EXPECT_TRUE(shown<QWidget>(QStringLiteral("variantSheet")).isEmpty());
    EXPECT_EQ(bill->activeVariants().value("m1").label, "full");
    EXPECT_EQ(cartLines(), (QStringList{"paneer tikka/half=1"}));

    // The cart still holds the half plate here, so the empty cart below comes from leaving the
    // menu.
    tap(shownNamed<QToolButton>(QStringLiteral("subScreenBack")));
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::manualBilling);
    EXPECT_TRUE(bill->cartItems().isEmpty());
}

TEST_F(CounterMenu, PictureLoadsOnceFromTheNetworkAndFallsBackWhenItCannot)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Only a decodable PNG is needed, so the pixels are never filled. The format is named because
    // a buffer has no file extension to take it from.
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    server.reply("GET", "/uploads/paneer.png", {200, png, {{"Content-Type", "image/png"}}});
    // The reply has status 200 and an image content type, so the failure arises only when the body
    // is decoded.
    server.reply("GET", "/uploads/broken.png", {200, "not a picture", {{"Content-Type", "image/png"}}});
    // The dishes carry relative picture paths, which are resolved against this base address. The
    // variable holds for the whole process and is unset at the end, so the test uses EXPECT
    // throughout: a failing ASSERT would return before that.
    qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());

    auto pictureOf = [](const MenuCardImageWidget &image) { return image.findChild<MenuItemPicture *>(); };
    MenuItem paneer = dish("m1", "Paneer", {});
    paneer.imageUrls = {QStringLiteral("/uploads/paneer.png")};
    paneer.foodType = QStringLiteral("non_veg");
    MenuCardImageWidget loaded(paneer);
    EXPECT_TRUE(pictureOf(loaded)->showsFallback()) << "the default picture while it loads";
    EXPECT_EQ(loaded.findChild<FoodTypeIndicator *>()->colour(), FoodTypeIndicator("non_veg", 14).colour());
    EXPECT_TRUE(waitUntil([&] { return !pictureOf(loaded)->showsFallback(); }));

    // The second widget is checked before the event loop runs again, so only a picture already in
    // memory can be showing.
    MenuCardImageWidget again(paneer);
    EXPECT_FALSE(pictureOf(again)->showsFallback()) << "the decoded picture is kept in memory";
    EXPECT_EQ(server.requestsTo(QStringLiteral("/uploads/paneer.png")).size(), 1);

    MenuItem broken = paneer;
    broken.imageUrls = {QStringLiteral("/uploads/broken.png")};
    MenuCardImageWidget failed(broken);
    MenuItem none = paneer;
    none.imageUrls.clear();
    MenuCardImageWidget missing(none);
    // Waits only until the request has reached the server, when the reply may still be on its way
    // to the widget.
    EXPECT_TRUE(
        waitUntil([&] { return server.requestsTo(QStringLiteral("/uploads/broken.png")).size() == 1; }));
    // The fallback shows from the start, so checking at once would prove nothing. The pause gives
    // the undecodable reply time to arrive and be rejected.
    QTest::qWait(100);
    EXPECT_TRUE(pictureOf(failed)->showsFallback());
    EXPECT_TRUE(pictureOf(missing)->showsFallback());
    qunsetenv("TUNZO_API_BASE_URL");
}

} // namespace
