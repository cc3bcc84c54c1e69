/*
 * Turns status words into enum values and back. Both readers share one set of words: fromString
 * calls known and puts pending in place of no match. Each text that name gives for a listed status
 * is a word known accepts, so a stored name reads back as the same status.
 */
#include "core/utils/order_status.h"

OrderStatus OrderStatusX::fromString(QStringView text)
{
    return known(text).value_or(OrderStatus::pending);
}

std::optional<OrderStatus> OrderStatusX::known(QStringView text)
{
    // Done before the comparisons, so " Done " matches as "done" and gives completed.
    const QString word = text.toString().toLower().trimmed();
    if (word == u"complete" || word == u"completed" || word == u"done")
        return OrderStatus::completed;
    if (word == u"cancelled" || word == u"canceled" || word == u"reject" || word == u"rejected" ||
        word == u"cancel")
        return OrderStatus::cancelled;
    if (word == u"preparing" || word == u"preparation")
        return OrderStatus::preparing;
    if (word == u"ready")
        return OrderStatus::ready;
    if (word == u"delivered")
        return OrderStatus::delivered;
    if (word == u"pending")
        return OrderStatus::pending;
    return std::nullopt;
}

QString OrderStatusX::name(OrderStatus status)
{
    switch (status) {
    case OrderStatus::pending:
        return QStringLiteral("pending");
    case OrderStatus::preparing:
        return QStringLiteral("preparing");
    case OrderStatus::ready:
        return QStringLiteral("ready");
    case OrderStatus::delivered:
        return QStringLiteral("delivered");
    case OrderStatus::completed:
        return QStringLiteral("completed");
    case OrderStatus::cancelled:
        return QStringLiteral("cancelled");
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return QStringLiteral("pending");
}
