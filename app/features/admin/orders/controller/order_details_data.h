#pragma once
// What the order details page shows, worked out from the board's open order, its invoice and the
// restaurant's payment settings: every text with its fallback, so the two layouts only arrange it.
//
// The invoice wins where it has something: its charges and payment when it carries them, and its lines
// whenever an invoice is loaded (even an empty list of them).
//
//   const OrderDetailsData shown = OrderDetailsData::of(board.selectedOrder(), board.selectedOrderInvoice(),
//                                                      board.combinedItems(),
//                                                      session.currentPaymentSettings());

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/models/response_model/payment/payment_settings.h"

#include <QList>
#include <QString>
#include <optional>

// One line of the items card, from an order line or an invoice line.
struct OrderDetailsLine {
    QString name; // the menu item's name, else the line's own
    bool isLoyaltyReward = false;
    std::optional<QString> variantLabel;
    int quantity = 0;
    std::optional<double> price; // none: the line counts 0

    static OrderDetailsLine fromOrderItem(const admin_order_response::Item &item);
    static OrderDetailsLine fromInvoiceItem(const create_invoice_response::Item &item);

    // The name, and on a second line the loyalty note for a free item.
    QString nameText() const;
    // The label trimmed with its first letter raised; "-" when blank.
    QString variantText() const;
    // "₹" and quantity × price with two decimals; "₹0.00" without a price.
    QString amountText() const;
};

struct OrderDetailsChargeRow {
    QString label;
    QString amount;
    bool bold = false;
};

struct OrderDetailsData {
    QString title;
    QString orderedAt;
    QString statusText;
    bool isCompleted = false;
    QString customerName;
    QString customerMobile;
    QString tableTitle;
    QString tableLocation;
    QString paymentAmount;
    bool isPaid = false;
    std::optional<QString> gstNumber; // none: no GST card
    QList<OrderDetailsLine> lines;
    QString specialInstructions;          // empty: no card
    QList<OrderDetailsChargeRow> charges; // sub-total, charges, deductions, the grand total last

    static OrderDetailsData of(const std::optional<AdminOrder> &order,
                               const std::optional<create_invoice_response::Invoice> &invoice,
                               const QList<admin_order_response::Item> &combinedItems,
                               const std::optional<payment_settings::PaymentSettings> &paymentSettings);
};

namespace OrderDetailsText
{
// The customer's trimmed name with its first letter raised; "POS" for none, blank or "admin".
QString customerName(const std::optional<UserInfo> &user);
// "₹" and the amount with two decimals ("₹250.00"; "₹0.00" for none); "-₹…" when `negative`.
QString money(std::optional<double> amount, bool negative = false);
} // namespace OrderDetailsText
