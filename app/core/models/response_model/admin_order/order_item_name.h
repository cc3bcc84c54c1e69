#pragma once
// The name an order line is shown and billed under: its own name (unless empty or the placeholder "item"),
// else the linked menu item's name, else "Item". Lines of orders the board no longer holds often carry only
// the menu item's name.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QString>

QString orderItemDisplayName(const admin_order_response::Item &item);
