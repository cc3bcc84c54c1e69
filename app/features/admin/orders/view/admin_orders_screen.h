#pragma once
// The board page: the mobile arrangement while the window is narrower than 1024 logical pixels, the desktop
// one from there, chosen again on every resize across that width. Closing the page clears the board's filters
// without a reload, so the next visit starts without the day filter.

#include <QPointer>
#include <QWidget>

#include "features/admin/orders/controller/admin_order_controller.h"
#include "gui/kit/responsive_switch.h"

class AdminOrdersScreen : public ResponsiveSwitch
{
    Q_OBJECT
public:
    explicit AdminOrdersScreen(QWidget *parent = nullptr);
    ~AdminOrdersScreen() override;

private:
    explicit AdminOrdersScreen(AdminOrderController *board, QWidget *parent);

    QPointer<AdminOrderController> _board;
};

// The page opened by route "/OrdersScreen": the page frame without a back button around the board.
class OrdersScreen : public QWidget
{
    Q_OBJECT
public:
    explicit OrdersScreen(QWidget *parent = nullptr);
};
