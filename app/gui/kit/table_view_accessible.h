#pragma once
// The accessible node of every table and list view and of its cells. Qt's own cell node counts as shown
// whenever the cell's rectangle meets the view's, even while the view is hidden (a page under another page,
// the list of a closed drop-down): a screen reader then reads every row of what nobody sees. These nodes
// read the same (a cell by its text, role cell or list item, with its row and column headers and the
// table's own interface), and a cell or header of a view that is hidden, or lies outside its window, says
// it is invisible and off screen. The nodes of a view's cells are made again after every change of its rows
// or columns, so no node points at a row that is gone.

namespace TableViewAccessible
{

// Makes table and list views of every class use these nodes; call it once, before the first window is
// shown.
void install();

} // namespace TableViewAccessible
