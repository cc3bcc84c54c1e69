#pragma once
// What the desktop and the mobile tables pages share: the search box bound to the controller, the
// "Add Table" button, and the body that shows a progress indicator during the very first load and the card
// grid in a scroll area otherwise.

#include "features/admin/tables/widgets/tables_grid.h"
#include "gui/kit/app_text_field.h" // complete: callers hand the search field on as a QWidget

#include <QPropertyNotifier>
#include <QStackedWidget>
#include <functional>

class QScrollArea;
class TablesController;

namespace TablesPageParts
{

// The search field: bound to searchController, every change runs onSearch.
AppTextField *searchField(TablesController *controller, QWidget *parent);
QWidget *addTableButton(TablesController *controller, QWidget *parent);

} // namespace TablesPageParts

class TablesBody : public QStackedWidget
{
    Q_OBJECT
public:
    // `wrap` may put the scroll area into a widget of its own (the mobile page's infinite list).
    using Wrap = std::function<QWidget *(QScrollArea *)>;
    TablesBody(TablesController *controller, TableCard::Variant variant, Wrap wrap = {},
               QWidget *parent = nullptr);
    TablesGrid *grid() const { return _grid; }
    QScrollArea *scrollArea() const { return _scroll; }
    bool isShowingProgress() const;

private:
    void update();

    TablesController *_controller;
    TablesGrid *_grid;
    QScrollArea *_scroll;
    QPropertyNotifier _loadingWatch;
    QPropertyNotifier _listWatch;
};
