// The menu screens driven with QTest: cards from the controller, the availability switch, delete with its
// question, the "All" chip and Filter button, the filter panel and drawer, search, and the layout switch.

#include "menu/menu_fixture.h"
#include "support/widget_test_support.h"

#include "features/admin/menu/view/add_menu_screen.h"
#include "features/admin/menu/view/admin_menu_screen.h"
#include "features/admin/menu/view/desktop/admin_menu_desktop.h"
#include "features/admin/menu/view/mobile/admin_menu_mobile.h"
#include "features/admin/menu/widgets/availability_switch.h"
#include "features/admin/menu/widgets/menu_card_area.h"
#include "features/admin/menu/widgets/menu_item_card.h"
#include "gui/helpers/deferred_form_reset.h"
#include "gui/kit/category_filter_chip.h"
#include "gui/kit/confirmation_dialog.h"
#include "gui/kit/glyph_button.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/menu_item_picture.h"
#include "shell/my_app.h"
#include "support/held_db_lock.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using WidgetTest::named;

namespace
{

// Stores three dishes that differ in category, availability and number of variants, so each filter
// leaves a different set. A test calls openScreen() for its width, acts on cards found by dish
// name, and calls settleScreen() before it reads what is shown. Tests that need to be offline go
// offline only after the screen has opened, since opening waits for answers from the backend.
class AdminMenuScreenTest : public MenuFixture
{
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        MenuItem paneer = menuItem("m1", "paneer tikka", "c1", true);
        paneer.variants = {MenuVariants{QStringLiteral("half"), {}, 140.0},
                           MenuVariants{QStringLiteral("full"), {}, 240.0}};
        // A time of 0 stands for "not set", and the card must show the default of 15 minutes for
        // it.
        paneer.preparationTime = 0;
        storeMenu({paneer, menuItem("m2", "Dal Fry", "c2", false), menuItem("m3", "Papad", "c2", true)});
    }

    void TearDown() override
    {
        delete screen; // its header reads the sync controller that the fixture removes
        MenuFixture::TearDown();
    }

    // Builds the route page at the width, as the navigator would, and waits for its first loads.
    AdminMenuScreen *openScreen(int width, bool withCategories = true)
    {
        // windowWidth is the value the controller pages by, while windowOfWidth below prepares the
        // window the widgets live in. Both get the same width, so that the paging and the layout
        // agree.
        windowWidth = width;
        startController();
        // With an empty category list this wait could not succeed, so a test without categories
        // passes false.
        if (withCategories) {
            EXPECT_TRUE(waitUntil([&] { return !controller->categoryList.value().isEmpty(); }));
        }
        WidgetTest::windowOfWidth(width);
        screen = new AdminMenuScreen;
        WidgetTest::showIn(screen, width);
        settleScreen();
        // The page's first build loads the categories once more; let that answer land too.
        EXPECT_TRUE(waitUntil([&] {
            // One category request comes from starting the controller and one from building the
            // page. Going on after the first would let the second answer arrive in the middle of a
            // test and change the widgets under it.
            return server.requestsTo(QStringLiteral("/api/category")).size() >= 2 &&
                   sync->status() == SyncStatus::synced;
        }));
        // The request is counted before its answer has been fully handled, so a short pause
        // follows for the widgets to catch up.
        QTest::qWait(100);
        return screen;
    }

    // The first round of events lets work queued by a click begin, settle() waits for it, and the
    // last round lets the widgets take over the result.
    void settleScreen()
    {
        QApplication::processEvents();
        settle();
        QApplication::processEvents();
    }

    // Returns hidden cards as well, so callers have to check visibility themselves.
    QList<MenuItemCard *> cards() const { return screen->findChildren<MenuItemCard *>(); }

    // Matches the card's accessible name, which is the stored spelling ("paneer tikka") and not
    // the capitalised text on its label. Without a match it records a failure and returns null, so
    // a caller that goes on to use the card should check it first.
    MenuItemCard *card(const char *name) const
    {
        for (MenuItemCard *shown : cards())
            if (shown->isVisible() && shown->accessibleName() == QString::fromUtf8(name))
                return shown;
        ADD_FAILURE() << "no card " << name;
        return nullptr;
    }

    // isVisibleTo(screen) looks only at hiding between the card and the screen, so the result does
    // not depend on whether the window itself is shown. Names come in the order of the child
    // widgets, which the tests compare with the stored order.
    QStringList shownNames() const
    {
        QStringList names;
        for (MenuItemCard *shown : cards())
            if (shown->isVisibleTo(screen))
                names << shown->accessibleName();
        return names;
    }

    AdminMenuScreen *screen = nullptr;
};

TEST_F(AdminMenuScreenTest, DesktopCardsShowTheDish)
{
    openScreen(1280);
    ASSERT_TRUE(screen->showsDesktop());
    EXPECT_EQ(shownNames(), (QStringList{"paneer tikka", "Dal Fry", "Papad"}));

    MenuItemCard *paneer = card("paneer tikka");
    ASSERT_NE(paneer, nullptr);
    auto *variants = named<QPushButton>(paneer, "menuVariantTag");
    // Only the first variant is written on the tag, with its label capitalised and its price
    // without decimals: "half" at 140.0 becomes "Half | ₹140".
    EXPECT_EQ(variants->text(), QStringLiteral("Half | ₹140"));
    EXPECT_FALSE(variants->icon().isNull()) << "the arrow after the text: more than one variant";
    EXPECT_TRUE(named<QPushButton>(card("Papad"), "menuVariantTag")->icon().isNull()) << "one variant";
    EXPECT_EQ(named<QLabel>(paneer, "menuPreparationTime")->text(), QStringLiteral("15 min"));
    EXPECT_EQ(named<IconView>(paneer, "menuPreparationIcon")->icon(), AppIcon::timer);
    EXPECT_TRUE(named<MenuItemPicture>(paneer, "menuItemPicture")->showsFallback());
    // The name label carries the capitalised form, while the card around it keeps the stored
    // spelling.
    EXPECT_EQ(named<QLabel>(paneer, "menuItemName")->accessibleName(), QStringLiteral("Paneer Tikka"));
    EXPECT_TRUE(named<AvailabilitySwitch>(paneer, "menuAvailabilitySwitch")->isOn());
    EXPECT_FALSE(named<AvailabilitySwitch>(card("Dal Fry"), "menuAvailabilitySwitch")->isOn());

    auto *all = named<CategoryFilterChip>(screen, "menuAllChip");
    EXPECT_TRUE(all->isSelected());
    // The chip counts the whole menu, including Dal Fry, which is not available.
    EXPECT_EQ(all->count(), 3);
}

// The application's buttons have white text; the variant tag (label and price) must still read on the white
// card, so it is drawn in dark pixels.
TEST_F(AdminMenuScreenTest, VariantTagReadsOnTheCardUnderTheApplicationTheme)
{
    // The palette belongs to the whole application. It is saved here and put back before the final
    // check, so that later tests do not run with the theme's colours.
    const QPalette before = QApplication::palette();
    MyApp::applyTheme();
    openScreen(1280);
    auto *tag = named<QPushButton>(card("paneer tikka"), "menuVariantTag");
    // Draws the tag into an image and counts its pixels, which tests the colour that really
    // appears and not the one the palette promises.
    const QImage drawn = tag->grab().toImage();
    int dark = 0;
    // Lightness runs from 0 to 255, so below 128 is the darker half. Each comparison adds 0 or 1
    // to the count.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            dark += QColor(drawn.pixel(x, y)).lightness() < 128;
    QApplication::setPalette(before);
    EXPECT_GT(dark, 20) << "the label and price are drawn in a dark colour";
}

TEST_F(AdminMenuScreenTest, EditAndDeleteGlyphsGrowUnderThePointerAndShrinkBack)
{
    openScreen(1280);
    for (const char *name : {"menuEditButton", "menuDeleteButton"}) {
        SCOPED_TRACE(name);
        auto *glyph = named<QToolButton>(card("Papad"), name);
        // The resting size is measured and not written as a number, so the test survives a change
        // of icon size. Only the growth of 2 pixels and the exact return are fixed.
        const int atRest = glyph->iconSize().width();
        WidgetTest::hover(glyph, true);
        EXPECT_EQ(glyph->iconSize(), QSize(atRest + 2, atRest + 2));
        WidgetTest::hover(glyph, false);
        EXPECT_EQ(glyph->iconSize(), QSize(atRest, atRest));
    }
}

TEST_F(AdminMenuScreenTest, SwitchMovesAtOnceOfflineAndTellsTheUser)
{
    openScreen(1280);
    // Goes offline only now, because opening the screen waits for category answers and a synced
    // state.
    goOffline();
    auto *toggle = named<AvailabilitySwitch>(card("Papad"), "menuAvailabilitySwitch");
    // A screen reader reads the switch as a checkable control, checked while on.
    const auto readAsOn = [toggle] {
        // Asks for the state through Qt's accessibility interface, the same way a screen reader
        // would, and not through the widget's own isOn().
        const QAccessible::State state = QAccessible::queryAccessibleInterface(toggle)->state();
        EXPECT_TRUE(state.checkable);
        return bool(state.checked);
    };
    EXPECT_TRUE(readAsOn());

    QTest::mouseClick(toggle, Qt::LeftButton);
    // Nothing is processed after the click, so the switch has to move before the write has been
    // tried.
    EXPECT_FALSE(toggle->isOn());

    ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));
    EXPECT_EQ(feedback->messages, QStringList{AppMenuController::offlineText});
    // Checked again after the message has arrived: offline the new position is kept, and the one
    // queued record will send it later.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(readAsOn());
    EXPECT_EQ(menuRecords().size(), 1);
}

TEST_F(AdminMenuScreenTest, SwitchThatCannotBeQueuedGoesBackAndTellsTheUser)
{
    openScreen(1280);
    goOffline();
    auto *toggle = named<AvailabilitySwitch>(card("Papad"), "menuAvailabilitySwitch");
    // The usual lock wait is saved and cut to 100 ms, so the blocked write gives up quickly and
    // the test does not sit through the full wait.
    const std::chrono::milliseconds lockWait = db.lockWait();
    db.setLockWait(std::chrono::milliseconds(100));
    {
        // Holds the database lock for the length of this block. The wait for the error is inside
        // it, because releasing the lock earlier could let the write succeed. It is released
        // before menuRecords() reads the database.
        HeldDbLock other(db.filePath());
        QTest::mouseClick(toggle, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !feedback->errors.empty(); }));
    }
    db.setLockWait(lockWait);

    EXPECT_TRUE(toggle->isOn()) << "nothing will be sent, so the switch shows the old value";
    EXPECT_TRUE(feedback->messages.isEmpty());
    EXPECT_TRUE(menuRecords().isEmpty());
}

TEST_F(AdminMenuScreenTest, EditOpensTheItemAsItIsNowAndAddMenuAlwaysOpensAnEmptyForm)
{
    openScreen(1280);
    goOffline();
    MenuItemCard *papad = card("Papad");
    // Switches Papad off first, so that the card's current state differs from what was stored at
    // the start. The edit form must take the current one.
    QTest::mouseClick(named<AvailabilitySwitch>(papad, "menuAvailabilitySwitch"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));

    QTest::mouseClick(named<QToolButton>(papad, "menuEditButton"), Qt::LeftButton);
    ASSERT_TRUE(controller->isEditMode.value());
    EXPECT_FALSE(controller->isAvailable.value()) << "the form holds the switched availability";
    // value_or(true) makes an availability that is not set fail the check as well, so only an
    // explicit false passes.
    EXPECT_FALSE(controller->selectedMenuItem.value()->isAvailable.value_or(true));

    // The edit form is left and "Add Menu" pressed before its delayed reset has run.
    delete new AddMenuScreen;
    // Makes sure the reset started by leaving the page has not run yet. Otherwise the form would
    // already be empty and the next click would prove nothing.
    ASSERT_TRUE(DeferredFormReset::isPending(controller, AddMenuScreen::resetTimerName));
    QTest::mouseClick(named<QWidget>(screen, "menuAddButton"), Qt::LeftButton);
    // Read directly after the click, so Add Menu has to empty the form itself and cannot rely on
    // the waiting reset.
    EXPECT_FALSE(controller->isEditMode.value());
    EXPECT_FALSE(controller->selectedMenuItem.value().has_value());
    EXPECT_TRUE(controller->nameController.value().isEmpty());
}

TEST_F(AdminMenuScreenTest, DeleteAsksFirstAndNoChangesNothing)
{
    openScreen(1280);
    goOffline();

    QTest::mouseClick(named<QToolButton>(card("Dal Fry"), "menuDeleteButton"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    // The dialog's buttons are searched from the navigator's root and not from the screen.
    QTest::mouseClick(named<QPushButton>(Navigator::instance().root(), "confirmationCancel"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_EQ(shownNames().size(), 3);

    // The card is looked up anew after the dialog, so the test does not depend on the earlier
    // widget still being there.
    QTest::mouseClick(named<QToolButton>(card("Dal Fry"), "menuDeleteButton"), Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(named<QPushButton>(Navigator::instance().root(), "confirmationConfirm"),
                      Qt::LeftButton);
    // The message shows that the delete has been handled. Offline the dish leaves the page at
    // once, although the backend has not heard of it yet.
    ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));
    settleScreen();
    EXPECT_EQ(shownNames(), (QStringList{"paneer tikka", "Papad"}));
}

TEST_F(AdminMenuScreenTest, FilterPanelChoosesAvailabilityAndScrimCloses)
{
    openScreen(1280);
    auto *desktop = screen->desktop();
    QTest::mouseClick(named<QPushButton>(screen, "menuFilterButton"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(controller->isFilterPanelOpen.value());
    EXPECT_TRUE(named<QWidget>(desktop, "menuFilterScrim")->isVisible());

    // The Availability section is clicked first, and its options are read only after that.
    QTest::mouseClick(named<QPushButton>(desktop, "menuFilterSection_Availability"), Qt::LeftButton);
    QApplication::processEvents();
    QPushButton *unavailable = nullptr;
    // All options share one object name, so the right one is picked by its accessible name. The
    // pointer stays null when none matches, which the ASSERT catches before the click.
    for (auto *option : desktop->findChildren<QPushButton *>("menuFilterOption"))
        if (option->accessibleName() == AppMenuController::unavailableText())
            unavailable = option;
    ASSERT_NE(unavailable, nullptr);
    QTest::mouseClick(unavailable, Qt::LeftButton);
    settleScreen();

    // Dal Fry is the only dish stored as not available, so it alone remains.
    EXPECT_EQ(shownNames(), QStringList{"Dal Fry"});
    EXPECT_TRUE(named<QPushButton>(screen, "menuFilterButton")->isChecked()) << "the button shows the filter";

    // The event goes straight to the scrim at a point in its own coordinates. Without a point,
    // QTest would click the middle of the widget.
    QTest::mouseClick(named<QWidget>(desktop, "menuFilterScrim"), Qt::LeftButton, {}, QPoint(600, 300));
    QApplication::processEvents();
    EXPECT_FALSE(controller->isFilterPanelOpen.value());
}

TEST_F(AdminMenuScreenTest, SearchFieldFiltersAndEmptyStateShowsForNoMatch)
{
    openScreen(1280);
    auto *search = named<QLineEdit>(screen, "menuSearch");

    // Two characters are the least that start a search. Case is ignored, so "pa" finds both
    // "paneer tikka" and "Papad" and leaves out "Dal Fry".
    QTest::keyClicks(search, "pa");
    settleScreen();
    EXPECT_EQ(shownNames(), (QStringList{"paneer tikka", "Papad"}));

    // The keys are added to the text already there, so the search is now "pazzz", which no dish
    // matches.
    QTest::keyClicks(search, "zzz");
    settleScreen();
    EXPECT_EQ(screen->desktop()->cardArea()->shownState(), QStringLiteral("empty"));
}

TEST_F(AdminMenuScreenTest, MobileDrawerListsCategoriesOrSaysThereAreNone)
{
    openScreen(600);
    ASSERT_FALSE(screen->showsDesktop());
    AdminMenuMobile *mobile = screen->mobile();
    ASSERT_NE(mobile, nullptr);

    // The Filter button shows the tune icon and its word, as wide as they need beside the "All" chip.
    auto *filter = named<QPushButton>(mobile, "menuFilterButton");
    EXPECT_EQ(filter->text(), QStringLiteral("Filter"));
    EXPECT_FALSE(filter->icon().isNull());
    EXPECT_EQ(filter->width(), filter->sizeHint().width());
    QTest::mouseClick(filter, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(mobile->isDrawerOpen());
    EXPECT_EQ(named<QWidget>(mobile, "menuFilterDrawer")->width(), 260);
    // The drawer draws its close button and the options' radio marks as icons; the one chosen is marked.
    EXPECT_EQ(named<GlyphButton>(mobile, "menuFilterClose")->glyph(), AppIcon::close);
    QList<AppIcon> marks;
    // Only marks that would be visible within the mobile view are collected, so those in closed
    // parts of the drawer do not count.
    for (auto *mark : mobile->findChildren<IconView *>("menuFilterMark"))
        if (mark->isVisibleTo(mobile))
            marks << mark->icon();
    EXPECT_FALSE(marks.isEmpty());
    EXPECT_EQ(marks.count(AppIcon::radioChecked), 0) << "nothing chosen yet";
    QStringList options;
    for (auto *option : mobile->findChildren<QPushButton *>("menuFilterOption"))
        options << option->accessibleName();
    // The exact comparison also shows that a freshly opened drawer offers the categories and no
    // availability options.
    EXPECT_EQ(options, (QStringList{"Starters", "Mains"}));

    // Empties the list while the drawer is open. The drawer must follow the controller and show
    // its "no categories" label without being reopened.
    controller->categoryList = QList<Category>();
    EXPECT_TRUE(waitUntil([&] {
        auto *none = mobile->findChild<QLabel *>("menuFilterNoCategories");
        return none && none->isVisibleTo(mobile);
    }));

    QTest::mouseClick(named<QToolButton>(mobile, "menuFilterClose"), Qt::LeftButton);
    EXPECT_FALSE(mobile->isDrawerOpen());
}

TEST_F(AdminMenuScreenTest, ChipRowIsLeftOutWithoutCategoriesAndDishes)
{
    // Both lines come before openScreen(): the controller asks for categories as it starts, and
    // the empty menu has to replace the three dishes SetUp stored.
    server.reply("GET", "/api/category", jsonReply(200, R"({"categories":[]})"));
    storeMenu({});
    openScreen(1280, false);

    // The row disappears only as a whole, while the search field beside it must stay usable and
    // the card area shows its empty state.
    EXPECT_FALSE(named<QWidget>(screen, "menuChipRow")->isVisibleTo(screen));
    EXPECT_TRUE(named<QLineEdit>(screen, "menuSearch")->isVisibleTo(screen));
    EXPECT_EQ(screen->desktop()->cardArea()->shownState(), QStringLiteral("empty"));
}

} // namespace
