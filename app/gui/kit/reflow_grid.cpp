/*
 * Lays its widgets out row by row and, on each resize, asks the callback for a column count,
 * moving them only if it differs from the last.
 */
#include "gui/kit/reflow_grid.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <algorithm>

ReflowGrid::ReflowGrid(QList<QWidget *> items, std::function<int(int width)> columnsFor,
                       Qt::Alignment itemAlignment, QWidget *parent)
    : QWidget(parent), _items(std::move(items)), _columnsFor(std::move(columnsFor)),
      _itemAlignment(itemAlignment), _grid(new QGridLayout(this))
{
    _grid->setContentsMargins(0, 0, 0, 0);
    for (QWidget *item : std::as_const(_items))
        item->setParent(this);
    // Places the items before a width is known; `_columns` starts at 0, so this call is not
    // skipped.
    arrange(1);
}

void ReflowGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(_columnsFor(event->size().width()));
}

void ReflowGrid::arrange(int columns)
{
    columns = std::max(columns, 1);
    if (columns == _columns)
        return;
    _columns = columns;
    for (QWidget *item : std::as_const(_items))
        _grid->removeWidget(item);
    for (int i = 0; i < _items.size(); ++i)
        _grid->addWidget(_items.at(i), i / columns, i % columns, _itemAlignment);
    _mostColumns = std::max(_mostColumns, columns);
    // The layout keeps columns once used: going from 3 to 2 must clear the third's stretch, or it
    // would still take a share.
    for (int c = 0; c < _mostColumns; ++c)
        _grid->setColumnStretch(c, c < columns ? 1 : 0);
}
