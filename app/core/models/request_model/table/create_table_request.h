#pragma once

// A table as the table screens send it to be created or changed (also kept in the outbox when offline).

#include "core/models/json_value.h"

#include <QList>
#include <QString>
#include <optional>

namespace create_table_request
{

struct CreateTableRequest {
    std::optional<QString> tableNumber;
    QList<QString> qrCode; // written only when not empty
    std::optional<QString> location;
    std::optional<QString> status;
    int capacity = 0;
    std::optional<double> pricePerHour; // written only when set
    std::optional<QList<QString>> amenities;

    Json toJson() const;
};

} // namespace create_table_request

using create_table_request::CreateTableRequest;
