#pragma once
// The admin home's long-lived controller: the selected section, customer mode (read from the session), the
// inventory totals and order-status counts of the home page, and the once-per-sign-in start (live-event
// service, inventory totals). What leaving a section resets is the composition root's answer to the change.
//
//   auto *dashboard = Get::put(new DashboardController, true);
//   dashboard->setSelectedScreen(HomeScreenType::order);

#include "core/models/response_model/admin_order/order_count_response.h"
#include "core/models/response_model/inventory/inventory_response.h"
#include "core/utils/home_screen_type.h"
#include "session/session_state.h"

#include <QObject>
#include <QProperty>
#include <QString>
#include <memory>
#include <optional>
#include <qcorotask.h>

class ApiService;
class HttpClient;

class DashboardController : public QObject
{
    Q_OBJECT

public:
    using OrderCounts = order_count_response::Counts;

    explicit DashboardController(HttpClient *client = nullptr, QObject *parent = nullptr);

    ~DashboardController() override;

    // The selected section and the once-per-sign-in mark are kept in the session state, where the page frame
    // and the bottom bar read them.
    HomeScreenType selectedScreen() const { return SessionState::instance().selectedScreen(); }
    void setSelectedScreen(HomeScreenType screen) { SessionState::instance().setSelectedScreen(screen); }
    QBindable<HomeScreenType> bindableSelectedScreen()
    {
        return SessionState::instance().bindableSelectedScreen();
    }

    bool isInitialized() const { return SessionState::instance().isAdminHomeInitialized(); }
    void setIsInitialized(bool initialized) { SessionState::instance().setAdminHomeInitialized(initialized); }
    QBindable<bool> bindableIsInitialized()
    {
        return SessionState::instance().bindableIsAdminHomeInitialized();
    }

    // The table payload of the start-up address (customer mode is decided at start-up, before this
    // controller exists).
    QString data() const { return SessionState::instance().customerData(); }
    void setData(const QString &data) { SessionState::instance().setCustomerData(data); }
    QBindable<QString> bindableData() { return SessionState::instance().bindableCustomerData(); }

    bool showBottomNav() const { return _showBottomNav; }
    QBindable<bool> bindableShowBottomNav() { return &_showBottomNav; }

    // The registered instance becomes the admin home; a stored sign-in starts its services at once.
    void onInit();
    // A `data` parameter was present at start-up, even an empty one.
    bool isCustomerMode() const { return SessionState::instance().isCustomerMode(); }

    // The dashboard's inventory totals, or none.
    std::optional<GetInventoryResponse> inventoryData() const { return _inventoryData; }
    void setInventoryData(std::optional<GetInventoryResponse> totals) { _inventoryData = std::move(totals); }
    QBindable<std::optional<GetInventoryResponse>> bindableInventoryData() { return &_inventoryData; }

    // The number of orders per status, or none before the first load.
    std::optional<OrderCounts> orderCounts() const { return _orderCounts; }
    QBindable<std::optional<OrderCounts>> bindableOrderCounts() { return &_orderCounts; }

    // Once per sign-in: outside customer mode the staff socket service (kept when registered) and the
    // inventory totals; in customer mode the guest socket service.
    void initializeController();
    // Clears the once-per-sign-in mark, so that initializeController runs again.
    void resetInitialization() { setIsInitialized(false); }

    // The cached totals first, then the backend's; never fails to its caller. A failure reaches the user only
    // while no totals are shown, and once until the next section change or reconnection.
    QCoro::Task<void> fetchInventory();
    // The cached counts first, then the backend's; failures go to the developer log.
    QCoro::Task<void> fetchOrderCounts();
    // The home page's live figures: the order counts, and the stock totals while none are known and their
    // last read did not fail. A home opened without an admin sign-in (a manager's side menu) has not read
    // them yet.
    void refreshToday();

Q_SIGNALS:
    void inventoryDataChanged();
    void orderCountsChanged();
    void selectedScreenChanged();
    void isInitializedChanged();
    void dataChanged();
    void showBottomNavChanged();

private:
    void followOrderEvents();
    // The connection is back: the figures missed events may have changed, the totals asked again too.
    void refreshAfterReconnect();

    HttpClient *_client;
    std::unique_ptr<ApiService> _api;
    bool _inventoryLoading = false;
    bool _inventoryFailed = false; // the last read failed with no totals shown, and the user was told

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(DashboardController, bool, _showBottomNav, false,
                                         &DashboardController::showBottomNavChanged)
    Q_OBJECT_BINDABLE_PROPERTY(DashboardController, std::optional<GetInventoryResponse>, _inventoryData,
                               &DashboardController::inventoryDataChanged)
    Q_OBJECT_BINDABLE_PROPERTY(DashboardController, std::optional<OrderCounts>, _orderCounts,
                               &DashboardController::orderCountsChanged)
};
