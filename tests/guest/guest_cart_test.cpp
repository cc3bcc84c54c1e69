// The guest's cart and the placing of an order: lines and portions, the sub-total and the loyalty reward,
// the open order a new one joins, the request on the wire, and the refusals the guest corrects (a reward
// not applied, dishes no longer available, the dialog driven through its buttons).

#include "guest_visit_fixture.h"

#include "features/tunzo_user/view/unavailable_items_dialog.h"
#include "features/tunzo_user/widgets/add_item_button_widget.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

const QString kPlaceOrder = QStringLiteral("/api/user/place-order");

// Builds a dish with one portion per label and price pair. An empty list gives a dish without
// portions, which the cart refuses.
MenuItem menuItem(const char *id, QList<std::pair<const char *, double>> variants)
{
    MenuItem item;
    item.id = QString::fromLatin1(id);
    item.name = QStringLiteral("Dish ") + QString::fromLatin1(id);
    item.preparationTime = 12;
    for (const auto &[label, price] : variants)
        item.variants.append(MenuVariants{QString::fromLatin1(label), QString(), price});
    return item;
}

// A maxDiscount of 0 means no cap for an amount reward: one worth 40 still takes off 40 in the
// sub-total test.
LoyaltyReward reward(const char *id, const char *type, double value, double maxDiscount = 0)
{
    LoyaltyReward made;
    made.rewardId = QString::fromLatin1(id);
    made.rewardType = QString::fromLatin1(type);
    made.value = value;
    made.maxDiscount = maxDiscount;
    return made;
}

// Rewards passed as reserved are held by an open order, and as soon as there is one the visit
// offers no other.
LoyaltyStatusResponse statusWith(QList<LoyaltyReward> available, QList<LoyaltyReward> reserved = {})
{
    LoyaltyProgress progress;
    progress.availableRewards = std::move(available);
    progress.reservedRewards = std::move(reserved);
    LoyaltyStatusResponse status;
    status.isEnabled = true;
    status.progress = progress;
    return status;
}

class GuestCartTest : public GuestVisitFixture
{
protected:
    // A visit at restaurant "r1", table "t42", with the variant sheet answering `sheetChoice`.
    UserOrderController *openVisit()
    {
        UserOrderController::Options options;
        // Stands in for the variant sheet: it notes the dish and the portion that was
        // pre-selected, then answers at once with sheetChoice. The parameters are taken by value,
        // so they live in the coroutine's own frame and do not depend on the caller's objects.
        options.chooseVariant =
            [this](MenuItem item,
                   std::optional<MenuVariants> current) -> QCoro::Task<std::optional<MenuVariants>> {
            sheetOpenedFor << item.id.value_or(QString());
            preselected << (current ? current->label.value_or(QString()) : QStringLiteral("(none)"));
            co_return sheetChoice;
        };
        visitAt("r1", std::move(options));
        // The blanks around name and mobile are deliberate: the order body must carry both
        // trimmed.
        visit->nameController.setText(QStringLiteral(" Asha "));
        visit->mobileController.setText(QStringLiteral(" 9876543210 "));
        return visit;
    }

    // The extra text is spliced into the order's JSON, so it has to start with a comma, as the
    // parentOrderId one does. The number becomes part of the id: order 100 has the id o100.
    static OrderHistory historyOrder(const char *number, const char *status, const char *extra = "")
    {
        return OrderHistory::fromJson(Json::parse(order(number, status, extra).toStdString()));
    }

    // Gives the body of the latest order request, or of the one at the index. At least one order
    // must have been sent before, since at() requires a valid position.
    Json placedBody(int index = -1) const
    {
        const auto placed = server.requestsTo(kPlaceOrder);
        return Json::parse(placed.at(index < 0 ? placed.size() - 1 : index).body.toStdString());
    }

    // What the sheet answers next. No value means the guest closed it without choosing.
    std::optional<MenuVariants> sheetChoice;
    QStringList sheetOpenedFor;
    QStringList preselected;
};

// One portion adds a line at its price; the add button's flag follows the cart; the counter sets the
// quantity and 0 removes the line.
TEST_F(GuestCartTest, LinesFollowTheAddButtonAndTheCounter)
{
    openVisit();
    const MenuItem dosa = menuItem("m1", {{"regular", 120}});
    // Fetched before the dish is added and read again after each change, so it must be a live flag
    // that the cart keeps up to date, not a snapshot.
    const auto selected = visit->isQuantitySelected(dosa);
    EXPECT_FALSE(selected->value());
    visit->onAddPressed(dosa);
    ASSERT_EQ(visit->cartItems().size(), 1);
    const CartMenuItem &line = visit->cartItems().first();
    EXPECT_EQ(line.name, QStringLiteral("Dish m1"));
    EXPECT_EQ(line.quantity, 1);
    EXPECT_DOUBLE_EQ(line.price, 120);
    EXPECT_EQ(line.preparationTime, 12);
    EXPECT_TRUE(selected->value());

    visit->onQuantityChanged(3, QStringLiteral("m1"));
    EXPECT_EQ(visit->cartItems().first().quantity, 3);
    visit->onQuantityChanged(0, QStringLiteral("m1"));
    EXPECT_TRUE(visit->cartItems().isEmpty());
    EXPECT_FALSE(selected->value());

    // A dish without portions has no price to take, so the cart stays as it is and the reason goes
    // to the log.
    visit->onAddPressed(menuItem("m2", {}));
    EXPECT_TRUE(visit->cartItems().isEmpty()) << "a dish without portions is not added";
    EXPECT_TRUE(logText().contains(QStringLiteral("⚠️ No variants available for Dish m2")));
}

// "Add" on a dish that has nothing with a price to add says why, and adds nothing; with several portions
// none of which has a price the sheet does not open for nothing.
TEST_F(GuestCartTest, AddWithoutAPricedPortionSaysWhy)
{
    openVisit();
    struct Case {
        const char *what;
        QList<std::optional<double>> prices;
        bool sheetChosen; // the sheet answers with the first portion
    };
    // Each row ends with an untouched cart and the same message. A price has to be present, above
    // 0 and within a sensible limit: 1e308 is a valid double and is still refused.
    const Case cases[] = {
        {"no portion", {}, false},
        {"one portion without a price", {std::nullopt}, false},
        {"portions none of which has a price", {std::nullopt, std::nullopt}, false},
        {"an unpriced portion chosen in the sheet", {std::nullopt, 90.0}, true},
        {"a portion priced 0", {0.0}, false},
        {"a portion priced below 0", {-50.0}, false},
        {"a portion priced absurdly high", {1e308}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MenuItem dish = menuItem("m1", {});
        for (const std::optional<double> &price : c.prices)
            dish.variants.append(MenuVariants{QStringLiteral("p"), QString(), price});
        // In the row where the sheet is used, the answer is the first portion, which has no price
        // although the second costs 90. So the chosen portion itself is checked, not just whether
        // the dish has a priced one.
        sheetChoice = c.sheetChosen ? std::optional<MenuVariants>(dish.variants.first()) : std::nullopt;
        sheetOpenedFor.clear();
        feedback->messages.clear();
        AddItemButtonWidget button(dish, &visit->cart());
        WidgetTest::showIn(&button, 100);
        QTest::mouseClick(WidgetTest::named<QAbstractButton>(&button, QStringLiteral("addItemAdd")),
                          Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));
        EXPECT_EQ(feedback->messages, QStringList{trKey(QStringLiteral("dishNotOrderable"))});
        EXPECT_TRUE(visit->cartItems().isEmpty());
        // The sheet opens when there are several portions and at least one has a price. Two
        // unpriced portions, or a single one of whatever price, go straight to the message.
        EXPECT_EQ(sheetOpenedFor.size(), c.sheetChosen ? 1 : 0);
    }
}

// Several portions go through the sheet: nothing pre-selected when adding; changing a line's portion
// pre-selects the current one, the price follows and the quantity stays.
TEST_F(GuestCartTest, PortionsThroughTheVariantSheet)
{
    openVisit();
    const MenuItem paneer = menuItem("m1", {{"half", 140}, {"full", 240}, {"family", 480}});
    // Changing a line's portion looks the dish up on the menu by its id, because the portions to
    // offer come from there. Without this entry no sheet would open for the line, as the m9 case
    // at the end shows.
    visit->menuList = {paneer};
    sheetChoice = paneer.variants[1];
    visit->onAddPressed(paneer);
    ASSERT_TRUE(waitUntil([&] { return visit->cartItems().size() == 1; }));
    EXPECT_EQ(preselected, QStringList{"(none)"});
    EXPECT_DOUBLE_EQ(visit->cartItems().first().price, 240);

    visit->onQuantityChanged(3, QStringLiteral("m1"));
    // The flag is toggled to tell listeners that the cart changed, so its value means nothing by
    // itself and must be compared with an earlier one. A changed portion alters neither the number
    // of lines nor the quantity, so the toggle is what announces it.
    const bool flipped = visit->cartChanged.value();
    sheetChoice = paneer.variants[2];
    visit->openVariantSheetForCartItem(visit->cartItems().first());
    ASSERT_TRUE(waitUntil([&] { return visit->cartItems().first().price == 480; }));
    EXPECT_EQ(preselected.last(), QStringLiteral("full"));
    EXPECT_EQ(visit->cartItems().first().quantity, 3);
    EXPECT_EQ(visit->cartItems().first().variant->label, QStringLiteral("family"));
    EXPECT_NE(visit->cartChanged.value(), flipped);

    sheetChoice = std::nullopt;
    visit->onAddPressed(menuItem("m3", {{"a", 1}, {"b", 2}}));
    // There is no event to wait for when nothing should happen, so the test gives the sheet's task
    // a moment to finish before it looks at the cart.
    QTest::qWait(10);
    EXPECT_EQ(visit->cartItems().size(), 1) << "a closed sheet adds nothing";

    sheetOpenedFor.clear();
    CartMenuItem single;
    single.id = QStringLiteral("m9");
    visit->openVariantSheetForCartItem(single);
    EXPECT_TRUE(sheetOpenedFor.isEmpty()) << "a dish not on the menu has no sheet";
}

TEST_F(GuestCartTest, SubtotalAndRewards)
{
    openVisit();
    visit->onAddPressed(menuItem("m1", {{"small", 50}}));
    visit->onAddPressed(menuItem("m2", {{"large", 99.5}}));
    visit->onQuantityChanged(2, QStringLiteral("m1"));
    // Twice 50 plus 99.5 makes 199.5.
    EXPECT_DOUBLE_EQ(visit->cartSubtotal(), 199.5);

    const LoyaltyReward tenPercent = reward("rw1", "percentage", 10, 15);
    visit->loyaltyStatus = statusWith({tenPercent, reward("rw2", "amount", 40)});
    EXPECT_DOUBLE_EQ(visit->loyaltyDiscount(), 0) << "none chosen";
    // Ten percent of 199.5 would be 19.95, so the cap of 15 applies. With one m1 less the
    // sub-total is 149.5 and the discount 14.95, below the cap, which shows that it is worked out
    // anew from the cart.
    visit->toggleLoyaltyReward(tenPercent);
    EXPECT_DOUBLE_EQ(visit->loyaltyDiscount(), 15) << "10 % of 199.5, capped at 15";
    visit->onQuantityChanged(1, QStringLiteral("m1"));
    EXPECT_DOUBLE_EQ(visit->loyaltyDiscount(), 14.95);
    visit->toggleLoyaltyReward(visit->availableLoyaltyRewards()[1]);
    EXPECT_EQ(visit->selectedLoyaltyRewardId.value(), QStringLiteral("rw2")) << "one reward at a time";
    EXPECT_DOUBLE_EQ(visit->loyaltyDiscount(), 40);
    visit->toggleLoyaltyReward(visit->availableLoyaltyRewards()[1]);
    EXPECT_EQ(visit->selectedLoyaltyRewardId.value(), std::nullopt) << "a second toggle deselects";

    // A reward reserved on an open order: nothing else can be chosen, so nothing is sent.
    visit->selectedLoyaltyRewardId = QStringLiteral("rw1");
    // The chosen id rw1 is still stored, yet the reserved reward hides it: the selected reward,
    // the discount and the request all have to go through the list of available rewards, not
    // through the bare id.
    visit->loyaltyStatus = statusWith({tenPercent}, {reward("rw0", "amount", 20)});
    EXPECT_EQ(visit->loyaltyRewardOnOrder()->rewardId, QStringLiteral("rw0"));
    EXPECT_TRUE(visit->availableLoyaltyRewards().isEmpty());
    EXPECT_FALSE(visit->selectedLoyaltyReward().has_value());
    EXPECT_DOUBLE_EQ(visit->loyaltyDiscount(), 0);
    server.reply("POST", kPlaceOrder, jsonReply(201, R"({"success":true,"order":{"_id":"o9"}})"));
    await(visit->placeOrder());
    EXPECT_FALSE(placedBody().contains("loyaltyRewardId"));
}

// The body on the wire, the first order of a visit with a null parent; the next order joins it; a history
// whose orders are all delivered starts a new group. Success empties the cart, keeps the instructions,
// stores the guest and reloads the history.
TEST_F(GuestCartTest, PlacedOrdersAndTheirGroup)
{
    openVisit();
    server.reply("POST", kPlaceOrder, jsonReply(201, R"({"success":true,"order":{"_id":"o100"}})"));
    QStringList placed;
    // Using the visit as the context object ends the connection when the visit is destroyed.
    QObject::connect(visit, &UserOrderController::orderPlaced, visit,
                     [&](const QString &id) { placed << id; });
    const LoyaltyReward tenPercent = reward("rw1", "percentage", 10, 15);
    visit->loyaltyStatus = statusWith({tenPercent});
    visit->toggleLoyaltyReward(tenPercent);
    visit->instructionsController.setText(QStringLiteral("  less spicy "));
    visit->onAddPressed(menuItem("m1", {{"full", 240}}));
    visit->onQuantityChanged(2, QStringLiteral("m1"));
    // A line put together by hand without a portion, to show that its variantLabel is sent as null
    // instead of being left out.
    CartMenuItem custom;
    custom.id = QStringLiteral("m2");
    custom.quantity = 1;
    custom.price = 30;
    visit->setCartItems(visit->cartItems() + QList<CartMenuItem>{custom});

    await(visit->placeOrder());
    Json sent = placedBody();
    // The key is checked for presence and then erased, so that the rest of the body can be
    // compared with a fixed text. That comparison covers the order of the fields as well as their
    // values.
    EXPECT_TRUE(sent.value("idempotencyKey", "").size() > 0) << "every order goes with its key";
    sent.erase("idempotencyKey");
    EXPECT_EQ(sent.dump(),
              R"({"user":{"name":"Asha","mobile":"9876543210"},"restaurantId":"r1","tableId":"t42",)"
              R"("parentOrderId":null,"items":[{"menuItemId":"m1","quantity":2,"variantLabel":"full"},)"
              R"({"menuItemId":"m2","quantity":1,"variantLabel":null}],"specialInstructions":"less spicy",)"
              R"("loyaltyRewardId":"rw1"})");
    EXPECT_EQ(feedback->busyShown, 1);
    EXPECT_EQ(feedback->busyHidden, 1);
    EXPECT_TRUE(visit->cartItems().isEmpty());
    EXPECT_EQ(visit->selectedLoyaltyRewardId.value(), std::nullopt);
    // The first order of a visit becomes the parent of those that follow, so its own id is kept
    // here.
    EXPECT_EQ(visit->parentOrderId.value(), QStringLiteral("o100"));
    // The field keeps the text exactly as typed, blanks included; the trimmed form exists in the
    // request alone.
    EXPECT_EQ(visit->instructionsController.text(), QStringLiteral("  less spicy "));
    EXPECT_EQ(placed, QStringList{"o100"});
    EXPECT_EQ(StorageService().readText(QString::fromLatin1(StorageService::plainUserNameKey)),
              QStringLiteral("Asha"));
    // The reload may still be running when placeOrder returns, so its request is waited for.
    EXPECT_TRUE(waitUntil([&] { return requestsTo("/api/user/orders") == 1; })) << "the history reloads";

    // The history now holds the open order: the next order joins its group.
    history->orders = {historyOrder("100", "preparing")};
    visit->onAddPressed(menuItem("m1", {{"full", 240}}));
    await(visit->placeOrder());
    EXPECT_EQ(placedBody()["parentOrderId"], "o100");

    // A later order of the group names the group's first order.
    history->orders = {historyOrder("101", "pending", R"(,"parentOrderId":"o100")")};
    // Cleared so that the id can come from nowhere but the history. Order o101 is itself a
    // follower, so its parent o100 is used, not its own id; otherwise the group would split.
    visit->parentOrderId = std::nullopt;
    visit->onAddPressed(menuItem("m1", {{"full", 240}}));
    EXPECT_EQ(visit->parentOrderId.value(), QStringLiteral("o100")) << "adding looks at the history";

    // Everything delivered: a new group starts.
    history->orders = {historyOrder("100", "delivered")};
    // No dish is added here, because the line from the previous step was never ordered and is
    // still in the cart.
    server.reply("POST", kPlaceOrder, jsonReply(201, R"({"success":true,"order":{"_id":"o102"}})"));
    await(visit->placeOrder());
    EXPECT_TRUE(placedBody()["parentOrderId"].is_null());
    EXPECT_EQ(visit->parentOrderId.value(), QStringLiteral("o102"));
}

// An empty cart sends nothing; a closed restaurant is refused before any request.
TEST_F(GuestCartTest, NothingSentWhenNothingCanBeOrdered)
{
    openVisit();
    // With an empty cart the call returns without a message, which is why the three calls in this
    // test leave two messages.
    await(visit->placeOrder());
    visit->onAddPressed(menuItem("m1", {{"full", 240}}));
    QrInfoResponse closed = *visit->qrResponse.value();
    // A fresh availability has no message of its own, so the first refusal shows the general text
    // and the second shows the restaurant's.
    closed.availability = RestaurantAvailability{};
    closed.availability->isAvailable = false;
    visit->qrResponse = closed;
    await(visit->placeOrder());
    closed.availability->message = QStringLiteral("Kitchen closed");
    // The visit holds its own copy of the response, so a change to the local one has to be
    // assigned again to take effect.
    visit->qrResponse = closed;
    await(visit->placeOrder());
    EXPECT_EQ(requestsTo("/api/user/place-order"), 0);
    EXPECT_EQ(feedback->messages, (QStringList{UserOrderController::notAcceptingOrdersMessage,
                                               QStringLiteral("Kitchen closed")}));
    // The refusal comes before the busy indicator is shown, so there is nothing to hide
    // afterwards.
    EXPECT_EQ(feedback->busyShown, 0);
}

// The refusals: a reward not applied (deselected, status reloaded, cart kept), an out-of-stock message
// without a list, and any other failure, which goes to the error handler.
TEST_F(GuestCartTest, RefusalsKeepTheCart)
{
    struct Case {
        const char *name;
        ScriptedReply reply;
        QString message; // empty: the error handler's
        bool rewardKept;
    };
    // What decides is the loyaltyError flag, then an unavailable list or wording, and then the
    // general handler. The reward is deselected in the flagged rows alone. A list that names no
    // dish of the cart, such as zz, opens no dialog and falls back to the message. The last row
    // has the wording of an unavailable dish but status 500, and it is left to the error handler.
    const Case cases[] = {
        {"reward refused", jsonReply(400, R"({"loyaltyError":true,"message":"Reward already used"})"),
         QStringLiteral("Reward not applied: Reward already used"), false},
        {"reward refused without a message", jsonReply(400, R"({"loyaltyError":true})"),
         QStringLiteral("Reward not applied: "), false},
        {"not available, no list", jsonReply(400, R"({"message":"Item not available"})"),
         QStringLiteral("Item not available"), true},
        {"an empty list, no message", jsonReply(400, R"({"unavailableItems":[]})"),
         QStringLiteral("Some items are out of stock."), true},
        {"a list naming no cart dish",
         jsonReply(400, R"({"message":"Out of stock","unavailableItems":[{"menuItemId":"zz"}]})"),
         QStringLiteral("Out of stock"), true},
        {"another refusal", jsonReply(400, R"({"message":"Mobile number is required"})"), QString(), true},
        {"server error", jsonReply(500, R"({"message":"not available"})"), QString(), true},
    };
    // A status reloaded after a refusal still offers the reward, so a late reload changes no later case.
    server.reply("GET", QStringLiteral("/api/public/loyalty/status"),
                 jsonReply(200, R"({"success":true,"data":{"isEnabled":true,"progress":{"availableRewards":)"
                                R"([{"rewardId":"rw1","rewardType":"percentage","value":10}]}}})"));
    openVisit();
    const LoyaltyReward tenPercent = reward("rw1", "percentage", 10);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        feedback->messages.clear();
        // Each case starts from the same state. A refusal keeps the cart and may drop the reward,
        // so both are set again; without emptying the cart, the line of the previous case would
        // still be there.
        visit->loyaltyStatus = statusWith({tenPercent});
        visit->selectedLoyaltyRewardId = QStringLiteral("rw1");
        visit->setCartItems({});
        visit->onAddPressed(menuItem("m1", {{"full", 240}}));
        server.reply("POST", kPlaceOrder, c.reply);
        await(visit->placeOrder());
        EXPECT_EQ(visit->cartItems().size(), 1);
        EXPECT_EQ(visit->selectedLoyaltyRewardId.value().has_value(), c.rewardKept);
        EXPECT_FALSE(Navigator::instance().isDialogOpen());
        ASSERT_EQ(feedback->messages.size(), 1);
        // For the rows left to the error handler the exact text is not checked, just that one
        // message appeared.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(feedback->messages.first(), c.message);
        }
    }
    // Hiding more often than showing is accepted; what must not happen is a show without a
    // matching hide.
    EXPECT_GE(feedback->busyHidden, feedback->busyShown) << "the busy indicator never stays";
}

// Adds what the dialog tests share: a refused order that opens the dialog, and helpers that read
// and press its widgets as the guest would.
class UnavailableItems : public GuestCartTest
{
protected:
    // A cart of three dishes refused for two of them: the dialog lists those two.
    UnavailableItemsDialog *refuseTwoOfThree()
    {
        // The window has to be shown, because the helpers below tell rows apart by isVisible(),
        // which is false for widgets in a hidden window.
        WidgetTest::windowOfWidth(1280, 800)->show();
        openVisit();
        for (const char *id : {"m1", "m2", "m3"})
            visit->onAddPressed(menuItem(id, {{"full", 100}}));
        // The refusal names m3, zz and m1. The dialog keeps that order, not the cart's, and skips
        // zz because the cart has no such dish, so the rows are m3 and m1.
        server.reply("POST", kPlaceOrder,
                     jsonReply(400, R"({"message":"Some items are out of stock","unavailableItems":)"
                                    R"([{"menuItemId":"m3"},{"menuItemId":"zz"},{"menuItemId":"m1"}]})"));
        await(visit->placeOrder());
        DialogHandle *top = Navigator::instance().topDialog();
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function that returns a pointer. Callers therefore check the result for null themselves.
        EXPECT_NE(top, nullptr);
        auto *dialog = top ? qobject_cast<UnavailableItemsDialog *>(top->content()) : nullptr;
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    static QStringList shownNames(UnavailableItemsDialog *dialog)
    {
        QStringList names;
        // findChildren also returns hidden widgets, so a label counts only if it is not hidden
        // itself and its row is visible. This leaves out rows that have been removed from view but
        // still exist.
        for (QLabel *label : dialog->findChildren<QLabel *>(QStringLiteral("unavailableItemName")))
            if (!label->isHidden() && label->parentWidget()->isVisible())
                names << label->text();
        return names;
    }

    static void click(QWidget *control)
    {
        // A failed ASSERT leaves this helper but not the test that called it. The short wait after
        // the click lets pending work, such as closing the dialog, take place before the caller
        // checks the result.
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control, Qt::LeftButton);
        QTest::qWait(10);
    }
};

TEST_F(UnavailableItems, RemoveAllLeavesTheAvailableDish)
{
    UnavailableItemsDialog *dialog = refuseTwoOfThree();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shownNames(dialog), (QStringList{"Dish m3", "Dish m1"}));
    // The dialog takes the place of the usual message, so the guest is not told the same thing
    // twice.
    EXPECT_TRUE(feedback->messages.isEmpty());
    click(dialog->findChild<QPushButton *>(QStringLiteral("removeAllUnavailable")));
    // The two refused dishes leave the cart together and m2, which was not named, stays.
    EXPECT_EQ(idsOf(visit->cartItems()), QStringList{"m2"});
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_EQ(feedback->messages, QStringList{UnavailableItemsDialog::removedMessage});
}

// A row's delete icon takes out that dish only; the dialog closes with its last row.
TEST_F(UnavailableItems, DeleteIconsOneByOne)
{
    UnavailableItemsDialog *dialog = refuseTwoOfThree();
    ASSERT_NE(dialog, nullptr);
    // The buttons are collected afresh on each call, because a click takes a row away and a list
    // kept from before would still hold its button.
    auto removeButtons = [&] {
        QList<QToolButton *> shown;
        for (QToolButton *button :
             dialog->findChildren<QToolButton *>(QStringLiteral("removeUnavailableItem")))
            if (button->isVisible())
                shown << button;
        return shown;
    };
    ASSERT_EQ(removeButtons().size(), 2);
    EXPECT_EQ(removeButtons().first()->accessibleName(), QStringLiteral("Remove Dish m3"));
    click(removeButtons().first());
    // m3 is gone from the cart, while m1, refused as well, stays until its own icon is pressed.
    EXPECT_EQ(idsOf(visit->cartItems()), (QStringList{"m1", "m2"}));
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    EXPECT_EQ(shownNames(dialog), QStringList{"Dish m1"});
    // The first visible button now belongs to m1, since the row of m3 has gone. Removing this last
    // row closes the dialog without a press on another button.
    click(removeButtons().first());
    EXPECT_EQ(idsOf(visit->cartItems()), QStringList{"m2"});
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_TRUE(feedback->messages.isEmpty()) << "only Remove All tells the guest to review the cart";
}

TEST_F(UnavailableItems, CancelKeepsTheCart)
{
    UnavailableItemsDialog *dialog = refuseTwoOfThree();
    ASSERT_NE(dialog, nullptr);
    click(dialog->findChild<QPushButton *>(QStringLiteral("unavailableItemsCancel")));
    // Cancelling leaves the refused dishes in the cart too, in the order they were added.
    EXPECT_EQ(idsOf(visit->cartItems()), (QStringList{"m1", "m2", "m3"}));
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
}

} // namespace
