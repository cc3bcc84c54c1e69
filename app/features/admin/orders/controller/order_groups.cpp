/*
 * Turns the board's flat list into groups and works out the amounts and item names shown for them.
 * Grouping takes a key per row from OrderGroupKeys, gathers the rows into one block per group and
 * picks a parent in each; orders are copied only by the functions that return orders. The kitchen
 * filter does not use those keys: it matches an order's direct parent identifier or its own,
 * without following chains.
 */
#include "features/admin/orders/controller/order_groups.h"

#include "core/models/response_model/admin_order/order_item_name.h"
#include "features/admin/orders/controller/order_group_keys.h"
#include "platform/translator.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace
{

bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// The group identifier of groupIdOf, as a view of the order's own text.
QStringView groupIdView(const AdminOrder &order)
{
    if (hasText(order.parentOrderId))
        return *order.parentOrderId;
    return order.id ? QStringView(*order.id) : QStringView();
}

bool isOpen(const AdminOrder &order)
{
    // A missing status counts as pending, so the order is open. Delivered is open here as well,
    // although the due-time cell treats it as closed.
    const OrderStatus status = order.status.value_or(OrderStatus::pending);
    return status != OrderStatus::completed && status != OrderStatus::cancelled;
}

} // namespace

QString OrderTable::groupIdOf(const AdminOrder &order)
{
    if (hasText(order.parentOrderId))
        return *order.parentOrderId;
    return order.id.value_or(QString());
}

double OrderGroup::totalGroupAmount() const
{
    double total = OrderTable::getOrderTotal(parent);
    for (const AdminOrder &addOn : addOns)
        total += OrderTable::getOrderTotal(addOn);
    return total;
}

namespace OrderTable
{

QList<OrderGroupRows> groupRowsByParent(const QList<AdminOrder> &orders)
{
    const auto count = static_cast<int>(orders.size());
    const OrderGroupKeys keys(orders);

    // Each row's group, numbered as the groups first appear; then the rows of each group, ascending.
    std::vector<int> groupOfKey(keys.keyCount(), -1);
    std::vector<int> groupOfRow(count);
    std::vector<int> keyOfGroup;
    std::vector<int> sizes;
    for (int row = 0; row < count; ++row) {
        // A reference into the table, so the number given at the first sight of a key is what
        // later rows with that key find.
        int &group = groupOfKey[keys.keyOf(row)];
        if (group < 0) {
            group = static_cast<int>(keyOfGroup.size());
            keyOfGroup.push_back(keys.keyOf(row));
            sizes.push_back(0);
        }
        groupOfRow[row] = group;
        ++sizes[group];
    }
    // Running sums of the sizes mark where each block begins: sizes 2 and 1 give 0, 2, 3, so group
    // 1 occupies the slots from 2 up to, but not including, 3.
    std::vector<int> firstOf(sizes.size() + 1, 0);
    for (std::size_t g = 0; g < sizes.size(); ++g)
        firstOf[g + 1] = firstOf[g] + sizes[g];
    std::vector<int> rowsByGroup(count);
    // The next free slot of each group; the last entry of `firstOf` is the total and starts no
    // group. Filling in row order keeps each block ascending.
    std::vector<int> filled(firstOf.begin(), firstOf.end() - 1);
    for (int row = 0; row < count; ++row)
        rowsByGroup[filled[groupOfRow[row]]++] = row;

    QList<OrderGroupRows> groups(static_cast<qsizetype>(keyOfGroup.size()));
    for (qsizetype g = 0; g < groups.size(); ++g) {
        OrderGroupRows &group = groups[g];
        const int key = keyOfGroup[g];
        group.rootId = keys.rootIdOf(key);
        const auto rows = rowsByGroup.cbegin() + firstOf[g];
        const auto end = rowsByGroup.cbegin() + firstOf[g + 1];
        // The order carrying the root's identifier, else the first without a parent, else the first.
        const auto isParent = [&](int row) {
            return keys.carriesKey(row, key) || !hasText(orders.at(row).parentOrderId);
        };
        const auto found = std::find_if(rows, end, isParent);
        // A group exists only because some row opened it, so `*rows` is valid. The fallback
        // serves, for example, add-ons whose parent is not on the list.
        group.parent = found != end ? *found : *rows;
        group.addOns.reserve(end - rows - 1);
        for (auto row = rows; row != end; ++row) {
            if (*row != group.parent)
                group.addOns.append(*row);
        }
    }
    return groups;
}

QList<OrderGroup> groupOrdersByParent(const QList<AdminOrder> &orders)
{
    QList<OrderGroup> groups;
    for (const OrderGroupRows &rows : groupRowsByParent(orders)) {
        OrderGroup group{orders.at(rows.parent)};
        for (int row : rows.addOns)
            group.addOns.append(orders.at(row));
        groups.append(std::move(group));
    }
    return groups;
}

QList<int> openGroupRows(const QList<AdminOrder> &orders)
{
    // The set holds views into the texts of `orders`, so it copies none and is valid only while
    // the list is.
    QSet<QStringView> open;
    open.reserve(2 * orders.size());
    for (const AdminOrder &order : orders) {
        if (!isOpen(order))
            continue;
        // An open order 7 placed on order 3 enters both 3 and 7. That keeps a closed order 3,
        // closed siblings that name 3, and closed add-ons that name 7.
        open.insert(groupIdView(order));
        if (hasText(order.id))
            open.insert(*order.id);
    }
    QList<int> kept;
    for (int row = 0; row < orders.size(); ++row) {
        const AdminOrder &order = orders.at(row);
        if (open.contains(groupIdView(order)) || (order.id && open.contains(*order.id)))
            kept.append(row);
    }
    return kept;
}

QList<AdminOrder> keepOpenGroups(const QList<AdminOrder> &orders)
{
    QList<AdminOrder> kept;
    for (int row : openGroupRows(orders))
        kept.append(orders.at(row));
    return kept;
}

double getOrderTotal(const AdminOrder &order)
{
    // A grand total of 0 or less falls through to the items, so a record with an unfilled total
    // still shows an amount: 2 × 4.50 plus a line without a price gives 9.
    if (order.charges && order.charges->grandTotal.value_or(0) > 0)
        return *order.charges->grandTotal;
    double total = 0;
    for (const auto &item : order.items)
        total += item.quantity.value_or(0) * item.priceAtOrderTime.value_or(0);
    return total;
}

QString _itemName(const admin_order_response::Item &item)
{
    return orderItemDisplayName(item);
}

QString getItemDisplayName(const admin_order_response::Item &item)
{
    const QString name = _itemName(item);
    if (!item.isLoyaltyReward)
        return name;
    return name + QStringLiteral(" (") + trKey(QStringLiteral("lyFreeReward")) + QStringLiteral(")");
}

} // namespace OrderTable
