/*
 * Shows the board model's orders as table lines, with add-ons grouped under their parent. Two
 * numberings meet here: a board row indexes _board and _formats, while a line indexes
 * _groups.lines(), and the line's row member leads back to the board row. The board's signals
 * drive every change: a reset, removal or move groups everything again, while insertions on top
 * and changed orders touch only their own lines when the grouping allows it. Sync states come
 * separately and refresh the order column alone. A chosen status is announced, not stored.
 */
#include "features/admin/orders/view/desktop/order_table_model.h"

#include "core/utils/clock.h"
#include "features/admin/orders/controller/order_board_model.h"
#include "features/admin/orders/controller/order_due_time.h"
#include "features/admin/orders/widgets/board_row_texts.h"
#include "features/admin/orders/widgets/order_sync_chip.h"
#include "gui/theme/app_theme_accents.h"
#include "platform/translator.h"

#include <QBrush>
#include <QFont>
#include <algorithm>

namespace
{

OrderTable::DueTime dueShown(const OrderRowFormat &format)
{
    return OrderTable::dueTimeShown(format.dueAtMs, AppClock::now().toMSecsSinceEpoch());
}

QString header(int column)
{
    // The section number picks the key, so the keys must stay in the order of the columns.
    static const char *const keys[] = {"orderId", "customer", "table", "items",  "total",
                                       "status",  "time",     "dueIn", "actions"};
    return trKey(QString::fromLatin1(keys[column])).toUpper();
}

} // namespace

OrderTableModel::OrderTableModel(OrderBoardModel *board, SyncController *sync, QObject *parent)
    : QAbstractTableModel(parent), _board(board), _syncStates(new OrderSyncStates(sync, this))
{
    connect(_syncStates, &OrderSyncStates::changed, this, &OrderTableModel::showSyncStates);
    connect(board, &QAbstractItemModel::modelReset, this, &OrderTableModel::regroup);
    connect(board, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { placeInserted(first, last); });
    connect(board, &QAbstractItemModel::rowsRemoved, this, &OrderTableModel::regroup);
    connect(board, &QAbstractItemModel::rowsMoved, this, &OrderTableModel::regroup);
    connect(board, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) { showChanged(from.row(), to.row()); });
    // The board may already hold orders, and its signals tell only of later changes.
    regroup();
}

SyncController *OrderTableModel::sync() const
{
    return _syncStates->sync();
}

void OrderTableModel::regroup()
{
    beginResetModel();
    const QList<AdminOrder> none;
    const QList<AdminOrder> &orders = _board ? _board->rows() : none;
    _groups.regroup(orders);
    // Cleared before resizing, as resizing alone would keep the old orders' texts at the rows of
    // the new ones.
    _formats.clear();
    _formats.resize(orders.size());
    endResetModel();
}

// New orders on top (a live event, this device's provisional orders) join their groups one by one, the
// oldest first, so the newest group ends on top; orders placed anywhere else group the list again. Several
// orders that each open a group of their own (a merge of waiting bills) come in as one insertion.
void OrderTableModel::placeInserted(int first, int last)
{
    const int count = last - first + 1;
    if (first != 0) {
        regroup();
        return;
    }
    // The board has already moved its rows, so lines and formats must follow before anything reads
    // through them: with two orders on top, the line that led to row 0 now leads to row 2. The new
    // format slots start empty and are filled when first shown.
    _groups.shiftRows(first, count);
    _formats.insert(first, count, std::nullopt);
    if (count > 1 && insertNewGroups(count))
        return;
    // Each pass leaves lines and view in step, so giving up halfway with a full regroup is still
    // sound.
    for (int row = last; row >= first; --row) {
        const std::optional<OrderBoardGroups::Join> join = _groups.joinOnTop(_board->rows(), row);
        if (!join) {
            regroup();
            return;
        }
        if (join->fromLine >= 0) {
            beginRemoveRows({}, join->fromLine, join->fromLine + join->lineCount - 1);
            _groups.removeOldLines(*join);
            endRemoveRows();
        }
        beginInsertRows({}, 0, static_cast<int>(join->lines.size()) - 1);
        _groups.insertNewLines(*join);
        endInsertRows();
    }
}

// The `count` orders on top, when the list grouped afresh gives each a line of its own above the lines
// shown: one insertion. False (nothing changed) otherwise.
bool OrderTableModel::insertNewGroups(int count)
{
    // Grouped into a separate object, so a false answer leaves the lines shown as they were for
    // the one-by-one path.
    OrderBoardGroups fresh;
    fresh.regroup(_board->rows());
    const QList<Line> &lines = fresh.lines();
    // Ten lines and three new orders must make thirteen.
    if (lines.size() != _groups.lines().size() + count)
        return false;
    // The new orders must be the top lines in board order, none an add-on and none with add-ons of
    // its own.
    for (int row = 0; row < count; ++row)
        if (lines.at(row) != Line{row, false, 0})
            return false;
    // The lines below must be the present ones unchanged. This holds only because placeInserted()
    // has already shifted their board rows.
    if (!std::equal(_groups.lines().cbegin(), _groups.lines().cend(), lines.cbegin() + count))
        return false;
    beginInsertRows({}, 0, count - 1);
    _groups = std::move(fresh);
    endInsertRows();
    return true;
}

void OrderTableModel::showSyncStates()
{
    // Without rows the last index would be row -1, which is invalid.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, Column::orderId), index(rowCount() - 1, Column::orderId),
                           {SyncStateRole, Qt::AccessibleDescriptionRole});
}

// A changed order that keeps its place in its group shows its new values in its own line.
void OrderTableModel::showChanged(int first, int last)
{
    // The whole range is checked before any line is touched, because a single order that leaves
    // its group makes the regroup redo everything anyway.
    for (int row = first; row <= last; ++row) {
        if (!_groups.keepsItsGroup(_board->at(row), row)) {
            regroup();
            return;
        }
    }
    for (int row = first; row <= last; ++row) {
        // Dropped before the signal, since a view may read the new texts as soon as it hears of
        // the change.
        _formats[row].reset();
        const int line = _groups.lineOf(row);
        Q_EMIT dataChanged(index(line, 0), index(line, kColumnCount - 1));
    }
}

// Fills the slot on first use, so orders never shown are never formatted. The reference holds only
// until _formats is resized or inserted into, so don't keep it across a board change.
const OrderRowFormat &OrderTableModel::formatOf(int boardRow) const
{
    std::optional<OrderRowFormat> &format = _formats[boardRow];
    if (!format)
        format = OrderRowFormat::of(_board->at(boardRow));
    return *format;
}

// Takes a table line, not a board row; the line must exist.
const AdminOrder &OrderTableModel::orderAt(int row) const
{
    return _board->at(_groups.lines().at(row).row);
}

int OrderTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_groups.lines().size());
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

QVariant OrderTableModel::display(const Line &line, int column) const
{
    const OrderRowFormat &format = formatOf(line.row);
    switch (column) {
    case Column::orderId: {
        if (line.isAddOn)
            return QString(QStringLiteral("└── ") + format.displayId + QStringLiteral("  ") +
                           trKey(QStringLiteral("addOn")));
        // An add-on whose parent is not listed (completed and so out of kitchen mode, or on another page)
        // still reads as an add-on, with the count of the add-ons that follow it.
        const AdminOrder &order = _board->at(line.row);
        // An order that names itself as its parent isn't an add-on.
        const bool orphanedAddOn =
            order.parentOrderId && !order.parentOrderId->isEmpty() && order.parentOrderId != order.id;
        const QString badge = trKey(orphanedAddOn ? QStringLiteral("addOn") : QStringLiteral("parent"));
        // With two add-ons the number is followed by the badge and "(+2)"; a parent without any
        // shows its number alone.
        if (line.childCount > 0)
            return QString(format.displayId + QStringLiteral("  ") + badge +
                           QStringLiteral(" (+%1)").arg(line.childCount));
        return orphanedAddOn ? QString(format.displayId + QStringLiteral("  ") + badge) : format.displayId;
    }
    case Column::customer:
        return format.customer;
    case Column::table:
        return format.table;
    case Column::items:
        return format.items;
    case Column::total:
        return format.total;
    case Column::status:
        return BoardRow::statusLabelOf(_board->at(line.row));
    case Column::time:
        return BoardRow::age(_board->at(line.row));
    case Column::dueIn:
        return dueShown(format).text;
    case Column::actions: // drawn as buttons by the actions column's delegate
    default:
        return {};
    }
}

QVariant OrderTableModel::data(const QModelIndex &index, int role) const
{
    // Stops indexes that are invalid, out of range or from another model before they reach the
    // unguarded lookups below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Line &line = _groups.lines().at(index.row());
    const AdminOrder &order = _board->at(line.row);
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return display(line, column);
    case Qt::EditRole:
        // The status is the only editable value, so the column isn't looked at here.
        return order.status ? QVariant(static_cast<int>(*order.status)) : QVariant();
    case Qt::ToolTipRole:
        // The cell shows a short form of the number; the tooltip gives it in full.
        if (column == Column::orderId)
            return order.orderNumber.value_or(QString());
        if (column == Column::customer) {
            const QString name = order.user ? order.user->name.value_or(QString()) : QString();
            return name.isEmpty() ? QStringLiteral("POS") : name;
        }
        return {};
    case Qt::BackgroundRole:
        return line.isAddOn ? QBrush(AppTheme::slate50) : QBrush(AppTheme::white);
    case Qt::ForegroundRole:
        if (column == Column::orderId)
            return line.isAddOn ? AppTheme::primary : AppTheme::slate800;
        if (column == Column::status)
            return BoardRow::statusColor(order.status);
        if (column == Column::dueIn)
            return dueShown(formatOf(line.row)).color;
        return {};
    case Qt::FontRole: {
        QFont font;
        const bool bold = column == Column::orderId || column == Column::total || column == Column::status ||
                          (column == Column::dueIn && dueShown(formatOf(line.row)).bold);
        font.setBold(bold);
        // A cell that isn't bold returns nothing, which leaves the view's own font in force.
        return bold ? QVariant(font) : QVariant();
    }
    case OrderRole:
        return QVariant::fromValue(order);
    case IsAddOnRole:
        return line.isAddOn;
    case ChildCountRole:
        return line.childCount;
    case StatusRole:
        // -1 marks an order without a status, so it can't be taken for the enum's value 0.
        return order.status ? static_cast<int>(*order.status) : -1;
    case SyncStateRole:
        // Asked for on each read and not kept in _formats, so showSyncStates() only has to emit a
        // signal.
        return static_cast<int>(_syncStates->stateOf(order.id, order.orderNumber));
    case Qt::AccessibleDescriptionRole:
        if (column == Column::orderId)
            return OrderSyncChip::textOf(_syncStates->stateOf(order.id, order.orderNumber));
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags OrderTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // This flag decides both whether a click opens the status editor and whether setData() accepts
    // a value.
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
    // The id is captured instead of the index, which may point at another order by the time the
    // queued call runs.
    QMetaObject::invokeMethod(
        this, [this, orderId, status] { Q_EMIT statusChosen(orderId, status); }, Qt::QueuedConnection);
    // False because nothing was stored: the cell goes on showing the board's status until the
    // board model reports a change.
    return false;
}
