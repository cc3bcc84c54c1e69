#pragma once

// The answer of the backend operations that change or delete something and return no data of their own.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace common_response
{

struct CommonResponse {
    std::optional<QString> message;
    std::optional<bool> status;
    std::optional<bool> success;

    static CommonResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const CommonResponse &) const = default;
};

} // namespace common_response

using common_response::CommonResponse;
