#pragma once
// The group of every order on the board's list as a number, for grouping thousands of orders with about one
// look-up of an identifier per order. An order's group is filed under its root's identifier: the parent
// chain is followed up to an order without a parent, or to a parent not on the list, or round a loop, where
// the smallest identifier of the loop stands for all of it. Orders met on the way keep what was found, so
// no chain is followed twice. When an identifier is listed twice, the last order listed with it is the one
// parent links lead to.
//
// Keys: 0 … rows-1 name the listed order whose identifier is the root; the next one the empty identifier
// (orders without identifier and parent); those after it the parents missing from the list.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <vector>

class OrderGroupKeys
{
public:
    explicit OrderGroupKeys(const QList<AdminOrder> &orders);

    int keyCount() const { return emptyKey() + 1 + static_cast<int>(_missingIds.size()); }
    int keyOf(int row) const { return _keyOfRow[row]; }
    // The identifier the group of `key` is filed under.
    const QString &rootIdOf(int key) const;
    // The order at `row` carries the identifier of `key`.
    bool carriesKey(int row, int key) const;

private:
    int emptyKey() const { return static_cast<int>(_orders.size()); }
    int rowOf(const QString &id) const;
    int missingKey(const QString &id);
    int textKey(const QString &id);
    int resolve(int row);
    int followListed(int row);
    int followFromCopy(int row);

    const QList<AdminOrder> &_orders;
    QHash<QStringView, int> _rowOfId; // row + 1 of the last order listed with the identifier
    std::vector<int> _listedRow;      // by row: the row its identifier leads to, -1 without identifier
    QHash<QStringView, int> _missingKeyOf;
    std::vector<const QString *> _missingIds;
    std::vector<int> _rootOfListed; // by row, for rows parent links lead to: the key found, or unknown
    std::vector<int> _path;
    std::vector<int> _keyOfRow;
};
