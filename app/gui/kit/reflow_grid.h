#pragma once
// Widgets in reading order on a grid whose number of columns follows the grid's own width: `columnsFor`
// gives the number for a width. The widgets move only when that number changes; the used columns share
// the width equally.
//
//   auto *grid = new ReflowGrid(boxes, [](int width) { return width >= 560 ? 2 : 1; });

#include <QList>
#include <QWidget>
#include <functional>

class QGridLayout;

class ReflowGrid : public QWidget
{
    Q_OBJECT
public:
    ReflowGrid(QList<QWidget *> items, std::function<int(int width)> columnsFor,
               Qt::Alignment itemAlignment = {}, QWidget *parent = nullptr);

    int columns() const { return _columns; }
    QGridLayout *grid() const { return _grid; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange(int columns);

    QList<QWidget *> _items;
    std::function<int(int)> _columnsFor;
    Qt::Alignment _itemAlignment;
    int _columns = 0;
    int _mostColumns = 0;
    QGridLayout *_grid;
};
