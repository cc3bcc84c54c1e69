#pragma once
// The order details page: one order in full (date, status, customer, table, payment and GST; its lines, or
// its invoice's once loaded; special instructions; charges), the status timeline and the invoice actions.
// Everything comes from the registered order board's open order and invoice and from the session's payment
// settings; the page redraws whenever one of them changes. Below 1024 logical pixels the mobile layout
// (app bar, stacked cards, action tiles at the bottom), from there the desktop one (admin header, page header
// with the actions, two columns).

#include "features/admin/orders/widgets/order_details_cards.h"
#include "gui/kit/responsive_switch.h"

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <vector>

class AdminOrderController;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;

// What both layouts share: the redraw on every change of what the page shows, the progress line and the
// scrolling body. The expanded item rows and the scroll position survive a redraw.
class OrderDetailsLayout : public QWidget
{
    Q_OBJECT
public:
    bool isMobile() const { return _mobile; }

protected:
    OrderDetailsLayout(AdminOrderController *board, bool mobile, QWidget *parent);
    // Builds the frame around the title slot, the progress line and the body; called once by the subclass.
    void assemble(QWidget *frameTop, QVBoxLayout *column);
    // The bar that carries the page title (and on the desktop the actions).
    virtual QWidget *titleBar(const QString &title) = 0;
    AdminOrderController *board() const { return _board; }

private:
    void redraw();
    QWidget *body(const OrderDetailsData &shown);

    QPointer<AdminOrderController> _board;
    bool _mobile;
    OrderDetailsCards::ExpandedRows _expanded;
    QVBoxLayout *_titleSlot = nullptr;
    QProgressBar *_progress = nullptr;
    QScrollArea *_scroll = nullptr;
    std::vector<QPropertyNotifier> _watches;
};

class AdminOrderDetailsDesktop : public OrderDetailsLayout
{
    Q_OBJECT
public:
    explicit AdminOrderDetailsDesktop(AdminOrderController *board, QWidget *parent = nullptr);

protected:
    QWidget *titleBar(const QString &title) override;
};

class AdminOrderDetailsMobile : public OrderDetailsLayout
{
    Q_OBJECT
public:
    explicit AdminOrderDetailsMobile(AdminOrderController *board, QWidget *parent = nullptr);

protected:
    QWidget *titleBar(const QString &title) override;
};

class AdminOrderDetailsWidget : public ResponsiveSwitch
{
    Q_OBJECT
public:
    explicit AdminOrderDetailsWidget(QWidget *parent = nullptr);

private:
    AdminOrderDetailsWidget(const QPointer<AdminOrderController> &board, QWidget *parent);
};
