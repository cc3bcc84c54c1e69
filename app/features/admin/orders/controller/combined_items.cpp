// The open order's lines as the details page lists them: repeated lines merged.

#include "features/admin/orders/controller/admin_order_controller.h"

#include "core/utils/number_text.h"

#include <QHash>

namespace
{

using Item = admin_order_response::Item;

// Merges the open order's lines that agree in name, variant label and price into one line with the
// quantities added up. A text key stands for the three values, with "null" for a missing one, and
// a hash maps each key to its position in the result, so lines stay in the order they first
// appeared.
QString keyPart(const std::optional<QString> &text)
{
    return text.value_or(QStringLiteral("null"));
}

QString mergeKey(const Item &item)
{
    const QString price =
        item.priceAtOrderTime ? NumberText::plain(*item.priceAtOrderTime) : QStringLiteral("null");
    return keyPart(item.name) + u'_' + keyPart(item.variantLabel) + u'_' + price;
}

} // namespace

QList<Item> AdminOrderController::combinedItems() const
{
    const std::optional<AdminOrder> open = _selectedOrder.value();
    return open ? _mergeDuplicateItems(open->items) : QList<Item>();
}

QList<Item> AdminOrderController::_mergeDuplicateItems(const QList<Item> &items)
{
    QList<Item> merged;
    QHash<QString, qsizetype> positionOf;
    for (const Item &item : items) {
        const QString key = mergeKey(item);
        const auto found = positionOf.constFind(key);
        if (found == positionOf.cend()) {
            positionOf.insert(key, merged.size());
            merged.append(item);
            continue;
        }
        // Positions are stored rather than pointers, because appending can move the list's
        // elements.
        Item &kept = merged[*found];
        Item sum;
        sum.menuItemId = kept.menuItemId;
        sum.name = kept.name;
        sum.variantLabel = kept.variantLabel;
        sum.priceAtOrderTime = kept.priceAtOrderTime;
        // A missing quantity adds nothing: 2, 1 and none give 3.
        sum.quantity = kept.quantity.value_or(0) + item.quantity.value_or(0);
        kept = sum;
    }
    return merged;
}
