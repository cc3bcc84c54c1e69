#pragma once
// What the guest's pages show of the guest's orders at this restaurant: the orders in the backend's order
// and the status of the first one still open or delivered. OrderHistoryController owns it and fills
// `orders`; the bottom bar follows `firstActiveStatus`.

#include "core/models/response_model/user_order/order_history_response.h"
#include "core/utils/order_status.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QProperty>
#include <optional>

class GuestOrders : public QObject
{
    Q_OBJECT
public:
    explicit GuestOrders(QObject *parent = nullptr);

    QProperty<QList<OrderHistory>> orders;
    // Some order of the last answer could not be read and is missing from `orders`: a sum over them may be
    // short.
    QProperty<bool> someOrdersUnread{false};
    // The status of the first order that is pending, preparing, ready or delivered; none when no order is.
    QProperty<std::optional<OrderStatus>> firstActiveStatus;

    // The colour an order's status is told in (ready blue, delivered green, cancelled red, else orange).
    static QColor statusColour(OrderStatus status);
};
