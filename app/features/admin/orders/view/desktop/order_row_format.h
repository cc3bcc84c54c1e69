#pragma once
// What the desktop order table shows of one order that stays the same while the order does, worked out once
// per order: the short forms of its number, customer and table, its items, its amount and the instant it is
// due. Only the age and the due text follow the clock.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QString>
#include <optional>

struct OrderRowFormat {
    QString displayId;
    QString customer;
    QString table;
    QString items;
    QString total;
    std::optional<qint64> dueAtMs; // none for a closed order

    static OrderRowFormat of(const AdminOrder &order);
};
