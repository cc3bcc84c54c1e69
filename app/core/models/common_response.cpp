/*
 * Maps the answer's three optional members to their JSON keys in one table, from which the record
 * macro takes its rules.
 */
#include "core/models/common_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace common_response
{

namespace
{

constexpr auto kFields = std::tuple{
    field(&CommonResponse::message, "message", text),
    field(&CommonResponse::status, "status", boolean),
    field(&CommonResponse::success, "success", boolean),
};

} // namespace

JSON_RECORD(CommonResponse, kFields)

} // namespace common_response
