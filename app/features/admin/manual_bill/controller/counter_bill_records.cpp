/*
 * Builds the records of one submitted bill, all from the same snapshot, so that what is sent,
 * stored and printed agrees. The order of calls matters: the request is built first, then stamped
 * with its identifiers, and only then turned into the provisional answer, which copies the invoice
 * number from it. The printed invoice is derived from that answer and the WhatsApp order from that
 * invoice. Nothing here saves or sends; the functions only convert values.
 */
#include "features/admin/manual_bill/controller/counter_bill_records.h"

#include "services/storage_service/id_gen.h"

#include <QRegularExpression>

namespace CounterBillRecords
{

namespace
{

std::optional<QString> labelOf(const CartMenuItem &line)
{
    return line.variant ? line.variant->label : std::nullopt;
}

manual_billing_res::Charges orderCharges(const CounterBillTotals::Bill &totals)
{
    manual_billing_res::Charges charges;
    charges.subTotal = totals.itemTotal;
    charges.discount = totals.discount;
    charges.grandTotal = totals.grandTotal;
    return charges;
}

} // namespace

QString customerName(const QString &typed)
{
    const QString name = typed.trimmed();
    return name.isEmpty() || name.compare(QStringLiteral("admin"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("POS")
               : name;
}

QString customerMobile(const QString &typed)
{
    // Matches zeros of whatever length, so "000" becomes the ten-zero number, while "0001" is kept
    // as typed.
    static const QRegularExpression zerosOnly(QStringLiteral("^0+$"));
    const QString mobile = typed.trimmed();
    return mobile.isEmpty() || zerosOnly.match(mobile).hasMatch() ? QStringLiteral("0000000000") : mobile;
}

ManualBillingRequest request(const CounterBillSnapshot &bill)
{
    // Both checks come before anything is filled in; the caller builds the request before its
    // transaction, so an incomplete bill stores nothing and takes no number.
    if (!bill.table)
        throw CounterBillIncomplete("the bill has no table");
    if (!bill.table->restaurantId || bill.table->restaurantId->isEmpty())
        throw CounterBillIncomplete("the bill's table has no restaurant");
    ManualBillingRequest out;
    out.user = UserInfo{customerName(bill.customerName), customerMobile(bill.customerMobile)};
    out.restaurantId = bill.table->restaurantId;
    out.tableId = bill.table->id;
    for (const CartMenuItem &line : bill.cart) {
        manual_billing_req::Item item;
        // Lines whose id starts with "CUSTOM_" are not dishes of the menu, so they go without a
        // menu item id and are described by name, price and quantity alone.
        if (line.id && !line.id->startsWith(QStringLiteral("CUSTOM_")))
            item.menuItemId = line.id;
        item.name = line.name;
        item.priceAtOrderTime = line.price;
        item.quantity = line.quantity;
        const std::optional<QString> label = labelOf(line);
        // The fallback label is for the request only; the provisional order and invoice leave the
        // label unset when the line has no variant.
        item.variantLabel = label ? *label : QStringLiteral("1 portion");
        out.items.append(item);
    }
    // The totals already hold the discount in rupees, so the type is "amount" even when a
    // percentage was typed: 10 percent of 500 goes out as 50, not as 10.
    out.discount = bill.totals.discount;
    out.discountType = QStringLiteral("amount");
    out.paymentMethod = bill.paymentMethod;
    // An enabled extra charge sends its name even when its amount is zero; the amount is set only
    // above zero.
    if (bill.extraChargeEnabled) {
        out.extraChargeName = bill.extraChargeName;
        if (bill.totals.extraCharge > 0)
            out.extraChargeAmount = bill.totals.extraCharge;
    }
    // Inactive charges are sent too, with their flag, unlike on the printed invoice, which leaves
    // them out. A charge without a value keeps it unset instead of becoming 0.
    QList<manual_billing_req::CustomChargeReq> charges;
    for (const payment_settings::Charge &charge : bill.charges)
        charges.append({charge.name, charge.type,
                        charge.value ? std::optional<double>(charge.value->toDouble()) : std::nullopt,
                        CounterBillTotals::isActive(charge)});
    out.customCharges = charges;
    // Only the reward's id is sent; its amount is not part of the discount above.
    if (bill.reward)
        out.loyaltyRewardId = bill.reward->rewardId;
    return out;
}

void stamp(ManualBillingRequest &request, const QString &clientId, qint64 createdAtMs,
           const QString &deviceId, const QString &invoiceNumber)
{
    request.idempotencyKey = clientId;
    request.clientId = deviceId;
    // Local wall-clock time with milliseconds; the format writes no UTC offset.
    request.clientCreatedAt = QDateTime::fromMSecsSinceEpoch(createdAtMs)
                                  .toLocalTime()
                                  .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    request.invoiceNumber = invoiceNumber;
}

// Order and invoice both take the client id as their id, and the invoice names it as its parent
// order, so the pair is linked before the backend has given ids. The request must be stamped
// already, or the invoice would have no number.
ManualBillingResponce provisionalResponse(const CounterBillSnapshot &bill,
                                          const ManualBillingRequest &request, const QString &clientId,
                                          const QDateTime &now)
{
    const manual_billing_res::Charges charges = orderCharges(bill.totals);
    manual_billing_res::Order order;
    order.orderNumber = IdGen::provisionalOrderNumber(clientId);
    order.user = request.user;
    order.restaurantId = request.restaurantId;
    order.tableId = request.tableId;
    manual_billing_res::Invoice invoice;
    invoice.parentOrderId = clientId;
    invoice.id = clientId;
    invoice.restaurantId = request.restaurantId;
    invoice.tableId = request.tableId;
    invoice.user = request.user;
    for (const CartMenuItem &line : bill.cart) {
        order.items.append({line.id, line.quantity, labelOf(line), line.price, false});
        // The last value is the line's total: 3 portions at 40 give 120.
        invoice.items.append({clientId, line.id, line.name, labelOf(line), line.quantity, line.price, false,
                              line.quantity * line.price});
    }
    order.charges = charges;
    order.status = QStringLiteral("completed");
    order.id = clientId;
    order.createdAt = now;
    order.updatedAt = now;
    invoice.charges = charges;
    invoice.invoiceNumber = request.invoiceNumber;
    invoice.createdAt = now;
    invoice.updatedAt = now;
    ManualBillingResponce out;
    out.success = true;
    out.message = QStringLiteral("Saved offline");
    out.order = order;
    out.invoice = invoice;
    return out;
}

CreateInvoicesResponse invoiceResponse(const ManualBillingResponce &provisional,
                                       const CounterBillSnapshot &bill)
{
    CreateInvoicesResponse out;
    out.message = QStringLiteral("Saved offline");
    // The two invoice types are distinct, so the provisional one is carried over through its JSON
    // form. A missing invoice becomes an empty one. Its charges are replaced below by the detailed
    // ones.
    create_invoice_response::Invoice invoice = create_invoice_response::Invoice::fromJson(
        provisional.invoice.value_or(manual_billing_res::Invoice{}).toJson());
    create_invoice_response::Charges charges;
    charges.subTotal = bill.totals.itemTotal;
    for (const payment_settings::Charge &charge : bill.charges) {
        if (!CounterBillTotals::isActive(charge))
            continue;
        create_invoice_response::AppliedCharge applied;
        applied.name = charge.name;
        applied.type = charge.type;
        applied.value = charge.value;
        // Worked out from the item total, not from a running sum, so the order of the charges does
        // not change their amounts: 5 percent on 400 is 20, whatever stands before it.
        applied.amount = CounterBillTotals::chargeAmount(charge, bill.totals.itemTotal);
        charges.appliedCharges.append(applied);
    }
    // The extra charge has no field of its own here, so it is listed as one more applied charge of
    // a fixed amount.
    if (bill.extraChargeEnabled && bill.totals.extraCharge > 0) {
        create_invoice_response::AppliedCharge extra;
        extra.name = bill.extraChargeName;
        extra.type = QStringLiteral("amount");
        extra.value = JsonNumber(bill.totals.extraCharge);
        extra.amount = bill.totals.extraCharge;
        charges.appliedCharges.append(extra);
    }
    charges.discount = bill.totals.discount;
    charges.loyaltyDiscount = bill.totals.loyaltyDiscount;
    // Taken from the totals and not summed again. With items 400, taxes 20, extra charge 30,
    // discount 40 and loyalty discount 50 it is 360.
    charges.grandTotal = bill.totals.grandTotal;
    invoice.charges = charges;
    out.invoice = invoice;
    return out;
}

WhatsAppBillOrder whatsAppOrder(const create_invoice_response::Invoice &invoice,
                                const CounterBillSnapshot &bill, const ManualBillingRequest &request)
{
    WhatsAppBillOrder order;
    order.id = invoice.id.value_or(QString());
    order.orderNumber = invoice.displayNumber();
    order.userName = request.user ? request.user->name : std::nullopt;
    order.userMobile = request.user ? request.user->mobile : std::nullopt;
    order.restaurantId = request.restaurantId.value_or(QString());
    order.tableNumber = bill.table ? bill.table->tableNumber : std::nullopt;
    for (const create_invoice_response::Item &item : invoice.items)
        order.items.append({item.name.value_or(QString()), item.quantity, item.priceAtOrderTime, false});
    // An invoice without charges, or without a grand total, is sent with a total of 0.
    order.total = invoice.charges ? invoice.charges->grandTotal.value_or(0) : 0;
    if (invoice.createdAt)
        order.createdAt = *invoice.createdAt;
    return order;
}

} // namespace CounterBillRecords
