/*
 * Reads the body of a refused order and works out whether dishes caused the refusal and which
 * ones. fromBody comes first and gives nothing unless the body is a JSON object that fits the
 * record; the two queries then work on its result.
 */
#include "core/models/response_model/user_order/order_refusal.h"

#include "core/models/json_document.h"
#include "core/models/json_read.h"

using namespace json_rules;

namespace order_refusal
{

namespace
{

constexpr auto kRefusedDishFields = std::tuple{
    field(&RefusedDish::menuItemId, "menuItemId", textOrNumber),
};

constexpr auto kOrderRefusalFields = std::tuple{
    field(&OrderRefusal::message, "message", textOrNumber),
    field(&OrderRefusal::loyaltyError, "loyaltyError", flag).whenSet(),
    field(&OrderRefusal::unavailableItems, "unavailableItems", listOf(record)),
};

} // namespace

JSON_RECORD(RefusedDish, kRefusedDishFields)
JSON_RECORD(OrderRefusal, kOrderRefusalFields)

std::optional<OrderRefusal> OrderRefusal::fromBody(const QByteArray &body)
{
    const std::optional<JsonDocument> document =
        JsonDocument::parse(std::string_view(body.data(), body.size()));
    // The order of the tests matters: root() may be called only once a document exists.
    if (!document || !document->root().isObject())
        return std::nullopt;
    try {
        return fromJson(document->root());
    } catch (const JsonReadError &) {
        return std::nullopt;
    }
}

bool OrderRefusal::refusesDishes() const
{
    // Lower case lets "Out of Stock" match too; a missing message becomes empty text, which
    // matches neither phrase.
    const QString text = message.value_or(QString()).toLower();
    // A list that was sent counts even when empty, so this can be true while refusedDishIds gives
    // nothing.
    return text.contains(u"out of stock") || text.contains(u"not available") || unavailableItems.has_value();
}

QStringList OrderRefusal::refusedDishIds() const
{
    QStringList ids;
    for (const RefusedDish &dish : unavailableItems.value_or(QList<RefusedDish>{})) {
        // A dish with a missing or empty menuItemId is skipped; the others keep their order,
        // repeats included.
        if (dish.menuItemId && !dish.menuItemId->isEmpty())
            ids.append(*dish.menuItemId);
    }
    return ids;
}

} // namespace order_refusal
