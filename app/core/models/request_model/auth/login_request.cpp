/*
 * Ties the sign-in members to their JSON keys in a single table, so reading and writing cannot
 * drift apart on a key.
 */
#include "core/models/request_model/auth/login_request.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace login_request
{

namespace
{

constexpr auto kFields = std::tuple{
    field(&LoginRequest::username, "username", text),
    field(&LoginRequest::password, "password", text),
    field(&LoginRequest::mobile, "mobile", text).whenSet(),
};

} // namespace

JSON_RECORD(LoginRequest, kFields)

} // namespace login_request
