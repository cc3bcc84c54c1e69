#include "features/admin/orders/controller/order_groups.h"

#include "core/models/response_model/admin_order/order_item_name.h"
#include "platform/translator.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <algorithm>

namespace
{

bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

using OrderIndex = QHash<QString, const AdminOrder *>;

// Follows the parent chain of `order` up to the first order not on the board, or to a loop. Chains are a
// few links long, so the identifiers met are kept on the stack and searched in turn.
QString rootIdOf(const AdminOrder &order, const OrderIndex &index)
{
    QVarLengthArray<const QString *, 8> chain;
    const AdminOrder *current = &order;
    while (true) {
        if (!hasText(current->parentOrderId))
            return current->id.value_or(QString());
        const QString &parentId = *current->parentOrderId;
        const auto parent = index.constFind(parentId);
        if (parent == index.cend())
            return parentId;
        if (current->id)
            chain.append(&*current->id);
        const auto met = std::find_if(chain.cbegin(), chain.cend(),
                                      [&parentId](const QString *id) { return *id == parentId; });
        if (met != chain.cend()) {
            const auto smallest = std::min_element(
                met, chain.cend(), [](const QString *a, const QString *b) { return *a < *b; });
            return **smallest;
        }
        current = parent.value();
    }
}

bool isOpen(const AdminOrder &order)
{
    const OrderStatus status = order.status.value_or(OrderStatus::pending);
    return status != OrderStatus::completed && status != OrderStatus::cancelled;
}

} // namespace

QString OrderTable::groupIdOf(const AdminOrder &order)
{
    if (order.parentOrderId && !order.parentOrderId->isEmpty())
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
    OrderIndex index;
    index.reserve(orders.size());
    for (const AdminOrder &order : orders) {
        if (hasText(order.id))
            index.insert(*order.id, &order);
    }

    QList<OrderGroupRows> groups;
    QHash<QString, int> groupOfRoot;
    groupOfRoot.reserve(orders.size());
    QList<QList<int>> members;
    for (int row = 0; row < orders.size(); ++row) {
        QString root = rootIdOf(orders.at(row), index);
        auto group = groupOfRoot.constFind(root);
        if (group == groupOfRoot.cend()) {
            group = groupOfRoot.insert(root, static_cast<int>(groups.size()));
            groups.append({-1, {}, std::move(root)});
            members.emplaceBack();
        }
        members[*group].append(row);
    }

    for (qsizetype g = 0; g < groups.size(); ++g) {
        OrderGroupRows &group = groups[g];
        const QList<int> &rows = members.at(g);
        const auto isParent = [&](int row) {
            const AdminOrder &o = orders.at(row);
            return (o.id && *o.id == group.rootId) || !hasText(o.parentOrderId);
        };
        const auto found = std::find_if(rows.cbegin(), rows.cend(), isParent);
        group.parent = found != rows.cend() ? *found : rows.first();
        group.addOns.reserve(rows.size() - 1);
        for (int row : rows) {
            if (row != group.parent)
                group.addOns.append(row);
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
    QSet<QString> open;
    for (const AdminOrder &order : orders) {
        if (!isOpen(order))
            continue;
        open.insert(OrderTable::groupIdOf(order));
        if (order.id && !order.id->isEmpty())
            open.insert(*order.id);
    }
    QList<int> kept;
    for (int row = 0; row < orders.size(); ++row) {
        const AdminOrder &order = orders.at(row);
        if (open.contains(OrderTable::groupIdOf(order)) || (order.id && open.contains(*order.id)))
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
