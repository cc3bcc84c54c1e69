/*
 * Reads and writes a guest's name and mobile number with one shared field list, so both directions
 * agree on the keys.
 */
#include "core/models/request_model/users/user_info.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace
{
constexpr auto kUserInfoFields = std::tuple{
    field(&UserInfo::name, "name", text),
    field(&UserInfo::mobile, "mobile", text),
};
} // namespace

UserInfo UserInfo::fromJson(JsonView json)
{
    return readRecord<UserInfo>(json, kUserInfoFields);
}

Json UserInfo::toJson() const
{
    return writeRecord(*this, kUserInfoFields);
}
