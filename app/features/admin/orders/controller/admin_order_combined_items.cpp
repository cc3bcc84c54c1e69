// The details page's item list: equal lines of the selected order merged into one.

#include "features/admin/orders/controller/admin_order_controller.h"

#include "core/utils/number_text.h"

#include <QHash>

namespace
{

using Item = admin_order_response::Item;

// Lines are equal when name, variant label and price agree; the menu item's identifier plays no
// part. Tea without a variant at 120 gives "Tea_null_120.0".
QString keyOf(const Item &item)
{
    const QString null = QStringLiteral("null");
    const QString price = item.priceAtOrderTime ? NumberText::plain(*item.priceAtOrderTime) : null;
    return item.name.value_or(null) + u'_' + item.variantLabel.value_or(null) + u'_' + price;
}

} // namespace

QList<Item> AdminOrderController::combinedItems() const
{
    const std::optional<AdminOrder> &open = _selectedOrder.value();
    return open ? _mergeDuplicateItems(open->items) : QList<Item>{};
}

// Each merged line stands where its key first appeared. The hash holds positions, not pointers,
// because appending can move the list's storage.
QList<Item> AdminOrderController::_mergeDuplicateItems(const QList<Item> &items)
{
    QList<Item> merged;
    QHash<QString, qsizetype> placeOfKey;
    for (const Item &item : items) {
        const QString key = keyOf(item);
        const auto place = placeOfKey.constFind(key);
        if (place == placeOfKey.cend()) {
            placeOfKey.insert(key, merged.size());
            merged.append(item);
            continue;
        }
        // The sum fills these five fields only, while a line that occurs once is kept whole. An
        // unset quantity counts as 0: 2 and unset give 2.
        const Item &kept = merged.at(*place);
        Item sum;
        sum.menuItemId = kept.menuItemId;
        sum.name = kept.name;
        sum.variantLabel = kept.variantLabel;
        sum.priceAtOrderTime = kept.priceAtOrderTime;
        sum.quantity = kept.quantity.value_or(0) + item.quantity.value_or(0);
        merged[*place] = sum;
    }
    return merged;
}
