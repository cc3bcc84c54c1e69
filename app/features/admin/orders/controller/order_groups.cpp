#include "features/admin/orders/controller/order_groups.h"

#include "core/models/response_model/admin_order/order_item_name.h"
#include "platform/translator.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace
{

bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

using OrderIndex = QHash<QString, const AdminOrder *>;

// Follows the parent chain of `order` up to the first order not on the board, or to a loop.
QString rootIdOf(const AdminOrder &order, const OrderIndex &index)
{
    QStringList chain;
    const AdminOrder *current = &order;
    while (true) {
        if (!hasText(current->parentOrderId))
            return current->id.value_or(QString());
        const QString parentId = *current->parentOrderId;
        const auto parent = index.constFind(parentId);
        if (parent == index.cend())
            return parentId;
        if (current->id)
            chain << *current->id;
        if (const qsizetype loopStart = chain.indexOf(parentId); loopStart >= 0) {
            const QStringList loop = chain.mid(loopStart);
            return *std::min_element(loop.cbegin(), loop.cend());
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

QList<OrderGroup> groupOrdersByParent(const QList<AdminOrder> &orders)
{
    OrderIndex index;
    for (const AdminOrder &order : orders) {
        if (hasText(order.id))
            index.insert(*order.id, &order);
    }

    QStringList rootOrder;
    QHash<QString, QList<const AdminOrder *>> buckets;
    for (const AdminOrder &order : orders) {
        const QString root = rootIdOf(order, index);
        auto bucket = buckets.find(root);
        if (bucket == buckets.end()) {
            rootOrder << root;
            bucket = buckets.insert(root, {});
        }
        bucket->append(&order);
    }

    QList<OrderGroup> groups;
    groups.reserve(rootOrder.size());
    for (const QString &root : rootOrder) {
        const QList<const AdminOrder *> &members = buckets[root];
        const auto isParent = [&root](const AdminOrder *o) {
            return o->id.value_or(QString()) == root || !hasText(o->parentOrderId);
        };
        const auto found = std::find_if(members.cbegin(), members.cend(), isParent);
        const AdminOrder *parent = found != members.cend() ? *found : members.first();
        OrderGroup group{*parent};
        for (const AdminOrder *member : members) {
            if (member != parent)
                group.addOns.append(*member);
        }
        groups.append(std::move(group));
    }
    return groups;
}

QList<AdminOrder> keepOpenGroups(const QList<AdminOrder> &orders)
{
    QSet<QString> open;
    for (const AdminOrder &order : orders) {
        if (!isOpen(order))
            continue;
        open.insert(OrderTable::groupIdOf(order));
        if (order.id && !order.id->isEmpty())
            open.insert(*order.id);
    }
    QList<AdminOrder> kept;
    for (const AdminOrder &order : orders) {
        if (open.contains(OrderTable::groupIdOf(order)) || (order.id && open.contains(*order.id)))
            kept.append(order);
    }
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
