#pragma once
// What one order status pop-up of the guest's order history shows.

#include "core/utils/order_status.h"
#include "gui/theme/app_icons.h"

#include <QColor>
#include <QString>
#include <optional>

struct OrderStatusPopup {
    OrderStatus status = OrderStatus::pending;
    QString title;
    QString message;
    QString buttonText;
    AppIcon icon = AppIcon::schedule;
    QColor colour;
    std::optional<double> amount; // the cancelled order's grand total, when it has one
};
