// The menu item form page driven with QTest: add and edit titles on both layouts, the messages of an empty
// save and typing that clears one, the variants editor's rows and prices, the food-type tiles, the variants
// dialog, the reset after the page is left (cancelled when the form opens again), the keyboard focus taken
// by a click outside the fields, the snackbar closed before a save, and the food-type tiles' fade.

#include "menu/menu_fixture.h"
#include "support/widget_test_support.h"

#include "features/admin/menu/view/add_menu_screen.h"
#include "features/admin/menu/widgets/menu_form_fields.h"
#include "features/admin/menu/widgets/menu_variants_dialog.h"
#include "features/admin/menu/widgets/menu_variants_widget.h"
#include "gui/helpers/deferred_form_reset.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/action_button_widget.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/hover_widget.h"
#include "gui/theme/app_theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using WidgetTest::named;

namespace
{

// Holds one page at a time in screen. SetUp stores a dish and starts the controller but builds no
// page, so a test can first put the controller into the state it wants and then call open().
// Widgets are found by object name and driven with mouse and key events, and the results are read
// from the widgets, the controller, the recorded messages and the requests the scripted server
// captured.
class AddMenuScreenTest : public MenuFixture
{
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // The dish is stored before the controller starts, so the first load finds it in the cache
        // and has no need to download the menu.
        storeMenu({menuItem("m1", "Dal Fry", "c1")});
        startController();
    }

    void TearDown() override
    {
        // The page goes before the fixture takes down what it set up. A test that ended with
        // close() leaves a null pointer here, and deleting null does nothing.
        delete screen;
        MenuFixture::TearDown();
    }

    // Sets the window width first and builds the page after it. The previous page must be closed
    // before this is called again, because the pointer is overwritten without a delete.
    AddMenuScreen *open(int width)
    {
        WidgetTest::windowOfWidth(width);
        screen = new AddMenuScreen;
        WidgetTest::showIn(screen, width);
        return screen;
    }

    // Deletes the page at once and clears the pointer, so that TearDown does not delete it a
    // second time. Deleting the page is also how these tests leave the form, which starts its
    // delayed reset.
    void close()
    {
        delete screen;
        screen = nullptr;
    }

    QLineEdit *edit(const QString &name) { return named<QLineEdit>(screen, name); }

    // The fields share one object name for their error label, so the label is searched inside the
    // named field only. A missing label and a hidden one both give an empty string, which the
    // tests read as "no message shown".
    QString errorUnder(const QString &fieldName)
    {
        auto *error = named<QLabel>(named<AppTextField>(screen, fieldName), QStringLiteral("textFieldError"));
        return error && error->isVisible() ? error->text() : QString();
    }

    // Clicks the page's save action: the page header's on wide windows, the app bar's on narrow ones.
    void clickSave()
    {
        // Both names are tried and only a visible button is clicked. The return after the first
        // click keeps one call from saving twice. If neither button is visible, the failure is
        // recorded but the test runs on.
        for (const QString &name : {QStringLiteral("pageHeaderSave"), QStringLiteral("subScreenSave")})
            if (auto *button = screen->findChild<ActionButtonWidget *>(name); button && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no save action";
    }

    // Compares whole texts, not parts of them, so "Update" is not found in a page that shows only
    // "Update Menu". The narrow edit layout is checked by exactly that difference.
    bool hasVisibleText(const QString &text)
    {
        for (QWidget *w : screen->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            if (auto *label = qobject_cast<QLabel *>(w); label && label->text() == text)
                return true;
            if (auto *button = qobject_cast<ActionButtonWidget *>(w); button && button->text() == text)
                return true;
        }
        return false;
    }

    AddMenuScreen *screen = nullptr;
};

TEST_F(AddMenuScreenTest, AddFormOpensResetOnEitherLayout)
{
    // 1280 gives the wide layout and 800 the narrow one. The same expectations run on both, and
    // the width is printed with several of them to tell the passes apart.
    for (int width : {1280, 800}) {
        open(width);
        EXPECT_TRUE(hasVisibleText(QStringLiteral("Add Menu"))) << width;
        EXPECT_TRUE(hasVisibleText(QStringLiteral("Save"))) << width;
        EXPECT_EQ(edit(QStringLiteral("menuPreparationEdit"))->text(), QStringLiteral("15"));
        EXPECT_TRUE(named<HoverWidget>(screen, QStringLiteral("vegTile"))->property("selected").toBool());
        EXPECT_EQ(named<MenuVariantsWidget>(screen, QStringLiteral("menuVariantsWidget"))->blockCount(), 1);
        // With a single variant row there is nothing that may be removed, so the button exists but
        // stays hidden.
        EXPECT_FALSE(named<QToolButton>(screen, QStringLiteral("variantRemoveButton"))->isVisible());
        EXPECT_EQ(named<QLabel>(screen, QStringLiteral("imagePickStatus"))->text(),
                  QStringLiteral("No file chosen (Max 5)"));
        close();
    }
}

TEST_F(AddMenuScreenTest, EditShowsUpdateOnTheWideLayoutAndSaveOnTheNarrowOne)
{
    MenuItem item = menuItem("m1", "Dal Fry", "c1");
    item.preparationTime = 25;
    // The controller is switched to editing before the page exists, so the page has to pick up the
    // title and field values while it is being built.
    controller->onEditMenuTap(item);
    open(1280);
    EXPECT_TRUE(hasVisibleText(QStringLiteral("Update Menu")));
    EXPECT_TRUE(hasVisibleText(QStringLiteral("Update")));
    EXPECT_EQ(edit(QStringLiteral("menuNameEdit"))->text(), QStringLiteral("Dal Fry"));
    EXPECT_EQ(edit(QStringLiteral("menuPreparationEdit"))->text(), QStringLiteral("25"));
    // No events run between this delete and the next open, so the first page's reset is still
    // waiting. The second page must cancel it and find edit mode and the dish still in the
    // controller.
    delete screen; // a second page of the same form follows at once
    screen = nullptr;
    open(800);
    EXPECT_TRUE(hasVisibleText(QStringLiteral("Update Menu")));
    EXPECT_TRUE(hasVisibleText(QStringLiteral("Save")));
    EXPECT_FALSE(hasVisibleText(QStringLiteral("Update")));
}

// A dish as the backend seeds it (preparation time 0, variants without a quantity) opens with the minutes its
// card shows and saves unchanged. Only the fields a save needs carry the required mark: a stored variant's
// quantity that was never set does not, a new row's does.
TEST_F(AddMenuScreenTest, ASeededDishSavesUnchangedAndTheMarksFollowWhatASaveNeeds)
{
    server.reply("PUT", "/api/menu/m1",
                 jsonReply(200, R"({"message":"ok","menuItem":{"_id":"m1","name":"Dal Fry"}})"));
    MenuItem item = menuItem("m1", "Dal Fry", "c1");
    item.preparationTime = 0;
    MenuVariants full;
    // Only the label and the price are set. The quantity stays unset, which is what the missing
    // star and the null in the request further down depend on.
    full.label = QStringLiteral("Full");
    full.price = 180.0;
    item.variants = {full};
    controller->onEditMenuTap(item);
    open(1280);
    // A stored time of 0 counts as not set and is shown as the default of 15. The save below then
    // sends 15, not 0.
    EXPECT_EQ(edit(QStringLiteral("menuPreparationEdit"))->text(), QStringLiteral("15"));
    // Looks for the star inside one field. A star that is missing and one that is hidden both
    // count as "not required".
    const auto starred = [this](const char *field) {
        const auto *star = named<AppTextField>(screen, QString::fromLatin1(field))
                               ->findChild<QWidget *>(QStringLiteral("fieldCaptionStar"));
        return star && star->isVisible();
    };
    EXPECT_TRUE(starred("variant1_labelField"));
    EXPECT_FALSE(starred("variant1_qtyField"));
    EXPECT_TRUE(starred("variant1_priceField"));
    // Adds a row only to see that its quantity is marked as required. The row is removed again
    // before the save, since its empty required fields would stop the save and the request should
    // hold the stored variant alone.
    QTest::mouseClick(named<QToolButton>(screen, QStringLiteral("variantAddButton")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(starred("variant2_qtyField"));
    QTest::mouseClick(named<QToolButton>(screen, QStringLiteral("variantRemoveButton")), Qt::LeftButton);
    QApplication::processEvents();

    clickSave();
    // This has to be an ASSERT, because the next statement takes the first request of the list,
    // which must not be empty. On a timeout it prints the messages the user was shown, which tell
    // whether validation held the save back.
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo(QStringLiteral("/api/menu/m1")).isEmpty(); }))
        << feedback->messages.join(u'|').toStdString();
    const CapturedRequest put = server.requestsTo(QStringLiteral("/api/menu/m1")).first();
    // The form parts are read by position: index 2 is the preparation time and index 4 the
    // variants as JSON. Adding or reordering parts in the request moves these indexes.
    EXPECT_EQ(put.parts.at(2).body, "15");
    // The quantity that was never set must go out as null and not as an empty string, or saving an
    // untouched dish would change it.
    EXPECT_EQ(put.parts.at(4).body, R"([{"label":"Full","quantityDesc":null,"price":180.0}])");
}

TEST_F(AddMenuScreenTest, AnEmptySaveShowsEveryMessageAndTypingClearsOnlyItsOwn)
{
    open(1280);
    clickSave();
    QApplication::processEvents();

    EXPECT_EQ(errorUnder(QStringLiteral("menuNameField")), QStringLiteral("Please enter Menu Item name"));
    EXPECT_EQ(named<QLabel>(screen, QStringLiteral("dropdownError"))->text(),
              QStringLiteral("Enter Categories"));
    EXPECT_EQ(errorUnder(QStringLiteral("variant1_labelField")), QStringLiteral("Enter Label"));
    EXPECT_EQ(errorUnder(QStringLiteral("variant1_qtyField")), QStringLiteral("Enter Qty"));
    EXPECT_EQ(errorUnder(QStringLiteral("variant1_priceField")), QStringLiteral("Enter Price"));
    EXPECT_TRUE(feedback->messages.contains(QStringLiteral("Please fill all required fields")));
    // Validation has to stop the save before anything reaches the network, so no create request
    // may have been captured.
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/menu/create")).isEmpty());

    QTest::keyClicks(edit(QStringLiteral("menuNameEdit")), QStringLiteral("Soup"));
    QTest::keyClicks(edit(QStringLiteral("variant1_labelEdit")), QStringLiteral("Bowl"));
    QApplication::processEvents();

    EXPECT_TRUE(errorUnder(QStringLiteral("menuNameField")).isEmpty());
    EXPECT_TRUE(errorUnder(QStringLiteral("variant1_labelField")).isEmpty());
    // The label of this same row has just been typed, yet the quantity message stays. Messages are
    // cleared field by field, not for a whole row.
    EXPECT_EQ(errorUnder(QStringLiteral("variant1_qtyField")), QStringLiteral("Enter Qty"));
    EXPECT_EQ(controller->nameController.value(), QStringLiteral("Soup"));
    EXPECT_EQ(controller->variantList.value().first().label, QStringLiteral("Bowl"));
}

TEST_F(AddMenuScreenTest, VariantRowsGrowAndShrinkFromTheEndAndPricesAreRead)
{
    open(1280);
    auto *add = named<QToolButton>(screen, QStringLiteral("variantAddButton"));
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    auto *variants = named<MenuVariantsWidget>(screen, QStringLiteral("menuVariantsWidget"));
    // One row from the start plus two clicks makes three. The widget's rows and the controller's
    // list must grow together.
    EXPECT_EQ(variants->blockCount(), 3);
    EXPECT_EQ(controller->variantList.value().size(), 3);
    // One click takes three rows down to two. The button stays visible because more than one row
    // is left.
    QTest::mouseClick(named<QToolButton>(screen, QStringLiteral("variantRemoveButton")), Qt::LeftButton);
    EXPECT_EQ(variants->blockCount(), 2);
    EXPECT_TRUE(named<QToolButton>(screen, QStringLiteral("variantRemoveButton"))->isVisible());

    // Widget names count rows from 1 while the list counts from 0, so variant2 is at(1). "12a"
    // must not be read as 12: the price stays unset and the text is left for the user to correct.
    QTest::keyClicks(edit(QStringLiteral("variant2_priceEdit")), QStringLiteral("12a"));
    EXPECT_FALSE(controller->variantList.value().at(1).price) << "a price that is not a number stays unset";
    EXPECT_EQ(edit(QStringLiteral("variant2_priceEdit"))->text(), QStringLiteral("12a"))
        << "what was typed stays";
    // The field is emptied first because keyClicks adds to what is there. The space before 99.5 is
    // typed on purpose and must not stop the price from being read.
    edit(QStringLiteral("variant2_priceEdit"))->clear();
    QTest::keyClicks(edit(QStringLiteral("variant2_priceEdit")), QStringLiteral(" 99.5"));
    EXPECT_EQ(controller->variantList.value().at(1).price, 99.5);

    QTest::mouseClick(named<HoverWidget>(screen, QStringLiteral("nonVegTile")), Qt::LeftButton);
    EXPECT_EQ(controller->foodType.value(), QStringLiteral("non_veg"));
}

TEST_F(AddMenuScreenTest, DescriptionTakesThreeLinesBothWays)
{
    open(1280);
    auto *description = named<QPlainTextEdit>(screen, QStringLiteral("menuDescriptionEdit"));
    // The height is measured against the font's own line spacing, so the check holds whatever font
    // the machine uses.
    EXPECT_GE(description->height(), 3 * description->fontMetrics().lineSpacing());
    QTest::keyClicks(description, "Smoky");
    // Return must put a line break into the text, which then reaches the controller as "\n".
    QTest::keyClick(description, Qt::Key_Return);
    QTest::keyClicks(description, "and mild");
    EXPECT_EQ(controller->descriptionController.value(), QStringLiteral("Smoky\nand mild"));

    // The other direction: a change made in the controller has to empty the widget too.
    controller->resetController();
    EXPECT_TRUE(description->toPlainText().isEmpty());
}

TEST_F(AddMenuScreenTest, LeavingResetsTheFormUnlessItOpensAgainFirst)
{
    open(1280);
    controller->nameController = QStringLiteral("Half typed");
    close();
    // The pending reset is looked up on the controller by timer name, because the page itself is
    // already gone.
    EXPECT_TRUE(DeferredFormReset::isPending(controller, AddMenuScreen::resetTimerName));
    open(1280); // reopened within the delay
    EXPECT_FALSE(DeferredFormReset::isPending(controller, AddMenuScreen::resetTimerName));
    // Waits 100 ms longer than the delay, so a reset that had not really been cancelled would have
    // run by now and emptied the name.
    QTest::qWait(AddMenuScreen::kResetDelayMs + 100);
    EXPECT_EQ(controller->nameController.value(), QStringLiteral("Half typed"));

    // This time nobody reopens the form, so the reset runs: the name is emptied and the
    // preparation time returns to its default of 15.
    close();
    QTest::qWait(AddMenuScreen::kResetDelayMs + 100);
    EXPECT_TRUE(controller->nameController.value().isEmpty());
    EXPECT_EQ(controller->preparationTimeController.value(), QStringLiteral("15"));
}

TEST_F(AddMenuScreenTest, AClickOutsideTheFieldsTakesTheKeyboardFocusAway)
{
    for (int width : {1280, 800}) {
        open(width);
        // A widget reports keyboard focus only while its window is active, so without this the
        // ASSERT on the name field could fail before the click is tried.
        QApplication::setActiveWindow(screen->window());
        QLineEdit *name = edit(QStringLiteral("menuNameEdit"));
        name->setFocus();
        ASSERT_TRUE(name->hasFocus()) << width;
        // The point close to the top left corner of the form body lies beside the fields, so the
        // click lands on the body itself.
        QTest::mouseClick(named(screen, QStringLiteral("menuFormBody")), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(name->hasFocus()) << width;

        name->setFocus();
        // Clearing the focus must not get in the way of a click on another field, which has to
        // receive it as usual.
        QTest::mouseClick(edit(QStringLiteral("menuPreparationEdit")), Qt::LeftButton);
        EXPECT_TRUE(edit(QStringLiteral("menuPreparationEdit"))->hasFocus()) << width << ": a field takes it";
        close();
    }
}

TEST_F(AddMenuScreenTest, SavingClosesTheSnackbarBeforeTheBusyOverlayShows)
{
    server.reply(
        "POST", "/api/menu/create",
        jsonReply(201, R"({"message":"ok","menuItem":{"_id":"n1","name":"Soup","categoryId":"c1"}})"));
    open(1280);
    // The form is filled through the controller instead of by typing. Name, category and a
    // complete variant are all needed, or validation would stop the save and the busy overlay
    // would not show.
    controller->nameController = QStringLiteral("Soup");
    controller->selectedCategory = Category{.id = QStringLiteral("c1"), .name = QStringLiteral("starters")};
    controller->setVariantList({MenuVariants{QStringLiteral("Bowl"), QStringLiteral("1 bowl"), 120.0}});
    Helpers::showSnackBar(QStringLiteral("Please fill all required fields"));
    ASSERT_TRUE(Navigator::instance().isSnackbarOpen());

    clickSave();
    // No events are processed between the click and this check, so the snackbar must be closed
    // inside the click's own handling.
    EXPECT_FALSE(Navigator::instance().isSnackbarOpen());
    EXPECT_EQ(feedback->busyShown, 1) << "the save is under way";
    // The overlay being hidden again marks the end of the save. Counting requests after that shows
    // that one click sent exactly one.
    ASSERT_TRUE(waitUntil([&] { return feedback->busyHidden == 1; }));
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/menu/create")).size(), 1);
}

TEST_F(AddMenuScreenTest, FoodTypeTilesFadeFromOneChoiceToTheOther)
{
    open(1280);
    auto *tiles = named<FoodTypeTiles>(screen, QStringLiteral("foodTypeTiles"));
    auto *veg = named<HoverWidget>(screen, QStringLiteral("vegTile"));
    auto *nonVeg = named<HoverWidget>(screen, QStringLiteral("nonVegTile"));
    EXPECT_DOUBLE_EQ(tiles->selection(veg), 1) << "the first look shows at once";
    EXPECT_DOUBLE_EQ(tiles->selection(nonVeg), 0);

    QTest::mouseClick(nonVeg, Qt::LeftButton);
    EXPECT_TRUE(nonVeg->property("selected").toBool());
    // The selected property changes with the click, while the drawn selection still stands at 0
    // and moves to 1 over time. Code that needs the choice itself should not read the drawn value.
    EXPECT_DOUBLE_EQ(tiles->selection(nonVeg), 0) << "the change animates";
    // Brings the fade to its end at once, so the final values can be checked without a real wait.
    WidgetTest::finishAnimations(tiles);
    EXPECT_DOUBLE_EQ(tiles->selection(nonVeg), 1);
    EXPECT_DOUBLE_EQ(tiles->selection(veg), 0);
    const auto labelColour = [](HoverWidget *tile) {
        return named<QLabel>(tile, QStringLiteral("foodTypeLabel"))->palette().color(QPalette::WindowText);
    };
    EXPECT_EQ(labelColour(nonVeg), AppTheme::materialRed);
    EXPECT_EQ(labelColour(veg), AppTheme::grey);
}

TEST(MenuVariantsDialogTest, ListsTheVariantsOrSaysThereAreNone)
{
    MenuItem item;
    item.name = QStringLiteral("paneer tikka");
    // The second variant has neither a quantity nor a price, to cover the placeholder text.
    item.variants = {MenuVariants{QStringLiteral("half plate"), QStringLiteral("4 pcs"), 120.0},
                     MenuVariants{QStringLiteral("full"), {}, std::nullopt}};
    MenuVariantsDialog dialog(item);
    EXPECT_EQ(named<QLabel>(&dialog, QStringLiteral("variantsItemName"))->text(),
              QStringLiteral("Paneer Tikka"));
    const QList<QLabel *> prices = dialog.findChildren<QLabel *>(QStringLiteral("variantPrice"));
    ASSERT_EQ(prices.size(), 2);
    // A whole price is shown without decimals: 120.0 becomes the rupee sign followed by 120. A
    // price that is not set shows as a dash, not as zero.
    EXPECT_EQ(prices.at(0)->text(), QStringLiteral("\u20B9120"));
    EXPECT_EQ(prices.at(1)->text(), QStringLiteral("-"));
    EXPECT_EQ(dialog.findChildren<QLabel *>(QStringLiteral("variantLabel")).first()->text(),
              QStringLiteral("Half Plate"));

    // The braces matter here: with MenuItem() in their place, the line would declare a function
    // and not build a dialog.
    MenuVariantsDialog empty(MenuItem{});
    EXPECT_NE(empty.findChild<QLabel *>(QStringLiteral("variantsNoData")), nullptr);
    EXPECT_TRUE(empty.findChildren<QLabel *>(QStringLiteral("variantPrice")).isEmpty());
}

} // namespace
