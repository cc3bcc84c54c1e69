/*
 * Gives table and list views an accessibility tree of their own. The factory makes one TableNode
 * per view, and that node creates header, corner and cell nodes on demand, registers them with Qt
 * and keeps their ids. Item nodes hold the view and a section or a persistent index and read text,
 * state and geometry from the view at each call. When the model changes shape or is replaced, the
 * cached nodes are deleted and made anew on the next request. child and indexOfChild share one
 * grid numbering and must stay inverse to each other.
 */
#include "gui/kit/table_view_accessible.h"

#include <QAccessibleWidget>
#include <QHeaderView>
#include <QListView>
#include <QPointer>
#include <QTableView>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

namespace
{

// Whether any part of the widget is on screen: it is visible (so are its ancestors) and its rectangle,
// clipped by each ancestor's, is not empty.
bool isOnScreen(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return false;
    QRect area = widget->rect();
    // Each step moves the rectangle into the parent's coordinates and clips it there. The walk
    // stops at the window, whose position is relative to the screen and not to a parent. A child
    // 100 wide at x = -100 is clipped to nothing, even though Qt calls it visible.
    for (const QWidget *at = widget; !at->isWindow() && at->parentWidget(); at = at->parentWidget()) {
        area = area.translated(at->pos()) & at->parentWidget()->rect();
        if (area.isEmpty())
            return false;
    }
    return !area.isEmpty();
}

// A text the model gives for accessibility wins; when it is empty, the displayed header text is
// used.
QString headerText(const QAbstractItemModel *model, int section, Qt::Orientation orientation)
{
    const QString spoken = model->headerData(section, orientation, Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? model->headerData(section, orientation, Qt::DisplayRole).toString() : spoken;
}

// A list (a drop-down's among them) has no headers and one column: the model's column it shows.
bool isList(const QAbstractItemView *view)
{
    return qobject_cast<const QListView *>(view) != nullptr;
}

// Tests isHidden rather than isVisible, so a header that was not hidden itself still counts while
// its window is not shown, and the child numbering stays the same. Lists get null, which the
// callers take as no header.
QHeaderView *shownHeader(const QAbstractItemView *itemView, Qt::Orientation orientation)
{
    const auto *view = qobject_cast<const QTableView *>(itemView);
    if (!view)
        return nullptr;
    QHeaderView *header = orientation == Qt::Horizontal ? view->horizontalHeader() : view->verticalHeader();
    return header && !header->isHidden() ? header : nullptr;
}

// A node that belongs to a cell or header of a view and has no object or children of its own.
class ItemNode : public QAccessibleInterface
{
public:
    explicit ItemNode(QAbstractItemView *view) : _view(view) {}

    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        QAccessibleInterface *table = parent();
        return table ? table->window() : nullptr;
    }
    // Qt caches the node of an object, so this yields the same TableNode at each call;
    // TableNode::indexOfChild relies on that when it compares pointers.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(_view); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    // Invisible and off screen while its view is not on screen; invisible while it is scrolled out of view.
    QAccessible::State placement(const QRect &shownIn) const
    {
        // shownIn and rect() are both in global coordinates, and rect() is the one of the concrete
        // node. A partly visible item still counts as visible.
        QAccessible::State state;
        if (!isOnScreen(_view)) {
            state.invisible = true;
            state.offscreen = true;
        } else if (!shownIn.intersects(rect())) {
            state.invisible = true;
        }
        return state;
    }

    // Becomes null when the view is destroyed, so a node that outlives its view can report itself
    // invalid instead of using a dead pointer.
    QPointer<QAbstractItemView> _view;
};

// A row or column header, known by its logical section number and not by a model index. Nothing
// ties the number to the model, so validity is checked against the current section count.
class HeaderNode : public ItemNode
{
public:
    HeaderNode(QAbstractItemView *view, int section, Qt::Orientation orientation)
        : ItemNode(view), _section(section), _orientation(orientation)
    {
    }

    int section() const { return _section; }
    Qt::Orientation orientation() const { return _orientation; }

    // Hiding the header makes the node invalid too, not just a section number past the end of the
    // model.
    bool isValid() const override
    {
        if (!_view || !_view->model() || !shownHeader(_view, _orientation))
            return false;
        const QAbstractItemModel *model = _view->model();
        const int sections = _orientation == Qt::Horizontal ? model->columnCount(_view->rootIndex())
                                                            : model->rowCount(_view->rootIndex());
        return _section < sections;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? headerText(_view->model(), _section, _orientation)
                                                   : QString();
    }
    QRect rect() const override
    {
        QHeaderView *header = _view ? shownHeader(_view, _orientation) : nullptr;
        if (!header)
            return {};
        // The position already accounts for scrolling and moved sections and may be negative: a
        // column starting at 250 in a header scrolled by 300 is at -50, and if it is 100 wide its
        // right half still shows.
        const int at = header->sectionViewportPosition(_section);
        const int size = header->sectionSize(_section);
        const QRect local = _orientation == Qt::Horizontal ? QRect(at, 0, size, header->height())
                                                           : QRect(0, at, header->width(), size);
        return local.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        return _orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QAccessible::State state() const override
    {
        QHeaderView *header = _view ? shownHeader(_view, _orientation) : nullptr;
        if (!header)
            return {};
        // Measured against the header's own area, so a section scrolled out of the header is
        // reported as invisible.
        return placement(QRect(header->mapToGlobal(QPoint(0, 0)), header->size()));
    }

private:
    int _section;
    Qt::Orientation _orientation;
};

// The corner above the row headers and left of the column headers, while both are shown.
class CornerNode : public ItemNode
{
public:
    using ItemNode::ItemNode;

    bool isValid() const override
    {
        return _view && shownHeader(_view, Qt::Horizontal) && shownHeader(_view, Qt::Vertical);
    }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QHeaderView *columns = shownHeader(_view, Qt::Horizontal);
        const QHeaderView *rows = shownHeader(_view, Qt::Vertical);
        // The corner has no widget to ask here, so its place comes from both headers: with row
        // headers 40 wide and column headers 24 high it is a 40 by 24 rectangle ending where the
        // column headers begin.
        return QRect(columns->mapToGlobal(QPoint(-rows->width(), 0)),
                     QSize(rows->width(), columns->height()));
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override
    {
        return isValid() ? placement(QRect(_view->mapToGlobal(QPoint(0, 0)), _view->size()))
                         : QAccessible::State();
    }
};

// One cell of a table or one entry of a list. It is a node, a table cell and an action target at
// once, and interface_cast hands out the matching part.
class CellNode : public ItemNode, public QAccessibleTableCellInterface, public QAccessibleActionInterface
{
public:
    CellNode(QAbstractItemView *view, const QModelIndex &index) : ItemNode(view), _index(index) {}

    // The persistent index follows its cell when rows or columns shift and turns invalid when the
    // cell is removed, so the methods that use the view or the model's data check this first.
    bool isValid() const override { return _view && _view->model() && _index.isValid(); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const QAbstractItemModel *model = _index.model();
        if (t == QAccessible::Description)
            return model->data(_index, Qt::AccessibleDescriptionRole).toString();
        if (t != QAccessible::Name)
            return {};
        const QString spoken = model->data(_index, Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? model->data(_index, Qt::DisplayRole).toString() : spoken;
    }
    // Whichever kind of text is named, the string goes to the model as the cell's edit value, and
    // a cell that is not editable ignores it. The view's model is used because an index gives just
    // a const one.
    void setText(QAccessible::Text, const QString &text) override
    {
        if (isValid() && (_index.flags() & Qt::ItemIsEditable))
            _view->model()->setData(_index, text);
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect is relative to the viewport, which starts beside and below the headers, so
        // the viewport's origin is added and not the view's.
        return _view->visualRect(_index).translated(_view->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        return isList(_view) ? QAccessible::ListItem : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        if (!isValid())
            return {};
        QAccessible::State state = placement(QRect(_view->mapToGlobal(QPoint(0, 0)), _view->size()));
        const QItemSelectionModel *selection = _view->selectionModel();
        state.selected = selection && selection->isSelected(_index);
        state.focused = selection && selection->currentIndex() == _index;
        const QVariant check = _index.data(Qt::CheckStateRole);
        // A cell without a check value converts to 0, which is unchecked; checkable below asks for
        // both the flag and a real value, so such a cell is not announced as a check box.
        state.checked = check.toInt() == Qt::Checked;
        const Qt::ItemFlags flags = _index.flags();
        state.checkable = (flags & Qt::ItemIsUserCheckable) && check.isValid();
        if (flags & Qt::ItemIsSelectable) {
            state.selectable = true;
            state.focusable = true;
            state.multiSelectable = _view->selectionMode() == QAbstractItemView::MultiSelection;
            state.extSelectable = _view->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a void pointer, so the cast to the exact base must happen here: with
        // several bases their parts lie at different addresses, and a plain this would be misread.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // The cell in its table.
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // A list may show, say, column 2 of its model, yet it has one column for the reader, so 0 is
    // reported.
    int columnIndex() const override { return isList(_view) ? 0 : _index.column(); }
    int rowIndex() const override { return _index.row(); }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        return headerCell(columnIndex(), Qt::Horizontal);
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        return headerCell(_index.row(), Qt::Vertical);
    }
    bool isSelected() const override
    {
        return isValid() && _view->selectionModel() && _view->selectionModel()->isSelected(_index);
    }
    QAccessibleInterface *table() const override { return parent(); }

    // A reader selects or unselects the cell, as a click would.
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &action) override
    {
        // Unknown action names, a dead cell and a view that allows no selection leave the
        // selection untouched.
        if (action != toggleAction() || !isValid() || !_view->selectionModel() ||
            _view->selectionMode() == QAbstractItemView::NoSelection)
            return;
        QItemSelectionModel::SelectionFlags how =
            isSelected() ? QItemSelectionModel::Deselect : QItemSelectionModel::Select;
        // The selection model does not know the view's mode, so the old selection has to be
        // cleared here, or a single-selection view would end up with two selected items.
        if (!isSelected() && _view->selectionMode() == QAbstractItemView::SingleSelection)
            how |= QItemSelectionModel::Clear;
        // The flag widens the change from this cell to its whole line. An unselected cell in a
        // single-selection view that selects rows gets Select, Clear and Rows: its row replaces
        // the earlier one.
        if (_view->selectionBehavior() == QAbstractItemView::SelectRows)
            how |= QItemSelectionModel::Rows;
        else if (_view->selectionBehavior() == QAbstractItemView::SelectColumns)
            how |= QItemSelectionModel::Columns;
        _view->selectionModel()->select(_index, how);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Defined after TableNode, because it calls that class and needs its full definition.
    QList<QAccessibleInterface *> headerCell(int section, Qt::Orientation orientation) const;

    QPersistentModelIndex _index;
};

// The node of the view itself and the maker of its item nodes. item() is the one place where they
// are created, so asking twice for the same place gives the same node until the cache is dropped.
// The caches are mutable because Qt asks for children through const methods.
class TableNode : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TableNode(QAbstractItemView *view)
        : QAccessibleWidget(view, isList(view) ? QAccessible::List : QAccessible::Table)
    {
    }
    ~TableNode() override
    {
        // The connections capture this but are bound to the view, which can outlive the node, so
        // they must be cut before the node goes.
        stopWatching();
        dropItems();
    }

    // The node of a header section, of a cell (`orientation` none) or of the corner (`corner`), made once and
    // kept until the view's rows or columns change.
    QAccessibleInterface *item(int row, int column, std::optional<Qt::Orientation> orientation = {},
                               bool corner = false) const
    {
        // Comes before the lookup, so that a node made for a replaced model is not found in the
        // cache.
        followModel();
        // The first number keeps the kinds apart: 0 for cells, 1 and 2 for the horizontal and
        // vertical orientation, 3 for the corner. Cell (0, 2) is {0, 0, 2} and column header 2 is
        // {1, 0, 2}, so they do not collide.
        const auto key = std::make_tuple(corner ? 3 : orientation ? int(*orientation) : 0, row, column);
        if (const auto found = _items.find(key); found != _items.end())
            return QAccessible::accessibleInterface(found->second);
        QAccessibleInterface *node = nullptr;
        if (corner)
            node = new CornerNode(view());
        else if (orientation)
            node = new HeaderNode(view(), orientation == Qt::Horizontal ? column : row, *orientation);
        else
            node = new CellNode(view(), modelIndex(row, column));
        // Registering gives the node to Qt; it lives until its id is passed to
        // deleteAccessibleInterface in dropItems.
        _items[key] = QAccessible::registerAccessibleInterface(node);
        return node;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (!isOnScreen(view())) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

    // Children, in the grid the view numbers its accessibility events by: the header row (the corner, then
    // the column headers), then row by row the row's header and its cells. A hidden header takes no place.
    int childCount() const override { return (rowCount() + headerRowSize()) * gridWidth(); }
    QAccessibleInterface *child(int index) const override
    {
        // An empty grid has a child count of 0 and returns here, which also keeps the divisions
        // below from dividing by a width of 0.
        if (index < 0 || index >= childCount())
            return nullptr;
        // With three columns and both headers shown the grid is 4 wide. Index 0 is the corner,
        // index 2 the header of column 1, and index 6 lies in grid row 1, grid column 2, which is
        // cell (0, 1).
        const int gridRow = index / gridWidth();
        const int gridColumn = index % gridWidth();
        const int row = gridRow - headerRowSize();
        const int column = gridColumn - headerColumnSize();
        if (row < 0)
            return column < 0 ? item(0, 0, {}, true) : item(0, column, Qt::Horizontal);
        return column < 0 ? item(row, 0, Qt::Vertical) : cellAt(row, column);
    }
    // The reverse of child. In a grid 4 wide with both headers, cell (0, 1) gives 1 * 4 + 1 + 1 =
    // 6 and the header of row 2 gives 3 * 4 = 12.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The numbers make sense just within one view, so a node of another table is refused.
        if (!child || child->parent() != this)
            return -1;
        if (dynamic_cast<const CornerNode *>(child))
            return 0;
        if (auto *header = dynamic_cast<const HeaderNode *>(child)) {
            return header->orientation() == Qt::Horizontal
                       ? header->section() + headerColumnSize()
                       : (header->section() + headerRowSize()) * gridWidth();
        }
        if (auto *cell = dynamic_cast<const CellNode *>(child); cell && cell->isValid())
            return (cell->rowIndex() + headerRowSize()) * gridWidth() + headerColumnSize() +
                   cell->columnIndex();
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint global(x, y);
        // The column headers lie outside the view's viewport and need their own coordinates, so
        // they are tried before the cells.
        if (QHeaderView *header = shownHeader(view(), Qt::Horizontal)) {
            const QPoint at = header->viewport()->mapFromGlobal(global);
            if (header->viewport()->rect().contains(at)) {
                const int section = header->logicalIndexAt(at);
                // The empty stretch past the last column has no section; logicalIndexAt returns -1
                // there and the answer is no child.
                return section < 0 ? nullptr : item(0, section, Qt::Horizontal);
            }
        }
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(global));
        return index.isValid() ? cellAt(index.row(), columnOf(index)) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return current.isValid() ? cellAt(current.row(), columnOf(current)) : nullptr;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The table interface.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // The cell lookups of this class come through here. The bounds check keeps a stale row or
    // column number from caching a node with an invalid index.
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return item(row, column);
    }
    int columnCount() const override
    {
        if (!view()->model())
            return 0;
        // Counted below the view's root index, so a view that shows a subtree reports that part of
        // the model and not its top level.
        return isList(view()) ? 1 : view()->model()->columnCount(view()->rootIndex());
    }
    int rowCount() const override
    {
        return view()->model() ? view()->model()->rowCount(view()->rootIndex()) : 0;
    }
    QString columnDescription(int column) const override
    {
        return view()->model() ? headerText(view()->model(), column, Qt::Horizontal) : QString();
    }
    QString rowDescription(int row) const override
    {
        return view()->model() ? headerText(view()->model(), row, Qt::Vertical) : QString();
    }
    int selectedCellCount() const override { return int(selectedIndexes().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        for (const QModelIndex &index : selectedIndexes())
            cells << cellAt(index.row(), columnOf(index));
        return cells;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override { return selectedLines(Qt::Vertical); }
    QList<int> selectedRows() const override { return selectedLines(Qt::Horizontal); }
    bool isColumnSelected(int column) const override { return selectedColumns().contains(column); }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    bool selectRow(int row) override { return selectLine(row, QItemSelectionModel::Rows, true); }
    bool selectColumn(int column) override { return selectLine(column, QItemSelectionModel::Columns, true); }
    bool unselectRow(int row) override { return selectLine(row, QItemSelectionModel::Rows, false); }
    bool unselectColumn(int column) override
    {
        return selectLine(column, QItemSelectionModel::Columns, false);
    }
    // Sent only to an active accessibility bridge; the model's own signals already dropped the nodes.
    void modelChange(QAccessibleTableModelChangeEvent *) override { dropItems(); }

private:
    QAbstractItemView *view() const { return static_cast<QAbstractItemView *>(widget()); }

    // The model's index of a cell, and the cell's column of an index: a list shows one column of its model.
    QModelIndex modelIndex(int row, int column) const
    {
        const auto *list = qobject_cast<const QListView *>(view());
        // For a list the column argument is ignored: with model column 2, row 4 always maps to
        // index (4, 2). columnOf is the way back.
        return view()->model()->index(row, list ? list->modelColumn() : column, view()->rootIndex());
    }
    int columnOf(const QModelIndex &index) const { return isList(view()) ? 0 : index.column(); }
    // Both header sizes are 0 or 1 and serve as offsets in the grid, so hiding a header shifts the
    // child numbers.
    int headerRowSize() const { return shownHeader(view(), Qt::Horizontal) ? 1 : 0; }
    int headerColumnSize() const { return shownHeader(view(), Qt::Vertical) ? 1 : 0; }
    int gridWidth() const { return columnCount() + headerColumnSize(); }

    QModelIndexList selectedIndexes() const
    {
        QItemSelectionModel *selection = view()->selectionModel();
        return selection ? selection->selectedIndexes() : QModelIndexList();
    }

    // The wholly selected rows (horizontal lines) or columns (vertical ones).
    QList<int> selectedLines(Qt::Orientation lines) const
    {
        QList<int> numbers;
        QItemSelectionModel *selection = view()->selectionModel();
        if (!selection)
            return numbers;
        const bool rows = lines == Qt::Horizontal;
        // selectedRows(0) returns one index in column 0 for each row whose columns are all
        // selected, so a row with a single selected cell is left out; selectedColumns(0) does the
        // same for columns.
        for (const QModelIndex &index : rows ? selection->selectedRows(0) : selection->selectedColumns(0))
            numbers << (rows ? index.row() : index.column());
        return numbers;
    }

    // Selects or unselects a whole line through its first cell, which the Rows or Columns flag
    // widens. True means the request was passed to the selection model; a missing selection model,
    // a view without selection or a line outside the model gives false.
    bool selectLine(int line, QItemSelectionModel::SelectionFlag lines, bool select)
    {
        QItemSelectionModel *selection = view()->selectionModel();
        if (!selection || view()->selectionMode() == QAbstractItemView::NoSelection)
            return false;
        const bool row = lines == QItemSelectionModel::Rows;
        const QModelIndex index = modelIndex(row ? line : 0, row ? 0 : line);
        if (!index.isValid())
            return false;
        QItemSelectionModel::SelectionFlags how =
            lines | (select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
        // As in CellNode::doAction, the single-selection rule has to be applied by hand.
        if (select && view()->selectionMode() == QAbstractItemView::SingleSelection)
            how |= QItemSelectionModel::Clear;
        selection->select(index, how);
        return true;
    }

    // Watches the view's model: any change of its rows or columns drops the item nodes, which point at places
    // in the old shape. A new model is watched in place of the old one.
    void followModel() const
    {
        QAbstractItemModel *model = view()->model();
        if (model == _model)
            return;
        // Nodes of the former model go first, as their indexes belong to it; then its connections
        // are cut before the new ones replace them in _watch.
        dropItems();
        stopWatching();
        _model = model;
        if (!model)
            return;
        const auto drop = [this] { dropItems(); };
        using M = QAbstractItemModel;
        // Changes of mere data need no watching, because the nodes read texts and states from the
        // model when asked.
        _watch = {QObject::connect(model, &M::modelReset, view(), drop),
                  QObject::connect(model, &M::layoutChanged, view(), drop),
                  QObject::connect(model, &M::rowsInserted, view(), drop),
                  QObject::connect(model, &M::rowsRemoved, view(), drop),
                  QObject::connect(model, &M::rowsMoved, view(), drop),
                  QObject::connect(model, &M::columnsInserted, view(), drop),
                  QObject::connect(model, &M::columnsRemoved, view(), drop),
                  QObject::connect(model, &M::columnsMoved, view(), drop)};
    }

    void stopWatching() const
    {
        for (const QMetaObject::Connection &connection : std::exchange(_watch, {}))
            QObject::disconnect(connection);
    }

    void dropItems() const
    {
        // The map is emptied before the nodes are deleted, so a lookup during the deletion cannot
        // find an id that is about to die. Pointers that item() returned earlier are no longer
        // valid after this.
        const auto items = std::exchange(_items, {});
        for (const auto &[key, id] : items)
            QAccessible::deleteAccessibleInterface(id);
    }

    mutable std::map<std::tuple<int, int, int>, QAccessible::Id> _items;
    mutable QPointer<QAbstractItemModel> _model;
    mutable QList<QMetaObject::Connection> _watch;
};

// Takes the header from the table's own cache, so a reader gets the same node here as through
// child(). The list is empty when that header is hidden, when the cell is invalid or when the
// view's node is not a TableNode.
QList<QAccessibleInterface *> CellNode::headerCell(int section, Qt::Orientation orientation) const
{
    if (!isValid() || !shownHeader(_view, orientation))
        return {};
    auto *table = dynamic_cast<TableNode *>(parent());
    if (!table)
        return {};
    return {orientation == Qt::Horizontal ? table->item(0, section, orientation)
                                          : table->item(section, 0, orientation)};
}

// Asked with each class name of an object from the most derived up, the last installed factory first: a
// table or list view of any class gets this node before Qt's own is made.
QAccessibleInterface *tableViewFactory(const QString &, QObject *object)
{
    // The class name is ignored because the casts also accept derived classes. Both types derive
    // from QAbstractItemView, which makes the static cast valid; other objects, tree views among
    // them, get null and are left to the remaining factories.
    if (qobject_cast<QTableView *>(object) || qobject_cast<QListView *>(object))
        return new TableNode(static_cast<QAbstractItemView *>(object));
    return nullptr;
}

} // namespace

namespace TableViewAccessible
{

// Qt keeps the node it has once made for an object, so views queried before this call keep their
// former node.
void install()
{
    // Qt keeps one entry per factory however often it is asked.
    QAccessible::installFactory(tableViewFactory);
}

} // namespace TableViewAccessible
