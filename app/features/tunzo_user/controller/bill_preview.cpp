/*
 * Folds a list of orders into one receipt-like summary. The table's restaurant gives the heading,
 * then a pass over the orders adds up their amounts and merges their dishes and charges through
 * two helpers, which search the lists built so far. Those lists keep the order of first
 * appearance, and the inputs are left unchanged.
 */
#include "features/tunzo_user/controller/bill_preview.h"

#include "features/tunzo_user/controller/user_payment_controller.h"
#include "platform/translator.h"

namespace
{

QString previewLabel(const order_history_response::Item &item)
{
    QString label = item.name.value_or(QStringLiteral("Item"));
    // The mark becomes part of the name that addLine compares, so a free dish stays on a line
    // apart from the same dish when paid for.
    if (item.isLoyaltyReward)
        label += QStringLiteral(" (") + trKey(QStringLiteral("lyFreeReward")) + QStringLiteral(")");
    return label;
}

void addLine(QList<BillPreview::Line> &lines, BillPreview::Line line)
{
    for (BillPreview::Line &existing : lines) {
        // Name, variant and unit price must all agree, so that quantity times price stays right
        // for the merged line: 2 teas at 20 and 1 more at 20 become one line of 3, while a tea at
        // 25 gets its own line.
        if (existing.name == line.name && existing.variant == line.variant && existing.price == line.price) {
            existing.quantity += line.quantity;
            return;
        }
    }
    lines.append(std::move(line));
}

void addCharge(QList<std::pair<QString, double>> &charges, const QString &name, double amount)
{
    for (auto &[known, sum] : charges) {
        // Charges merge by name alone: a GST of 5 in one order and 7 in another gives a single
        // entry of 12.
        if (known == name) {
            sum += amount;
            return;
        }
    }
    charges.append({name, amount});
}

} // namespace

BillPreview BillPreview::build(const QList<OrderHistory> &orders, const std::optional<QrInfoResponse> &table,
                               const QDateTime &now)
{
    BillPreview preview;
    preview._orderCount = static_cast<int>(orders.size());
    std::optional<CommonRestaurant> restaurant;
    if (table && table->table) {
        preview.tableNumber = table->table->tableNumber.value_or(QString());
        restaurant = table->table->restaurant;
    }
    preview.restaurantName =
        restaurant ? restaurant->name.value_or(QStringLiteral("Restaurant")) : QStringLiteral("Restaurant");
    preview.address = restaurant ? restaurant->address.value_or(QString()) : QString();
    preview.phone = restaurant ? restaurant->phone.value_or(QString()) : QString();

    QStringList references;
    for (const OrderHistory &order : orders) {
        const QString number = order.orderNumber.value_or(QString());
        // "A12" becomes "#A12" and "#A13" stays as it is; an order without a number is skipped, so
        // the joined text has no empty entries.
        if (!number.isEmpty())
            references << (number.startsWith(u'#') ? number : QStringLiteral("#") + number);
    }
    preview.orderReferences = references.join(QStringLiteral(", "));
    preview.date =
        !orders.isEmpty() && orders.first().createdAt ? orders.first().createdAt->toLocalTime() : now;

    for (const OrderHistory &order : orders) {
        // Each order counts with the amount the payment asks for it; its subtotal is the charged one, else
        // that same amount.
        const double amount = UserPaymentController::amountOf(order);
        preview.grandTotal += amount;
        const double subTotal = order.charges ? order.charges->subTotal.value_or(0.0) : 0.0;
        // A subtotal of 0 is treated like a missing one, so an order of 105 without charges adds
        // 105 here as well.
        preview.subtotal += subTotal != 0.0 ? subTotal : amount;
        if (order.charges)
            for (const auto &charge : order.charges->appliedCharges)
                addCharge(preview.charges, charge.name.value_or(QStringLiteral("Tax / Charge")),
                          charge.amount.value_or(0.0));
        // An item without a quantity counts as one piece, and one without a price as 0.
        for (const auto &item : order.items)
            addLine(preview.lines, {previewLabel(item), item.variantLabel.value_or(QString()),
                                    item.quantity.value_or(1), item.priceAtOrderTime.value_or(0.0)});
    }
    return preview;
}
