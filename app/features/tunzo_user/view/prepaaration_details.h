#pragma once
// The guest's order progress page: for every order of the guest's history at this table, a countdown card
// and the assistance card while it is open, its dishes with their preparation times and its special
// instructions; then "Add More Items", the combined bill and, once every order that is not cancelled has
// been delivered, "Request Bill & Pay" (also in the bottom bar). It follows the history.
//
// Leaving the page (and "Add More Items") makes the next order join the group of the first order.

#include "core/models/response_model/menu/common_menu_res.h"
#include "core/models/response_model/user_order/order_history_response.h"

#include <QPointer>
#include <QProperty>
#include <QWidget>

class OrderHistoryController;
class UserOrderController;
class QVBoxLayout;
struct GuestReach;

class PrepaarationDetails : public QWidget
{
    Q_OBJECT
public:
    // The history's orders; the visit's menu gives the dishes' preparation times.
    PrepaarationDetails(OrderHistoryController &history, UserOrderController &visit, const GuestReach &reach,
                        QWidget *parent = nullptr);
    ~PrepaarationDetails() override;

    // Asks the staff for the bill and opens the payment page.
    void requestBillAndPay();

private:
    // The next order joins the group of the first order.
    void joinFirstOrderGroup();
    void rebuild();
    void addOrderSection(const OrderHistory &order);
    QWidget *buildBottomBar();

    OrderHistoryController &_history;
    // Followed for its life: the page's last step joins its order group as the page goes.
    QPointer<UserOrderController> _visit;
    QVBoxLayout *_sections = nullptr;
    QWidget *_bottomBar = nullptr;
    QPropertyNotifier _ordersNotifier;
};
