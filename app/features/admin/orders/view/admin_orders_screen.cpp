#include "features/admin/orders/view/admin_orders_screen.h"

#include "core/helpers/helpers.h"
#include "core/widgets/app_scaffold.h"
#include "features/admin/orders/view/desktop/orders_screen_desktop.h"
#include "features/admin/orders/view/mobile/orders_screen_mobile.h"
#include "platform/get.h"

#include <QResizeEvent>
#include <QVBoxLayout>

AdminOrdersScreen::AdminOrdersScreen(QWidget *parent)
    : QWidget(parent), _board(Get::find<AdminOrderController>())
{
    setObjectName(QStringLiteral("adminOrdersScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    choose(width() >= Helpers::kDesktopMinWidth);
}

AdminOrdersScreen::~AdminOrdersScreen()
{
    if (_board && Get::maybeFind<AdminOrderController>() == _board)
        _board->clearAllFilters(/*fetch=*/false);
}

void AdminOrdersScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool desktop = event->size().width() >= Helpers::kDesktopMinWidth;
    if (desktop != _desktop)
        choose(desktop);
}

void AdminOrdersScreen::choose(bool desktop)
{
    delete _current;
    _desktop = desktop;
    if (desktop)
        _current = new OrdersScreenDesktop(_board, this);
    else
        _current = new OrdersScreenMobile(_board, this);
    layout()->addWidget(_current);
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
