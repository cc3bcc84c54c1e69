/*
 * Writes a table's details as the JSON body for creating or changing it, from a single list of
 * fields.
 */
#include "core/models/request_model/table/create_table_request.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace create_table_request
{

namespace
{

// capacity is a plain int, so a request that never set it still sends 0, unlike pricePerHour,
// whose key disappears when unset.
constexpr auto kFields = std::tuple{
    field(&CreateTableRequest::tableNumber, "tableNumber", text),
    field(&CreateTableRequest::qrCode, "qrCode", listOf(text)).whenSet(),
    field(&CreateTableRequest::location, "location", text),
    field(&CreateTableRequest::status, "status", text),
    field(&CreateTableRequest::capacity, "capacity", integer),
    field(&CreateTableRequest::pricePerHour, "pricePerHour", money).whenSet(),
    field(&CreateTableRequest::amenities, "amenities", listOf(text)),
};

} // namespace

Json CreateTableRequest::toJson() const
{
    return writeRecord(*this, kFields);
}

} // namespace create_table_request
