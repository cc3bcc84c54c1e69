#pragma once
// The home's menu: what keeps the menu from showing when something does (the backend out of reach, an
// unknown table) and no dish is shown, else the loading view while the menu loads and nothing is shown yet,
// "No Menu Item Found" when the filters leave nothing, else the food cards of the displayed dishes with room
// under the last one for the floating bottom bar. Follows the menu's displayed dishes and the visit's
// loading state and load problem; its cards add to the given cart.

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <vector>

class FoodCardList;
class QLabel;
class QScrollArea;
class GuestCart;
class GuestMenu;
class GuestVisit;

class HomeMenuList : public QWidget
{
    Q_OBJECT
public:
    HomeMenuList(GuestVisit *visit, GuestMenu *menu, GuestCart *cart, QScrollArea *scroll,
                 QWidget *parent = nullptr);

    enum class State { loading, empty, dishes, problem };
    State state() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *problemNotice();
    void follow();
    void showState(QWidget *state);

    QPointer<GuestVisit> _visit;
    QPointer<GuestMenu> _menu;
    QWidget *_loading;
    QWidget *_empty;
    QWidget *_dishes;
    QWidget *_problem;
    QLabel *_problemText;
    FoodCardList *_cards;
    bool _cardsBehind = false; // the dishes changed while another page of the running window covered the home
    std::vector<QPropertyNotifier> _notifiers;
};
