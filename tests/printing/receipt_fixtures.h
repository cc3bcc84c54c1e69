#pragma once
// Invoices and restaurants of the receipt tests, and the recorded lines reduced to the same summary as the
// interpreted printer lines.

#include "app_services/printing/receipt_line.h"
#include "app_services/printing/receipt_restaurant.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"

#include <QString>
#include <QStringList>

using create_invoice_response::Invoice;

// A dine-in bill: customer with mobile, wrapped address, taxes, a fixed charge, discount, loyalty
// discount and a free loyalty item; 955.83 rounds off to 956.
Invoice dineInInvoice();
// A walk-in bill at the counter: customer "POS", no invoice number, a long item name that wraps, GST
// without a type; 493.50 rounds off to 494.
Invoice walkInInvoice();
// The dine-in bill with its items replaced by `count` dishes "Dish number 1"…, one of each at 10.
Invoice manyDishesInvoice(int count);
ReceiptRestaurant spiceRoute();

// Installs `restaurant` as the receipt's restaurant for the life of the object.
class ScopedReceiptRestaurant
{
public:
    explicit ScopedReceiptRestaurant(std::optional<ReceiptRestaurant> restaurant);
    ~ScopedReceiptRestaurant();
};

QStringList summariesOf(const QList<ReceiptLine> &lines, PaperSize paper);
