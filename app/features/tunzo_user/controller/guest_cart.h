#pragma once
// The guest's cart: one line per dish, found by the dish's `_id`, the loyalty reward chosen for the order,
// the special instructions, and placing the order. `placeOrder` sends the cart for the table, chained to
// the guest's open order; a refused reward or unavailable dishes leave the cart for the guest to correct.
// Each placing goes with an idempotency key; when a sending's outcome cannot be read, the guest's orders are
// looked at, and again before anything goes out on the next tap, whatever the cart has become; the guest is
// told what was found, and dishes added since stay in the cart (order_placing_attempt.h).

#include "core/models/response_model/loyalty/loyalty_response.h"
#include "core/models/response_model/menu/menu_cart_item.h"
#include "core/models/response_model/user_order/place_order_response.h"
#include "features/tunzo_user/controller/order_placing_attempt.h"
#include "gui/kit/text_field_controller.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QSet>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcorotask.h>

class ApiService;
class GuestMenu;
class GuestVisit;
class OrderHistoryController;

// Who places the order: the name and mobile number the order is sent with and kept under afterwards.
struct GuestContact {
    QString name;
    QString mobile;
};

class GuestCart : public QObject
{
    Q_OBJECT
public:
    // The variant sheet: the chosen portion of `item`, none when the guest closed it. `current` is
    // pre-selected (a cart line's portion when changing it; none when adding).
    using ChooseVariant = std::function<QCoro::Task<std::optional<MenuVariants>>(
        MenuItem item, std::optional<MenuVariants> current)>;
    // The dialog over the cart that lists the dishes the backend refused.
    using ShowUnavailableItems = std::function<void(QList<CartMenuItem> lines)>;
    struct Links {
        ApiService &api;
        GuestVisit &visit;
        const GuestMenu &menu; // the dish of a line whose portion changes
        // The mobile number the loyalty status is asked for; none when the guest gave none.
        std::function<std::optional<QString>()> customerMobile;
        ChooseVariant chooseVariant;
        ShowUnavailableItems showUnavailableItems;
    };

    static inline const QString notAcceptingOrdersMessage =
        QStringLiteral("This restaurant is currently not accepting online orders.");

    explicit GuestCart(Links links, QObject *parent = nullptr);

    // The guest's orders of this restaurant: the open order a new order joins, and what an order without
    // an answer is looked up against.
    void setHistory(OrderHistoryController *history);
    // The visit whose table the cart is ordered for (its payment settings and table charge).
    GuestVisit &visit() const { return _links.visit; }

    QProperty<std::optional<LoyaltyStatusResponse>> loyaltyStatus;
    QProperty<std::optional<QString>> selectedLoyaltyRewardId;
    // The open order of this table visit that a new order joins; none for a first order.
    QProperty<std::optional<QString>> parentOrderId;
    // Flips on every change of a line's variant and on every add or removal through the cart's dialogs.
    QProperty<bool> cartChanged{false};
    TextFieldController instructionsController;

    // The guest's cart lines in the order of adding; the header's cart badge sums their quantities.
    const QList<CartMenuItem> &cartItems() const { return _cartItems.value(); }
    void setCartItems(QList<CartMenuItem> items);
    void onAddPressed(const MenuItem &item);
    // Follows the cart: true while a line holds the dish (its add button shows the counter then).
    std::unique_ptr<QProperty<bool>> isQuantitySelected(const MenuItem &item) const;
    bool hasCartLine(const QString &itemId) const;
    void onQuantityChanged(int quantity, const QString &itemId); // 0 or less removes the dish
    // The cart screen's counter of one line (the `lineIndex`-th of cartItems, still holding `itemId`): sets
    // that line's quantity, or removes that line alone at 0 or less. Another dish's line there (the cart
    // changed meanwhile) is left alone.
    void onLineQuantityChanged(int lineIndex, const QString &itemId, int quantity);
    void updateCartItemVariant(const CartMenuItem &line, const MenuVariants &variant);
    void openVariantSheetForCartItem(const CartMenuItem &line);
    // Removes every line of these dishes and flips `cartChanged`.
    void removeCartLines(const QList<CartMenuItem> &lines);
    double cartSubtotal() const;

    QCoro::Task<void> loadLoyaltyStatus();
    bool isLoyaltyEnabled() const;
    std::optional<LoyaltyProgress> loyaltyProgress() const;
    // The reward already reserved on an open order, the rewards the guest may choose (none while one is
    // reserved), the chosen one, and the money it takes off the sub-total.
    std::optional<LoyaltyReward> loyaltyRewardOnOrder() const;
    QList<LoyaltyReward> availableLoyaltyRewards() const;
    std::optional<LoyaltyReward> selectedLoyaltyReward() const;
    void toggleLoyaltyReward(const LoyaltyReward &reward);
    double loyaltyDiscount() const;

    // The open order a new order joins: the first pending, preparing or ready order's group.
    void checkAndSetParentOrderId();
    QCoro::Task<void> placeOrder(GuestContact contact);

Q_SIGNALS:
    void cartItemsChanged();
    // An order was accepted; the guest's notifications refresh.
    void orderPlaced(const QString &orderId);

private:
    void addLine(const MenuItem &item, const MenuVariants &variant);
    QCoro::Task<void> addThroughVariantSheet(MenuItem item);
    QCoro::Task<void> changeThroughVariantSheet(MenuItem item, CartMenuItem line);
    void resolveParentOrderForPlacing();
    // The request that places the cart for `contact` at the visit's table, without its key.
    PlaceOrderRequest requestOfCart(const GuestContact &contact) const;
    // An order was accepted or found; `left` are the cart's dishes it does not hold, kept for another tap.
    void handleOrderPlaced(const PlaceOrderResponse &answer, const GuestContact &contact,
                           QList<CartMenuItem> left = {});
    void handleOrderRefused(std::exception_ptr failure);
    // The cart's dish names by menu item id.
    QHash<QString, QString> dishNamesOfCart() const;
    // The orders known before a sending: those the backend `listed` just before it, the history's, and
    // those this program's own answers named.
    QSet<QString> knownOrders(QSet<QString> listed) const;
    // Tells the guest what a look at the guest's orders found after an order had no answer; an order found
    // is taken as placed.
    void reportUnansweredOrder(const OrderPlacingAttempt::Lookup &found, const GuestContact &contact);

    Links _links;
    OrderPlacingAttempt _placing; // the key and the sendings whose outcome is unread
    QPointer<OrderHistoryController> _history;
    QProperty<QList<CartMenuItem>> _cartItems;
};
