/*
 * Turns the open order, its invoice and the payment settings into texts ready for display.
 * OrderDetailsData::of() picks the source of each field, converts the item lines through the two
 * OrderDetailsLine factories and builds the charge rows with one template for order and invoice
 * charges. Absent values get their fallback on the way, so it also works with no order at all.
 * Item lines keep quantity and price as numbers and work out their texts only when asked.
 */
#include "features/admin/orders/controller/order_details_data.h"

#include "core/models/money_text.h"
#include "core/utils/string_extensions.h"
#include "gui/helpers/helpers.h"
#include "platform/translator.h"

namespace
{

const QString kDatePattern = QStringLiteral("dd MMM yyyy \u00B7 hh:mm a");

QString nonEmpty(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

QString statusTextOf(const std::optional<OrderStatus> &status)
{
    if (!status)
        return trKey(QStringLiteral("unknown"));
    return CustomStringCase::capitalizeFirstLetter(OrderStatusX::name(*status));
}

// A template, because order charges and invoice charges are separate types with the same field
// names. Nothing is summed here; the totals are shown as received. A sub-total of 200, one charge
// of 10, a discount of 20 and a grand total of 190 give four rows, the third "-₹20.00" and the
// last bold. A deduction that is absent or 0 gets no row.
template <class Charges> QList<OrderDetailsChargeRow> chargeRows(const Charges &charges)
{
    QList<OrderDetailsChargeRow> rows{
        {trKey(QStringLiteral("subtotalTable")), OrderDetailsText::money(charges.subTotal)}};
    for (const auto &applied : charges.appliedCharges)
        rows.append({MoneyText::chargeLabel(applied), OrderDetailsText::money(applied.amount)});
    if (charges.discount.value_or(0) > 0)
        rows.append({trKey(QStringLiteral("discount")), OrderDetailsText::money(charges.discount, true)});
    if (charges.loyaltyDiscount.value_or(0) > 0)
        rows.append(
            {trKey(QStringLiteral("lyRewardLine")), OrderDetailsText::money(charges.loyaltyDiscount, true)});
    rows.append({trKey(QStringLiteral("grandTotal")), OrderDetailsText::money(charges.grandTotal), true});
    return rows;
}

// Differs from money(): the symbol is looked up as a translation and a space follows it, so 250
// gives "₹ 250.00" when the symbol stays as it is.
QString paymentAmountOf(std::optional<double> grandTotal)
{
    return trKey(QStringLiteral("₹")) + u' ' + MoneyText::twoDecimals(grandTotal.value_or(0));
}

} // namespace

namespace OrderDetailsText
{

QString customerName(const std::optional<UserInfo> &user)
{
    // Trimmed before the comparison, so " Admin " gives "POS" as well.
    const QString name = user ? nonEmpty(user->name).trimmed() : QString();
    if (name.isEmpty() || name.compare(QLatin1String("admin"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("POS");
    return CustomStringCase::capitalizeFirstLetter(name);
}

QString money(std::optional<double> amount, bool negative)
{
    const double value = amount.value_or(0);
    return MoneyText::rupees(negative ? -value : value);
}

} // namespace OrderDetailsText

OrderDetailsLine OrderDetailsLine::fromOrderItem(const admin_order_response::Item &item)
{
    // The line's own name is used when it has no menu item or the menu item carries no name.
    const std::optional<QString> menuName = item.menuItemId ? item.menuItemId->name : std::nullopt;
    // The values are matched by position, so they have to follow the field order of
    // OrderDetailsLine.
    return {nonEmpty(menuName ? menuName : item.name), item.isLoyaltyReward, item.variantLabel,
            item.quantity.value_or(0), item.priceAtOrderTime};
}

OrderDetailsLine OrderDetailsLine::fromInvoiceItem(const create_invoice_response::Item &item)
{
    return {nonEmpty(item.name), item.isLoyaltyReward, item.variantLabel, item.quantity.value_or(0),
            item.priceAtOrderTime};
}

QString OrderDetailsLine::nameText() const
{
    if (!isLoyaltyReward)
        return name;
    return name + u'\n' + trKey(QStringLiteral("lyFreeReward"));
}

QString OrderDetailsLine::variantText() const
{
    const QString trimmed = nonEmpty(variantLabel).trimmed();
    return trimmed.isEmpty() ? QStringLiteral("-") : CustomStringCase::capitalizeFirstLetter(trimmed);
}

QString OrderDetailsLine::amountText() const
{
    // A missing price is passed on as none instead of being multiplied. A quantity of 3 at 80.5
    // gives "₹241.50".
    return OrderDetailsText::money(price ? std::optional<double>(quantity * *price) : std::nullopt);
}

OrderDetailsData OrderDetailsData::of(const std::optional<AdminOrder> &order,
                                      const std::optional<create_invoice_response::Invoice> &invoice,
                                      const QList<admin_order_response::Item> &combinedItems,
                                      const std::optional<payment_settings::PaymentSettings> &paymentSettings)
{
    OrderDetailsData shown;
    // An empty order for `o` to refer to, so the code below can read its fields without asking
    // each time whether there is an order. It has to live as long as `o`.
    const AdminOrder none;
    const AdminOrder &o = order ? *order : none;
    shown.title = order ? QString(trKey(QStringLiteral("orderHash")) + nonEmpty(o.orderNumber))
                        : trKey(QStringLiteral("orders"));
    shown.orderedAt = o.timeStamp && o.timeStamp->orderedAt
                          ? Helpers::format(QDateTime(*o.timeStamp->orderedAt), kDatePattern)
                          : Helpers::format(QVariant(), kDatePattern);
    // Without a known status, the text in `unknownStatus` is shown unchanged; with neither, the
    // translated "unknown" appears.
    shown.statusText = !o.status && o.unknownStatus ? *o.unknownStatus : statusTextOf(o.status);
    shown.isCompleted = o.status == OrderStatus::completed;
    shown.customerName = OrderDetailsText::customerName(o.user);
    shown.customerMobile = StringExtensions::maskMobile(o.user ? o.user->mobile : std::nullopt)
                               .value_or(trKey(QStringLiteral("na")));
    const std::optional<QString> tableNumber = o.tableId ? o.tableId->tableNumber : std::nullopt;
    shown.tableTitle =
        trKey(QStringLiteral("table")) + u' ' + tableNumber.value_or(trKey(QStringLiteral("na")));
    shown.tableLocation =
        o.tableId && o.tableId->location ? *o.tableId->location : trKey(QStringLiteral("noLocation"));

    // Charges are taken as a whole: once the invoice has them, the payment amount and the charge
    // rows both come from there, even where one of its fields is empty. The two cards therefore
    // cannot mix sources.
    const bool invoiceCharges = invoice && invoice->charges;
    const std::optional<double> grandTotal =
        invoiceCharges ? invoice->charges->grandTotal : (o.charges ? o.charges->grandTotal : std::nullopt);
    shown.paymentAmount = paymentAmountOf(grandTotal);
    // The same holds for payment: an invoice payment without a status counts as not paid, whatever
    // the order's own payment says.
    const std::optional<QString> paymentStatus = invoice && invoice->payment
                                                     ? invoice->payment->status
                                                     : (o.payment ? o.payment->status : std::nullopt);
    shown.isPaid = paymentStatus && paymentStatus->toLower() == QStringLiteral("paid");
    // An empty number is treated like a missing one and leaves the field unset.
    if (paymentSettings && paymentSettings->gstNumber && !paymentSettings->gstNumber->isEmpty())
        shown.gstNumber = paymentSettings->gstNumber;

    if (invoice) {
        for (const auto &item : invoice->items)
            shown.lines.append(OrderDetailsLine::fromInvoiceItem(item));
    } else {
        for (const auto &item : combinedItems)
            shown.lines.append(OrderDetailsLine::fromOrderItem(item));
    }
    shown.specialInstructions = nonEmpty(o.specialInstructions);
    // Without charges on either side, default ones still give the sub-total and grand total rows,
    // so the list is never empty.
    shown.charges = invoiceCharges ? chargeRows(*invoice->charges)
                                   : chargeRows(o.charges.value_or(admin_order_response::Charges{}));
    return shown;
}
