#pragma once
// One line of the new-order dialog's product list: the dish, its quantity and variant, and its price or
// the free-reward label.

#include "core/models/response_model/user_order/socket_order_model.h"

#include <QWidget>

class NewOrderProductRow : public QWidget
{
    Q_OBJECT
public:
    explicit NewOrderProductRow(const NewOrderItem &item, QWidget *parent = nullptr);

    // "Masala dosa" from "masala dosa"; "Unknown Item" without a name.
    static QString titleOf(const NewOrderItem &item);
    // "Quantity: 2 / Half", and on a second line the free-reward note of a loyalty reward.
    static QString subtitleOf(const NewOrderItem &item);
    // "₹120.0", or the free label of a loyalty reward.
    static QString priceOf(const NewOrderItem &item);
};
