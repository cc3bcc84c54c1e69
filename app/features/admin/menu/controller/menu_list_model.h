#pragma once
// The menu items on show, in page order: a page load replaces them (or, on a narrow window, appends the next
// page), and an availability switch changes one row in place so its card follows at once.

#include "core/models/response_model/menu/menu_response.h"

#include <QAbstractListModel>

class MenuListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { ItemRole = Qt::UserRole + 1, IdRole, IsAvailableRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<MenuItem> &items() const { return _items; }
    void replaceAll(QList<MenuItem> items);
    void append(const QList<MenuItem> &items);
    // The row of the item with that id, or -1.
    int rowOf(const QString &itemId) const;
    // Sets `isAvailable` of one row and signals that row only.
    void setAvailability(int row, std::optional<bool> isAvailable);

private:
    QList<MenuItem> _items;
};
