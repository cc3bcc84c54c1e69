#include "features/admin/orders/controller/order_board_groups.h"

#include "features/admin/orders/controller/order_groups.h"

namespace
{

QString textOf(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

} // namespace

void OrderBoardGroups::regroup(const QList<AdminOrder> &orders)
{
    const QList<OrderGroupRows> groups = OrderTable::groupRowsByParent(orders);
    _rows.resize(orders.size());
    _lines.clear();
    _lines.reserve(orders.size());
    const auto file = [&](int row, const QString &rootId) {
        const AdminOrder &order = orders.at(row);
        _rows[row] = {textOf(order.id), textOf(order.parentOrderId), rootId};
    };
    for (const OrderGroupRows &group : groups) {
        _lines.append({group.parent, false, static_cast<int>(group.addOns.size())});
        file(group.parent, group.rootId);
        for (int row : group.addOns) {
            _lines.append({row, true, 0});
            file(row, group.rootId);
        }
    }
    indexLines();
}

void OrderBoardGroups::shiftRows(int first, int count)
{
    for (Line &line : _lines) {
        if (line.row >= first)
            line.row += count;
    }
    _rows.insert(first, count, Grouped{});
    _lineOfRow.insert(first, count, -1);
}

std::optional<OrderBoardGroups::Join> OrderBoardGroups::joinOnTop(const QList<AdminOrder> &orders, int row)
{
    const AdminOrder &order = orders.at(row);
    const QString id = textOf(order.id);
    const QString parentId = textOf(order.parentOrderId);

    // The rows below are grouped: find the parent among them, and give up where the new order changes
    // their grouping (a repeated identifier, or listed orders that named it as their missing parent).
    int parentRow = -1;
    for (int other = row + 1; other < _rows.size(); ++other) {
        const Grouped &grouped = _rows.at(other);
        if (grouped.id == id || grouped.rootId == id)
            return std::nullopt;
        if (!parentId.isEmpty() && grouped.id == parentId)
            parentRow = other; // the last one listed, as the whole grouping takes it
    }
    for (int above = 0; above < row; ++above) {
        if (!parentId.isEmpty() && textOf(orders.at(above).id) == parentId)
            return std::nullopt; // a parent not grouped yet
    }

    QString rootId = id;
    if (!parentId.isEmpty() && parentId != id)
        rootId = parentRow >= 0 ? _rows.at(parentRow).rootId : parentId;
    _rows[row] = {id, parentId, rootId};

    Join join;
    for (int line = 0; line < _lines.size(); ++line) {
        const Line &l = _lines.at(line);
        if (!l.isAddOn && _rows.at(l.row).rootId == rootId) {
            join.fromLine = line;
            join.lineCount = l.childCount + 1;
            break;
        }
    }
    if (join.fromLine < 0) {
        join.lines = {{row, false, 0}};
        return join;
    }

    // The root line stays a root when it is the group's own root; a group whose root is not listed is led
    // by its first order, which is now the new one.
    const Line &root = _lines.at(join.fromLine);
    const Grouped &rootRow = _rows.at(root.row);
    const bool ownRoot = rootRow.id == rootId || rootRow.parentId.isEmpty();
    const int childCount = join.lineCount;
    if (ownRoot) {
        join.lines = {{root.row, false, childCount}, {row, true, 0}};
    } else {
        join.lines = {{row, false, childCount}, {root.row, true, 0}};
    }
    for (int line = join.fromLine + 1; line < join.fromLine + join.lineCount; ++line)
        join.lines.append({_lines.at(line).row, true, 0});
    return join;
}

void OrderBoardGroups::removeOldLines(const Join &join)
{
    if (join.fromLine >= 0)
        _lines.remove(join.fromLine, join.lineCount);
}

void OrderBoardGroups::insertNewLines(const Join &join)
{
    _lines = join.lines + _lines;
    indexLines();
}

bool OrderBoardGroups::keepsItsGroup(const AdminOrder &order, int row) const
{
    if (row < 0 || row >= _rows.size())
        return false;
    const Grouped &grouped = _rows.at(row);
    return grouped.id == textOf(order.id) && grouped.parentId == textOf(order.parentOrderId);
}

void OrderBoardGroups::indexLines()
{
    // A fresh list: rows put on top leave room at the front of the old one, which Qt 6.4's fill does not
    // count when it grows the list in place.
    _lineOfRow = QList<int>(_rows.size(), -1);
    for (int line = 0; line < _lines.size(); ++line)
        _lineOfRow[_lines.at(line).row] = line;
}
