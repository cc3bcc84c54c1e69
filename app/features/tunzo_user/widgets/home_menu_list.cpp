#include "features/tunzo_user/widgets/home_menu_list.h"

#include "features/tunzo_user/controller/guest_menu.h"
#include "features/tunzo_user/controller/guest_visit.h"
#include "features/tunzo_user/widgets/food_card_list.h"
#include "features/tunzo_user/widgets/user_loading_widget.h"
#include "gen/assets.h"
#include "gui/kit/dialog_parts.h"
#include "gui/kit/empty_state_widget.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QLabel>
#include <QVBoxLayout>

namespace
{

// Room under the last card so that the floating bottom bar does not cover it.
constexpr int roomForBottomBar = 90;

} // namespace

HomeMenuList::HomeMenuList(GuestVisit *visit, GuestMenu *menu, GuestCart *cart, QScrollArea *scroll,
                           QWidget *parent)
    : QWidget(parent), _visit(visit), _menu(menu)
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
    _cards = new FoodCardList(menu, cart, _dishes);
    _cards->watch(scroll);
    column->addWidget(_cards);
    column->addStretch(1);
    _problem = problemNotice();
    states->addWidget(_loading);
    states->addWidget(_empty);
    states->addWidget(_dishes);
    states->addWidget(_problem);
    if (_visit && _menu) {
        _notifiers.push_back(_visit->loadProblem.addNotifier([this] { follow(); }));
        _notifiers.push_back(_visit->isLoading.addNotifier([this] { follow(); }));
        _notifiers.push_back(_menu->menuList.addNotifier([this] { follow(); }));
        _notifiers.push_back(_menu->displayedMenuList.addNotifier([this] { follow(); }));
    }
    follow();
}

QWidget *HomeMenuList::problemNotice()
{
    auto *notice = new QWidget(this);
    notice->setObjectName(QStringLiteral("homeMenuProblem"));
    notice->setMinimumHeight(260);
    auto *column = new QVBoxLayout(notice);
    column->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s6);
    column->setSpacing(Spacing::s3);
    column->addStretch(1);
    column->addWidget(DialogParts::iconBadge(notice, AppIcon::warning, AppTheme::alertRed, 64), 0,
                      Qt::AlignHCenter);
    _problemText = new QLabel(notice);
    _problemText->setObjectName(QStringLiteral("homeMenuProblemText"));
    _problemText->setTextFormat(Qt::PlainText);
    _problemText->setWordWrap(true);
    _problemText->setAlignment(Qt::AlignCenter);
    _problemText->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    StyleRole::set(_problemText, Style::Role::hint);
    column->addWidget(_problemText);
    column->addStretch(1);
    return notice;
}

HomeMenuList::State HomeMenuList::state() const
{
    if (!_problem->isHidden())
        return State::problem;
    return !_loading->isHidden() ? State::loading : !_empty->isHidden() ? State::empty : State::dishes;
}

void HomeMenuList::follow()
{
    if (!_visit || !_menu) {
        showState(_loading);
        return;
    }
    if (!_visit->loadProblem.value().isEmpty() && _menu->menuList.value().isEmpty()) {
        _problemText->setText(_visit->loadProblem.value());
        _problemText->setAccessibleName(_problemText->text());
        showState(_problem);
        return;
    }
    if (_visit->isLoading.value() && _menu->menuList.value().isEmpty()) {
        showState(_loading);
        return;
    }
    const QList<MenuItem> &shown = _menu->displayedMenuList.value();
    if (shown.isEmpty()) {
        showState(_empty);
        return;
    }
    // A search on the search page changes the displayed dishes under the covered home: its cards follow
    // when the home shows again rather than being built for a page nobody sees.
    _cardsBehind = window()->isVisible() && !isVisible();
    if (!_cardsBehind)
        _cards->setItems(shown);
    showState(_dishes);
}

void HomeMenuList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_cardsBehind)
        follow();
}

void HomeMenuList::showState(QWidget *state)
{
    for (QWidget *each : {_loading, _empty, _dishes, _problem})
        each->setVisible(each == state);
}
