#pragma once
// The guest's full menu as one table, grouped by category: the cached table first, then the backend's,
// with the cart button floating over it. Its controller comes with the page's route. Every row has its
// place in the table, but a row is built only when it first comes near the part shown.

#include "core/models/response_model/user_order/full_menu_response.h"

#include <QList>
#include <QProperty>
#include <QWidget>
#include <vector>

class CardFlow;
class FullMenuController;
class QStackedLayout;
class UserOrderController;
struct GuestReach;

class FullMenuScreen : public QWidget
{
    Q_OBJECT
public:
    // The route's full menu and the visit whose cart the rows add to.
    FullMenuScreen(FullMenuController &menu, UserOrderController &visit, const GuestReach &reach,
                   QWidget *parent = nullptr);

private:
    void rebuild();
    // Gives every band and dish of the shown table its place, none of them built yet.
    void showRows();

    FullMenuController &_menu;
    UserOrderController &_visit;
    QStackedLayout *_states = nullptr;
    QWidget *_loading = nullptr;
    QWidget *_empty = nullptr;
    QWidget *_tablePage = nullptr;
    CardFlow *_rows = nullptr;
    QList<MenuCategory> _shown; // the table the rows show
    std::vector<QPropertyNotifier> _notifiers;
};
