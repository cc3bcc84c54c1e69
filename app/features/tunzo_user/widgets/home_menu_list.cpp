#include "features/tunzo_user/widgets/home_menu_list.h"

#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/widgets/food_card_list.h"
#include "features/tunzo_user/widgets/user_loading_widget.h"
#include "gen/assets.h"
#include "gui/kit/empty_state_widget.h"
#include "platform/translator.h"

#include <QVBoxLayout>

namespace
{

// Room under the last card so that the floating bottom bar does not cover it.
constexpr int roomForBottomBar = 90;

} // namespace

HomeMenuList::HomeMenuList(UserOrderController *visit, QScrollArea *scroll, QWidget *parent)
    : QWidget(parent), _visit(visit)
{
    setObjectName(QStringLiteral("homeMenuList"));
    auto *states = new QVBoxLayout(this);
    states->setContentsMargins(0, 0, 0, 0);
    _loading = new UserLoadingWidget(trKey(QStringLiteral("loading")), 120, this);
    _loading->setMinimumHeight(260);
    _empty = new EmptyStateWidget({.imagePath = Assets::icons::emptyMenu.resourcePath(),
                                   .title = trKey(QStringLiteral("noMenuItemsFound")),
                                   .imageWidth = 180,
                                   .imageHeight = 180},
                                  this);
    _empty->setObjectName(QStringLiteral("homeMenuEmpty"));
    _dishes = new QWidget(this);
    auto *column = new QVBoxLayout(_dishes);
    column->setContentsMargins(10, 0, 10, roomForBottomBar);
    _cards = new FoodCardList(_dishes);
    _cards->watch(scroll);
    column->addWidget(_cards);
    column->addStretch(1);
    states->addWidget(_loading);
    states->addWidget(_empty);
    states->addWidget(_dishes);
    if (_visit) {
        _notifiers.push_back(_visit->isLoading.addNotifier([this] { follow(); }));
        _notifiers.push_back(_visit->menuList.addNotifier([this] { follow(); }));
        _notifiers.push_back(_visit->displayedMenuList.addNotifier([this] { follow(); }));
    }
    follow();
}

HomeMenuList::State HomeMenuList::state() const
{
    return !_loading->isHidden() ? State::loading : !_empty->isHidden() ? State::empty : State::dishes;
}

void HomeMenuList::follow()
{
    if (!_visit || (_visit->isLoading.value() && _visit->menuList.value().isEmpty())) {
        showState(_loading);
        return;
    }
    const QList<MenuItem> &shown = _visit->displayedMenuList.value();
    if (shown.isEmpty()) {
        showState(_empty);
        return;
    }
    _cards->setItems(shown);
    showState(_dishes);
}

void HomeMenuList::showState(QWidget *state)
{
    for (QWidget *each : {_loading, _empty, _dishes})
        each->setVisible(each == state);
}
