#pragma once
// A board order as the WhatsApp bill reads it: names, quantities and prices of its lines and its total.

#include "core/helpers/whatsapp_helper.h"
#include "core/models/response_model/admin_order/admin_order_response.h"

namespace OrderWhatsAppBill
{
WhatsAppBillOrder of(const AdminOrder &order);
} // namespace OrderWhatsAppBill
