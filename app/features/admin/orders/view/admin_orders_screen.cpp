#include "features/admin/orders/view/admin_orders_screen.h"

#include "features/admin/orders/view/desktop/orders_screen_desktop.h"
#include "features/admin/orders/view/mobile/orders_screen_mobile.h"
#include "gui/frame/app_scaffold.h"
#include "platform/get.h"

#include <QVBoxLayout>

AdminOrdersScreen::AdminOrdersScreen(QWidget *parent)
    : AdminOrdersScreen(Get::find<AdminOrderController>(), parent)
{
}

AdminOrdersScreen::AdminOrdersScreen(AdminOrderController *board, QWidget *parent)
    // Chosen by the window's width, as the board decides between replacing and appending pages: the
    // page frame's side menu takes part of the width from 1024 on.
    : ResponsiveSwitch([board] { return new OrdersScreenDesktop(board); },
                       [board] { return new OrdersScreenMobile(board); }, parent),
      _board(board)
{
    setObjectName(QStringLiteral("adminOrdersScreen"));
    if (board)
        board->catchUpWithFilters();
}

AdminOrdersScreen::~AdminOrdersScreen()
{
    if (_board && Get::maybeFind<AdminOrderController>() == _board)
        _board->clearAllFilters(/*fetch=*/false);
}

OrdersScreen::OrdersScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ordersScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AppScaffold::Options options;
    options.showBackButton = false;
    layout->addWidget(new AppScaffold(new AdminOrdersScreen, options, this));
}
