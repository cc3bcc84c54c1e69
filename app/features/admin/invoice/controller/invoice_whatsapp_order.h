#pragma once
// The order a WhatsApp bill is sent for, made from the invoice shown, the order the invoice form was opened
// with (if any) and the customer fields of the form: the order's own values first, the invoice's in their
// place, and the typed name and mobile before either.

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "gui/helpers/whatsapp_helper.h"

#include <QString>

WhatsAppBillOrder invoiceWhatsAppOrder(const create_invoice_response::Invoice &invoice,
                                       const AdminOrder *order, const QString &nameField,
                                       const QString &mobileField);
