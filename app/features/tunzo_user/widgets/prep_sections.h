#pragma once
// The sections of the order progress page: one order's dishes with their times and total, the guest's
// special instructions, "Add More Items" (back to the menu, adding to the same order group), the combined
// bill of every order that is not cancelled, and the card shown once everything is delivered.

#include "core/models/response_model/user_order/order_history_response.h"
#include "features/tunzo_user/widgets/prep_card.h"

#include <QList>
#include <functional>

class GuestCart;

// The shown preparation time of a dish, by its shown name.
using ItemDuration = std::function<QString(const QString &name)>;

// "#number", the status chip, "Ordered Items" with each dish (quantity, portion, time, price) and
// "Order Total".
class PrepOrderItemsGrouped : public PrepCard
{
    Q_OBJECT
public:
    PrepOrderItemsGrouped(const OrderHistory &order, const ItemDuration &duration, QWidget *parent = nullptr);
};

class PrepSpecialInstructions : public PrepCard
{
    Q_OBJECT
public:
    explicit PrepSpecialInstructions(const QString &text, QWidget *parent = nullptr);
};

// A tap runs `joinGroup` (the next order joins the first order's group) and goes back to the menu.
class PrepAddMoreItems : public PrepCard
{
    Q_OBJECT
public:
    explicit PrepAddMoreItems(std::function<void()> joinGroup, QWidget *parent = nullptr);
};

// "Sub Total", a row per charge name and "Grand Total" over the orders that are not cancelled.
class PrepChargesSummary : public PrepCard
{
    Q_OBJECT
public:
    // None when every order is cancelled.
    static PrepChargesSummary *create(const QList<OrderHistory> &orders, QWidget *parent = nullptr);

private:
    PrepChargesSummary(QWidget *parent);
};

// "All Dishes Delivered! 🍽️" with its "Request Bill & Pay" button running `requestBill`.
class PrepAllDeliveredCard : public PrepCard
{
    Q_OBJECT
public:
    PrepAllDeliveredCard(std::function<void()> requestBill, QWidget *parent = nullptr);
};

// Makes the cart's next order join the group of the first of `orders` (nothing without orders).
void joinFirstOrderGroup(const QList<OrderHistory> &orders, GuestCart &cart);
