/*
 * Maps tables to and from JSON in three shapes: a single table, a page of them, and an envelope
 * around one table. The create and update answers take the envelope's shape through SameShape, so
 * a change to its keys reaches both. Since the locally kept list uses these same keys, a renamed
 * key would no longer fill its member from a list stored earlier.
 */
#include "core/models/response_model/table/table_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace table_response
{

namespace
{

// A tableNumber sent as 12 is held as "12", and a qrCode sent as "abc" becomes the list ["abc"].
constexpr auto kTableFields = std::tuple{
    field(&TableModel::id, "_id", text),
    field(&TableModel::restaurantId, "restaurantId", text),
    field(&TableModel::tableNumber, "tableNumber", textOrNumber),
    field(&TableModel::qrCode, "qrCode", textListOrSingle(text)),
    field(&TableModel::qrCodeUrl, "qrCodeUrl", text),
    field(&TableModel::qrCodeUrls, "qrCodeUrls", listOf(text)),
    field(&TableModel::location, "location", text),
    field(&TableModel::status, "status", text),
    field(&TableModel::capacity, "capacity", integer),
    field(&TableModel::pricePerHour, "pricePerHour", money),
    field(&TableModel::amenities, "amenities", listOf(text)),
    field(&TableModel::createdAt, "createdAt", date),
    field(&TableModel::updatedAt, "updatedAt", date),
    field(&TableModel::v, "__v", integer),
};

constexpr auto kPageFields = std::tuple{
    field(&TableResponse::tables, "tables", listOf(record)),
    field(&TableResponse::page, "page", integer),
    field(&TableResponse::limit, "limit", integer),
    field(&TableResponse::totalTables, "totalTables", integer),
    field(&TableResponse::totalPages, "totalPages", integer),
};

constexpr auto kEnvelopeFields = std::tuple{
    field(&TableEnvelope::table, "table", record),
};

} // namespace

JSON_RECORD(TableModel, kTableFields)
JSON_RECORD(TableResponse, kPageFields)
JSON_RECORD(TableEnvelope, kEnvelopeFields)

} // namespace table_response
