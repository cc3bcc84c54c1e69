/*
 * Places widgets row by row in a grid and deals them out again in the order they were added
 * whenever a resize changes the column count.
 */
#include "gui/kit/width_columns.h"

#include <QGridLayout>
#include <QResizeEvent>

WidthColumns::WidthColumns(Options options, QWidget *parent)
    : QWidget(parent), _options(options), _grid(new QGridLayout(this))
{
    _grid->setContentsMargins(0, 0, 0, 0);
    // The count already is 1, so this call only sets the spacing.
    arrange(1);
}

void WidthColumns::addWidget(QWidget *widget)
{
    _widgets << widget;
    const int index = int(_widgets.size()) - 1;
    // In two columns the third widget, index 2, goes to row 1, column 0.
    _grid->addWidget(widget, index / _columns, index % _columns, _options.cellAlignment);
}

void WidthColumns::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(event->size().width() >= _options.twoColumnsFrom ? 2 : 1);
}

void WidthColumns::arrange(int columns)
{
    const bool changed = columns != _columns;
    _columns = columns;
    _grid->setHorizontalSpacing(_options.spacing);
    _grid->setVerticalSpacing(columns == 2 ? _options.spacing : _options.singleSpacing);
    if (!changed)
        return;
    for (QWidget *widget : _widgets)
        _grid->removeWidget(widget);
    // Resetting the second column's stretch to 0 keeps it from claiming width while empty.
    for (int column = 0; column < 2; ++column)
        _grid->setColumnStretch(column, column < columns ? 1 : 0);
    for (int i = 0; i < _widgets.size(); ++i)
        _grid->addWidget(_widgets[i], i / columns, i % columns, _options.cellAlignment);
}
