#pragma once
// The "Order Progress" card of the order details page: the open order's steps as round markers joined by
// lines, the steps reached filled in the brand colour. A tap on a step sets the order to that status through
// the board's status change, forwards or backwards, unless the timeline is locked (a completed order with
// an invoice), the order has no identifier or the user may not edit orders. Rebuilt whenever the open order
// changes; the compact form below 1024 logical pixels.

#include "features/admin/orders/controller/order_status_steps.h"

#include <QFrame>
#include <QPointer>
#include <QPropertyNotifier>
#include <functional>
#include <qcorotask.h>

class AdminOrderController;

// The drawn steps; a tap reports the step's status.
class OrderStatusProgressForm : public QFrame
{
    Q_OBJECT
public:
    OrderStatusProgressForm(const OrderStatusSteps &shown, bool canEditOrder, bool compact,
                            std::function<void(OrderStatus)> onTap, QWidget *parent = nullptr);
};

class OrderStatusProgressDesktop : public OrderStatusProgressForm
{
    Q_OBJECT
public:
    OrderStatusProgressDesktop(const OrderStatusSteps &shown, bool canEditOrder,
                               std::function<void(OrderStatus)> onTap, QWidget *parent = nullptr)
        : OrderStatusProgressForm(shown, canEditOrder, false, std::move(onTap), parent)
    {
    }
};

class OrderStatusProgressMobile : public OrderStatusProgressForm
{
    Q_OBJECT
public:
    OrderStatusProgressMobile(const OrderStatusSteps &shown, bool canEditOrder,
                              std::function<void(OrderStatus)> onTap, QWidget *parent = nullptr)
        : OrderStatusProgressForm(shown, canEditOrder, true, std::move(onTap), parent)
    {
    }
};

class OrderStatusProgress : public QWidget
{
    Q_OBJECT
public:
    explicit OrderStatusProgress(AdminOrderController *board, QWidget *parent = nullptr);

    const OrderStatusSteps &shown() const { return _shown; }
    // Sets the open order to `status` when the timeline takes taps.
    QCoro::Task<> tapStep(OrderStatus status);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();

    QPointer<AdminOrderController> _board;
    QPropertyNotifier _orderWatch;
    OrderStatusSteps _shown;
    QWidget *_form = nullptr;
    bool _compact = false;
};
