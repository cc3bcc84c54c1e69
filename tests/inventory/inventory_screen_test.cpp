// The stock page driven with QTest at desktop and mobile widths: the layouts, tabs, cards with their
// one-tap buttons, overview counters, the empty list, history chips, the stock form's preview, the cards
// and counters under the mouse, and a changed quantity scaling in.

#include "inventory_screen_fixture.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/view/desktop/inventory_card_grid.h"
#include "features/admin/inventory/view/inventory_screen.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_adjust_form.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_item_form.h"
#include "features/admin/inventory/widgets/inventory_status_widgets.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/category_filter_chip.h"
#include "gui/kit/grow_effect.h"
#include "gui/kit/hover_card.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/pull_to_refresh.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "support/held_db_lock.h"
#include "support/pointer_gestures.h"
#include "support/recording_user_feedback.h"
#include "support/widget_test_support.h"
#include "sync/sync_controller.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace
{

using WidgetTest::named;

// Checks both sides of the limit: 1024 is the first desktop width and 1023 the last mobile one.
// Looking for both containers shows that the other layout is not built at all, rather than merely
// hidden.
TEST_F(InventoryScreenTest, LayoutFollowsTheWindowWidth)
{
    for (const auto &[width, desktop] : {std::pair{1024, true}, std::pair{1023, false}}) {
        open(width);
        EXPECT_EQ(screen->showsDesktop(), desktop) << width;
        EXPECT_EQ(screen->findChild<QWidget *>("inventoryDesktop") != nullptr, desktop) << width;
        EXPECT_EQ(screen->findChild<QWidget *>("inventoryMobile") != nullptr, !desktop) << width;
        // The controller outlives the screen in the registry, so both have to go before the next
        // width is opened with a fresh pair.
        delete screen;
        Get::remove<InventoryController>();
    }
}

// Follows one tap from the button to the stored movement and back to the card. Object names start
// with the tab's mode, so the same item is "items_rice" on one tab and "stockIn_rice" on another.
TEST_F(InventoryScreenTest, DesktopItemsTabRecordsOneTapChangesAndKeysCardsByMode)
{
    seedItem("rice", "Rice", 2, "kg");
    open(1280);

    tap("tab_invItems");
    QWidget *card = named(screen, "items_rice");
    ASSERT_NE(card, nullptr);
    QPushButton *step = named<QPushButton>(card, "step_-500g");
    ASSERT_NE(step, nullptr);
    step->click();
    // The click returns before the change is recorded, so the test waits for the movement to
    // appear.
    ASSERT_TRUE(waitUntil([&] { return service->txns().size() == 1; }));
    // The button says -500g, but the movement stores a positive 0.5 kg, and its type carries the
    // direction.
    EXPECT_EQ(service->txns()[0].type, InventoryTxnType::stockOut);
    EXPECT_DOUBLE_EQ(service->txns()[0].quantity, 0.5);
    settleUi();
    // The change replaced the card, so it is looked up again instead of using the old pointer.
    QWidget *rebuilt = named(screen, "items_rice");
    ASSERT_NE(rebuilt, nullptr);
    // Number and unit are separate labels; the accessible name of their parent gives the whole
    // text. 2 kg less 0.5 kg is 1.5 kg.
    EXPECT_EQ(named(rebuilt, "inventoryQuantity")->accessibleName(), "1.5 kg");

    tap("tab_invStockIn");
    EXPECT_EQ(screen->findChild<QWidget *>("items_rice"), nullptr);
    EXPECT_NE(named(screen, "stockIn_rice"), nullptr);
}

// The parameter is the window width: 1280 gives the desktop layout, 600 the mobile one.
class InventoryCardFollowsItsRow : public InventoryScreenTest, public testing::WithParamInterface<int>
{
};

TEST_P(InventoryCardFollowsItsRow, AStockChangeRebuildsOnlyThatItemsCard)
{
    seedItem("rice", "Rice", 2, "kg");
    seedItem("sugar", "Sugar", 3, "kg");
    open(GetParam());
    tap("tab_invItems");
    // These pointers clear themselves when a card is destroyed, so comparing them later shows
    // which card was kept and which was replaced, with no risk of touching a deleted widget.
    const QPointer<QWidget> rice = named(screen, "items_rice");
    const QPointer<QWidget> sugar = named(screen, "items_sugar");
    ASSERT_TRUE(rice && sugar);

    named<QPushButton>(rice.data(), "step_-500g")->click();
    ASSERT_TRUE(waitUntil([&] { return service->txns().size() == 1; }));
    settleUi();

    EXPECT_EQ(named(screen, "items_sugar"), sugar.data()); // the other card stays as it was
    QWidget *changed = named(screen, "items_rice");
    ASSERT_NE(changed, nullptr);
    // Fails if the same widget had been updated in place. If the old card is already gone, its
    // pointer is null and still differs from the new card.
    EXPECT_NE(changed, rice.data());
    EXPECT_EQ(named(changed, "inventoryQuantity")->accessibleName(), "1.5 kg");
}

INSTANTIATE_TEST_SUITE_P(DesktopAndMobile, InventoryCardFollowsItsRow, testing::Values(1280, 600));

// With nothing in stock, a button that takes stock away must be disabled while those that add stay
// usable. The stock-out and wastage tabs therefore have no enabled step at all.
TEST_F(InventoryScreenTest, EmptyItemsCardsWithTheirButtonsDisabledByMode)
{
    seedItem("paneer", "Paneer", 0, "kg");
    open(1280);
    struct Case {
        const char *tab;
        const char *card;
        QStringList enabled;
    };
    for (const Case &c :
         {Case{"tab_invItems", "items_paneer", {"step_+500g", "step_+1 kg"}},
          Case{"tab_invStockIn", "stockIn_paneer", {"step_+500g", "step_+1 kg", "step_+2 kg", "step_+5 kg"}},
          Case{"tab_invStockOut", "stockOut_paneer", {}}, Case{"tab_invWastage", "wastage_paneer", {}}}) {
        tap(QString::fromLatin1(c.tab));
        QWidget *card = named(screen, QString::fromLatin1(c.card));
        ASSERT_NE(card, nullptr) << c.card;
        QStringList enabled;
        // Counts just the step buttons, so other buttons on the card do not matter. The names are
        // gathered in child order, so the comparison also fixes the order of the buttons.
        for (QPushButton *button : card->findChildren<QPushButton *>())
            if (button->objectName().startsWith("step_") && button->isEnabled())
                enabled << button->objectName();
        EXPECT_EQ(enabled, c.enabled) << c.tab;
    }
}

// The counters share the label name "statValue", so each value is looked up within its own
// counter.
TEST_F(InventoryScreenTest, OverviewCountersAndEmptyAreas)
{
    open(1280);
    for (const char *name : {"statTotal", "statLow", "statOut", "statPending"})
        EXPECT_EQ(text(named(screen, name), "statValue"), "0") << name;
    EXPECT_EQ(text(screen, "attentionEmpty"), "No inventory items yet");
    EXPECT_EQ(text(screen, "recentEmpty"), "No activity yet");
    // With no low items the link to them is not built, so findChild() has to return null.
    EXPECT_EQ(screen->findChild<QWidget *>("viewAllLow"), nullptr);

    tap("tab_invItems");
    EXPECT_EQ(named(screen, "inventoryEmptyItems")->accessibleName(), "No inventory items yet");
}

// On a narrow window the overview pulled down past its top runs "Sync Now"; the refresh mark stays while the
// overview is built again with the figures the sync brings, and goes when the sync has ended.
TEST_F(InventoryScreenTest, PullingTheNarrowOverviewDownSyncsNow)
{
    open(600);
    auto *pull = named<PullToRefresh>(screen, "inventoryOverviewPull");
    ASSERT_TRUE(pull);
    QWidget *overview = named(pull, "inventoryOverviewMobile");
    ASSERT_TRUE(overview);
    QWidget *viewport = overview->parentWidget(); // the overview scrolls in its scroll area's viewport
    // Added after the page has opened, so the item can reach it only through the sync that the
    // pull starts.
    serverItems.push_back({{"clientId", "srv-1"}, {"name", "Rice"}, {"unit", "kg"}, {"currentQuantity", 3}});
    server.reply("GET", "/api/inventory/items",
                 jsonReply(200, QByteArray::fromStdString(Json{{"items", serverItems}}.dump())));
    // Forgets the requests made while opening; what is found at the end was sent after this point.
    server.clearRequests();
    // Set up before the drag so that an early end of the refresh is not missed.
    QSignalSpy finished(pull, &PullToRefresh::refreshFinished);

    // Goes 40 pixels beyond the trigger distance, so the pull counts as complete when the pointer
    // is released.
    dragVertically(viewport, QPoint(100, 30), PullToRefresh::kTriggerDistance + 40);
    // Checked straight after the drag, before the test waits, while the sync is still under way.
    EXPECT_TRUE(pull->isRefreshing());
    EXPECT_TRUE(pull->isIndicatorShown());
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_FALSE(server.requestsTo("/api/inventory/items").isEmpty());
    EXPECT_FALSE(pull->isIndicatorShown());
}

// A stock change or a change of the sync status leaves what still reads the same on screen: the open sort
// menu, the chip rows, and the overview where it was scrolled.
TEST_F(InventoryScreenTest, ChangesUpdateThePageInPlace)
{
    // Gives the ids i00 to i29, padded to two digits. The temporary byte array lives until the
    // call ends, so its pointer is valid for seedItem().
    for (int i = 0; i < 30; ++i)
        seedItem(QStringLiteral("i%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(), "Item", 0,
                 "kg");
    open(600);
    // At a height of 360 the overview cannot fit, which gives it the scroll range this test needs.
    screen->window()->resize(600, 360);
    screen->resize(600, 360);
    settleUi();
    // Looks the bar up afresh at every call, since the overview may have been rebuilt in between.
    // The page's parent is the viewport, and the viewport's parent is the scroll area.
    const auto overviewBar = [&]() -> QScrollBar * {
        QWidget *page = named(screen, "inventoryOverviewMobile");
        auto *scroll = page ? qobject_cast<QScrollArea *>(page->parentWidget()->parentWidget()) : nullptr;
        return scroll ? scroll->verticalScrollBar() : nullptr;
    };
    ASSERT_NE(overviewBar(), nullptr);
    // Without a range the position would be 0 before and after, and the checks below would prove
    // nothing.
    ASSERT_GT(overviewBar()->maximum(), 0);
    overviewBar()->setValue(overviewBar()->maximum() / 2);
    const int scrolled = overviewBar()->value();
    Get::find<SyncController>()->setStatus(SyncStatus::syncing);
    settleUi();
    ASSERT_TRUE(waitUntil([&] { return overviewBar() && overviewBar()->value() == scrolled; }));
    // Takes i05 from 0 to 1, so it stops being out of stock. The overview's figures change here,
    // yet its scroll position must hold.
    await(service->applyChange(shown("i05"), InventoryTxnType::stockIn, 1));
    settleUi();
    ASSERT_TRUE(waitUntil([&] { return overviewBar() && overviewBar()->value() == scrolled; }));

    tap("tab_invItems");
    // Remembers the exact widgets. Finding others with the same names afterwards would mean the
    // row was rebuilt, which would close an open menu.
    const QPointer<QWidget> sort = named(screen, "inventorySort");
    const QPointer<QWidget> all = named(screen, "filter_all");
    ASSERT_TRUE(sort && all);
    // More stock of an item already in stock: every count stays as it was.
    await(service->applyChange(shown("i05"), InventoryTxnType::stockIn, 1));
    Get::find<SyncController>()->setStatus(SyncStatus::synced);
    settleUi();
    EXPECT_EQ(named(screen, "inventorySort"), sort.data());
    EXPECT_EQ(named(screen, "filter_all"), all.data());
}

// The Sort By menu opens inside the window at both widths, though its button ends the row at the right.
TEST_F(InventoryScreenTest, TheSortMenuOpensInsideTheWindow)
{
    for (const int width : {1280, 600}) {
        open(width);
        tap("tab_invItems");
        auto *sort = named<QToolButton>(screen, "inventorySort");
        ASSERT_TRUE(sort) << width;
        QRect menuShown;
        // Opening the menu runs an event loop of its own inside the click, so mouseClick() does
        // not return until the menu closes. The timer is therefore set first: it fires in that
        // loop, notes where the menu is, and closes it.
        QTimer::singleShot(0, sort, [&] {
            if (QMenu *menu = sort->menu()) {
                menuShown = menu->geometry();
                menu->close();
            }
        });
        QTest::mouseClick(sort, Qt::LeftButton);
        QWidget *window = screen->window();
        // A menu is a window of its own and its geometry is in screen coordinates, so the window's
        // corner is mapped to the same system.
        const QRect windowShown(window->mapToGlobal(QPoint()), window->size());
        // Stays empty if the timer found no menu, so this proves that one was actually measured.
        EXPECT_FALSE(menuShown.isEmpty()) << width;
        EXPECT_TRUE(windowShown.contains(menuShown))
            << width << ": menu at " << menuShown.x() << ".." << menuShown.right() << ", window ends at "
            << windowShown.right();
        delete screen;
        Get::remove<InventoryController>();
    }
}

// The add-item dialog (a centred dialog on the desktop, a bottom sheet when narrow) shows its save button in
// the window of 800 pixels' height without scrolling, and Esc closes it.
TEST_F(InventoryScreenTest, TheItemDialogShowsItsSaveButtonAndEscapeClosesIt)
{
    for (const int width : {1280, 600}) {
        open(width);
        tap("inventoryAddItem");
        // Searched from the window rather than the screen, because the dialog need not be a child
        // of the page.
        auto *save = named<QPushButton>(screen->window(), "sheetSave");
        ASSERT_TRUE(save) << width;
        ASSERT_TRUE(waitUntil([&] { return save->isVisible(); })) << width;
        QWidget *sheet = save->parentWidget();
        // Climbs from the button to the sheet that holds it. It ends with null if there is none,
        // which the next check catches.
        while (sheet && sheet->objectName() != QLatin1String("inventorySheet"))
            sheet = sheet->parentWidget();
        ASSERT_TRUE(sheet) << width;
        const QRect onSheet(save->mapTo(sheet, QPoint()), save->size());
        EXPECT_TRUE(sheet->rect().contains(onSheet)) << width << ": the save button is below the dialog";
        const QRect inWindow(sheet->mapTo(screen->window(), QPoint()), sheet->size());
        EXPECT_TRUE(screen->window()->rect().contains(inWindow)) << width;

        // Becomes null when the sheet is destroyed, so the wait below is for the dialog to be gone
        // and not merely hidden.
        QPointer<QWidget> open = sheet;
        // The key goes where a user's would, to the focused widget, and to the sheet when nothing
        // has the focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : sheet, Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return !open; })) << width << ": Esc leaves the dialog open";
        delete screen;
        Get::remove<InventoryController>();
    }
}

// Milk has 1 litre against the minimum of 5 set below, so it is low; rice with 9 is not. Clicking
// the counter has to switch both the tab and the filter, which the missing rice card confirms.
TEST_F(InventoryScreenTest, OverviewLowCounterOpensTheLowItems)
{
    seedItem("milk", "Milk", 1, "litre");
    seedItem("rice", "Rice", 9, "kg");
    open(1280);
    await(service->updateItem(shown("milk"), "Milk", "Dairy", "litre", 5, std::nullopt, true, true));
    settleUi();

    EXPECT_EQ(text(named(screen, "statLow"), "statValue"), "1");
    tap("statLow");

    EXPECT_EQ(controller->tab(), InventoryTab::items);
    EXPECT_EQ(controller->filter(), InventoryFilter::low);
    EXPECT_NE(screen->findChild<QWidget *>("items_milk"), nullptr);
    EXPECT_EQ(screen->findChild<QWidget *>("items_rice"), nullptr);
}

// The items tab's stock filters count what a change just did, without the overview shown in between.
TEST_F(InventoryScreenTest, TheItemsTabsStockCountsFollowAChange)
{
    seedItem("milk", "Milk", 6, "litre");
    seedItem("rice", "Rice", 9, "kg");
    open(1280);
    await(service->updateItem(shown("milk"), "Milk", "Dairy", "litre", 5, std::nullopt, true, true));
    tap("tab_invItems");
    // Reads the low and the out-of-stock chips anew at each call, in that order.
    const auto counts = [&] {
        return QStringList{named<CategoryFilterChip>(screen, "filter_low")->countText(),
                           named<CategoryFilterChip>(screen, "filter_out")->countText()};
    };
    EXPECT_EQ(counts(), (QStringList{"0", "0"}));

    // 6 less 2 leaves 4, below the minimum of 5, so milk moves into the low count.
    await(controller->stockOut(shown("milk"), 2));
    settleUi();
    EXPECT_EQ(counts(), (QStringList{"1", "0"}));
    EXPECT_EQ(named(screen, "filter_low")->accessibleName(), "Low Stock 1");

    // Empties rice (9 less 9), which counts as out. Milk stays low, so both chips now read 1.
    await(controller->stockOut(shown("rice"), 9));
    settleUi();
    EXPECT_EQ(counts(), (QStringList{"1", "1"}));
}

// The same button pointer is used across the tabs: the button is hidden and shown again, not
// rebuilt.
TEST_F(InventoryScreenTest, MobileAddButtonIsHiddenOnlyOnHistory)
{
    open(600);
    QWidget *add = named(screen, "inventoryAddItem");
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isVisible());
    tap("tab_invHistory");
    EXPECT_FALSE(add->isVisible());
    EXPECT_EQ(text(screen, "historyEmpty"), "No activity yet");
    tap("tab_invOverview");
    EXPECT_TRUE(add->isVisible());
}

// On a narrow window every tab with the floating "Add Item" button scrolls its last card clear above it.
TEST_F(InventoryScreenTest, NarrowListsScrollTheirLastCardClearOfTheAddButton)
{
    for (int i = 0; i < 8; ++i)
        seedItem(QStringLiteral("rice%1").arg(i).toLatin1().constData(), "Basmati rice", 0, "kg");
    open(600);
    // Makes the window low enough for the lists to overflow, so that there is something to scroll
    // on the tabs tried below.
    screen->window()->resize(600, 480);
    screen->resize(600, 480);
    settleUi();
    QWidget *add = named(screen, "inventoryAddItem");
    ASSERT_NE(add, nullptr);
    struct Case {
        const char *tab;
        const char *lastCard;
    };
    for (const Case &c : {Case{"tab_invOverview", "recentPanel"}, Case{"tab_invItems", "items_rice7"},
                          Case{"tab_invStockIn", "stockIn_rice7"}}) {
        tap(QString::fromLatin1(c.tab));
        // Asks for a visible match, so a widget of the same name on a page not being shown cannot
        // be picked.
        QWidget *last = WidgetTest::visibleChild(screen.data(), QString::fromLatin1(c.lastCard));
        ASSERT_NE(last, nullptr) << c.lastCard;
        bool scrolled = false;
        // The page can hold several scroll areas; the one wanted is visible and contains the last
        // card. Scrolled to its end, it shows how much room is left below that card.
        for (QScrollArea *scroll : screen->findChildren<QScrollArea *>())
            if (scroll->isVisible() && scroll->widget()->isAncestorOf(last)) {
                ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0) << c.tab << " scrolls";
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
                scrolled = true;
            }
        ASSERT_TRUE(scrolled) << c.tab;
        settleUi();
        ASSERT_TRUE(add->isVisible()) << c.tab;
        // Compares the card's lower edge with the button's upper edge, both in the screen's
        // coordinates. Touching is allowed, overlapping is not.
        EXPECT_LE(last->mapTo(screen.data(), QPoint(0, last->height())).y(),
                  add->mapTo(screen.data(), QPoint()).y())
            << c.lastCard << " ends under the button";
    }
}

TEST_F(InventoryScreenTest, DesktopCountersAndCardsTakeTheirColourUnderTheMouse)
{
    seedItem("rice", "Rice", 2, "kg");
    open(1280);
    struct Case {
        const char *tab; // none: the overview
        const char *card;
        QColor colour;
    };
    // The cases without a tab come first because they rely on the overview that open() shows;
    // after a tab has been tapped the counters would not be in view.
    for (const Case &c :
         {Case{nullptr, "statLow", AppTheme::amber}, Case{nullptr, "statPending", AppTheme::skyBlue},
          Case{"tab_invItems", "items_rice", AppTheme::primary}}) {
        if (c.tab)
            tap(QString::fromLatin1(c.tab));
        auto *card = named<HoverCard>(screen, QString::fromLatin1(c.card));
        ASSERT_NE(card, nullptr) << c.card;
        // Compared through rgba(), which uses 8 bits per channel, so tiny differences in how a
        // colour was computed do not count.
        EXPECT_EQ(card->borderColour().rgba(), AppTheme::lightGrey.rgba()) << c.card;
        WidgetTest::hover(card, true);
        // The border changes gradually, so the animation is run to its end before the colour and
        // width are read.
        WidgetTest::finishAnimations(card);
        EXPECT_EQ(card->borderColour().rgba(), AppTheme::withOpacity(c.colour, 0.5).rgba()) << c.card;
        EXPECT_DOUBLE_EQ(card->borderWidth(), 1.5) << c.card;
        WidgetTest::hover(card, false);
        WidgetTest::finishAnimations(card);
        EXPECT_EQ(card->borderColour().rgba(), AppTheme::lightGrey.rgba()) << c.card;
        EXPECT_DOUBLE_EQ(card->borderWidth(), 1.0) << c.card;
    }
}

// The scale the quantity number is drawn at as it is built for `quantity`: 1 when it does not animate.
qreal quantityScale(QObject &page, const char *id, double quantity, bool finish = false)
{
    InventoryItem item{
        .id = QString::fromLatin1(id), .unit = QStringLiteral("kg"), .currentQuantity = quantity};
    // The text is destroyed when the function returns, so whatever is remembered about the last
    // quantity has to be tied to `page` and not to the widget.
    std::unique_ptr<QWidget> text(inventoryQuantityText(item, 20, page));
    auto *number = text->findChild<QLabel *>(QStringLiteral("inventoryQuantityNumber"));
    // Null when the number has no grow effect, which is how a quantity that does not animate is
    // recognised.
    auto *grow = qobject_cast<GrowEffect *>(number->graphicsEffect());
    if (grow && finish)
        WidgetTest::finishAnimations(text.get());
    return grow ? grow->scale() : 1.0;
}

// A quantity is compared with the last one shown for the same item on the same page. The first
// showing has nothing to compare with and appears at full size; a different number starts at scale
// 0.
TEST(InventoryQuantityText, AChangedQuantityScalesInWhereItWasShownBefore)
{
    QObject page;
    EXPECT_DOUBLE_EQ(quantityScale(page, "rice", 2), 1) << "first shown: at once";
    EXPECT_DOUBLE_EQ(quantityScale(page, "rice", 1.5), 0) << "changed: scales in from nothing";
    // Waits until the scale-in is over, with 50 ms to spare; building 1.5 again then counts as no
    // change.
    QTest::qWait(kInventoryQuantityScaleMs + 50);
    EXPECT_DOUBLE_EQ(quantityScale(page, "rice", 1.5), 1) << "unchanged since the scale-in";
    // 3 differs from 1.5, so an animation does start; `finish` runs it to its end before the scale
    // is read.
    EXPECT_DOUBLE_EQ(quantityScale(page, "rice", 3, true), 1) << "the scale-in ends at full size";
    EXPECT_DOUBLE_EQ(quantityScale(page, "milk", 3), 1) << "another item has its own memory";

    QObject otherPage;
    EXPECT_DOUBLE_EQ(quantityScale(otherPage, "rice", 7), 1) << "another page has seen nothing yet";
}

// The unit, smaller than the number, stands on the number's baseline wherever a quantity is shown: in the
// overview's low-stock row and on an item's card, wide and narrow.
TEST_F(InventoryScreenTest, AQuantitysUnitStandsOnItsNumbersBaseline)
{
    seedItem("paneer", "Paneer", 0, "kg");
    for (const int width : {1280, 600}) {
        // Clears away the previous width's page before opening the next. On the first round the
        // screen is still null, and deleting null does nothing.
        delete screen;
        Get::remove<InventoryController>();
        open(width);
        for (const char *tab : {"tab_invOverview", "tab_invItems"}) {
            tap(QString::fromLatin1(tab));
            settleUi();
            const auto quantities = screen->findChildren<QWidget *>(QStringLiteral("inventoryQuantity"));
            // Without this an empty list would skip the loop and the test would pass with nothing
            // compared.
            ASSERT_FALSE(quantities.isEmpty()) << tab;
            for (const QWidget *quantity : quantities) {
                // The baseline is the label's lower edge less the font's descent. bottom() is the
                // last row inside the rectangle, hence the + 1: a label at 0 with a height of 30
                // and a descent of 6 gives 29 + 1 - 6 = 24.
                const auto baseline = [quantity](const char *name) {
                    const auto *label = quantity->findChild<QLabel *>(QString::fromLatin1(name));
                    return label->mapTo(quantity, QPoint(0, 0)).y() + label->contentsRect().bottom() + 1 -
                           label->fontMetrics().descent();
                };
                EXPECT_EQ(baseline("inventoryQuantityNumber"), baseline("inventoryQuantityUnit"))
                    << tab << " at " << width;
            }
        }
    }
}

// The expected figures fit 40 taken off the width, 14 between neighbouring cards, and as many
// columns as keep a card at least 300 wide, up to five. For 654 that is (654 - 40 - 14) / 2 = 300,
// so two columns; at 653 they would be narrower, so one card takes 613. Beyond five columns the
// cards grow, and at 200 the single card shrinks to 160.
TEST(InventoryGrid, ColumnsAndCardWidths)
{
    struct Case {
        int width;
        int columns;
        double card;
    };
    for (const Case c : {Case{653, 1, 613}, Case{654, 2, 300}, Case{968, 3, 300}, Case{1000, 3, 310.6667},
                         Case{1282, 4, 300}, Case{1596, 5, 300}, Case{3000, 5, 580.8}, Case{200, 1, 160}}) {
        EXPECT_EQ(inventoryGridColumns(c.width), c.columns) << c.width;
        EXPECT_NEAR(inventoryGridCardWidth(c.width), c.card, 0.001) << c.width;
    }
}

TEST_F(InventoryScreenTest, StockFormPreviewsTheResultByMode)
{
    seedItem("rice", "Rice", 2, "kg");
    startService();
    InventoryAdjustForm form(shown("rice"), false);
    auto *qty = named<AppTextField>(&form, "adjustQty");
    ASSERT_NE(qty, nullptr);
    QTest::keyClicks(qty->lineEdit(), "0.5");
    EXPECT_EQ(form.mode(), InventoryTxnType::stockOut);
    EXPECT_EQ(text(&form, "previewCurrent"), "2 kg");
    EXPECT_EQ(text(&form, "previewResult"), "1.5 kg");
    EXPECT_EQ(named<IconView>(&form, "previewArrow")->icon(), AppIcon::arrowForward);

    form.setMode(InventoryTxnType::stockIn);
    EXPECT_EQ(text(&form, "previewResult"), "2.5 kg");
    form.setMode(InventoryTxnType::stockOut);
    // Looked up again after the mode changes, so the test does not depend on the field being the
    // same widget as before.
    qty = named<AppTextField>(&form, "adjustQty");
    EXPECT_EQ(qty->text(), "0.5"); // the typed quantity survives a change of mode
    // Selecting the text makes the typed 3 replace 0.5 instead of being added after it.
    qty->lineEdit()->selectAll();
    QTest::keyClicks(qty->lineEdit(), "3");
    // 2 less 3 would be -1; the preview stops at zero.
    EXPECT_EQ(text(&form, "previewResult"), "0 kg");
    // Removes the single digit. An empty field shows a dash, not the unchanged stock.
    QTest::keyClick(qty->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(text(&form, "previewResult"), "—");
}

// The page and the form hold separate reasons. The form starts with its own, and clicking the
// chosen chip again clears it, so that saving falls back to the page's reason.
TEST_F(InventoryScreenTest, WastageFormWithoutReasonUsesThePageReason)
{
    seedItem("milk", "Milk", 3, "litre");
    open(1280);
    controller->setWastageReason("invExpired");
    auto *form = new InventoryAdjustForm(shown("milk"), true);
    EXPECT_EQ(form->reason(), "invSpoiled");
    CategoryFilterChip *spoiled = named<CategoryFilterChip>(form, "choice_invSpoiled");
    ASSERT_NE(spoiled, nullptr);
    QTest::mouseClick(spoiled, Qt::LeftButton, {}, spoiled->rect().center());
    EXPECT_FALSE(form->reason());
    named<AppTextField>(form, "adjustQty")->setText("0.25");

    form->save();

    ASSERT_TRUE(waitUntil([&] { return service->txns().size() == 1; }));
    // The movement stores the readable text, not the key "invExpired" that the controller was
    // given.
    EXPECT_EQ(service->txns()[0].reason, "Expired");
    EXPECT_DOUBLE_EQ(service->txns()[0].quantity, 0.25);
    delete form;
}

TEST_F(InventoryScreenTest, ItemFormRefusesUnreadableCostAndSavesBlankQuantitiesAsZero)
{
    open(1280);
    auto *form = new InventoryItemForm(std::nullopt);
    named<AppTextField>(form, "itemNameField")->setText("Salt");
    // A lone point is not empty, but it cannot be read as a number either, so the form has to
    // refuse it instead of treating it as no cost.
    named<AppTextField>(form, "itemCostField")->lineEdit()->setText(".");

    form->save();
    EXPECT_EQ(feedback->messages, QStringList{"Please enter a valid quantity"});
    // The refusal comes before saving starts, which leaves the same form ready for the second
    // attempt below.
    EXPECT_FALSE(form->isSaving());

    named<AppTextField>(form, "itemCostField")->setText("");
    form->save();
    ASSERT_TRUE(waitUntil([&] { return service->items().size() == 1; }));
    // The minimum was never filled in and is stored as 0, while a blank cost is stored as no value
    // at all. The unit was not chosen either and comes out as kg.
    EXPECT_DOUBLE_EQ(service->items()[0].minimumQuantity, 0);
    EXPECT_FALSE(service->items()[0].costPrice);
    EXPECT_EQ(service->items()[0].unit, "kg");
    delete form;
}

// Another copy of the program may hold the database for a moment: a stock change waits it out like every
// write; when the lock outlasts the wait the user is told, the quantity shown is the one kept, and the item
// form can be saved again.
TEST_F(InventoryScreenTest, AStockChangeWaitsOutAnotherCopysLockAndAFailureIsToldAndSavedAgain)
{
    seedItem("rice", "Rice", 2, "kg");
    open(1280);
    tap("tab_invItems");
    auto lock = std::make_unique<HeldDbLock>(db.filePath());
    // Fires while waitUntil() below is processing events, so the click meets a held lock that is
    // released about 100 ms later.
    QTimer::singleShot(100, [&lock] { lock.reset(); });
    named<QPushButton>(named(screen, "items_rice"), "step_-500g")->click();
    // Tests the lock first, so the outbox is not queried while it is still held.
    ASSERT_TRUE(waitUntil([&] { return !lock && await(db.getPendingOutbox()).size() == 1; }));
    EXPECT_DOUBLE_EQ(shown("rice").currentQuantity, 1.5);
    EXPECT_TRUE(feedback->messages.isEmpty());

    // Shortens the wait to 50 ms. The next lock is not released until the end of the test, so the
    // writes in between have to fail.
    db.setLockWait(std::chrono::milliseconds(50));
    lock = std::make_unique<HeldDbLock>(db.filePath());
    named<QPushButton>(named(screen, "items_rice"), "step_-500g")->click();
    ASSERT_TRUE(waitUntil([&] { return feedback->messages.size() == 1; }));
    settleUi();
    // The failed step would have left 1 kg; the shown quantity must stay at the 1.5 kg that the
    // first step stored.
    EXPECT_DOUBLE_EQ(shown("rice").currentQuantity, 1.5) << "the change that was not kept is not shown";

    auto *form = new InventoryItemForm(shown("rice"));
    named<AppTextField>(form, "itemNameField")->setText("Basmati");
    form->save();
    // The second message belongs to the failed save of the form; the first came from the stock
    // change.
    ASSERT_TRUE(waitUntil([&] { return feedback->messages.size() == 2; }));
    // The form has to leave its saving state after a failure, or the second save() could not go
    // through.
    ASSERT_TRUE(waitUntil([&] { return !form->isSaving(); }));
    EXPECT_EQ(shown("rice").name, "Rice");

    lock.reset();
    form->save();
    ASSERT_TRUE(waitUntil([&] { return shown("rice").name == "Basmati"; }));
    // One entry for the stock change and one for the new name. The two failed attempts left
    // nothing in the outbox.
    EXPECT_EQ(await(db.getPendingOutbox()).size(), 2);
    delete form;
}

} // namespace
