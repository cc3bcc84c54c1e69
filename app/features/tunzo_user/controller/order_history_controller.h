#pragma once
// The guest's orders at the restaurant of the current table: the cached copy first, then the backend's.
// From the newest state of the first order it decides whether to tell the guest about that order in a
// pop-up, and it keeps the guest's live connection open with the stored mobile number and name. Registered
// permanently by the guest's ordering controller, so its orders and shown pop-ups last the whole run; the
// bottom bar, the order progress page and the payment page read `orders`.
//
//   auto *history = Get::find<OrderHistoryController>();
//   co_await history->getOrderHistory(restaurantId, true); // may show the first order's pop-up
//
// The pop-up key of an order is its number and status ("1042-preparing"). Pending, preparing and ready show
// their pop-up once per key in a run (a cached answer shows it without recording it, so the backend's answer
// that follows shows it once more); a cancelled order shows it once per key for good; delivered and
// completed show none and let the next key show again. Only loads made with `isFirstTime` show pop-ups.

#include "core/models/response_model/user_order/order_history_response.h"
#include "core/utils/order_status.h"
#include "features/tunzo_user/controller/guest_orders.h"
#include "features/tunzo_user/controller/order_status_popup.h"
#include "gui/theme/app_icons.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QProperty>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <qcorotask.h>

class ApiService;

class OrderHistoryController : public QObject
{
    Q_OBJECT
public:
    using StatusPopup = OrderStatusPopup;
    // Shows a pop-up and completes when it is closed; the registered status pop-up when none is given.
    using ShowPopup = std::function<QCoro::Task<void>(StatusPopup)>;
    struct Options {
        ApiService *api = nullptr; // the shared client's when none
        ShowPopup showPopup;
    };

    static constexpr auto lastShownOrderKey = "_lastShownOrderKey";

    explicit OrderHistoryController(QObject *parent = nullptr);
    explicit OrderHistoryController(Options options, QObject *parent = nullptr);

private:
    GuestOrders _orders; // declared before the forward below, which refers to it

public:
    // What the pages show of the orders; `orders` is its list.
    GuestOrders &guestOrders() { return _orders; }
    // The guest's orders in the backend's order; the first is the one the pop-ups look at.
    QProperty<QList<OrderHistory>> &orders = _orders.orders;

    // Cache first, then the backend when online; nothing without a stored mobile number.
    QCoro::Task<void> getOrderHistory(std::optional<QString> restaurantId, bool isFirstTime = false);
    // Applies one answer and decides the first order's pop-up.
    void handleOrderHistory(const OrderHistoryResponse &response, bool isFirstTime,
                            bool fromLocalCache = false);
    // Shows the pop-up of one order, closing the dialog on top first; always true.
    bool handleOrderStatusDialog(const OrderHistory &order);
    // Makes sure the guest's live connection is up for the stored (or last read) mobile number and name.
    void connectUserSocket();

    // Notes an order that this program's own answers named as the guest's (placed, or found after an
    // unanswered placing): it is the guest's even while no reload has listed it.
    void noteOwnOrder(const QString &id);
    const QSet<QString> &ownOrderIds() const { return _ownOrderIds; }

    bool isStatusDialogOpen() const { return _isStatusDialogOpen; }
    // How many backend answers have been applied so far (a reload that raised it got one).
    int backendAnswers() const { return _backendAnswers; }
    // The guest's name and number as the last history load read them from the key-value store.
    std::optional<QString> userFullName() const { return _userFullName; }
    std::optional<QString> userMobile() const { return _userMobile; }
    // Some order is pending, preparing or ready.
    bool isAnyOrderPending() const;
    // The group a new order of this visit joins: the first pending, preparing or ready order's parent
    // order, or that order itself when it has none; none when no order is open.
    std::optional<QString> openOrderGroupId() const;
    // The status of the first order that is pending, preparing, ready or delivered; none when no order is.
    std::optional<OrderStatus> getFirstActiveOrderStatus() const;

    static QString statusKey(const OrderHistory &order);
    static QString getTitle(OrderStatus status);
    // The pop-up's whole message, naming the order.
    static QString getMessage(OrderStatus status, const QString &orderNumber);
    static AppIcon getIcon(OrderStatus status);
    static QColor getColor(OrderStatus status);

private:
    void showPopup(StatusPopup popup);

    ApiService &_api;
    ShowPopup _showPopup;
    QSet<QString> _shownStatusKeys;
    bool _isStatusDialogOpen = false;
    int _popupGeneration = 0; // tells the open pop-up from one it replaced
    int _backendAnswers = 0;
    quint64 _requestsSent = 0;  // the backend loads started
    quint64 _newestApplied = 0; // the newest of them whose answer was applied
    // Restaurants whose history the backend answered in this run: their cached copy is never newer.
    QSet<QString> _answeredRestaurants;
    QSet<QString> _ownOrderIds;
    std::optional<QString> _userMobile;
    std::optional<QString> _userFullName;
};
