/*
 * Builds a board row from two records of one bill: the order comes from the provisional record,
 * its lines from the request when they can be read. provisionalBoardOrder keeps only the table's
 * identifier and withTable names it later on a copy, so one row can be shown again with a newer
 * table list.
 */
#include "features/admin/orders/controller/provisional_board_order.h"

#include <exception>

namespace
{

QString billText(const Json &json, const char *key)
{
    const auto it = json.is_object() ? json.find(key) : json.end();
    return it != json.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

std::optional<admin_order_response::TableId> tableOfBill(const QString &tableId,
                                                         const QList<TableModel> &tables)
{
    if (tableId.isEmpty())
        return std::nullopt;
    admin_order_response::TableId table;
    table.id = tableId;
    for (const TableModel &known : tables) {
        if (known.id == tableId) {
            table.tableNumber = known.tableNumber;
            table.location = known.location;
            break;
        }
    }
    // A table missing from the list still yields an entry, with its identifier but no number or
    // place.
    return table;
}

// The bill's lines as sent, with their names; none when they cannot all be read.
std::optional<QList<admin_order_response::Item>> billLines(const Json &billRequest)
{
    const auto lines = billRequest.is_object() ? billRequest.find("items") : billRequest.end();
    if (lines == billRequest.end() || !lines->is_array() || lines->empty())
        return std::nullopt;
    QList<admin_order_response::Item> items;
    // One unreadable line discards them all, so the row keeps the order's own lines instead of
    // showing part of the bill.
    try {
        for (const Json &line : *lines)
            items.append(admin_order_response::Item::fromJson(line));
    } catch (const std::exception &) {
        return std::nullopt;
    }
    return items;
}

} // namespace

AdminOrder ProvisionalBoardOrder::withTable(const QList<TableModel> &tables) const
{
    AdminOrder shown = order;
    if (!shown.tableId)
        shown.tableId = tableOfBill(billTableId, tables);
    return shown;
}

std::optional<ProvisionalBoardOrder> provisionalBoardOrder(Json record, const Json &billRequest)
{
    if (!record.is_object())
        return std::nullopt;
    // The identifier must be taken before the erase below removes it; the request's table is used
    // only when the record gives none.
    QString tableId = billText(record, "tableId");
    if (record.contains("tableId") && !record["tableId"].is_object())
        record.erase("tableId");
    if (tableId.isEmpty())
        tableId = billText(billRequest, "tableId");
    ProvisionalBoardOrder row;
    try {
        row.order = AdminOrder::fromJson(record);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    if (!row.order.id || row.order.id->isEmpty())
        return std::nullopt;
    if (!row.order.tableId)
        row.billTableId = tableId;
    if (auto items = billLines(billRequest))
        row.order.items = std::move(*items);
    return row;
}
