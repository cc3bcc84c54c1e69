/*
 * Builds fixed sample data in memory: an invoice whose item lines are generated in a loop and
 * whose charges are literals, and a restaurant for the header. Nothing is read from a clock, a
 * file or a random source, so two calls give equal content and timings of separate runs stay
 * comparable.
 */
#pragma once
// The invoice and the restaurant of the print benchmarks: 30 item lines (every third with a long name), two
// taxes, a discount and a UPI payment.

#include "app_services/printing/receipt_restaurant.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"

#include <QDateTime>

inline create_invoice_response::Invoice thirtyLineInvoice()
{
    create_invoice_response::Invoice invoice;
    invoice.id = QStringLiteral("65a1b2c3d4e5f60718293a4b");
    invoice.invoiceNumber = QStringLiteral("INV-2025-0042");
    invoice.createdAt = QDateTime(QDate(2025, 1, 16), QTime(19, 35));
    invoice.user =
        create_invoice_response::User{QStringLiteral("Rahul Sharma"), QStringLiteral("9876543210")};
    for (int i = 0; i < 30; ++i) {
        create_invoice_response::Item item;
        item.name = i % 3 == 0 ? QStringLiteral("Paneer Butter Masala Special Thali %1").arg(i)
                               : QStringLiteral("Butter Naan %1").arg(i);
        // Quantities cycle through 1 to 4 while the price climbs by one per line: for i = 5 the
        // quantity is 2, the price 50.5 and the total 101. Quantity and price must be set before
        // the total, which dereferences both.
        item.quantity = 1 + i % 4;
        item.priceAtOrderTime = 45.5 + i;
        item.total = *item.quantity * *item.priceAtOrderTime;
        invoice.items.append(item);
    }
    // These amounts do not follow the loop above, so changing the items leaves them as they are.
    // They agree with each other: 4321.5 - 50 = 4271.5, 2.5 % of that is 106.79, and 4271.5 + 2 ×
    // 106.79 = 4485.08.
    create_invoice_response::Charges charges;
    charges.subTotal = 4321.5;
    charges.discount = 50;
    charges.appliedCharges = {
        {QStringLiteral("CGST"), QStringLiteral("percentage"), JsonNumber(2.5), 106.79, {}},
        {QStringLiteral("SGST"), QStringLiteral("percentage"), JsonNumber(2.5), 106.79, {}}};
    charges.grandTotal = 4485.08;
    invoice.charges = charges;
    invoice.payment = create_invoice_response::Payment{QStringLiteral("upi"), {}, {}, {}, {}};
    return invoice;
}

// The restaurant a receipt or PDF header shows: ReceiptRestaurantSource::set(benchRestaurant).
inline ReceiptRestaurant benchRestaurant()
{
    CommonRestaurant restaurant;
    restaurant.name = QStringLiteral("The Spice Route");
    restaurant.address = QStringLiteral("No. 12, 100 Feet Road, Indiranagar, Bengaluru 560038");
    restaurant.phone = QStringLiteral("+91 98765 43210");
    return ReceiptRestaurant{restaurant, std::nullopt};
}
