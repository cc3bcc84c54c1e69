#pragma once
// A list model whose rows are records with a unique key. A new list is taken in with the fewest row
// signals: rows whose key left are removed, new keys inserted where they stand, a key that moved is moved,
// and a row whose record changed gets one dataChanged. A live change of one record therefore touches one
// row, and a view following the model never rebuilds the whole list for it. A list that starts afresh
// (resetRows) is one model reset. An empty key is no key: it finds no row, and upsert and remove ignore it.
//
//   class StockRows : public KeyedListModel<InventoryItem>
//   { QString keyOf(const InventoryItem &item) const override { return item.id; } … };
//   rows.replaceRows(items); // one dataChanged when only one item's quantity changed
//   rows.upsert(item);       // one dataChanged for a known key, one rowsInserted on top for a new one

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>
#include <utility>

template <class Record> class KeyedListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(_rows.size());
    }

    const Record &at(int row) const { return _rows.at(row); }
    const QList<Record> &rows() const { return _rows; }

    // The row of the record with this key, or -1.
    int rowOf(const QString &key) const { return key.isEmpty() ? -1 : rowOf(key, 0); }

    // Every row at once, in the list's order: one model reset.
    void resetRows(QList<Record> rows)
    {
        beginResetModel();
        _rows = std::move(rows);
        endResetModel();
    }

    // A known key changes its row in place (one dataChanged, none when the record is the same); a new key is
    // inserted at `rowIfNew` (one rowsInserted).
    void upsert(const Record &record, int rowIfNew = 0)
    {
        const QString key = keyOf(record);
        if (key.isEmpty())
            return;
        if (const int row = rowOf(key); row >= 0) {
            updateRow(row, record);
            return;
        }
        beginInsertRows({}, rowIfNew, rowIfNew);
        _rows.insert(rowIfNew, record);
        endInsertRows();
    }

    // Removes the row of the key; a key not on the list changes nothing.
    void remove(const QString &key)
    {
        const int row = rowOf(key);
        if (row < 0)
            return;
        beginRemoveRows({}, row, row);
        _rows.removeAt(row);
        endRemoveRows();
    }

    // Inserts the records before `row`, in their order: one rowsInserted. Their keys must not be on the list.
    void insertRecords(int row, const QList<Record> &records)
    {
        if (records.isEmpty())
            return;
        beginInsertRows({}, row, row + static_cast<int>(records.size()) - 1);
        // In place: the rows already listed are neither copied nor, on top, moved.
        if (row == 0) {
            for (auto record = records.crbegin(); record != records.crend(); ++record)
                _rows.prepend(*record);
        } else {
            for (qsizetype i = 0; i < records.size(); ++i)
                _rows.insert(row + i, records.at(i));
        }
        endInsertRows();
    }

    void replaceRows(const QList<Record> &next)
    {
        removeRowsNotIn(next);
        for (int i = 0; i < next.size(); ++i) {
            const QString key = keyOf(next.at(i));
            if (i < _rows.size() && keyOf(_rows.at(i)) == key) {
                updateRow(i, next.at(i));
                continue;
            }
            const int from = rowOf(key, i + 1);
            if (from < 0) {
                beginInsertRows({}, i, i);
                _rows.insert(i, next.at(i));
                endInsertRows();
                continue;
            }
            beginMoveRows({}, from, from, {}, i);
            _rows.move(from, i);
            endMoveRows();
            updateRow(i, next.at(i));
        }
        if (_rows.size() > next.size()) { // keys repeated in `next`
            beginRemoveRows({}, static_cast<int>(next.size()), static_cast<int>(_rows.size()) - 1);
            _rows.resize(next.size());
            endRemoveRows();
        }
    }

protected:
    virtual QString keyOf(const Record &record) const = 0;

private:
    int rowOf(const QString &key, int from) const
    {
        for (int row = from; row < _rows.size(); ++row)
            if (keyOf(_rows.at(row)) == key)
                return row;
        return -1;
    }

    void removeRowsNotIn(const QList<Record> &next)
    {
        QSet<QString> kept;
        for (const Record &record : next)
            kept.insert(keyOf(record));
        for (int row = static_cast<int>(_rows.size()) - 1; row >= 0; --row) {
            if (kept.contains(keyOf(_rows.at(row))))
                continue;
            beginRemoveRows({}, row, row);
            _rows.removeAt(row);
            endRemoveRows();
        }
    }

    void updateRow(int row, const Record &record)
    {
        if (_rows.at(row) == record)
            return;
        _rows[row] = record;
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed);
    }

    QList<Record> _rows;
};
