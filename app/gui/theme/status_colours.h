#pragma once
// The colours of the order statuses on each surface that shows them, read from one table: the order board
// (the status word of a row and the status chip), the admin home's status cards and the analytics charts.
// Each surface keeps its own colours; a status a surface does not colour is grey there.

#include "core/utils/order_status.h"

#include <QColor>
#include <optional>

enum class StatusSurface { board, card, analytics };

// The colour of `status` on `surface`; grey for no status.
QColor statusColour(std::optional<OrderStatus> status, StatusSurface surface);
