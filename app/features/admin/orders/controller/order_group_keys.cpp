/*
 * Numbers the groups entirely in the constructor, so the public readers afterwards only look up
 * arrays. One pass from the last row to the first indexes the identifiers; a second resolves each
 * row, through the shared results in `_rootOfListed` or, for an earlier copy of a repeated
 * identifier, along a chain of its own. Keys for absent parents are handed out during that second
 * pass, so the key count is final only after it. The object holds a reference to the list and
 * views of its texts, so the list must outlive it unchanged.
 */
#include "features/admin/orders/controller/order_group_keys.h"

#include <QVarLengthArray>
#include <algorithm>

namespace
{

// Both marks are negative because a found key is 0 or more, so `>= 0` alone tells a finished row.
constexpr int kKeyUnknown = -1;
constexpr int kKeyBeingFound = -2;

bool hasIdText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

const QString &noIdentifier()
{
    static const QString none;
    return none;
}

} // namespace

OrderGroupKeys::OrderGroupKeys(const QList<AdminOrder> &orders) : _orders(orders)
{
    const auto count = static_cast<int>(orders.size());
    _rowOfId.reserve(count);
    _listedRow.assign(count, -1);
    // Going backwards lets the last order with an identifier claim it: with A at rows 0 and 2, row
    // 2 stores 3, then row 0 finds that 3 and its `_listedRow` becomes 2.
    for (int row = count - 1; row >= 0; --row) {
        const auto &id = orders.at(row).id;
        if (!hasIdText(id))
            continue;
        int &listed = _rowOfId[*id];
        if (listed == 0)
            listed = row + 1;
        _listedRow[row] = listed - 1;
    }
    _rootOfListed.assign(count, kKeyUnknown);
    _keyOfRow.resize(count);
    for (int row = 0; row < count; ++row)
        _keyOfRow[row] = resolve(row);
}

const QString &OrderGroupKeys::rootIdOf(int key) const
{
    // With 3 orders, keys 0 to 2 are rows, 3 is the empty identifier and 4 is the first missing
    // parent, at index 4 - 3 - 1 = 0.
    if (key < emptyKey())
        return *_orders.at(key).id;
    if (key == emptyKey())
        return noIdentifier();
    return *_missingIds[key - emptyKey() - 1];
}

bool OrderGroupKeys::carriesKey(int row, int key) const
{
    if (key < emptyKey())
        return _listedRow[row] == key;
    const auto &id = _orders.at(row).id;
    return key == emptyKey() && id && id->isEmpty();
}

int OrderGroupKeys::rowOf(const QString &id) const
{
    // An absent identifier yields the hash's default 0, hence -1 here; this is why rows are stored
    // plus one.
    return _rowOfId.value(id) - 1;
}

int OrderGroupKeys::missingKey(const QString &id)
{
    int &key = _missingKeyOf[id];
    if (key == 0) {
        // The address is kept, so `id` must be a text inside the list, not a temporary.
        _missingIds.push_back(&id);
        key = emptyKey() + static_cast<int>(_missingIds.size());
    }
    return key;
}

int OrderGroupKeys::textKey(const QString &id)
{
    if (id.isEmpty())
        return emptyKey();
    const int row = rowOf(id);
    return row >= 0 ? row : missingKey(id);
}

int OrderGroupKeys::resolve(int row)
{
    const AdminOrder &order = _orders.at(row);
    if (!hasIdText(order.parentOrderId))
        return hasIdText(order.id) ? _listedRow[row] : emptyKey();
    // Only the row its identifier leads to may use the shared results; an earlier copy has its own
    // parent link and could end in another group.
    if (_listedRow[row] == row)
        return followListed(row);
    if (hasIdText(order.id))
        return followFromCopy(row);
    // Without an identifier of its own the order takes its parent's group.
    const int parent = rowOf(*order.parentOrderId);
    return parent >= 0 ? followListed(parent) : missingKey(*order.parentOrderId);
}

// Follows the chain from a row parent links lead to; every row met keeps the key found.
int OrderGroupKeys::followListed(int row)
{
    _path.clear();
    int key = kKeyUnknown;
    for (int current = row;;) {
        if (_rootOfListed[current] >= 0) {
            key = _rootOfListed[current];
            break;
        }
        if (_rootOfListed[current] == kKeyBeingFound) {
            // Round a loop: its smallest identifier names it.
            const auto loop = std::find(_path.cbegin(), _path.cend(), current);
            // For the chain A, B, C and back to B, the search starts at B, so A cannot name the
            // loop although it gets the same key.
            key = *std::min_element(loop, _path.cend(),
                                    [this](int a, int b) { return *_orders.at(a).id < *_orders.at(b).id; });
            break;
        }
        _rootOfListed[current] = kKeyBeingFound;
        _path.push_back(current);
        const auto &parentId = _orders.at(current).parentOrderId;
        if (!hasIdText(parentId)) {
            key = current;
            break;
        }
        const int parent = rowOf(*parentId);
        if (parent < 0) {
            key = missingKey(*parentId);
            break;
        }
        current = parent;
    }
    for (int met : _path)
        _rootOfListed[met] = key;
    return key;
}

// An earlier copy of a repeated identifier: its chain is followed on its own, since a link back to its
// identifier leads to the other copy yet closes the loop.
int OrderGroupKeys::followFromCopy(int row)
{
    QVarLengthArray<const QString *, 8> chain;
    for (const AdminOrder *current = &_orders.at(row);;) {
        if (!hasIdText(current->parentOrderId))
            return textKey(current->id ? *current->id : noIdentifier());
        const QString &parentId = *current->parentOrderId;
        const int parent = rowOf(parentId);
        if (parent < 0)
            return missingKey(parentId);
        if (current->id)
            chain.append(&*current->id);
        const auto met = std::find_if(chain.cbegin(), chain.cend(),
                                      [&parentId](const QString *id) { return *id == parentId; });
        if (met != chain.cend()) {
            // Comparing identifiers instead of rows catches the return to the starting copy, whose
            // identifier leads to another row; textKey then gives the key the listed order has.
            const auto smallest = std::min_element(
                met, chain.cend(), [](const QString *a, const QString *b) { return *a < *b; });
            return textKey(**smallest);
        }
        current = &_orders.at(parent);
    }
}
