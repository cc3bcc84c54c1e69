#include "features/tunzo_user/view/my_cart_screen.h"

#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/widgets/cart_bottom_summary.h"
#include "features/tunzo_user/widgets/cart_card_parts.h"
#include "features/tunzo_user/widgets/cart_item_tile.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "features/tunzo_user/widgets/user_loyalty_banner.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

MyCartScreen::MyCartScreen(UserOrderController &visit, const GuestReach &reach, QWidget *parent)
    : QWidget(parent), _visit(visit), _cart(visit.cart())
{
    setObjectName(QStringLiteral("myCartScreen"));
    StyleRole::set(this, Style::Role::page);
    guestSubPage(this, reach, QStringLiteral("My Cart"), buildBody(),
                 new CartBottomSummary(&_cart, reach, this));
    connect(&_visit, &UserOrderController::cartItemsChanged, this, &MyCartScreen::rebuildLines);
    // Whether a line's portion can be changed depends on its dish in the menu.
    _menuNotifier = _visit.menuList.addNotifier([this] { rebuildLines(); });
    rebuildLines();
}

QWidget *MyCartScreen::buildBody()
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("myCartScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    StyleRole::set(scroll, Style::Role::bare);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);

    _card = new QWidget(content);
    _card->setObjectName(QStringLiteral("myCartCard"));
    StyleRole::set(_card, Style::Role::card);
    _card->setAttribute(Qt::WA_StyledBackground);
    auto *cardColumn = new QVBoxLayout(_card);
    cardColumn->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s3, Spacing::s3);
    cardColumn->setSpacing(Spacing::s3);
    _lines = new QVBoxLayout;
    _lines->setSpacing(Spacing::s2);
    cardColumn->addLayout(_lines);
    cardColumn->addWidget(new CartAddMoreRow(_card), 0, Qt::AlignLeft);
    cardColumn->addWidget(new CartInstructionsButton(&_cart, _card));
    cardColumn->addWidget(new UserLoyaltyBanner(&_cart, /*inCart=*/true, _card));

    _empty = new CartEmptyWidget(content);
    auto *stackHost = new QWidget(content);
    _body = new QStackedLayout(stackHost);
    _body->addWidget(_card);
    _body->addWidget(_empty);
    column->addWidget(stackHost);
    column->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

void MyCartScreen::rebuildLines()
{
    // A counter's own click may have started this: the old tiles are retired after it returns.
    clearLayoutLater(_lines);
    const QList<CartMenuItem> lines = _visit.cartItems();
    for (int index = 0; index < lines.size(); ++index)
        _lines->addWidget(new CartItemTile(&_cart, &_visit.menu(), lines.at(index), index, _card));
    _body->setCurrentWidget(lines.isEmpty() ? _empty : _card);
}
