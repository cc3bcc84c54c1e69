#pragma once
// Lenient reads of an outbox record's fields, as the drain and the handlers read them: a missing field or one
// of another kind reads as empty.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

QString outboxText(const Json &map, const char *key);
// None when missing or empty.
std::optional<QString> outboxOptionalText(const Json &map, const char *key);
// The record's payload map; an empty map when it has none.
Json outboxPayload(const Json &record);
