#pragma once
// A counter bill the backend has not accepted yet (waiting in the outbox or refused), as a board row. Its
// provisional order keeps the table as the table's identifier and its lines without dish names; the row
// takes the table (number and place from the stored table list) and the dishes of the bill as it was
// sent, so it reads as the bill rung at the counter.
//
//   const std::optional<ProvisionalBoardOrder> row =
//       provisionalBoardOrder(record, billRecord ? billRecord->value("payload", Json()) : Json());
//   const AdminOrder shown = row->withTable(tables);

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/table/table_response.h"

#include <optional>

struct ProvisionalBoardOrder {
    AdminOrder order;
    QString billTableId; // the bill's table identifier, when the order has no table of its own

    // The row with its bill's table, named from `tables` (the stored table list) when listed there.
    AdminOrder withTable(const QList<TableModel> &tables) const;
};

// None for a record that cannot be read as an order or has no identifier. `billRequest` is the bill's
// request as the outbox keeps it (null when it is not found).
std::optional<ProvisionalBoardOrder> provisionalBoardOrder(Json record, const Json &billRequest);
