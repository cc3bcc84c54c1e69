#pragma once

#include "core/models/response_model/inventory/inventory_response.h"
#include "core/session/session_state.h"
#include "core/utils/home_screen_type.h"

#include <QObject>
#include <QProperty>
#include <QString>
#include <optional>

class DashboardController : public QObject
{
    Q_OBJECT

public:
    explicit DashboardController(QObject *parent = nullptr);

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

    QString data() const { return _data; }
    void setData(const QString &data) { _data = data; }
    QBindable<QString> bindableData() { return &_data; }

    // Reads the start-up address's `data` query parameter into `data`.
    void onInit();
    // A `data` parameter was present at start-up, even an empty one.
    bool isCustomerMode() const { return SessionState::instance().isCustomerMode(); }

    // The dashboard's inventory counts, or none.
    std::optional<GetInventoryResponse> inventoryCounts() const { return _inventoryCounts; }
    void setInventoryCounts(std::optional<GetInventoryResponse> counts)
    {
        _inventoryCounts = std::move(counts);
    }
    QBindable<std::optional<GetInventoryResponse>> bindableInventoryCounts() { return &_inventoryCounts; }

    // Once per sign-in: outside customer mode the staff socket service (kept when registered) and the
    // analytics controller are registered permanently; in customer mode the guest socket service.
    void initializeController();
    // Clears the once-per-sign-in mark, so that initializeController runs again.
    void resetInitialization() { setIsInitialized(false); }

Q_SIGNALS:
    void inventoryCountsChanged();
    void selectedScreenChanged();
    void isInitializedChanged();
    void dataChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(DashboardController, QString, _data, &DashboardController::dataChanged)
    Q_OBJECT_BINDABLE_PROPERTY(DashboardController, std::optional<GetInventoryResponse>, _inventoryCounts,
                               &DashboardController::inventoryCountsChanged)
};
