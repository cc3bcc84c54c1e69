#pragma once
// A record of the provisional-orders store (this device's counter bills not yet sent) as the board reads it.

#include "core/models/json_value.h"
#include "core/models/response_model/admin_order/admin_order_response.h"

#include <optional>

namespace ProvisionalOrder
{

// The order of a stored record; none when it cannot be read or has no identifier. A counter bill keeps its
// table as an identifier text, which the board reads as no table.
std::optional<AdminOrder> read(Json record);

} // namespace ProvisionalOrder
