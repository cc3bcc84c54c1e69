#pragma once

// The restaurant's tables: one table with the QR tokens linked to it, and one page of the table list.
// The table list kept locally is written with toJson and read back with fromJson.

#include "core/models/date_time.h"
#include "core/models/json_value.h"

#include <QList>
#include <QString>
#include <optional>

namespace table_response
{

struct TableModel {
    std::optional<QString> id; // "_id"
    std::optional<QString> restaurantId;
    std::optional<QString> tableNumber; // the number or name; a numeric number is held as its text
    QList<QString> qrCode;              // one token sent as a bare value is a one-element list
    std::optional<QString> qrCodeUrl;   // the ordering link of the table's QR card
    QList<QString> qrCodeUrls;
    std::optional<QString> location;
    std::optional<QString> status; // "available", "occupied" or "reserved"
    std::optional<int> capacity;   // seats
    std::optional<double> pricePerHour;
    QList<QString> amenities;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<int> v; // "__v"

    static TableModel fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const TableModel &) const = default;
};

struct TableResponse {
    QList<TableModel> tables;
    std::optional<int> page;
    std::optional<int> limit;
    std::optional<int> totalTables;
    std::optional<int> totalPages;

    static TableResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const TableResponse &) const = default;
};

// The shape of the answers to creating and updating a table: the table under "table".
struct TableEnvelope {
    std::optional<TableModel> table;

    static TableEnvelope fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const TableEnvelope &) const = default;
};

} // namespace table_response

using table_response::TableModel;
using table_response::TableResponse;
