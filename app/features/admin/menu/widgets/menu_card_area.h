#pragma once
// The card area of both menu layouts: a progress indicator while the page loads with the loader, the card
// grid in a vertical scroll view while there are dishes, and the empty state otherwise (also when filters or
// search match nothing). The mobile area reloads the first page when pulled down past its top and
// loads the next page near the end of the list.

#include "features/admin/menu/widgets/menu_card_grid.h"

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <vector>

class QScrollArea;
class QStackedLayout;

class MenuCardArea : public QWidget
{
    Q_OBJECT
public:
    MenuCardArea(AppMenuController *controller, MenuCardGrid::Kind kind, QWidget *parent = nullptr);

    MenuCardGrid *grid() const { return _grid; }
    // "loading", "cards" or "empty".
    QString shownState() const;

private:
    void refresh();

    QPointer<AppMenuController> _controller;
    QStackedLayout *_stack;
    QScrollArea *_scroll;
    MenuCardGrid *_grid;
    std::vector<QPropertyNotifier> _watchers;
};
