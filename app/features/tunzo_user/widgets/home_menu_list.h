#pragma once
// The home's menu: the loading view while the menu loads and nothing is shown yet, "No Menu Item Found"
// when the filters leave nothing, else the food cards of the displayed dishes with room under the last one
// for the floating bottom bar. Follows the visit's displayed dishes and loading state.

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <vector>

class FoodCardList;
class QScrollArea;
class UserOrderController;

class HomeMenuList : public QWidget
{
    Q_OBJECT
public:
    HomeMenuList(UserOrderController *visit, QScrollArea *scroll, QWidget *parent = nullptr);

    enum class State { loading, empty, dishes };
    State state() const;

private:
    void follow();
    void showState(QWidget *state);

    QPointer<UserOrderController> _visit;
    QWidget *_loading;
    QWidget *_empty;
    QWidget *_dishes;
    FoodCardList *_cards;
    std::vector<QPropertyNotifier> _notifiers;
};
