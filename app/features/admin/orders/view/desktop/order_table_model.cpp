#include "features/admin/orders/view/desktop/order_table_model.h"

#include "features/admin/orders/controller/order_board_model.h"
#include "features/admin/orders/controller/order_display_format.h"
#include "features/admin/orders/controller/order_due_time.h"
#include "features/admin/orders/widgets/board_row_texts.h"
#include "platform/translator.h"

#include <QBrush>
#include <QFont>

namespace
{

const QColor kAddOnTint = QColor::fromRgba(0xFFF8FAFC);
const QColor kAddOnTeal = QColor::fromRgba(0xFF016179);
const QColor kRootText = QColor::fromRgba(0xFF1E293B);

QString header(int column)
{
    static const char *const names[] = {"Order Id", "Customer", "Table",  "Items",  "Total",
                                        "Status",   "Time",     "Due In", "Actions"};
    return trKey(QString::fromLatin1(names[column])).toUpper();
}

} // namespace

OrderTableModel::OrderTableModel(OrderBoardModel *board, QObject *parent)
    : QAbstractTableModel(parent), _board(board)
{
    connect(board, &QAbstractItemModel::modelReset, this, &OrderTableModel::rebuild);
    connect(board, &QAbstractItemModel::rowsInserted, this, &OrderTableModel::rebuild);
    connect(board, &QAbstractItemModel::rowsRemoved, this, &OrderTableModel::rebuild);
    connect(board, &QAbstractItemModel::dataChanged, this, &OrderTableModel::rebuild);
    rebuild();
}

void OrderTableModel::rebuild()
{
    beginResetModel();
    _rows.clear();
    if (_board) {
        for (const OrderGroup &group : OrderTable::groupOrdersByParent(_board->rows())) {
            _rows.append({group.parent, false, static_cast<int>(group.addOns.size())});
            for (const AdminOrder &addOn : group.addOns)
                _rows.append({addOn, true, 0});
        }
    }
    endResetModel();
}

int OrderTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

int OrderTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant OrderTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount)
        return {};
    return header(section);
}

QVariant OrderTableModel::display(const Row &row, int column) const
{
    const AdminOrder &order = row.order;
    switch (column) {
    case Column::orderId: {
        QString text = OrderTable::formatDisplayOrderId(order.orderNumber);
        if (row.isAddOn)
            return QString(QStringLiteral("└── ") + text + QStringLiteral("  ") +
                           trKey(QStringLiteral("addOn")));
        if (row.childCount > 0)
            text += QStringLiteral("  ") + trKey(QStringLiteral("parent")) +
                    QStringLiteral(" (+%1)").arg(row.childCount);
        return text;
    }
    case Column::customer:
        return OrderTable::formatCustomerName(order.user ? order.user->name : std::nullopt);
    case Column::table:
        return OrderTable::formatTableNumber(order.tableId ? order.tableId->tableNumber : std::nullopt);
    case Column::items:
        return BoardRow::itemsPreview(order);
    case Column::total:
        return BoardRow::amount(OrderTable::getOrderTotal(order));
    case Column::status:
        return BoardRow::statusLabel(order.status);
    case Column::time:
        return BoardRow::age(order);
    case Column::dueIn:
        return OrderTable::buildDueTime(order).text;
    case Column::actions: // drawn as buttons by the actions column's delegate
    default:
        return {};
    }
}

QVariant OrderTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = _rows.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return display(row, column);
    case Qt::EditRole:
        return row.order.status ? QVariant(static_cast<int>(*row.order.status)) : QVariant();
    case Qt::ToolTipRole:
        if (column == Column::orderId)
            return row.order.orderNumber.value_or(QString());
        if (column == Column::customer) {
            const QString name = row.order.user ? row.order.user->name.value_or(QString()) : QString();
            return name.isEmpty() ? QStringLiteral("POS") : name;
        }
        return {};
    case Qt::BackgroundRole:
        return row.isAddOn ? QBrush(kAddOnTint) : QBrush(Qt::white);
    case Qt::ForegroundRole:
        if (column == Column::orderId)
            return row.isAddOn ? kAddOnTeal : kRootText;
        if (column == Column::status)
            return BoardRow::statusColor(row.order.status);
        if (column == Column::dueIn)
            return OrderTable::buildDueTime(row.order).color;
        return {};
    case Qt::FontRole: {
        QFont font;
        const bool bold = column == Column::orderId || column == Column::total || column == Column::status ||
                          (column == Column::dueIn && OrderTable::buildDueTime(row.order).bold);
        font.setBold(bold);
        return bold ? QVariant(font) : QVariant();
    }
    case OrderRole:
        return QVariant::fromValue(row.order);
    case IsAddOnRole:
        return row.isAddOn;
    case ChildCountRole:
        return row.childCount;
    case StatusRole:
        return row.order.status ? static_cast<int>(*row.order.status) : -1;
    default:
        return {};
    }
}

Qt::ItemFlags OrderTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == Column::status &&
        BoardRow::canChangeStatus(orderAt(index.row()).id.value_or(QString()), orderAt(index.row()).status))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool OrderTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !value.isValid())
        return false;
    // Announced once the editor has closed: the change rebuilds the rows under it.
    const QString orderId = orderAt(index.row()).id.value_or(QString());
    const auto status = static_cast<OrderStatus>(value.toInt());
    QMetaObject::invokeMethod(
        this, [this, orderId, status] { Q_EMIT statusChosen(orderId, status); }, Qt::QueuedConnection);
    return false;
}
