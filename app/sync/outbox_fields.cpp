/*
 * Checks a field's kind before converting it, because the JSON library's typed get throws on a
 * mismatch.
 */
#include "sync/outbox_fields.h"

QString outboxText(const Json &map, const char *key)
{
    const auto it = map.find(key);
    return it != map.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

std::optional<QString> outboxOptionalText(const Json &map, const char *key)
{
    const QString text = outboxText(map, key);
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

Json outboxPayload(const Json &record)
{
    const auto it = record.find("payload");
    // Returns a copy, so the payload may outlive the record.
    return it != record.end() && it->is_object() ? *it : Json::object();
}
