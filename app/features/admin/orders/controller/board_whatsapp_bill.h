#pragma once
// The board's orders as the WhatsApp bill reads them.

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "gui/helpers/whatsapp_helper.h"

namespace BoardWhatsAppBill
{

// Item names as the board shows them, the order's own total, the table's number.
WhatsAppBillOrder billOrderOf(const AdminOrder &order);

} // namespace BoardWhatsAppBill
