#include "core/models/response_model/admin_order/order_item_name.h"

QString orderItemDisplayName(const admin_order_response::Item &item)
{
    const QString own = item.name.value_or(QString()).trimmed();
    if (!own.isEmpty() && own.toLower() != QLatin1String("item"))
        return own;
    const QString linked = item.menuItemId ? item.menuItemId->name.value_or(QString()).trimmed() : QString();
    if (!linked.isEmpty())
        return linked;
    return own.isEmpty() ? QStringLiteral("Item") : own;
}
