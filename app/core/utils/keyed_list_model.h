#pragma once
// A list model whose rows are records with a unique key. A new list is taken in with the fewest row
// signals: rows whose key left are removed, new keys inserted where they stand, a key that moved is moved,
// and a row whose record changed gets one dataChanged. A live change of one record therefore touches one
// row, and a view following the model never rebuilds the whole list for it.
//
//   class StockRows : public KeyedListModel<InventoryItem>
//   { QString keyOf(const InventoryItem &item) const override { return item.id; } … };
//   rows.replaceRows(items); // one dataChanged when only one item's quantity changed

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>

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
    int rowOf(const QString &key) const
    {
        for (int row = 0; row < _rows.size(); ++row)
            if (keyOf(_rows.at(row)) == key)
                return row;
        return -1;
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
