// The guest's cart in UserOrderController: lines per dish, portions, the loyalty reward for the order and
// the open order a new one joins.

#include "features/tunzo_user/controller/order_history_controller.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "platform/dev_log.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"

#include <QPointer>
#include <algorithm>

namespace
{

// Copies what the cart shows, so a later menu reload leaves the line as it was added. A missing
// price would read as 0 here, which is why addLine lets only priced portions through.
CartMenuItem lineOf(const MenuItem &item, const MenuVariants &variant)
{
    CartMenuItem line;
    line.id = item.id;
    line.name = item.name;
    line.description = item.description;
    line.variant = variant;
    line.imageUrls = item.imageUrls;
    line.quantity = 1;
    line.price = variant.price.value_or(0);
    line.preparationTime = item.preparationTime.value_or(0);
    return line;
}

// The guest pressed "Add" (or chose a portion) and nothing can be added: said, not only logged.
void tellNotOrderable()
{
    UserFeedback::instance().showMessage(trKey(QStringLiteral("dishNotOrderable")));
}

// A portion without a price cannot make a line: its unit price would be unknown.
bool isPriced(const MenuVariants &variant, const MenuItem &item)
{
    if (variant.price)
        return true;
    devLog(QStringLiteral("⚠️ Variant without a price for ") + item.name.value_or(QString()));
    tellNotOrderable();
    return false;
}

} // namespace

// The other cart changes here work on a copy of the lines and hand it over whole. The signal goes
// out even when the new list equals the old one.
void UserOrderController::setCartItems(QList<CartMenuItem> items)
{
    _cartItems = std::move(items);
    Q_EMIT cartItemsChanged();
}

bool UserOrderController::hasCartLine(const QString &itemId) const
{
    const QList<CartMenuItem> &lines = _cartItems.value();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const CartMenuItem &line) { return line.id == itemId; });
}

std::unique_ptr<QProperty<bool>> UserOrderController::isQuantitySelected(const MenuItem &item) const
{
    const QString id = item.id.value_or(QString());
    auto flag = std::make_unique<QProperty<bool>>();
    // The binding reads the cart through hasCartLine, so the flag follows later cart changes by
    // itself. It holds the id by value, because the item may be gone by then, but it also holds
    // this controller, which must outlive the flag.
    flag->setBinding([this, id] { return hasCartLine(id); });
    return flag;
}

void UserOrderController::onAddPressed(const MenuItem &item)
{
    // Done before the checks, so the parent order is brought up to date even when the dish is then
    // refused.
    checkAndSetParentOrderId();
    if (item.variants.isEmpty()) {
        devLog(QStringLiteral("⚠️ No variants available for ") + item.name.value_or(QString()));
        tellNotOrderable();
        return;
    }
    // A sheet of portions none of which has a price would only lead to the same refusal.
    if (std::none_of(item.variants.begin(), item.variants.end(),
                     [](const MenuVariants &variant) { return variant.price.has_value(); })) {
        devLog(QStringLiteral("⚠️ No priced variant for ") + item.name.value_or(QString()));
        tellNotOrderable();
        return;
    }
    // The check above found a priced portion, so a single one must be it and needs no question.
    if (item.variants.size() == 1) {
        addLine(item, item.variants.first());
        return;
    }
    // The coroutine takes its own copy of the dish, since the caller's reference may not last
    // while the sheet is open.
    GuardedZone::spawn(addThroughVariantSheet(item));
}

// Appends without merging: adding the same portion twice gives two lines of quantity 1, not one
// line of 2.
void UserOrderController::addLine(const MenuItem &item, const MenuVariants &variant)
{
    if (!isPriced(variant, item))
        return;
    QList<CartMenuItem> lines = _cartItems.value();
    lines.append(lineOf(item, variant));
    setCartItems(std::move(lines));
    // The value itself means nothing; flipping it makes a change that observers notice.
    cartChanged = !cartChanged.value();
}

QCoro::Task<void> UserOrderController::addThroughVariantSheet(MenuItem item)
{
    if (!_options.chooseVariant) {
        devLog(QStringLiteral("⚠️ No variant sheet to choose a portion of ") +
               item.name.value_or(QString()));
        co_return;
    }
    QPointer<UserOrderController> self(this);
    QCoro::Task<std::optional<MenuVariants>> sheet = _options.chooseVariant(item, std::nullopt);
    const std::optional<MenuVariants> chosen = co_await std::move(sheet);
    // Closing the sheet without a choice leaves the cart alone. The chosen portion can still lack
    // a price, as the sheet opens when just one of them has one; addLine refuses it then.
    if (self && chosen)
        addLine(item, *chosen);
}

void UserOrderController::onQuantityChanged(int quantity, const QString &itemId)
{
    QList<CartMenuItem> lines = _cartItems.value();
    // A positive quantity goes to the first line of the dish only, while zero or less removes all
    // lines of that dish, whatever their portion.
    if (quantity > 0) {
        const auto first = std::find_if(lines.begin(), lines.end(),
                                        [&](const CartMenuItem &line) { return line.id == itemId; });
        if (first != lines.end())
            first->quantity = quantity;
    } else {
        lines.removeIf([&](const CartMenuItem &line) { return line.id == itemId; });
    }
    setCartItems(std::move(lines));
}

void UserOrderController::onLineQuantityChanged(int lineIndex, const QString &itemId, int quantity)
{
    QList<CartMenuItem> lines = _cartItems.value();
    // Index and id must both fit, because the cart may have changed since the row was drawn. With
    // lines A and B, a press on B carries index 1; if A has gone meanwhile, index 1 is out of
    // range and the press is dropped.
    if (lineIndex < 0 || lineIndex >= lines.size() || lines.at(lineIndex).id != itemId) {
        devLog(QStringLiteral("⚠️ Cart line changed meanwhile, quantity not applied"));
        return;
    }
    if (quantity > 0)
        lines[lineIndex].quantity = quantity;
    else
        lines.removeAt(lineIndex);
    setCartItems(std::move(lines));
}

void UserOrderController::openVariantSheetForCartItem(const CartMenuItem &line)
{
    const QList<MenuItem> &menu = menuList.value();
    const auto item =
        std::find_if(menu.begin(), menu.end(), [&](const MenuItem &dish) { return dish.id == line.id; });
    // With fewer than two portions there is nothing to change to.
    if (item == menu.end() || item->variants.size() < 2) {
        devLog(
            QStringLiteral("⚠️ Cannot change variant - menu item not found or has no multiple variants"));
        return;
    }
    GuardedZone::spawn(changeThroughVariantSheet(*item, line));
}

QCoro::Task<void> UserOrderController::changeThroughVariantSheet(MenuItem item, CartMenuItem line)
{
    if (!_options.chooseVariant)
        co_return;
    QPointer<UserOrderController> self(this);
    QCoro::Task<std::optional<MenuVariants>> sheet = _options.chooseVariant(item, line.variant);
    const std::optional<MenuVariants> chosen = co_await std::move(sheet);
    // The price is checked here because updateCartItemVariant would otherwise pair the new portion
    // with the old price.
    if (self && chosen && isPriced(*chosen, item))
        updateCartItemVariant(line, *chosen);
}

void UserOrderController::updateCartItemVariant(const CartMenuItem &line, const MenuVariants &variant)
{
    QList<CartMenuItem> lines = _cartItems.value();
    // Dish and portion together pick the right line when a dish is in the cart twice. If the
    // portion was changed while the sheet was open, the first line of the dish is taken instead;
    // if the dish has gone, nothing happens.
    auto first = std::find_if(lines.begin(), lines.end(), [&](const CartMenuItem &each) {
        return each.id == line.id && each.variant == line.variant;
    });
    if (first == lines.end())
        first = std::find_if(lines.begin(), lines.end(),
                             [&](const CartMenuItem &each) { return each.id == line.id; });
    if (first == lines.end())
        return;
    first->variant = variant;
    first->price = variant.price.value_or(first->price);
    setCartItems(std::move(lines));
    cartChanged = !cartChanged.value();
}

void UserOrderController::removeCartLines(const QList<CartMenuItem> &removed)
{
    QList<CartMenuItem> lines = _cartItems.value();
    // Matched by dish id alone, so naming one line of a dish removes its other portions too.
    lines.removeIf([&](const CartMenuItem &line) {
        return std::any_of(removed.begin(), removed.end(),
                           [&](const CartMenuItem &gone) { return gone.id == line.id; });
    });
    setCartItems(std::move(lines));
    cartChanged = !cartChanged.value();
}

// Before any discount: two of a dish at 120 and one at 50 give 290.
double UserOrderController::cartSubtotal() const
{
    double sum = 0;
    for (const CartMenuItem &line : _cartItems.value())
        sum += line.price * line.quantity;
    return sum;
}

std::optional<LoyaltyReward> UserOrderController::loyaltyRewardOnOrder() const
{
    const auto progress = loyaltyProgress();
    if (!progress || progress->reservedRewards.isEmpty())
        return std::nullopt;
    return progress->reservedRewards.first();
}

QList<LoyaltyReward> UserOrderController::availableLoyaltyRewards() const
{
    // A reward already reserved blocks a further choice: with this list empty,
    // selectedLoyaltyReward finds none and loyaltyDiscount is 0.
    if (loyaltyRewardOnOrder())
        return {};
    const auto progress = loyaltyProgress();
    return progress ? progress->availableRewards : QList<LoyaltyReward>{};
}

std::optional<LoyaltyReward> UserOrderController::selectedLoyaltyReward() const
{
    const std::optional<QString> chosen = selectedLoyaltyRewardId.value();
    if (!chosen)
        return std::nullopt;
    // The stored id is looked up afresh each time, so a reward that is no longer available counts
    // as not chosen although its id is still stored.
    for (const LoyaltyReward &reward : availableLoyaltyRewards())
        if (reward.rewardId == *chosen)
            return reward;
    return std::nullopt;
}

// Pressing the chosen reward again clears the choice; pressing another replaces it, so at most one
// is chosen.
void UserOrderController::toggleLoyaltyReward(const LoyaltyReward &reward)
{
    if (selectedLoyaltyRewardId.value() == reward.rewardId)
        selectedLoyaltyRewardId = std::nullopt;
    else
        selectedLoyaltyRewardId = reward.rewardId;
}

double UserOrderController::loyaltyDiscount() const
{
    const std::optional<LoyaltyReward> reward = selectedLoyaltyReward();
    // Worked out from the current subtotal on each call, so it follows changes of quantity and
    // portion.
    return reward ? reward->discountOn(cartSubtotal()) : 0;
}

void UserOrderController::checkAndSetParentOrderId()
{
    // Without a history, or once it has been destroyed, there is no order to join.
    parentOrderId = _history ? _history->openOrderGroupId() : std::nullopt;
}
