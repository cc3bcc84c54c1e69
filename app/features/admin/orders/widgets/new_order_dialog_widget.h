#pragma once
// The dialog of a guest's new order, opened by the staff live connection one order at a time: table,
// message, total and the ordered products, with Accept (the order goes into preparation and the orders
// page opens), Reject (after the question every cancel asks, the order is cancelled; "No" leaves the
// dialog open) and Close (nothing changes). A tap outside does not close it.
//
//   co_await NewOrderDialogWidget::open(order); // completes when the dialog has closed

#include "core/models/response_model/user_order/socket_order_model.h"
#include "core/utils/order_status.h"

#include <QWidget>
#include <qcorotask.h>

class QLabel;
class QScrollArea;
class QToolButton;

class NewOrderDialogWidget : public QWidget
{
    Q_OBJECT
public:
    // Windows narrower than this get the compact form: 90 % of the width, at most 54 % of the height and
    // at least 300 pixels high; wider ones a 430-pixel card at most 75 % of the height, at least 350 high.
    static constexpr int kCompactBelowWidth = 600;
    static constexpr int kCardWidth = 430;

    explicit NewOrderDialogWidget(SocketOrderModel order, QWidget *parent = nullptr);

    // Opens the dialog for `order` on the navigator and completes when it closes.
    static QCoro::Task<void> open(SocketOrderModel order);

    const SocketOrderModel &order() const { return _order; }
    // Whether the window the dialog sits in gets the compact form.
    bool isCompact() const;
    QSize sizeHint() const override;

private:
    QWidget *buildHeader(QWidget *parent);
    QWidget *buildBody(QWidget *parent);
    QWidget *buildProducts(QWidget *parent);
    QWidget *buildButtons(QWidget *parent);
    QSize windowSize() const;
    // Takes the height its content asks for now (within its bounds), staying centred where it is shown.
    void refit();
    void close();
    void accept();
    QCoro::Task<void> reject();
    // Not awaited: the dialog is gone by the time the change is sent.
    static void startStatusChange(const QString &orderId, OrderStatus status);

    SocketOrderModel _order;
    QScrollArea *_body = nullptr;
    bool _askingToReject = false;
};
