#pragma once
// The board's groups as lines of a table (each group's root order, then its add-ons), kept in step with the
// board's one list of orders. Lines hold rows of that list, never copies of orders. The whole list is
// grouped once; after that a live change costs one pass over plain rows:
//   - an order whose identifier and parent stay the same changes no line (its row only shows new values);
//   - a new order on top of the list joins the group of its root, which moves to the top, or opens a new
//     group there.
// Anything else (a removal, a move, a new parent link, an order that becomes a root of listed orders) asks
// for the whole list to be grouped again.
//
//   groups.regroup(board.rows());
//   groups.shiftRows(0, 1);                          // the board put one order on top
//   if (const auto join = groups.joinOnTop(board.rows(), 0)) { removeOldLines(*join); insertNewLines(*join);
//   } else groups.regroup(board.rows());

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QList>
#include <QString>
#include <optional>

class OrderBoardGroups
{
public:
    struct Line {
        int row = -1; // the order's row in the board's list
        bool isAddOn = false;
        int childCount = 0; // add-ons under a root line
        bool operator==(const Line &) const = default;
    };

    // A group moved to the top: its old lines (none for a new group) and its lines now, from line 0.
    struct Join {
        int fromLine = -1;
        int lineCount = 0;
        QList<Line> lines;
    };

    // Groups the whole list.
    void regroup(const QList<AdminOrder> &orders);
    // The board inserted `count` orders before `first`: later rows move down, the new rows belong to no line
    // until joinOnTop places them.
    void shiftRows(int first, int count);
    // Places the new order at `row`, when every row above it is new as well and nothing else changes: the
    // lines to replace. None: the list must be grouped again.
    std::optional<Join> joinOnTop(const QList<AdminOrder> &orders, int row);
    // The join in two steps, so a table model can announce each: its old lines go, then its new ones come.
    void removeOldLines(const Join &join);
    void insertNewLines(const Join &join);
    // The order at `row` keeps the identifier and parent it was grouped by.
    bool keepsItsGroup(const AdminOrder &order, int row) const;

    const QList<Line> &lines() const { return _lines; }
    // The line of a grouped row, -1 for none.
    int lineOf(int row) const { return row >= 0 && row < _lineOfRow.size() ? _lineOfRow.at(row) : -1; }

private:
    struct Grouped {
        QString id;
        QString parentId;
        QString rootId;
    };
    void indexLines();

    QList<Grouped> _rows; // by the board's row
    QList<int> _lineOfRow;
    QList<Line> _lines;
};
