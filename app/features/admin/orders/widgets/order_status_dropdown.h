#pragma once
// An order's status where staff may change it: a drop-down of the editable statuses, else a read-only chip.
// It holds no choice of its own: it always shows the status it was built with, and a pick goes to the
// board (cancelling asks first).

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/utils/order_status.h"

#include <QString>
#include <optional>

class AdminOrderController;
class QComboBox;
class QWidget;

namespace OrderStatusDropdown
{

// A drop-down of the editable statuses as entries in their colours, each carrying its status as an int. Its
// list opens wide enough for every entry, however narrow the drop-down, and stays on the screen.
QComboBox *editableStatusBox(QWidget *parent);

// The order's status: the drop-down where staff may change it, else the read-only chip (an unknown status
// word as sent, in the neutral colour).
QWidget *build(AdminOrderController *board, const AdminOrder &order, QWidget *parent);

} // namespace OrderStatusDropdown
