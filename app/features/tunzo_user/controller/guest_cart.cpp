// The guest's cart: lines per dish, portions, the loyalty reward for the order and the open order a new
// one joins.

#include "features/tunzo_user/controller/guest_cart.h"

#include "core/models/response_model/menu/billable_price.h"
#include "features/tunzo_user/controller/guest_menu.h"
#include "features/tunzo_user/controller/guest_visit.h"
#include "features/tunzo_user/controller/order_history_controller.h"
#include "platform/dev_log.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/network/api_service.h"

#include <QPointer>
#include <algorithm>

namespace
{

CartMenuItem lineOf(const MenuItem &item, const MenuVariants &variant)
{
    CartMenuItem line;
    line.id = item.id;
    line.name = item.name;
    line.description = item.description;
    line.variant = variant;
    line.imageUrls = item.imageUrls;
    line.quantity = 1;
    // The unit price is copied from the portion, and cartSubtotal reads this copy. Whatever
    // changes a line's variant must therefore update its price too.
    line.price = variant.price.value_or(0);
    line.preparationTime = item.preparationTime.value_or(0);
    return line;
}

// The guest pressed "Add" (or chose a portion) and nothing can be added: said, not only logged.
void tellNotOrderable()
{
    UserFeedback::instance().showMessage(trKey(QStringLiteral("dishNotOrderable")));
}

// A portion without a billable price cannot make a line: its unit price would be unknown or absurd.
bool isPriced(const MenuVariants &variant, const MenuItem &item)
{
    if (isBillablePrice(variant.price))
        return true;
    devLog(QStringLiteral("⚠️ Variant without a price for ") + item.name.value_or(QString()));
    tellNotOrderable();
    return false;
}

} // namespace

GuestCart::GuestCart(Links links, QObject *parent) : QObject(parent), _links(std::move(links)) {}

void GuestCart::setHistory(OrderHistoryController *history)
{
    // Held as a guarded pointer: it reads null once the history controller is destroyed, and the
    // cart does not own it.
    _history = history;
}

void GuestCart::setCartItems(QList<CartMenuItem> items)
{
    _cartItems = std::move(items);
    Q_EMIT cartItemsChanged();
}

bool GuestCart::hasCartLine(const QString &itemId) const
{
    const QList<CartMenuItem> &lines = _cartItems.value();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const CartMenuItem &line) { return line.id == itemId; });
}

std::unique_ptr<QProperty<bool>> GuestCart::isQuantitySelected(const MenuItem &item) const
{
    const QString id = item.id.value_or(QString());
    auto flag = std::make_unique<QProperty<bool>>();
    // The binding reads _cartItems through hasCartLine, so it is evaluated again when the lines
    // change. It captures the cart itself, which must outlive the returned flag, and a copy of the
    // id, since the dish passed in may be gone by then.
    flag->setBinding([this, id] { return hasCartLine(id); });
    return flag;
}

void GuestCart::onAddPressed(const MenuItem &item)
{
    // Runs before the checks below, so even a refused press refreshes the order that the next one
    // would join.
    checkAndSetParentOrderId();
    if (item.variants.isEmpty()) {
        devLog(QStringLiteral("⚠️ No variants available for ") + item.name.value_or(QString()));
        tellNotOrderable();
        return;
    }
    // A sheet of portions none of which has a price would only lead to the same refusal.
    if (std::none_of(item.variants.begin(), item.variants.end(),
                     [](const MenuVariants &variant) { return isBillablePrice(variant.price); })) {
        devLog(QStringLiteral("⚠️ No priced variant for ") + item.name.value_or(QString()));
        tellNotOrderable();
        return;
    }
    // A single portion leaves nothing to choose. With two portions of which one is priced the
    // sheet opens, and addLine refuses the other if the guest picks it.
    if (item.variants.size() == 1) {
        addLine(item, item.variants.first());
        return;
    }
    GuardedZone::spawn(addThroughVariantSheet(item));
}

void GuestCart::addLine(const MenuItem &item, const MenuVariants &variant)
{
    if (!isPriced(variant, item))
        return;
    QList<CartMenuItem> lines = _cartItems.value();
    // Always appends, without looking for a line of the same dish: adding a dish twice gives two
    // lines of quantity 1.
    lines.append(lineOf(item, variant));
    setCartItems(std::move(lines));
    // A property notifies its observers only when its value differs, so flipping it makes each
    // addition visible to them.
    cartChanged = !cartChanged.value();
}

// Takes the dish by value because the coroutine goes on after the caller has returned, when a
// reference could dangle.
QCoro::Task<void> GuestCart::addThroughVariantSheet(MenuItem item)
{
    if (!_links.chooseVariant) {
        devLog(QStringLiteral("⚠️ No variant sheet to choose a portion of ") +
               item.name.value_or(QString()));
        co_return;
    }
    QPointer<GuestCart> self(this);
    QCoro::Task<std::optional<MenuVariants>> sheet = _links.chooseVariant(item, std::nullopt);
    const std::optional<MenuVariants> chosen = co_await std::move(sheet);
    // Nothing is added when the cart was destroyed while the sheet was open or the guest closed it
    // without a choice.
    if (self && chosen)
        addLine(item, *chosen);
}

void GuestCart::onQuantityChanged(int quantity, const QString &itemId)
{
    QList<CartMenuItem> lines = _cartItems.value();
    // Several lines can hold the same dish. With a small portion ×1 before a large one ×2, a
    // quantity of 3 changes only the small line, while 0 removes both.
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

void GuestCart::onLineQuantityChanged(int lineIndex, const QString &itemId, int quantity)
{
    QList<CartMenuItem> lines = _cartItems.value();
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

void GuestCart::openVariantSheetForCartItem(const CartMenuItem &line)
{
    const QList<MenuItem> &menu = _links.menu.menuList.value();
    const auto item =
        std::find_if(menu.begin(), menu.end(), [&](const MenuItem &dish) { return dish.id == line.id; });
    // Changing a portion needs the dish's full list of variants from the menu, since the line
    // holds only its own, and at least two to choose from.
    if (item == menu.end() || item->variants.size() < 2) {
        devLog(
            QStringLiteral("⚠️ Cannot change variant - menu item not found or has no multiple variants"));
        return;
    }
    GuardedZone::spawn(changeThroughVariantSheet(*item, line));
}

QCoro::Task<void> GuestCart::changeThroughVariantSheet(MenuItem item, CartMenuItem line)
{
    if (!_links.chooseVariant)
        co_return;
    QPointer<GuestCart> self(this);
    QCoro::Task<std::optional<MenuVariants>> sheet = _links.chooseVariant(item, line.variant);
    const std::optional<MenuVariants> chosen = co_await std::move(sheet);
    // The price is checked here because updateCartItemVariant does not refuse an unpriced portion
    // but keeps the old price.
    if (self && chosen && isPriced(*chosen, item))
        updateCartItemVariant(line, *chosen);
}

void GuestCart::updateCartItemVariant(const CartMenuItem &line, const MenuVariants &variant)
{
    QList<CartMenuItem> lines = _cartItems.value();
    // Dish and portion together pick the right line when a dish has several: with a small and a
    // large line, changing the large one leaves the small one alone.
    auto first = std::find_if(lines.begin(), lines.end(), [&](const CartMenuItem &each) {
        return each.id == line.id && each.variant == line.variant;
    });
    // The line's portion may have changed while the sheet was open; the first line of the dish is
    // then taken instead.
    if (first == lines.end())
        first = std::find_if(lines.begin(), lines.end(),
                             [&](const CartMenuItem &each) { return each.id == line.id; });
    if (first == lines.end())
        return;
    first->variant = variant;
    // The price follows the new portion and the quantity stays, so 2 at 80 changed to a portion at
    // 120 goes from 160 to 240.
    first->price = variant.price.value_or(first->price);
    setCartItems(std::move(lines));
    cartChanged = !cartChanged.value();
}

void GuestCart::removeCartLines(const QList<CartMenuItem> &removed)
{
    QList<CartMenuItem> lines = _cartItems.value();
    // Only ids are compared, so every portion of a listed dish goes, whatever its quantity.
    lines.removeIf([&](const CartMenuItem &line) {
        return std::any_of(removed.begin(), removed.end(),
                           [&](const CartMenuItem &gone) { return gone.id == line.id; });
    });
    setCartItems(std::move(lines));
    cartChanged = !cartChanged.value();
}

double GuestCart::cartSubtotal() const
{
    double sum = 0;
    // Two at 120 and one at 80 give 320; the sum is worked out anew on each call, with no stored
    // total to keep in step.
    for (const CartMenuItem &line : _cartItems.value())
        sum += line.price * line.quantity;
    return sum;
}

QCoro::Task<void> GuestCart::loadLoyaltyStatus()
{
    const std::optional<QString> restaurant = _links.visit.restaurantId();
    // Without a restaurant there is nothing to ask for, and a status loaded earlier stays as it
    // is.
    if (!restaurant)
        co_return;
    QPointer<GuestCart> self(this);
    try {
        LoyaltyStatusResponse status =
            co_await _links.api.getLoyaltyStatus(restaurant, _links.customerMobile());
        if (!self)
            co_return;
        loyaltyStatus = std::move(status);
        // A reward chosen earlier may be missing from the new status. The choice is dropped then,
        // and also when the answer carries no progress at all.
        if (const auto chosen = selectedLoyaltyRewardId.value()) {
            const auto progress = loyaltyProgress();
            const bool stillAvailable =
                progress &&
                std::any_of(progress->availableRewards.begin(), progress->availableRewards.end(),
                            [&](const LoyaltyReward &reward) { return reward.rewardId == *chosen; });
            if (!stillAvailable)
                selectedLoyaltyRewardId = std::nullopt;
        }
    } catch (const std::exception &error) {
        // The last known status and the choice stay in place. No member is used here, so this is
        // sound even if the cart is gone by now.
        devLog(QStringLiteral("Loyalty status not loaded: ") + QString::fromUtf8(error.what()));
    }
}

bool GuestCart::isLoyaltyEnabled() const
{
    const auto &status = loyaltyStatus.value();
    return status && status->isEnabled;
}

std::optional<LoyaltyProgress> GuestCart::loyaltyProgress() const
{
    const auto &status = loyaltyStatus.value();
    // None covers both cases: no status loaded yet, and a status without progress.
    return status ? status->progress : std::nullopt;
}

std::optional<LoyaltyReward> GuestCart::loyaltyRewardOnOrder() const
{
    const auto progress = loyaltyProgress();
    if (!progress || progress->reservedRewards.isEmpty())
        return std::nullopt;
    return progress->reservedRewards.first();
}

QList<LoyaltyReward> GuestCart::availableLoyaltyRewards() const
{
    // A reserved reward blocks any further choice, and through this empty list
    // selectedLoyaltyReward and loyaltyDiscount yield nothing as well.
    if (loyaltyRewardOnOrder())
        return {};
    const auto progress = loyaltyProgress();
    return progress ? progress->availableRewards : QList<LoyaltyReward>{};
}

std::optional<LoyaltyReward> GuestCart::selectedLoyaltyReward() const
{
    const std::optional<QString> chosen = selectedLoyaltyRewardId.value();
    if (!chosen)
        return std::nullopt;
    // The stored id is looked up in the current list each time, so an id that is no longer offered
    // gives no reward and no discount.
    for (const LoyaltyReward &reward : availableLoyaltyRewards())
        if (reward.rewardId == *chosen)
            return reward;
    return std::nullopt;
}

void GuestCart::toggleLoyaltyReward(const LoyaltyReward &reward)
{
    // Tapping the chosen reward again clears it; tapping another replaces it, so at most one is
    // chosen.
    if (selectedLoyaltyRewardId.value() == reward.rewardId)
        selectedLoyaltyRewardId = std::nullopt;
    else
        selectedLoyaltyRewardId = reward.rewardId;
}

double GuestCart::loyaltyDiscount() const
{
    const std::optional<LoyaltyReward> reward = selectedLoyaltyReward();
    // Worked out from the present subtotal, so the discount follows later changes of quantity or
    // portion.
    return reward ? reward->discountOn(cartSubtotal()) : 0;
}

void GuestCart::checkAndSetParentOrderId()
{
    // Without a history the id is cleared, not kept, so a group found earlier does not linger.
    parentOrderId = _history ? _history->openOrderGroupId() : std::nullopt;
}
