/*
 * Tries the names in order of preference and compares them trimmed, so a name of blanks counts as
 * empty.
 */
#include "core/models/response_model/admin_order/order_item_name.h"

QString orderItemDisplayName(const admin_order_response::Item &item)
{
    const QString own = item.name ? item.name->trimmed() : QString();
    const bool placeholder = own.size() == 4 && own.compare(QLatin1String("item"), Qt::CaseInsensitive) == 0;
    if (!own.isEmpty() && !placeholder)
        return own;
    const QString linked = item.menuItemId ? item.menuItemId->name.value_or(QString()).trimmed() : QString();
    if (!linked.isEmpty())
        return linked;
    // A placeholder keeps its own spelling: " ITEM " without a linked name gives "ITEM", not
    // "Item".
    return own.isEmpty() ? QStringLiteral("Item") : own;
}
